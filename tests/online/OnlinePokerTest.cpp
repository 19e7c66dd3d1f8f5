// Online poker tables end to end against a Prosody server of the test's
// own: two friends' online services sign in, one hosts a full table and
// invites the other through the matchmaker, who accepts the invitation;
// they play hands and the guest leaves. A dropped connection is a clear
// failure on both sides; a wrong password or an untrusted certificate is a
// clear message in online play. Prints the round trip of a poker action
// through the server and the largest table state sent.
#include "ProsodyServer.h"

#include "holdem/session/GuestLobby.h"
#include "holdem/session/OnlineModel.h"
#include "holdem/session/RemoteTable.h"
#include "holdem/session/TableHost.h"
#include "net/GameCenter.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

using namespace zv;

// The sizes of what a match sends, recorded on the way to the server.
struct MeasuredMatch final : OnlineMatch {
    std::shared_ptr<OnlineMatch> inner;
    std::shared_ptr<std::atomic<std::size_t>> largest;
    std::vector<OnlinePlayer> players() const override { return inner->players(); }
    bool send(const std::string& bytes, const std::vector<OnlinePlayer>& to, std::string* error) override {
        std::size_t seen = largest->load();
        while (bytes.size() > seen && !largest->compare_exchange_weak(seen, bytes.size())) {
        }
        return inner->send(bytes, to, error);
    }
    void disconnect() override { inner->disconnect(); }
    void setDelegate(std::weak_ptr<OnlineMatchDelegate> delegate) override { inner->setDelegate(std::move(delegate)); }
};

// The XMPP account with its matches measured.
struct MeasuredAccount final : OnlineAccount {
    std::shared_ptr<XmppAccount> inner;
    std::shared_ptr<std::atomic<std::size_t>> largest;

    MeasuredAccount(std::shared_ptr<XmppAccount> account, std::shared_ptr<std::atomic<std::size_t>> sizes)
        : inner(std::move(account)), largest(std::move(sizes)) {}
    ~MeasuredAccount() override { inner->close(); }
    MatchReady measured(MatchReady ready) {
        return [ready = std::move(ready), sizes = largest](std::shared_ptr<OnlineMatch> match, const std::string& e) {
            if (!match) return ready(nullptr, e);
            auto wrapped = std::make_shared<MeasuredMatch>();
            wrapped->inner = std::move(match);
            wrapped->largest = sizes;
            ready(wrapped, e);
        };
    }
    void connect() override {
        inner->onConnected = [this] { if (onConnected) onConnected(); };
        inner->onFailed = [this](const std::string& t) { if (onFailed) onFailed(t); };
        inner->onInvitation = [this](const OnlineInvitation& i) { if (onInvitation) onInvitation(i); };
        inner->onDeclined = [this](const std::string& w) { if (onDeclined) onDeclined(w); };
        inner->onInvitationFailed = [this](const std::string& w, const std::string& t) {
            if (onInvitationFailed) onInvitationFailed(w, t);
        };
        inner->onRoomService = [this](const std::string& s) { if (onRoomService) onRoomService(s); };
        inner->onFriends = [this](const std::vector<std::string>& f) { if (onFriends) onFriends(f); };
        inner->onPhoto = [this](const std::string& bytes) { if (onPhoto) onPhoto(bytes); };
        inner->connect();
    }
    void drop() override { inner->drop(); }
    void close() override { inner->close(); }
    void hostMatch(MatchReady ready) override { inner->hostMatch(measured(std::move(ready))); }
    void invite(const std::shared_ptr<OnlineMatch>& match, const std::string& who, const std::string& text) override {
        auto wrapped = std::dynamic_pointer_cast<MeasuredMatch>(match);
        inner->invite(wrapped ? wrapped->inner : match, who, text);
    }
    void withdraw(const std::shared_ptr<OnlineMatch>& match, const std::string& who) override {
        auto wrapped = std::dynamic_pointer_cast<MeasuredMatch>(match);
        inner->withdraw(wrapped ? wrapped->inner : match, who);
    }
    void accept(const OnlineInvitation& invitation, MatchReady ready) override {
        inner->accept(invitation, measured(std::move(ready)));
    }
    void decline(const OnlineInvitation& invitation, const std::string& reason) override {
        inner->decline(invitation, reason);
    }
    const std::string& address() const override { return inner->address(); }
    int roomLimit() const override { return inner->roomLimit(); }
};

// One person: their preferences, stores, secret store and online service.
struct Person {
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    MemorySecretStore secrets;
    SettingsStore settings{*prefs};
    StatsStore stats{*prefs};
    std::unique_ptr<ProgressStore> progress;
    std::unique_ptr<GameCenter> center;
    std::unique_ptr<OnlineModel> model;
};

struct OnlinePokerTest : ::testing::Test {
    static inline std::unique_ptr<ProsodyServer> server;
    ManualScheduler clock;
    std::shared_ptr<std::atomic<std::size_t>> largest = std::make_shared<std::atomic<std::size_t>>(0);

    static void SetUpTestSuite() {
        server = std::make_unique<ProsodyServer>(
            std::map<std::string, std::string>{{"ann", "ann-pw"}, {"bo", "bo-pw"}},
            std::vector<std::pair<std::string, std::string>>{{"ann", "bo"}});
    }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        if (!server->problem().empty()) GTEST_SKIP() << "Prosody could not start: " << server->problem();
    }
    // Reports still queued for the links run while the clock they use exists.
    void TearDown() override {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock.advance(0.05);
        }
    }

    // Runs the network's answers and moves the manual clock on, until the
    // condition holds or 30 s have passed.
    bool waitFor(const std::function<bool()>& condition, const std::function<void()>& each = {}) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 30000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            clock.advance(0.05);
            if (each) each();
            QThread::usleep(500);
        }
        return true;
    }

    std::unique_ptr<Person> person(const std::string& name, const std::string& password, bool trustTestCa = true) {
        auto p = std::make_unique<Person>();
        p->progress = std::make_unique<ProgressStore>(*p->prefs, clock, QTimeZone::utc());
        p->settings.setMultiplayerName(QString::fromStdString(name));
        p->prefs->setString(GameCenter::kAddressKey, QString::fromStdString(name + "@localhost"));
        p->prefs->setString(GameCenter::kServerKey, "localhost");
        p->prefs->setInteger(GameCenter::kPortKey, server->port());
        p->prefs->setString(GameCenter::kAuthorityKey,
                            QString::fromStdString(trustTestCa ? server->caFile() : server->otherCaFile()));
        p->secrets.write(name + "@localhost", password, nullptr);
        GameCenterServices services;
        services.preferences = p->prefs.get();
        services.secrets = &p->secrets;
        services.makeAccount = [sizes = largest](const XmppSettings& s) {
            return std::make_shared<MeasuredAccount>(XmppAccount::make(s), sizes);
        };
        p->center = std::make_unique<GameCenter>(services);
        return p;
    }

    OnlineModelServices services(Person& p) {
        OnlineModelServices s;
        s.center = p.center.get();
        s.settings = &p.settings;
        s.scheduler = &clock;
        s.host.table = TableServices{&p.settings, &p.stats, p.progress.get(), &clock, {}, {}};
        s.guest = RemoteTableServices{&p.stats, p.progress.get(), &clock};
        return s;
    }

    // Ann hosts with `bots` computer players and invites Bo, who accepts;
    // both are at the table once it returns true.
    bool seatBoth(Person& ann, Person& bo, int bots) {
        EXPECT_TRUE(waitFor([&] { return ann.center->signedIn() && bo.center->signedIn(); }))
            << ann.center->problemText().toStdString() << bo.center->problemText().toStdString();
        EXPECT_TRUE(waitFor([&] { return !ann.center->friends().empty(); }));
        ann.model = std::make_unique<OnlineModel>(std::nullopt, std::vector<std::string>{}, services(ann));
        clock.runDue();
        if (!ann.model->sheet()) return false;
        ann.model->play({"bo@localhost"});
        EXPECT_TRUE(waitFor([&] { return ann.model->host() != nullptr || ann.model->failed(); }));
        TableHost* host = ann.model->host();
        if (!host) return false;
        host->setSeatCount(bots + 2);
        for (int i = 0; i < bots; ++i) host->addBot();

        EXPECT_TRUE(waitFor([&] { return bo.center->invited(); }));
        EXPECT_EQ(bo.center->invitationFrom(), "ann@localhost");
        EXPECT_EQ(bo.center->invitationText(), "Join my Zanvik Cards poker table!");
        bo.center->acceptInvitation();
        auto invitation = bo.center->takeAcceptedInvite();
        if (!invitation) return false;
        bo.model = std::make_unique<OnlineModel>(invitation, std::vector<std::string>{}, services(bo));
        EXPECT_TRUE(waitFor([&] { return bo.model->lobby() != nullptr || bo.model->failed(); }));
        if (!bo.model->lobby()) return false;
        EXPECT_TRUE(waitFor([&] { return host->guests().size() == 1 && bo.model->lobby()->lobby().has_value(); }));
        EXPECT_EQ(host->guests()[0].id, "bo@localhost");
        host->start();
        return waitFor([&] { return host->session() && bo.model->lobby()->table(); });
    }
};

// Checks when it costs nothing and folds otherwise, so neither friend can
// be knocked out before the hands are played.
PokerAction carefulAction(const TableState& state) {
    const OptionsInfo options = state.options.value_or(OptionsInfo{});
    return options.canCheck ? PokerAction::check() : PokerAction::fold();
}

// The host's own turn.
void actFor(TableSession* session) {
    if (session && session->state().phase.kind == PhaseInfo::Kind::myTurn) session->act(carefulAction(session->state()));
}

TEST_F(OnlinePokerTest, FriendsHostInviteAcceptPlayHandsAndLeave) {
    auto ann = person("ann", "ann-pw");
    auto bo = person("bo", "bo-pw");
    ASSERT_TRUE(seatBoth(*ann, *bo, 7));
    TableHost* host = ann->model->host();
    TableSession* session = host->session();
    RemoteTable* table = bo->model->lobby()->table();
    ASSERT_EQ(session->players().size(), 9u);

    // Bo acts on every fresh state that asks him to; the round trip of his
    // action ends with the first state that comes back after it.
    std::vector<double> roundTrips;
    QElapsedTimer sinceAction;
    bool waitingForAnswer = false;
    bool fresh = false;
    QObject::connect(table, &TableDriver::stateChanged, table, [&] {
        if (waitingForAnswer) roundTrips.push_back(static_cast<double>(sinceAction.nsecsElapsed()) / 1e6);
        waitingForAnswer = false;
        fresh = true;
    });
    const bool played = waitFor([&] { return table->state().handNumber >= 5; }, [&] {
        actFor(session);
        if (!fresh || waitingForAnswer || table->state().phase.kind != PhaseInfo::Kind::myTurn) return;
        fresh = false;
        sinceAction.start();
        waitingForAnswer = true;
        table->act(carefulAction(table->state()));
    });
    ASSERT_TRUE(played) << "hand " << table->state().handNumber << " guest phase "
                        << static_cast<int>(table->state().phase.kind) << " host phase "
                        << static_cast<int>(session->state().phase.kind) << " waiting " << waitingForAnswer
                        << " fresh " << fresh << " ended " << table->endedReasonText().toStdString() << " warning "
                        << host->warning().value_or("") << " clock " << clock.now() << " pending "
                        << clock.pendingCount() << " seats " << session->state().seats.size();
    EXPECT_GE(session->handNumber(), 5);
    ASSERT_FALSE(roundTrips.empty());
    std::sort(roundTrips.begin(), roundTrips.end());
    std::printf("[ online ] poker action round trip through the server: median %.1f ms, min %.1f, max %.1f over %zu\n",
                roundTrips[roundTrips.size() / 2], roundTrips.front(), roundTrips.back(), roundTrips.size());
    std::printf("[ online ] largest message sent (full table of 9): %zu bytes\n", largest->load());
    EXPECT_LT(largest->load(), 64u * 1024u);

    // Bo leaves the table: Ann's table gives his seat to a computer player.
    table->stop();
    ASSERT_TRUE(waitFor([&] { return !session->vacated().empty(); }));
    EXPECT_TRUE(host->warning() == std::nullopt);
    bo->model->leave();
    ann->model->leave();
}

TEST_F(OnlinePokerTest, DroppedConnectionIsAClearFailureOnBothSides) {
    auto ann = person("ann", "ann-pw");
    auto bo = person("bo", "bo-pw");
    ASSERT_TRUE(seatBoth(*ann, *bo, 0));
    TableHost* host = ann->model->host();
    RemoteTable* table = bo->model->lobby()->table();

    // The host's network goes away without a goodbye.
    ann->center->account()->drop();
    ASSERT_TRUE(waitFor([&] { return host->warning().has_value() && !ann->center->signedIn(); }));
    EXPECT_EQ(*host->warning(), kOnlineConnectionFailedText);
    EXPECT_EQ(ann->center->problemText().toStdString(), kOnlineLostText);
    // The server notices and the guest's table ends with the lost host.
    ASSERT_TRUE(waitFor([&] { return table->hasEnded(); }));
    EXPECT_TRUE(table->connectionLost());
    bo->model->leave();
}

TEST_F(OnlinePokerTest, WrongPasswordAndUntrustedCertificateSayWhatWentWrong) {
    struct Case {
        const char* password;
        bool trustTestCa;
        std::string_view text;
    } cases[] = {
        {"wrong", true, kOnlineWrongPasswordText},
        {"bo-pw", false, kOnlineUntrustedCertificateText},
    };
    for (const Case& c : cases) {
        auto bo = person("bo", c.password, c.trustTestCa);
        ASSERT_TRUE(waitFor([&] { return bo->center->problem().has_value(); })) << c.password;
        bo->model = std::make_unique<OnlineModel>(std::nullopt, std::vector<std::string>{}, services(*bo));
        // The model asks for sign-in again; it fails the same way.
        ASSERT_TRUE(waitFor([&] { return bo->model->failed().has_value(); })) << c.password;
        EXPECT_EQ(bo->model->failed()->toStdString(), c.text) << c.password;
        EXPECT_FALSE(bo->model->sheet());
    }
}

TEST_F(OnlinePokerTest, ThePlayersOwnPictureComesFromTheirVCardScaledDown) {
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 60));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    ASSERT_TRUE(server->writePhoto("ann", png, "image/png"));
    auto ann = person("ann", "ann-pw");
    ASSERT_TRUE(waitFor([&] { return ann->center->hasPhoto(); })) << ann->center->problemText().toStdString();
    EXPECT_EQ(ann->center->photo().size(), QSize(GameCenter::kPhotoSize, 85));
    EXPECT_EQ(ann->center->photo().pixelColor(10, 10), QColor(200, 40, 60));
}

// The largest table state a full table sends: nine seats with long names in
// three-byte characters, four cards each shown, the whole log of long lines,
// a banner and the options. It stays well under the limit the match allows,
// which itself is well under the server's stanza limit.
TEST(OnlineTableStateSize, AFullTableStateStaysWellUnderTheMessageLimit) {
    TableState state = TableState::initial(GameMode::sitAndGo(9, TournamentStructure::standard, PokerVariant::omaha));
    const std::string longName = [] {
        std::string name;
        for (int i = 0; i < 20; ++i) name += "\u9f8d";  // 20 characters of 3 bytes
        return name;
    }();
    for (int i = 0; i < 9; ++i) {
        SeatInfo seat;
        seat.id = i;
        seat.name = longName;
        seat.stack = 9'000'000'000'000LL;
        seat.bet = 9'000'000'000'000LL;
        seat.inHand = true;
        seat.allIn = true;
        seat.isBot = i > 1;
        seat.place = 9;
        seat.cards = std::vector<Card>{Card{14, Suit::spades}, Card{13, Suit::hearts}, Card{12, Suit::clubs},
                                       Card{11, Suit::diamonds}};
        seat.hasCards = true;
        seat.lastAction = "All-in 9000000000000";
        seat.isWinner = true;
        seat.won = 9'000'000'000'000LL;
        state.seats.push_back(seat);
    }
    state.mySeat = 0;
    state.board = {Card{2, Suit::clubs}, Card{3, Suit::clubs}, Card{4, Suit::clubs}, Card{5, Suit::clubs},
                   Card{6, Suit::clubs}};
    state.pot = 81'000'000'000'000LL;
    state.banner = {longName + " wins 81000000000000 with a straight flush", "Jackpot!"};
    state.options = OptionsInfo{};
    state.myHandName = "Straight Flush";
    for (std::size_t i = 0; i < TableSession::kStateLogLines; ++i)
        state.log.push_back(longName + " raises to 9000000000000 (all-in) and shows A\u2660 K\u2665 Q\u2663 J\u2666");
    const std::optional<std::string> bytes = encodeNetMessage(NetMessage{net::State{state}});
    ASSERT_TRUE(bytes);
    std::printf("[ online ] a full table's largest state: %zu bytes\n", bytes->size());
    EXPECT_LT(bytes->size(), 64u * 1024u);
    EXPECT_LT(bytes->size(), kOnlineMessageLimit / 2);
}

}  // namespace

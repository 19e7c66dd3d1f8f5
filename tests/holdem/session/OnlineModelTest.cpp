// Online play set-up over a scripted account: the wait for sign-in on a
// manual clock, the matchmaker sheet, invitations only to friends, the
// player cap, cancelling, a second match, joining, what became of each
// invitation; and the online service: the password kept out of the
// preferences, the room service setting, invitations answered.
#include "holdem/session/OnlineModel.h"
#include "net/GameCenter.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "stores/StatsStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace zv;

// Nothing travels anywhere: send reports success and setDelegate drops its argument, so a test
// reports player changes to the model's link itself. What the model does to the match shows in the
// disconnect count.
struct ScriptedMatch final : OnlineMatch {
    std::vector<OnlinePlayer> others;
    // A count rather than a flag, so a test can tell a match left once from one left twice.
    int disconnects = 0;
    std::vector<OnlinePlayer> players() const override { return others; }
    bool send(const std::string&, const std::vector<OnlinePlayer>&, std::string*) override { return true; }
    void disconnect() override { ++disconnects; }
    void setDelegate(std::weak_ptr<OnlineMatchDelegate>) override {}
};

// Requests from the center and the model are recorded and nothing answers on its own. A test plays
// the server by calling a stored MatchReady or one of the inherited callbacks such as onConnected,
// which fixes the exact moment and order of each answer.
struct ScriptedAccount final : OnlineAccount {
    XmppSettings settings;
    // A member because address() hands out a reference to it; makeCenter fills it from the
    // settings the center passed in.
    std::string me;
    int connects = 0;
    // Zero leaves the player cap at eight; a test that wants a smaller table sets it before the
    // model opens its sheet.
    int limit = 0;
    // One entry for each hostMatch call, in call order. Entries stay after they are answered, so
    // the second request on the same account is at index 1 even when the first is long finished.
    std::vector<MatchReady> hosting;
    std::vector<std::pair<OnlineInvitation, MatchReady>> accepting;
    std::vector<std::pair<std::string, std::string>> invites;  // friend, text
    std::vector<OnlineInvitation> declines;
    std::vector<std::string> withdrawn;
    void connect() override { ++connects; }
    void drop() override {}
    void close() override {}
    void hostMatch(MatchReady ready) override { hosting.push_back(std::move(ready)); }
    void invite(const std::shared_ptr<OnlineMatch>&, const std::string& who, const std::string& text) override {
        invites.emplace_back(who, text);
    }
    void accept(const OnlineInvitation& invitation, MatchReady ready) override {
        accepting.emplace_back(invitation, std::move(ready));
    }
    void decline(const OnlineInvitation& invitation, const std::string&) override { declines.push_back(invitation); }
    void withdraw(const std::shared_ptr<OnlineMatch>&, const std::string& who) override { withdrawn.push_back(who); }
    const std::string& address() const override { return me; }
    int roomLimit() const override { return limit; }
};

// Member order matters. The stores are built from *prefs and the progress store also from the
// clock, so those two come first; destruction runs in reverse, so the center goes before the
// accounts, stores, secrets, preferences and clock it may still use.
struct OnlineSetUp : ::testing::Test {
    ManualScheduler clock;
    std::unique_ptr<Preferences> prefs = Preferences::temporary();
    MemorySecretStore secrets;
    SettingsStore settings{*prefs};
    StatsStore stats{*prefs};
    ProgressStore progress{*prefs, clock, QTimeZone::utc()};
    // Shares ownership with the center, so an account the center has let go can still be
    // inspected, and the size tells how many sign-ins needed a new one.
    std::vector<std::shared_ptr<ScriptedAccount>> accounts;
    std::unique_ptr<GameCenter> center;

    // A table replaced by a second match goes with deleteLater; it still
    // listens to the application's activation notices, so it must be gone
    // before this test's clock is.
    ~OnlineSetUp() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The address and password must be stored before the center is constructed, because it makes
    // its account from them at once: signIn can follow directly. With false nothing is stored and
    // accounts stays empty.
    void makeCenter(bool withAccount = true) {
        if (withAccount) {
            prefs->setString(GameCenter::kAddressKey, "ann@example.org");
            secrets.write("ann@example.org", "secret-pw", nullptr);
        }
        GameCenterServices services;
        services.preferences = prefs.get();
        services.secrets = &secrets;
        // Runs each time the center wants an account. The settings are copied at that moment, so a
        // test can see which values a given sign-in started with.
        services.makeAccount = [this](const XmppSettings& s) {
            auto account = std::make_shared<ScriptedAccount>();
            account->settings = s;
            account->me = s.address;
            accounts.push_back(account);
            return account;
        };
        // A second call in one test destroys the earlier center. Models keep a plain pointer to
        // it, so they must be gone by then.
        center = std::make_unique<GameCenter>(services);
    }
    // Gives the newest account, which changes after a new sign-in. It needs at least one to exist,
    // since back() on an empty vector is undefined.
    ScriptedAccount& account() { return *accounts.back(); }
    // Friends are delivered before the connected notice, so the list is already there when the
    // model finds the account signed in.
    void signIn(std::vector<std::string> friends = {"bo@example.org", "cy@example.org"}) {
        account().onFriends(friends);
        account().onConnected();
    }
    // An invitation makes the model a guest, none makes it a host. The services point into the
    // fixture, so the returned model has to be a local of the test, destroyed before the fixture
    // is.
    std::unique_ptr<OnlineModel> model(std::optional<OnlineInvitation> invitation = std::nullopt,
                                       std::vector<std::string> recipients = {}) {
        OnlineModelServices services;
        services.center = center.get();
        services.settings = &settings;
        services.scheduler = &clock;
        services.host.table = TableServices{&settings, &stats, &progress, &clock, {}, {}};
        services.guest = RemoteTableServices{&stats, &progress, &clock};
        return std::make_unique<OnlineModel>(std::move(invitation), std::move(recipients), services);
    }
    // Uses the address as both id and name of each player, which is why a host id can later be
    // compared with an address.
    static std::shared_ptr<ScriptedMatch> matchWith(std::vector<std::string> others) {
        auto match = std::make_shared<ScriptedMatch>();
        for (const auto& o : others) match->others.push_back(OnlinePlayer{o, o});
        return match;
    }
};

TEST_F(OnlineSetUp, SignedInAlreadyReachesTheMatchmakerWithoutPause) {
    makeCenter();
    signIn();
    auto m = model();
    // Building the model only shows the connecting text, even when sign-in is complete; the first
    // look at the center is scheduled, and runDue lets it happen without moving time.
    EXPECT_EQ(m->status().toStdString(), kOnlineConnectingText);
    clock.runDue();
    ASSERT_TRUE(m->sheet());
    EXPECT_TRUE(m->sheet()->hosting);
    EXPECT_EQ(m->status().toStdString(), kOnlineInviteText);
    EXPECT_EQ(m->sheet()->maxPlayers, 8);
}

// The model looks for sign-in at its own timed passes and does not react to the account's notice.
// At 3.1 s the clock stands between two passes, so signing in changes nothing until time moves on.
TEST_F(OnlineSetUp, SignInDuringTheWaitIsSeenAtTheNextPass) {
    makeCenter();
    auto m = model();
    clock.advance(3.1);
    EXPECT_FALSE(m->sheet());
    signIn();
    EXPECT_FALSE(m->sheet());  // no pass has looked yet
    clock.advance(0.15);       // the pass due at 3.25 s
    EXPECT_TRUE(m->sheet());
    EXPECT_FALSE(m->failed());
}

TEST_F(OnlineSetUp, NeverSignedInFailsAfterTenSecondsWithTheProblemOrTheSettingsHint) {
    // The clock is not reset between rounds, so the second model starts at 10 s and must fail at
    // 20 s: the limit counts from the model's creation. Each model ends with its round, before
    // makeCenter replaces the center.
    for (const bool withProblem : {false, true}) {
        makeCenter(withProblem);
        if (withProblem) account().onFailed(std::string(kOnlineWrongPasswordText));
        auto m = model();
        clock.advance(9.9);
        EXPECT_FALSE(m->failed()) << withProblem;
        clock.advance(0.1);
        ASSERT_TRUE(m->failed()) << withProblem;
        EXPECT_EQ(m->failed()->toStdString(), withProblem ? kOnlineWrongPasswordText : kOnlineSignInText);
        EXPECT_FALSE(m->sheet());
        EXPECT_EQ(m->status().toStdString(), kOnlineConnectingText);
    }
}

TEST_F(OnlineSetUp, PlayerCapIsTheSmallerOfEightAndTheServerLimit) {
    // Zero means no limit is known and gives eight, 16 is cut to eight, and 1 is raised to two,
    // since a table needs someone besides the host.
    const std::pair<int, int> cases[] = {{0, 8}, {4, 4}, {8, 8}, {16, 8}, {1, 2}};
    for (const auto& [limit, cap] : cases) EXPECT_EQ(OnlineModel::maxPlayers(limit), cap) << limit;
    makeCenter();
    account().limit = 4;
    signIn({"a@x", "b@x", "c@x", "d@x", "e@x"});
    auto m = model();
    clock.runDue();
    ASSERT_TRUE(m->sheet());
    EXPECT_EQ(m->sheet()->maxPlayers, 4);
    // Picked beyond the cap, twice, or not a friend: three friends are invited.
    m->play({"a@x", "stranger@x", "a@x", "b@x", "c@x", "d@x"});
    ASSERT_EQ(account().hosting.size(), 1u);
    EXPECT_TRUE(m->sheet()->busy);
    // Handing over the match with an empty error completes the request, and the invitations
    // follow. The cap of four includes the host, leaving three places. Strangers and repeats are
    // dropped before counting: a, stranger, a, b, c, d becomes a, b, c, d and then a, b, c.
    // Cutting to three first would have left only a.
    account().hosting[0](matchWith({}), {});
    const std::vector<std::pair<std::string, std::string>> expected{
        {"a@x", std::string(kOnlineInvitationMessage)},
        {"b@x", std::string(kOnlineInvitationMessage)},
        {"c@x", std::string(kOnlineInvitationMessage)}};
    EXPECT_EQ(account().invites, expected);
    ASSERT_TRUE(m->host());
    EXPECT_FALSE(m->sheet());
    EXPECT_TRUE(m->host()->isOnline());
    EXPECT_EQ(m->host()->waitMinutes(), 0);
    EXPECT_TRUE(m->host()->lastInfo().empty());  // never advertised
}

TEST_F(OnlineSetUp, ChosenRecipientsAreInvitedWhateverIsPicked) {
    makeCenter();
    signIn();
    auto m = model(std::nullopt, {"cy@example.org"});
    clock.runDue();
    // Nobody is picked, so the one invitation can only come from the recipients given to the
    // model. Bo is a friend too and gets none.
    m->play({});
    ASSERT_EQ(account().hosting.size(), 1u);
    account().hosting[0](matchWith({}), {});
    ASSERT_EQ(account().invites.size(), 1u);
    EXPECT_EQ(account().invites[0].first, "cy@example.org");
}

TEST_F(OnlineSetUp, CancelBeforeATableFailsAfterwardsOnlyClosesTheSheet) {
    makeCenter();
    signIn();
    auto m = model();
    clock.runDue();
    m->play({"bo@example.org"});
    m->cancelMatchmaker();
    ASSERT_TRUE(m->failed());
    EXPECT_EQ(m->failed()->toStdString(), kOnlineCancelledText);
    // The room that arrives after the cancel is left at once.
    auto late = matchWith({});
    account().hosting[0](late, {});
    // Without this the player would stay in a room that no table uses.
    EXPECT_EQ(late->disconnects, 1);
    EXPECT_FALSE(m->host());

    auto second = model();
    clock.runDue();
    second->play({"bo@example.org"});
    // Index 1, because the cancelled model's request still holds index 0 on the same account.
    account().hosting[1](matchWith({}), {});
    ASSERT_TRUE(second->host());
    second->cancelMatchmaker();
    EXPECT_FALSE(second->failed());
    EXPECT_TRUE(second->host());
}

TEST_F(OnlineSetUp, SecondMatchDisconnectsTheFirstAndReplacesTheHost) {
    makeCenter();
    signIn();
    auto m = model();
    clock.runDue();
    auto first = matchWith({"bo@example.org"});
    auto second = matchWith({"cy@example.org"});
    // Calls matchFound directly, skipping the sheet, as the test is about what happens to a match
    // already in use.
    m->matchFound(first);
    TableHost* firstHost = m->host();
    ASSERT_TRUE(firstHost);
    m->matchFound(second);
    EXPECT_EQ(first->disconnects, 1);
    EXPECT_EQ(second->disconnects, 0);
    EXPECT_NE(m->host(), nullptr);
    // The link must follow the new match as well; leave() then disconnects the second one, which
    // shows that it acts on the current match.
    EXPECT_EQ(m->link()->match(), second);
    m->leave();
    EXPECT_EQ(second->disconnects, 1);
}

TEST_F(OnlineSetUp, GuestJoinsTheInvitersMatchOrHearsTheInvitationIsGone) {
    makeCenter();
    signIn();
    const OnlineInvitation invitation{"zvc-1@rooms.example.org", "bo@example.org", "Join my Zanvik Cards poker table!"};
    auto gone = model(invitation);
    clock.runDue();
    EXPECT_EQ(gone->status().toStdString(), kOnlineJoiningText);
    ASSERT_TRUE(gone->sheet());
    EXPECT_FALSE(gone->sheet()->hosting);
    ASSERT_EQ(account().accepting.size(), 1u);
    EXPECT_EQ(account().accepting[0].first, invitation);
    // A null match means the join failed. The player sees the invitation text, not the room error
    // passed here.
    account().accepting[0].second(nullptr, std::string(kOnlineRoomFailedText));
    ASSERT_TRUE(gone->failed());
    EXPECT_EQ(gone->failed()->toStdString(), kOnlineInvalidInvitationText);
    EXPECT_FALSE(gone->sheet());

    auto joined = model(invitation);
    clock.runDue();
    // The second model's request is at index 1. The match lists the inviter as its other player,
    // and the lobby takes that address as the host.
    account().accepting[1].second(matchWith({"bo@example.org"}), {});
    ASSERT_TRUE(joined->lobby());
    EXPECT_EQ(joined->lobby()->hostID(), "bo@example.org");
    EXPECT_FALSE(joined->sheet());
}

TEST_F(OnlineSetUp, PasswordGoesToTheSecretStoreNeverIntoThePreferences) {
    makeCenter(false);
    EXPECT_TRUE(accounts.empty());  // nothing to sign in with
    EXPECT_FALSE(center->saveAccount("not an address", "pw"));
    EXPECT_EQ(center->problem(), std::optional<std::string>(std::string(kOnlineBadAddressText)));
    for (const bool keychain : {true, false}) {
        // With the keychain off, saving still succeeds and sign-in still starts; only the note
        // differs and the password is not stored.
        secrets.setAvailable(keychain);
        const std::string password = keychain ? "hunter2-in-keychain" : "hunter2-nowhere";
        ASSERT_TRUE(center->saveAccount(" ann@example.org ", QString::fromStdString(password)));
        EXPECT_EQ(center->address(), "ann@example.org");
        EXPECT_EQ(center->accountNote().toStdString(), keychain ? kOnlineSavedInKeychainText : kOnlineNoKeychainText);
        const auto stored = secrets.secrets().find("ann@example.org");
        // Compares the value as well as the key, because an entry from the first round may share
        // the address. Only this round's password counts.
        EXPECT_EQ(stored != secrets.secrets().end() && stored->second == password, keychain);
        ASSERT_FALSE(accounts.empty());
        EXPECT_TRUE(center->signingIn());
        // Searches the raw file, so the password would be found in plain text under whatever key
        // it was written.
        QFile file(prefs->filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(QByteArray::fromStdString(password)));
    }
    center->forgetAccount();
    EXPECT_EQ(center->address(), "");
}

TEST_F(OnlineSetUp, OnlyTheAnsweredInvitationWaitsForTheRootView) {
    makeCenter();
    signIn();
    const OnlineInvitation first{"r1@rooms", "bo@example.org", "Join my Zanvik Cards poker table!"};
    const OnlineInvitation second{"r2@rooms", "cy@example.org", "Join my Zanvik Cards poker table!"};
    account().onInvitation(first);
    ASSERT_TRUE(center->invited());
    center->declineInvitation();
    EXPECT_EQ(account().declines, std::vector<OnlineInvitation>{first});
    EXPECT_FALSE(center->acceptedInvite());
    account().onInvitation(second);
    center->acceptInvitation();
    // Accepting moves the invitation from the invited slot to the accepted one. Taking it empties
    // that slot, so the root view acts on it once.
    EXPECT_FALSE(center->invited());
    EXPECT_EQ(center->takeAcceptedInvite(), second);
    EXPECT_FALSE(center->takeAcceptedInvite());
}

TEST_F(OnlineSetUp, LostConnectionSignsOutAndTheNextSignInMakesANewAccount) {
    makeCenter();
    signIn();
    EXPECT_TRUE(center->signedIn());
    // The center releases the account while handling this callback; the fixture's copy keeps the
    // object alive until the call returns.
    account().onFailed(std::string(kOnlineLostText));
    EXPECT_FALSE(center->signedIn());
    EXPECT_EQ(center->problem(), std::optional<std::string>(std::string(kOnlineLostText)));
    EXPECT_FALSE(center->account());
    auto m = model();  // online play asks for sign-in again
    EXPECT_EQ(accounts.size(), 2u);
    // Building the model is enough to start the sign-in, and it connects a fresh account once
    // instead of reviving the failed one.
    EXPECT_EQ(accounts.back()->connects, 1);
}

TEST_F(OnlineSetUp, OnlyASensiblePictureBecomesThePlayersPhoto) {
    // Encodes a real PNG in memory, so the decoder is tested on bytes of a chosen picture size.
    const auto png = [](int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    };
    EXPECT_EQ(GameCenter::decodePhoto(png(64, 48)).size(), QSize(64, 48));
    // Scaled to fit a height of 128 with its proportions kept: 800 to 128 is a factor of 0.16, and
    // 400 times 0.16 is 64. The smaller 64 by 48 picture above keeps its size.
    EXPECT_EQ(GameCenter::decodePhoto(png(400, 800)).size(), QSize(64, 128));
    EXPECT_TRUE(GameCenter::decodePhoto({}).isNull());
    EXPECT_TRUE(GameCenter::decodePhoto("not a picture at all").isNull());
    EXPECT_TRUE(GameCenter::decodePhoto(png(5000, 2)).isNull());  // wider than any photo
    EXPECT_TRUE(GameCenter::decodePhoto(QByteArray(static_cast<qsizetype>(kOnlinePhotoLimit) + 1, 'x')).isNull());

    makeCenter();
    signIn();
    account().onPhoto("garbage");
    EXPECT_FALSE(center->hasPhoto());
    // toStdString copies by length, so the zero bytes inside a PNG do not cut it short.
    account().onPhoto(png(32, 32).toStdString());
    EXPECT_TRUE(center->hasPhoto());
    // A new account forgets the old one's picture.
    center->forgetAccount();
    EXPECT_FALSE(center->hasPhoto());
}

// Four friends are invited and each invitation ends its own way: Cy joins
// the table, Dee declines, Eli's comes back undelivered, and Bo never
// answers, so his is withdrawn when its time is up. Answers that come after
// an invitation has ended leave nothing more.
TEST_F(OnlineSetUp, EachInvitationEndsWithTheFriendAtTheTableOrWithANotice) {
    makeCenter();
    signIn({"bo@x", "cy@x", "dee@x", "eli@x"});
    auto m = model();
    clock.runDue();
    m->play({"bo@x", "cy@x", "dee@x", "eli@x"});
    account().hosting[0](matchWith({}), {});
    ASSERT_TRUE(m->host());
    EXPECT_EQ(m->awaitedFriends(), (std::vector<std::string>{"bo@x", "cy@x", "dee@x", "eli@x"}));

    clock.advance(30);
    // Cy's arrival is reported through the link, as ScriptedMatch has no delegate to tell. The
    // runDue after it lets work scheduled for this moment finish before the list is checked.
    m->link()->matchPlayerChanged(OnlinePlayer{"cy@x", "cy"}, OnlineConnectionState::connected);
    clock.runDue();
    account().onDeclined("dee@x");
    account().onInvitationFailed("eli@x", std::string(kOnlineInviteUnreachableText));
    EXPECT_EQ(m->awaitedFriends(), std::vector<std::string>{"bo@x"});
    EXPECT_EQ(m->notices(), (QStringList{"dee@x declined your invitation.",
                                         "The invitation to eli@x could not be delivered: their server could not be "
                                         "reached."}));

    // The invitations went out at time zero and 30 s have passed, so this stops 0.1 s before the
    // timeout; the next 0.1 s reaches it exactly.
    clock.advance(OnlineModel::kInvitationTimeout - 30 - 0.1);
    EXPECT_EQ(m->notices().size(), 2);
    EXPECT_TRUE(account().withdrawn.empty());
    clock.advance(0.1);
    EXPECT_EQ(m->notices().size(), 3);
    EXPECT_EQ(m->notices().back(), "bo@x did not answer your invitation in time, so it was withdrawn.");
    EXPECT_EQ(account().withdrawn, std::vector<std::string>{"bo@x"});
    EXPECT_TRUE(m->awaitedFriends().empty());

    // Three late answers to invitations that ended in three different ways: Bo's was withdrawn, Cy
    // sat down and Dee had declined. The notice and withdrawal counts must not move.
    account().onDeclined("bo@x");
    account().onDeclined("cy@x");
    account().onInvitationFailed("dee@x", std::string(kOnlineInviteRefusedText));
    clock.advance(600);
    EXPECT_EQ(m->notices().size(), 3);
    EXPECT_EQ(account().withdrawn.size(), 1u);
    // Notices are in order of arrival: Dee, Eli, Bo. Removing the first leaves Eli's in front, and
    // its first 19 characters reach the e of his address.
    m->dismissNotice(0);
    m->dismissNotice(7);  // not there: nothing happens
    EXPECT_EQ(m->notices().size(), 2);
    EXPECT_EQ(m->notices().front().left(19), "The invitation to e");
}

TEST_F(OnlineSetUp, LeavingTheTableEndsTheWaitForAnswersWithoutNotices) {
    makeCenter();
    signIn();
    auto m = model();
    clock.runDue();
    m->play({"bo@example.org"});
    account().hosting[0](matchWith({}), {});
    clock.advance(10);
    m->leave();
    // Goes 10 s past the original deadline while the model is still alive, so the silence comes
    // from leave() and not from the model's destruction.
    clock.advance(OnlineModel::kInvitationTimeout);
    EXPECT_TRUE(m->notices().isEmpty());
    EXPECT_TRUE(account().withdrawn.empty());
    // A guest waits for no one.
    const OnlineInvitation invitation{"zvc-1@rooms.example.org", "bo@example.org", ""};
    auto guest = model(invitation);
    clock.runDue();
    account().accepting[0].second(matchWith({"bo@example.org"}), {});
    account().onDeclined("bo@example.org");
    EXPECT_TRUE(guest->awaitedFriends().empty());
    EXPECT_TRUE(guest->notices().isEmpty());
}

TEST_F(OnlineSetUp, TheRoomServiceSettingReachesTheAccountAndTheServersAnswerReachesTheSettings) {
    makeCenter();
    EXPECT_EQ(account().settings.roomService, "");
    // A slash, an at sign and an inner space are each refused, and a refused value leaves the
    // setting as it was. Spaces around a good name are trimmed.
    for (const char* bad : {"rooms.example.org/table", "me@rooms.example.org", "two words"})
        EXPECT_FALSE(center->saveRoomService(bad)) << bad;
    EXPECT_EQ(center->roomService(), "");
    EXPECT_TRUE(center->saveRoomService(" rooms.example.org "));
    EXPECT_EQ(center->roomService(), "rooms.example.org");
    // It counts from the next sign-in.
    ASSERT_TRUE(center->saveAccount("ann@example.org", ""));
    // account() now gives the account made by saveAccount; the earlier one was created with an
    // empty room service and keeps it.
    EXPECT_EQ(account().settings.roomService, "rooms.example.org");

    signIn();
    EXPECT_FALSE(center->cannotHost());  // not known yet
    // An empty answer means the server offers no room service, which differs from no answer yet:
    // only the former makes cannotHost true.
    account().onRoomService("");
    EXPECT_TRUE(center->cannotHost());
    account().onRoomService("rooms.example.org");
    EXPECT_FALSE(center->cannotHost());
    EXPECT_EQ(center->hostingService(), "rooms.example.org");

    // A blank name is accepted and clears the setting. It is then set again so that forgetAccount
    // has something to clear, along with the server's answer.
    EXPECT_TRUE(center->saveRoomService(""));
    EXPECT_EQ(center->roomService(), "");
    EXPECT_TRUE(center->saveRoomService("rooms.example.org"));
    center->forgetAccount();
    EXPECT_EQ(center->roomService(), "");
    EXPECT_FALSE(center->cannotHost());
    EXPECT_EQ(center->hostingService(), "");
}

}  // namespace

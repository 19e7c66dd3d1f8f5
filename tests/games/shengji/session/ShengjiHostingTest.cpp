// What a hosted Shengji table sends: each remote seat gets the table turned
// so that it sits at seat 0, with the banner made for it; the spectators get
// the table unturned with every hand hidden. And who acts for a remote seat:
// its clock, then the computer once its guest has left.

#include "ShengjiHostHarness.h"

#include "core/Palette.h"

namespace zv::testing {
namespace shengji_hosting_test {

using namespace shengji_host_harness;
using Json = nlohmann::json;

const std::vector<std::string> kOptionalKeys{"heldTrick", "banner", "matchWinner", "declareLeft"};

struct ShengjiHosting : ShengjiHostHarness {
    std::unique_ptr<ShengjiSession> host;

    // The host deal with guests "p1" and "p3" in seats 1 and 3, the computer
    // in seat 2 and a spectator "w".
    void open() {
        host = withDeal(hostDeal(), hostedOneAndThree(), std::nullopt, isPlainNoSpade);
        host->addWatcher("w");
        host->start();
    }

    // Then seat 0 declares ♥, buries and is to lead, the trump banner gone.
    void openToLead() {
        open();
        ASSERT_NO_FATAL_FAILURE(toBury(*host));
        ASSERT_EQ(host->buryPicked(hostDealBottom()), std::nullopt);
        ASSERT_TRUE(host->isHumanToPlay());
        clock.advance(ShengjiSession::kBannerSeconds);
        ASSERT_FALSE(host->banner());
    }

    // Every snapshot so far: the seated guests' never say "watching", the
    // spectators' always do and never carry a banner.
    void expectRolesKept() const {
        for (const Sent& s : sent) {
            const Json raw = Json::parse(s.bytes);
            if (s.peer == "w") {
                EXPECT_EQ(raw.value("watching", false), true);
                EXPECT_FALSE(raw.contains("banner"));
            } else {
                EXPECT_FALSE(raw.contains("watching")) << s.peer;
            }
        }
    }

    void TearDown() override {
        if (host) host->stop();
    }
};

std::optional<BannerInfo> bannerTo(const ShengjiHostHarness& t, const std::string& peer) {
    const auto snapshot = t.lastTo(peer);
    return snapshot ? snapshot->banner : std::nullopt;
}

TEST_F(ShengjiHosting, EachGuestGetsTheNamesAndFlagsTurnedToItsSeatAndAbsentFieldsLeftOut) {
    open();
    for (const std::string peer : {"p1", "p3", "w"}) ASSERT_GE(sentTo(peer), 1u) << peer;
    const auto p1 = lastTo("p1");
    const auto p3 = lastTo("p3");
    const auto w = lastTo("w");
    ASSERT_TRUE(p1 && p3 && w);
    EXPECT_EQ(p1->names, (std::vector<std::string>{"Mei", "Hao", "Lin", "Ann"}));
    EXPECT_EQ(p3->names, (std::vector<std::string>{"Lin", "Ann", "Mei", "Hao"}));
    EXPECT_EQ(w->names, kNames);
    EXPECT_EQ(p1->bots, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(p3->bots, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(w->bots, (std::vector<bool>{false, false, true, false}));
    for (const std::string peer : {"p1", "p3", "w"}) {
        SCOPED_TRACE(peer);
        const Json raw = lastRawTo(peer);
        for (const std::string& key : kOptionalKeys) EXPECT_FALSE(raw.contains(key)) << key;
        EXPECT_EQ(raw.at("dealNumber"), 1);
        EXPECT_EQ(raw.at("showSummary"), false);
    }
    EXPECT_FALSE(lastRawTo("p1").contains("watching"));
    EXPECT_FALSE(lastRawTo("p3").contains("watching"));
    EXPECT_EQ(lastRawTo("w").at("watching"), true);
}

TEST_F(ShengjiHosting, EveryDealtCardIsSentAndEachReceiverSeesOnlyWhatItMay) {
    open();
    const auto check = [&] {
        const auto p1 = lastTo("p1");
        const auto p3 = lastTo("p3");
        const auto w = lastTo("w");
        ASSERT_TRUE(p1 && p3 && w);
        EXPECT_EQ(dumped(p1->game), dumped(host->game().redacted(1, false)));
        EXPECT_EQ(dumped(p3->game), dumped(host->game().redacted(3, false)));
        EXPECT_EQ(dumped(w->game), dumped(host->game().redacted(0, true)));
        // A guest holds its own cards at seat 0; the spectators see no card.
        EXPECT_EQ(p1->game.hands[0], host->game().hands[1]);
        EXPECT_EQ(p3->game.hands[0], host->game().hands[3]);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const auto& hand = w->game.hands[seat];
            EXPECT_EQ(hand.size(), host->game().hands[seat].size());
            const auto hidden = [](const Card& c) { return c == shengji::kPlaceholder; };
            EXPECT_TRUE(std::all_of(hand.begin(), hand.end(), hidden));
        }
    };
    // One snapshot to every receiver for every card dealt.
    ASSERT_TRUE(runUntil([&] { return host->game().dealt == 1; }));
    const std::size_t first = sentTo("p1");
    ASSERT_TRUE(runUntil([&] { return host->game().dealt == 31; }));
    EXPECT_EQ(sentTo("p1"), first + 30);
    EXPECT_EQ(sentTo("p3"), sentTo("p1"));
    EXPECT_EQ(sentTo("w"), sentTo("p1"));
    check();

    // And in play, with a trick on the table.
    ASSERT_NO_FATAL_FAILURE(toBury(*host));
    ASSERT_EQ(host->buryPicked(hostDealBottom()), std::nullopt);
    ASSERT_EQ(host->playSelected(cards("Ts")), std::nullopt);
    check();
    EXPECT_EQ(lastTo("p1")->game.plays.front().seat, 3);
    EXPECT_EQ(lastTo("p3")->game.plays.front().seat, 1);
    EXPECT_EQ(lastTo("w")->game.plays.front().seat, 0);
    expectRolesKept();
}

TEST_F(ShengjiHosting, TheDeclareWindowsSecondsTravelOnlyWhileItRuns) {
    open();
    ASSERT_TRUE(runUntil([&] { return host->declareSecondsLeft().has_value(); }));
    for (const std::string peer : {"p1", "p3", "w"}) EXPECT_EQ(lastRawTo(peer).value("declareLeft", -1), 7) << peer;
    ASSERT_TRUE(runUntil([&] { return host->game().phase != ShengjiPhase::declaring; }));
    for (const std::string peer : {"p1", "p3", "w"}) EXPECT_FALSE(lastRawTo(peer).contains("declareLeft")) << peer;
}

TEST_F(ShengjiHosting, TheTrumpBannerNamesTheBankerToEveryOtherSeat) {
    open();
    ASSERT_NO_FATAL_FAILURE(toBury(*host));
    ASSERT_TRUE(host->banner());
    EXPECT_EQ(host->banner()->text, "♥ is trump · You are the banker");
    const BannerInfo others{"♥ is trump · Ann is the banker", "flag.fill", BannerInfo::Tint::gold};
    EXPECT_EQ(bannerTo(*this, "p1"), others);
    EXPECT_EQ(bannerTo(*this, "p3"), others);
    EXPECT_FALSE(lastRawTo("w").contains("banner"));

    // Gone after 2 s, for everyone.
    clock.advance(ShengjiSession::kBannerSeconds);
    EXPECT_FALSE(host->banner());
    EXPECT_FALSE(lastRawTo("p1").contains("banner"));
    EXPECT_FALSE(lastRawTo("p3").contains("banner"));
    expectRolesKept();
}

TEST_F(ShengjiHosting, TheThrowBannersNameTheThrowerToEveryOtherSeat) {
    struct Case {
        std::string lead;
        std::string mine;
        std::string others;
        BannerInfo::Tint tint;
    };
    const std::vector<Case> cases{
        {"Qs Qs As", "You threw 3 cards", "Ann threw 3 cards", BannerInfo::Tint::neon},
        {"Qs Qs Js", "Your throw failed", "Ann's throw failed", BannerInfo::Tint::bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lead);
        sent.clear();
        ASSERT_NO_FATAL_FAILURE(openToLead());
        ASSERT_EQ(host->playSelected(cards(c.lead)), std::nullopt);
        ASSERT_TRUE(host->banner());
        EXPECT_EQ(host->banner()->text, c.mine);
        for (const std::string peer : {"p1", "p3"}) {
            const auto banner = bannerTo(*this, peer);
            ASSERT_TRUE(banner) << peer;
            EXPECT_EQ(banner->text, c.others);
            EXPECT_EQ(banner->tint, c.tint);
        }
        EXPECT_FALSE(lastRawTo("w").contains("banner"));
        host->stop();
    }
}

TEST_F(ShengjiHosting, ARemoteSeatsTurnRunsTheRemoteClockAndItsTimeOutIsShownToThatSeatAlone) {
    ASSERT_NO_FATAL_FAILURE(openToLead());
    ASSERT_EQ(host->playSelected(cards("Ts")), std::nullopt);
    ASSERT_EQ(host->game().turn, 1);
    // The guest's own clock runs; no computer move is waiting.
    EXPECT_TRUE(host->net().remoteClock().isRunning());
    EXPECT_DOUBLE_EQ(host->net().remoteClock().total(), 30);
    EXPECT_FALSE(host->clock()->isRunning());
    clock.advance(30 - 0.01);
    EXPECT_EQ(host->game().plays.size(), 1u);

    clock.advance(0.02);
    ASSERT_EQ(host->game().plays.size(), 2u);
    EXPECT_EQ(host->game().plays[1].seat, 1);
    EXPECT_EQ(host->game().plays[1].cards, cards("Ks"));
    const BannerInfo timeUp{"Time's up · played for you", "clock.badge.exclamationmark", BannerInfo::Tint::bad};
    EXPECT_EQ(bannerTo(*this, "p1"), timeUp);
    EXPECT_FALSE(lastRawTo("p3").contains("banner"));
    EXPECT_FALSE(lastRawTo("w").contains("banner"));
    EXPECT_FALSE(host->banner());
    EXPECT_EQ(host->net().viewerBanners().size(), 1u);
    // Seat 2 is the computer's: no remote clock for it.
    EXPECT_FALSE(host->net().remoteClock().isRunning());
    expectRolesKept();
}

TEST_F(ShengjiHosting, AHeldTrickReachesEachGuestWithItsSeatsTurned) {
    ASSERT_NO_FATAL_FAILURE(openToLead());
    ASSERT_EQ(host->playSelected(cards("Ts")), std::nullopt);
    // Seats 1 and 3 run out of time and play their one spade.
    ASSERT_TRUE(runUntil([&] { return host->heldTrick().has_value(); }));
    const auto& held = *host->heldTrick();
    ASSERT_EQ(held.winner, 2);
    ASSERT_EQ(held.points, 25);
    struct Case {
        std::string peer;
        std::int64_t winner;
        std::vector<std::int64_t> seats;
    };
    for (const Case& c : {Case{"p1", 1, {3, 0, 1, 2}}, Case{"p3", 3, {1, 2, 3, 0}}, Case{"w", 2, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(c.peer);
        const auto snapshot = lastTo(c.peer);
        ASSERT_TRUE(snapshot && snapshot->heldTrick);
        EXPECT_EQ(snapshot->heldTrick->winner, c.winner);
        EXPECT_EQ(seatsOf(snapshot->heldTrick->plays), c.seats);
        EXPECT_EQ(snapshot->heldTrick->points, 25);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(snapshot->heldTrick->plays[i].cards, held.plays[i].cards);
    }
    // Seat 3's time-out is on seat 3's screen.
    ASSERT_TRUE(bannerTo(*this, "p3"));
    EXPECT_EQ(bannerTo(*this, "p3")->text, "Time's up · played for you");
    EXPECT_FALSE(lastRawTo("p1").contains("banner"));

    // The trick leaves the table after its hold.
    clock.advance(1.4 + 0.01);
    EXPECT_FALSE(host->heldTrick());
    for (const std::string peer : {"p1", "p3", "w"}) EXPECT_FALSE(lastRawTo(peer).contains("heldTrick")) << peer;
    expectRolesKept();
}

TEST_F(ShengjiHosting, ASeatLeftByItsGuestIsPlayedByTheComputerAtTheNextStep) {
    ASSERT_NO_FATAL_FAILURE(openToLead());
    ASSERT_EQ(host->playSelected(cards("Ts")), std::nullopt);
    ASSERT_TRUE(host->net().remoteClock().isRunning());
    const std::size_t toP1 = sentTo("p1");
    host->peerLeft("p1");
    EXPECT_FALSE(host->net().remoteClock().isRunning());
    clock.advance(0.85 - 0.01);
    EXPECT_EQ(host->game().plays.size(), 1u);
    clock.advance(0.02);
    ASSERT_EQ(host->game().plays.size(), 2u);
    EXPECT_EQ(host->game().plays[1].seat, 1);
    // The guest that left hears no more; the others see seat 1 as a computer's.
    EXPECT_EQ(sentTo("p1"), toP1);
    EXPECT_EQ(lastTo("p3")->bots, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(lastTo("w")->bots, (std::vector<bool>{false, true, true, false}));
}

TEST_F(ShengjiHosting, TheMatchWinnerIsSentAsEachReceiverNumbersTheTeams) {
    // Seats 1, 2 and 3 are guests who let their clocks run out, and so does
    // the host: every decision is a time-out's, deal after deal.
    host = withDeal(strongSideDeal(),
                    hosted({CardSeatKind::local(), CardSeatKind::remote("p1"), CardSeatKind::remote("p2"),
                            CardSeatKind::remote("p3")}),
                    0);
    host->addWatcher("w");
    host->start();
    // Where the first snapshot naming a match winner is.
    std::size_t scanned = 0;
    std::optional<std::size_t> firstWon;
    ASSERT_TRUE(runUntil([&] {
        for (; scanned < sent.size(); ++scanned) {
            if (!firstWon && sent[scanned].bytes.find("\"matchWinner\"") != std::string::npos) firstWon = scanned;
        }
        if (host->hasSettlement() && !host->matchWinner()) {
            decks.push_back(deckFor(strongSideDeal(), host->game().outcome->nextBanker));
            host->startNextDeal();
        }
        return host->matchWinner().has_value();
    }));
    ASSERT_EQ(host->matchWinner(), 0);
    const std::int64_t winner = *host->matchWinner();
    struct Case {
        std::string peer;
        std::int64_t team;
    };
    for (const Case& c : {Case{"p1", 1 - winner}, Case{"p2", winner}, Case{"p3", 1 - winner}, Case{"w", winner}}) {
        SCOPED_TRACE(c.peer);
        const auto snapshot = lastTo(c.peer);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->matchWinner, c.team);
        EXPECT_TRUE(snapshot->showSummary);
    }
    // No snapshot named a winner before the deal that won the match was settled.
    ASSERT_TRUE(firstWon);
    EXPECT_EQ(Json::parse(sent[*firstWon].bytes).at("showSummary"), true);
    EXPECT_EQ(Json::parse(sent[*firstWon].bytes).at("dealNumber"), host->dealNumber());
}

}  // namespace shengji_hosting_test
}  // namespace zv::testing

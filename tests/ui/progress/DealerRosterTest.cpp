#include "ui/progress/DealerRoster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

using zv::progress::availableDealers;
using zv::progress::Dealer;
using zv::progress::dealerHasArtwork;
using zv::progress::DealerMood;
using zv::progress::dealerNamed;
using zv::progress::dealerOfTheDay;
using zv::progress::dealerPose;
using zv::progress::PictureExists;

namespace {

// A picture catalogue holding every pose of the given dealers, plus any
// single extra pictures; it counts the questions asked.
struct Pictures {
    std::set<std::string> names;
    mutable int asked = 0;

    static Pictures of(std::initializer_list<const char*> ids) {
        Pictures p;
        for (const char* id : ids)
            for (std::string_view pose : zv::progress::kDealerPoses) p.names.insert(zv::progress::dealerPictureName(id, pose));
        return p;
    }
    PictureExists lookup() const {
        return [this](std::string_view name) {
            ++asked;
            return names.count(std::string(name)) > 0;
        };
    }
};

std::vector<std::string> ids(const std::vector<Dealer>& dealers) {
    std::vector<std::string> out;
    for (const Dealer& d : dealers) out.push_back(d.id);
    return out;
}

}  // namespace

TEST(DealerRoster, RosterIsMeiWeiLanBaoInOrderWithTheirNames) {
    const std::vector<Dealer> expected{{"mei", "Mei"}, {"wei", "Wei"}, {"lan", "Lan"}, {"bao", "Bao"}};
    EXPECT_EQ(zv::progress::dealerRoster(), expected);
    EXPECT_EQ(zv::progress::dealerPictureName("lan", "surprised"), "Dealer_lan_surprised");
}

TEST(DealerRoster, DealerOfTheDayWalksTheAvailableListByDayNumber) {
    const Pictures all = Pictures::of({"mei", "wei", "lan", "bao"});
    const Pictures lanBao = Pictures::of({"lan", "bao"});
    const Pictures none;
    struct Case {
        const Pictures* pictures;
        std::int64_t day;
        const char* expected;
    };
    const Case cases[] = {
        {&all, 0, "mei"},     {&all, 1, "wei"},     {&all, 2, "lan"},      {&all, 3, "bao"},
        {&all, 4, "mei"},     {&all, -1, "bao"},    {&all, -4, "mei"},     {&all, -5, "bao"},
        {&all, 9131, "bao"},  {&all, INT64_MIN, "mei"}, {&all, INT64_MAX, "bao"},
        {&lanBao, 0, "lan"},  {&lanBao, 1, "bao"},  {&lanBao, 2, "lan"},   {&lanBao, -1, "bao"},
        {&lanBao, -2, "lan"}, {&lanBao, 9131, "bao"},
        // No artwork at all: the whole roster stands in.
        {&none, 0, "mei"},    {&none, 2, "lan"},    {&none, -1, "bao"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dealerOfTheDay(c.day, c.pictures->lookup()).id, c.expected) << "day " << c.day;
    }
}

TEST(DealerRoster, AvailableKeepsRosterOrderAndNeedsAllFourPoses) {
    Pictures missingBlink = Pictures::of({"mei", "wei", "bao"});
    missingBlink.names.erase("Dealer_wei_blink");
    // Lan has only three poses, never the whole set.
    missingBlink.names.insert("Dealer_lan_calm");
    missingBlink.names.insert("Dealer_lan_pleased");
    missingBlink.names.insert("Dealer_lan_surprised");
    EXPECT_EQ(ids(availableDealers(missingBlink.lookup())), (std::vector<std::string>{"mei", "bao"}));
    EXPECT_FALSE(dealerHasArtwork("wei", missingBlink.lookup()));
    EXPECT_FALSE(dealerHasArtwork("lan", missingBlink.lookup()));
    // A dealer missing its blink cannot be chosen: the choice gives the dealer of the day.
    EXPECT_EQ(dealerNamed("wei", 0, missingBlink.lookup()).id, "mei");
    EXPECT_EQ(dealerNamed("wei", 1, missingBlink.lookup()).id, "bao");
    EXPECT_TRUE(availableDealers(Pictures{}.lookup()).empty());
    EXPECT_FALSE(dealerHasArtwork("mei", PictureExists{}));
}

TEST(DealerRoster, ArtworkCheckStopsAtTheFirstMissingPose) {
    Pictures onlyCalm;
    onlyCalm.names.insert("Dealer_mei_calm");
    EXPECT_FALSE(dealerHasArtwork("mei", onlyCalm.lookup()));
    EXPECT_EQ(onlyCalm.asked, 2);  // calm found, pleased missing: stop
    const Pictures all = Pictures::of({"mei"});
    EXPECT_TRUE(dealerHasArtwork("mei", all.lookup()));
    EXPECT_EQ(all.asked, 4);
    // Nothing is remembered between calls.
    (void)availableDealers(all.lookup());
    (void)availableDealers(all.lookup());
    EXPECT_EQ(all.asked, 4 + 2 * (4 + 3 * 1));
}

TEST(DealerRoster, StoredChoiceNamesAnAvailableDealerExactlyOrFallsBackToTheDay) {
    const Pictures all = Pictures::of({"mei", "wei", "lan", "bao"});
    const Pictures lanBao = Pictures::of({"lan", "bao"});
    const Pictures none;
    struct Case {
        const Pictures* pictures;
        const char* choice;
        std::int64_t today;
        const char* expected;
    };
    const Case cases[] = {
        {&all, "wei", 0, "wei"},    {&all, "lan", 3, "lan"},   {&all, "today", 1, "wei"},
        {&all, "", 2, "lan"},       {&all, "Wei", 0, "mei"},   {&all, " wei", 0, "mei"},
        {&all, "zhang", 3, "bao"},  {&lanBao, "mei", 0, "lan"}, {&lanBao, "mei", 1, "bao"},
        {&lanBao, "bao", 0, "bao"}, {&none, "wei", 5, "wei"},  {&none, "today", 6, "lan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dealerNamed(c.choice, c.today, c.pictures->lookup()).id, c.expected)
            << "choice '" << c.choice << "' on day " << c.today;
    }
}

TEST(DealerRoster, RosterMemberIgnoresArtworkButNotCase) {
    EXPECT_EQ(zv::progress::rosterDealer("bao"), (Dealer{"bao", "Bao"}));
    EXPECT_FALSE(zv::progress::rosterDealer("Bao"));
    EXPECT_FALSE(zv::progress::rosterDealer(""));
}

TEST(DealerRoster, CalmDealerBlinksForAnEleventhOfASecondEveryFourPointThreeSeconds) {
    struct Case {
        DealerMood mood;
        double t;
        const char* pose;
    };
    const Case cases[] = {
        {DealerMood::calm, 0.0, "blink"},       {DealerMood::calm, 0.109, "blink"},
        {DealerMood::calm, 0.111, "calm"},      {DealerMood::calm, 2.0, "calm"},
        {DealerMood::calm, 4.29, "calm"},       {DealerMood::calm, 4.3 + 0.05, "blink"},
        {DealerMood::calm, 8.6 + 0.12, "calm"}, {DealerMood::calm, 788918398.55, "blink"},  // 4.3 × 183469395 + 0.05: in step with the clock
        {DealerMood::calm, 788918398.62, "calm"},   {DealerMood::calm, 788918400.05, "calm"},
        {DealerMood::calm, -0.05, "calm"},      {DealerMood::calm, -4.25, "blink"},
        {DealerMood::surprised, 0.0, "surprised"}, {DealerMood::surprised, 2.0, "surprised"},
        {DealerMood::happy, 0.0, "pleased"},    {DealerMood::happy, 4.35, "pleased"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dealerPose(c.mood, c.t), c.pose) << "t " << c.t;
    }
}

TEST(DealerRoster, MoodTextsOutsideTheThreeAreCalm) {
    EXPECT_EQ(zv::progress::dealerMoodFromText("surprised"), DealerMood::surprised);
    EXPECT_EQ(zv::progress::dealerMoodFromText("happy"), DealerMood::happy);
    EXPECT_EQ(zv::progress::dealerMoodFromText("calm"), DealerMood::calm);
    EXPECT_EQ(zv::progress::dealerMoodFromText("Happy"), DealerMood::calm);
    EXPECT_EQ(zv::progress::dealerMoodFromText(""), DealerMood::calm);
}

// The breathing moves by whole device pixels only: 0.008 of the width at
// most, so a portrait 120 points wide goes up and down by one pixel, and at
// twice the pixel density by two.
TEST(DealerRoster, BreathingMovesByWholeDevicePixels) {
    using zv::progress::dealerLift;
    for (double ratio : {1.0, 1.5, 2.0}) {
        std::set<double> seen;
        for (double t = 0; t < 4; t += 0.01) {
            const double pixels = dealerLift(t, 120, ratio) * ratio;
            EXPECT_DOUBLE_EQ(pixels, std::round(pixels)) << t;
            EXPECT_LE(std::abs(dealerLift(t, 120, ratio) - std::sin(1.6 * t) * 0.008 * 120), 0.5 / ratio + 1e-12);
            seen.insert(pixels);
        }
        EXPECT_EQ(seen.size(), ratio == 2.0 ? 5u : 3u) << ratio;  // -2 … 2 or -1 … 1
    }
    // Too narrow to move a pixel; unreadable inputs stay still.
    for (double t = 0; t < 4; t += 0.1) EXPECT_EQ(dealerLift(t, 50, 1), 0.0);
    EXPECT_EQ(dealerLift(std::nan(""), 120, 1), 0.0);
    EXPECT_EQ(dealerLift(1, 120, 0), 0.0);
}

// The portrait asks to be drawn again only when it looks different: a blink
// begins or ends, at its own moment, or the breathing has moved a pixel, seen
// on the whole seconds from the table's beat origin.
TEST(DealerRoster, NextChangeIsABlinkEdgeOrABreathOnTheBeat) {
    using zv::progress::dealerLift;
    using zv::progress::nextDealerChange;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Blinks only (a portrait too narrow to breathe a pixel).
    EXPECT_NEAR(nextDealerChange(DealerMood::calm, 2.0, 50, 1, 0), 4.3 + 0.001, 1e-9);
    EXPECT_NEAR(nextDealerChange(DealerMood::calm, 4.301, 50, 1, 0), 4.3 + 0.11 + 0.001, 1e-9);
    EXPECT_EQ(dealerPose(DealerMood::calm, 4.3 + 0.001), "blink");
    EXPECT_EQ(dealerPose(DealerMood::calm, 4.3 + 0.111), "calm");
    EXPECT_EQ(nextDealerChange(DealerMood::happy, 2.0, 50, 1, 0), inf);
    EXPECT_EQ(nextDealerChange(DealerMood::surprised, 2.0, 50, 1, 0), inf);
    EXPECT_EQ(nextDealerChange(DealerMood::calm, std::nan(""), 120, 1, 0), inf);

    // Breathing: the first whole second from the origin at which the
    // portrait stands a pixel elsewhere, and none before it.
    for (const double origin : {0.0, 0.37, 788918400.25}) {
        for (double t = origin; t < origin + 8; t += 0.7) {
            const double next = nextDealerChange(DealerMood::happy, t, 120, 1, origin);
            ASSERT_TRUE(std::isfinite(next)) << t;
            EXPECT_GT(next, t);
            EXPECT_NEAR(next - origin, std::round(next - origin), 1e-6) << t;
            EXPECT_NE(dealerLift(next, 120, 1), dealerLift(t, 120, 1)) << t;
            for (double beat = std::floor(t - origin) + 1 + origin; beat < next - 0.5; beat += 1)
                EXPECT_EQ(dealerLift(beat, 120, 1), dealerLift(t, 120, 1)) << t << " " << beat - origin;
            // A calm portrait also stops at its blinks.
            const double calm = nextDealerChange(DealerMood::calm, t, 120, 1, origin);
            const double blinkEdge = nextDealerChange(DealerMood::calm, t, 50, 1, origin);
            EXPECT_DOUBLE_EQ(calm, std::min(next, blinkEdge)) << t;
        }
    }
}

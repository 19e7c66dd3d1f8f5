/*
 * Chooses the dealer to show, and the picture and vertical offset to draw at a given time. The
 * choice runs over the dealers with a full set of pictures, or over the whole roster when there
 * are none. The animation keeps no state: dealerPose and dealerLift depend only on their
 * arguments, and nextDealerChange predicts when their results will differ. It repeats their blink
 * rule and breathing constants, so these must be changed together.
 */
#include "ui/progress/DealerRoster.h"

#include "ui/table/RestBeat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zv::progress {

// The order counts: ofDay indexes by position, so adding or moving an entry changes which dealer a
// day gets.
const std::vector<Dealer>& dealerRoster() {
    static const std::vector<Dealer> roster{{"mei", "Mei"}, {"wei", "Wei"}, {"lan", "Lan"}, {"bao", "Bao"}};
    return roster;
}

DealerMood dealerMoodFromText(std::string_view text) noexcept {
    if (text == "surprised") return DealerMood::surprised;
    if (text == "happy") return DealerMood::happy;
    return DealerMood::calm;
}

std::string dealerPictureName(std::string_view id, std::string_view pose) {
    std::string name = "Dealer_";
    name += id;
    name += '_';
    name += pose;
    return name;
}

// One missing pose rules the dealer out. An unset check means nobody has artwork, and candidates
// then falls back to the whole roster.
bool dealerHasArtwork(std::string_view id, const PictureExists& exists) {
    if (!exists) return false;
    for (std::string_view pose : kDealerPoses) {
        if (!exists(dealerPictureName(id, pose))) return false;
    }
    return true;
}

std::vector<Dealer> availableDealers(const PictureExists& exists) {
    std::vector<Dealer> out;
    for (const Dealer& dealer : dealerRoster()) {
        if (dealerHasArtwork(dealer.id, exists)) out.push_back(dealer);
    }
    return out;
}

namespace {

// The taking-part dealers, or the whole roster when none has artwork.
std::vector<Dealer> candidates(const PictureExists& exists) {
    std::vector<Dealer> list = availableDealers(exists);
    if (list.empty()) list = dealerRoster();
    return list;
}

// The list must not be empty, or the remainder divides by zero; candidates sees to that. Day -1
// with four dealers gives -1, then 3, the last one.
Dealer ofDay(std::int64_t day, const std::vector<Dealer>& list) {
    const auto n = static_cast<std::int64_t>(list.size());
    // The remainder truncates towards zero; adding n once brings a negative
    // remainder into 0 … n − 1.
    const std::int64_t index = (day % n + n) % n;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

Dealer dealerOfTheDay(std::int64_t day, const PictureExists& exists) { return ofDay(day, candidates(exists)); }

// A choice that is unknown, or whose pictures are incomplete while others have theirs, gives the
// dealer of the day.
Dealer dealerNamed(std::string_view choice, std::int64_t today, const PictureExists& exists) {
    const std::vector<Dealer> list = candidates(exists);
    for (const Dealer& dealer : list) {
        if (dealer.id == choice) return dealer;
    }
    return ofDay(today, list);
}

// Searches the whole roster without asking for artwork, unlike dealerNamed.
std::optional<Dealer> rosterDealer(std::string_view id) {
    for (const Dealer& dealer : dealerRoster()) {
        if (dealer.id == id) return dealer;
    }
    return std::nullopt;
}

// Only a calm dealer blinks, at the start of each period; the other moods ignore the time.
std::string_view dealerPose(DealerMood mood, double t) noexcept {
    switch (mood) {
    case DealerMood::happy:
        return "pleased";
    case DealerMood::surprised:
        return "surprised";
    case DealerMood::calm:
        break;
    }
    if (!std::isfinite(t)) return "calm";
    double phase = std::fmod(t, kBlinkPeriodSeconds);
    if (phase < 0) phase += kBlinkPeriodSeconds;
    return phase < kBlinkSeconds ? "blink" : "calm";
}

// Rounds to whole device pixels: width 200 at ratio 2 swings by 3.2 pixels, so the lift peaks at 3
// pixels, or 1.5 units. The negated comparisons also reject NaN.
double dealerLift(double t, double width, double pixelRatio) noexcept {
    if (!std::isfinite(t) || !(width > 0) || !(pixelRatio > 0) || !std::isfinite(width * pixelRatio)) return 0;
    return std::round(std::sin(1.6 * t) * 0.008 * width * pixelRatio) / pixelRatio;
}

// Infinity means no change is coming.
double nextDealerChange(DealerMood mood, double t, double width, double pixelRatio, double beatOrigin) noexcept {
    constexpr double never = std::numeric_limits<double>::infinity();
    if (!std::isfinite(t)) return never;
    double next = never;
    if (mood == DealerMood::calm) {
        double phase = std::fmod(t, kBlinkPeriodSeconds);
        if (phase < 0) phase += kBlinkPeriodSeconds;
        const double edge = phase < kBlinkSeconds ? kBlinkSeconds : kBlinkPeriodSeconds;
        // t - phase is the start of the current blink period. The extra millisecond lands past the
        // edge, where rounding could otherwise still give the old pose.
        next = t - phase + edge + 1e-3;
    }
    // The breath goes round once in 2π / 1.6 s: a change, if there is one,
    // comes within that many beats.
    const double lift = dealerLift(t, width, pixelRatio);
    // A swing under half a pixel always rounds to 0, so there is nothing to search for.
    if (std::round(0.008 * width * pixelRatio) != 0) {
        const int beats = static_cast<int>(std::ceil(2 * std::numbers::pi / 1.6 / table::kRestBeatSeconds)) + 1;
        double at = table::beatAfter(std::isfinite(beatOrigin) ? beatOrigin : 0.0, t);
        for (int i = 0; i < beats && at < next; ++i, at += table::kRestBeatSeconds) {
            if (dealerLift(at, width, pixelRatio) != lift) {
                next = std::min(next, at);
                break;
            }
        }
    }
    return next;
}

}  // namespace zv::progress

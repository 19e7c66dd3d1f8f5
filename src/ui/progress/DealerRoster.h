#pragma once
// The dealer characters of the card tables and the rules that pick the one
// shown.
//
// The roster is four dealers (Mei, Wei, Lan, Bao, in that order). Each has one
// portrait per pose, named "Dealer_<id>_<pose>" in the picture catalogue; a
// dealer takes part only when all four of its pictures exist. When none has
// its pictures, the whole roster stands in, so there is always a dealer.
//
// The dealer of the day walks the taking-part list by local day number (days
// since 1 January 2001): day 0 is the first, day 1 the second, and so on,
// wrapping round, negative days included. The player's stored choice is a
// dealer id or "today"; any text that names no taking-part dealer gives the
// dealer of the day.
//
// No Qt here: pictures are asked about through a callback, looked up again on
// every call (nothing is cached), so a picture added later counts at once.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::progress {

struct Dealer {
    std::string id;    // lower case; part of the picture names and the stored choice
    std::string name;  // shown as it is in every language

    friend bool operator==(const Dealer&, const Dealer&) = default;
};

// The built-in roster, in order.
const std::vector<Dealer>& dealerRoster();

// The poses of a portrait, in order.
inline constexpr std::array<std::string_view, 4> kDealerPoses{"calm", "pleased", "surprised", "blink"};

// What the table shows on the dealer's face.
enum class DealerMood { calm, surprised, happy };

// "calm", "surprised", "happy"; any other text is calm.
DealerMood dealerMoodFromText(std::string_view text) noexcept;

// Whether the picture catalogue holds a picture of that name.
using PictureExists = std::function<bool(std::string_view name)>;

// "Dealer_" + id + "_" + pose.
std::string dealerPictureName(std::string_view id, std::string_view pose);

// True when all four pose pictures of `id` exist (asked in pose order,
// stopping at the first missing one).
bool dealerHasArtwork(std::string_view id, const PictureExists& exists);

// The roster members with artwork, in roster order.
std::vector<Dealer> availableDealers(const PictureExists& exists);

// The dealer of local day `day`.
Dealer dealerOfTheDay(std::int64_t day, const PictureExists& exists);

// The dealer that a stored choice asks for: the taking-part dealer whose id
// equals `choice` exactly, else the dealer of day `today`.
Dealer dealerNamed(std::string_view choice, std::int64_t today, const PictureExists& exists);

// The roster member with that id, whether or not its pictures exist.
std::optional<Dealer> rosterDealer(std::string_view id);

// The calm dealer closes its eyes for this long once every period, in step
// with the clock.
inline constexpr double kBlinkPeriodSeconds = 4.3;
inline constexpr double kBlinkSeconds = 0.11;

// The pose shown at `t` (seconds since 1 January 2001) for a mood: "blink"
// while a calm dealer blinks, otherwise "calm", "pleased" (happy) or
// "surprised".
std::string_view dealerPose(DealerMood mood, double t) noexcept;

// The breathing: a portrait `width` points wide moves down by
// sin(1.6 t) × 0.008 width points, rounded to whole device pixels at
// `pixelRatio`, so that it moves only by whole pixels.
double dealerLift(double t, double width, double pixelRatio) noexcept;

// The next moment after `t` at which a portrait of that mood and width looks
// other than at `t`: a blink begins or ends (at its own moment, a
// millisecond in), or the breathing has moved by a device pixel, seen on the
// rest beat counted from `beatOrigin` (ui/table/RestBeat.h). Infinity when
// it never changes (a breath of less than half a pixel without blinks).
double nextDealerChange(DealerMood mood, double t, double width, double pixelRatio, double beatOrigin) noexcept;

}  // namespace zv::progress

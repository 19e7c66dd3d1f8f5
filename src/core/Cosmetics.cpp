/*
 * Describes each felt, card back and avatar frame as one row of a constant table, and answers
 * every question about them from those rows. The accessors go through rowOf, which indexes by the
 * enumeration's number; the build stops if a row is out of place. The reverse lookups scan the raw
 * names of their own table, so "jade" can name a felt, a card back and a frame at once.
 * unlockedCosmetics combines the levels and titles of all three groups, and suitColor stands apart
 * from the tables.
 */
#include "core/Cosmetics.h"

#include "platform/base/Text.h"

#include <cstddef>

namespace zv {

namespace {

// One felt. The first field repeats the enumeration case so that the row's position can be checked
// at compile time and the reverse lookup can return it.
struct FeltRow {
    FeltStyle felt;
    std::string_view raw;
    const char* title;
    int unlockLevel;
    Rgba center, mid, edge;
};

constexpr FeltRow kFelts[] = {
    {FeltStyle::jade, "jade", englishText("Jade"), 1,
     Rgba::rgb(0.10, 0.50, 0.34), Rgba::rgb(0.06, 0.34, 0.24), Rgba::rgb(0.03, 0.17, 0.13)},
    {FeltStyle::midnight, "midnight", englishText("Midnight"), 1,
     Rgba::rgb(0.14, 0.34, 0.64), Rgba::rgb(0.08, 0.21, 0.45), Rgba::rgb(0.04, 0.10, 0.25)},
    {FeltStyle::burgundy, "burgundy", englishText("Burgundy"), 3,
     Rgba::rgb(0.62, 0.14, 0.20), Rgba::rgb(0.42, 0.08, 0.14), Rgba::rgb(0.22, 0.04, 0.08)},
    {FeltStyle::charcoal, "charcoal", englishText("Charcoal"), 6,
     Rgba::rgb(0.36, 0.38, 0.40), Rgba::rgb(0.21, 0.22, 0.24), Rgba::rgb(0.09, 0.10, 0.11)},
    {FeltStyle::amethyst, "amethyst", englishText("Amethyst"), 10,
     Rgba::rgb(0.46, 0.24, 0.66), Rgba::rgb(0.30, 0.14, 0.48), Rgba::rgb(0.15, 0.07, 0.26)},
    {FeltStyle::ember, "ember", englishText("Ember"), 15,
     Rgba::rgb(0.78, 0.40, 0.14), Rgba::rgb(0.55, 0.26, 0.08), Rgba::rgb(0.28, 0.12, 0.04)},
};

struct CardBackRow {
    CardBackStyle back;
    std::string_view raw;
    const char* title;
    int unlockLevel;
    Rgba primary, secondary;
    // A whole gradient rather than two colours, because some backs share the palette's gold
    // gradient and others run from white to a tint of their own.
    LinearGradient trim;
    Rgba medallion;
};

// Declared ahead of the card back table, whose constant rows use it as the start of two trims.
constexpr Rgba kWhite = Rgba::grey(1.0);

constexpr CardBackRow kCardBacks[] = {
    {CardBackStyle::lacquer, "lacquer", englishText("Lacquer"), 1,
     Rgba::rgb(0.62, 0.12, 0.16), Rgba::rgb(0.30, 0.04, 0.08),
     Palette::goldGradient, Palette::maroon},
    {CardBackStyle::jade, "jade", englishText("Jade"), 1,
     Rgba::rgb(0.10, 0.52, 0.38), Rgba::rgb(0.03, 0.24, 0.18),
     Palette::goldGradient, Rgba::rgb(0.03, 0.20, 0.14)},
    {CardBackStyle::midnight, "midnight", englishText("Midnight"), 4,
     Rgba::rgb(0.16, 0.30, 0.62), Rgba::rgb(0.05, 0.10, 0.28),
     LinearGradient::of(kWhite, Rgba::rgb(0.62, 0.76, 0.98)), Rgba::rgb(0.05, 0.10, 0.30)},
    {CardBackStyle::ink, "ink", englishText("Ink"), 8,
     Rgba::rgb(0.18, 0.18, 0.20), Rgba::rgb(0.03, 0.03, 0.04),
     Palette::goldGradient, Rgba::grey(0.06)},
    {CardBackStyle::amethyst, "amethyst", englishText("Amethyst"), 12,
     Rgba::rgb(0.46, 0.22, 0.64), Rgba::rgb(0.16, 0.06, 0.28),
     LinearGradient::of(kWhite, Rgba::rgb(0.84, 0.66, 0.98)), Rgba::rgb(0.18, 0.06, 0.30)},
};

struct FrameRow {
    AvatarFrame frame;
    std::string_view raw;
    const char* title;
    int unlockLevel;
    // Tells a frame without a ring apart from one with colours; when false, top and bottom are
    // only fillers and colors does not return them.
    bool hasRing;
    Rgba top, bottom;
};

constexpr FrameRow kFrames[] = {
    {AvatarFrame::none, "none", englishText("Plain"), 1, false, Rgba{}, Rgba{}},
    {AvatarFrame::bronze, "bronze", englishText("Bronze"), 2,
     true, Rgba::rgb(0.86, 0.58, 0.34), Rgba::rgb(0.48, 0.28, 0.14)},
    {AvatarFrame::silver, "silver", englishText("Silver"), 5, true, Rgba::grey(0.96), Rgba::grey(0.55)},
    {AvatarFrame::gold, "gold", englishText("Gold"), 10, true, Palette::goldLight, Palette::goldDeep},
    {AvatarFrame::jade, "jade", englishText("Jade"), 15,
     true, Rgba::rgb(0.55, 1.00, 0.80), Rgba::rgb(0.08, 0.50, 0.38)},
    {AvatarFrame::ruby, "ruby", englishText("Ruby"), 20,
     true, Rgba::rgb(1.00, 0.55, 0.55), Rgba::rgb(0.62, 0.06, 0.14)},
};

// The row of a case; a value outside the enumeration (a cast from outside
// data) gets the first row rather than reading past the table.
template <typename Row, std::size_t N, typename Enum>
constexpr const Row& rowOf(const Row (&rows)[N], Enum value) noexcept {
    // A negative value turns into a very large unsigned number, so the single comparison below
    // covers both ends. For the six felts, 5 gives ember, while 6 and -1 both give jade.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? rows[index] : rows[0];
}

// True when row i holds the case numbered i, for each row present; the member pointer lets one
// template serve three row types with differently named case fields. It cannot notice a case that
// has no row, so a new case must be given one, or rowOf answers with the first row.
template <typename Row, std::size_t N, typename Member>
constexpr bool rowsInCaseOrder(const Row (&rows)[N], Member member) noexcept {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].*member) != i) return false;
    return true;
}

// These checks are what lets rowOf index without searching: swapping two rows would otherwise give
// a case another one's colours and unlock level.
static_assert(rowsInCaseOrder(kFelts, &FeltRow::felt));
static_assert(rowsInCaseOrder(kCardBacks, &CardBackRow::back));
static_assert(rowsInCaseOrder(kFrames, &FrameRow::frame));

}  // namespace

// -- Felts --

std::string_view rawValue(FeltStyle felt) noexcept { return rowOf(kFelts, felt).raw; }

std::optional<FeltStyle> feltStyleFromRaw(std::string_view raw) noexcept {
    // Returns the case stored in the matching row. Unlike rowOf there is no fallback to the first
    // row, so the caller decides what an unknown name means.
    for (const FeltRow& row : kFelts)
        if (row.raw == raw) return row.felt;
    return std::nullopt;
}

// The row holds only the English key, so the translation is looked up on each call and follows a
// change of language.
std::string title(FeltStyle felt) { return tr(rowOf(kFelts, felt).title); }
int unlockLevel(FeltStyle felt) noexcept { return rowOf(kFelts, felt).unlockLevel; }
Rgba centerColor(FeltStyle felt) noexcept { return rowOf(kFelts, felt).center; }
Rgba midColor(FeltStyle felt) noexcept { return rowOf(kFelts, felt).mid; }
Rgba edgeColor(FeltStyle felt) noexcept { return rowOf(kFelts, felt).edge; }

// -- Card backs --

std::string_view rawValue(CardBackStyle back) noexcept { return rowOf(kCardBacks, back).raw; }

std::optional<CardBackStyle> cardBackStyleFromRaw(std::string_view raw) noexcept {
    for (const CardBackRow& row : kCardBacks)
        if (row.raw == raw) return row.back;
    return std::nullopt;
}

std::string title(CardBackStyle back) { return tr(rowOf(kCardBacks, back).title); }
int unlockLevel(CardBackStyle back) noexcept { return rowOf(kCardBacks, back).unlockLevel; }
Rgba primaryColor(CardBackStyle back) noexcept { return rowOf(kCardBacks, back).primary; }
Rgba secondaryColor(CardBackStyle back) noexcept { return rowOf(kCardBacks, back).secondary; }
LinearGradient trimGradient(CardBackStyle back) noexcept { return rowOf(kCardBacks, back).trim; }
Rgba medallionColor(CardBackStyle back) noexcept { return rowOf(kCardBacks, back).medallion; }

// -- Frames --

std::string_view rawValue(AvatarFrame frame) noexcept { return rowOf(kFrames, frame).raw; }

std::optional<AvatarFrame> avatarFrameFromRaw(std::string_view raw) noexcept {
    for (const FrameRow& row : kFrames)
        if (row.raw == raw) return row.frame;
    return std::nullopt;
}

std::string title(AvatarFrame frame) { return tr(rowOf(kFrames, frame).title); }
int unlockLevel(AvatarFrame frame) noexcept { return rowOf(kFrames, frame).unlockLevel; }

std::vector<Rgba> colors(AvatarFrame frame) {
    const FrameRow& row = rowOf(kFrames, frame);
    // The list is either empty or exactly two colours long, so callers can test for emptiness
    // instead of comparing with none.
    if (!row.hasRing) return {};
    return {row.top, row.bottom};
}

// -- Shared --

std::vector<std::string> unlockedCosmetics(int fromLevel, int toLevel) {
    std::vector<std::string> labels;
    // The lower end is excluded so that consecutive calls do not repeat an item: going from 1 to 3
    // reports the burgundy felt (3) and the bronze frame (2), and going on from 3 to 4 reports
    // only the midnight cards. Level 1 items appear only when fromLevel is below 1, and nothing
    // does when toLevel is not above fromLevel.
    const auto opens = [&](int level) { return fromLevel < level && level <= toLevel; };
    const auto add = [&](std::string_view pattern, const std::string& itemTitle) {
        // The pattern is translated before the title goes in, because the lookup key is the text
        // with its %1 still in place; a translation can then put the title where its grammar needs
        // it.
        labels.push_back(fillIn(tr(pattern), {itemTitle}));
    };
    for (FeltStyle felt : kAllFeltStyles)
        if (opens(unlockLevel(felt))) add(englishText("%1 felt"), title(felt));
    for (CardBackStyle back : kAllCardBackStyles)
        if (opens(unlockLevel(back))) add(englishText("%1 cards"), title(back));
    for (AvatarFrame frame : kAllAvatarFrames)
        if (opens(unlockLevel(frame))) add(englishText("%1 frame"), title(frame));
    return labels;
}

Rgba suitColor(Suit suit, bool fourColor) noexcept {
    switch (suit) {
        // The switch changes clubs and diamonds only. Diamonds share the red of hearts when it is
        // off and turn blue when it is on; hearts and spades look the same either way.
        case Suit::clubs: return fourColor ? Rgba::rgb(0.05, 0.52, 0.24) : Palette::cardGreen;
        case Suit::diamonds: return fourColor ? Rgba::rgb(0.10, 0.36, 0.86) : Palette::cardRed;
        case Suit::hearts: return Palette::cardRed;
        case Suit::spades: return Palette::cardBlack;
    }
    // A suit value outside the four cases is drawn like spades.
    return Palette::cardBlack;
}

}  // namespace zv

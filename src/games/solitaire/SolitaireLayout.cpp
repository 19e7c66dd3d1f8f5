/*
 * Turns a solitaire position and a view size into card places, empty-pile outlines and drop
 * targets for Klondike, FreeCell and Spider. The constructors derive the card size from the width,
 * then stretch or squeeze the fan of the columns to the height left over. The other methods reuse
 * those measures, so a layout has to be built again when the size or the position changes. A drop
 * is translated only from its point and source into a move; whether that move is legal is left to
 * the game.
 */
#include "games/solitaire/SolitaireLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zv {

namespace {

constexpr std::array<Suit, 4> kSuits{Suit::clubs, Suit::diamonds, Suit::hearts, Suit::spades};

template <class Place>
void sortByID(std::vector<Place>& places) {
    // Card ids differ within one position, so the order depends on the ids alone and not on which
    // pile a card lies in.
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.cardID < b.cardID; });
}

// The column a drop at x lands on: the pitch's floor, limited to the columns.
std::int32_t targetColumn(double x, double margin, double pitch, std::int32_t columns) {
    // The pitch is card plus gap, so the gap to the right of a card counts as that card's column.
    // With margin 4 and pitch 50, x = 120 gives 116 / 50 = 2.32, column 2.
    const double at = std::floor((x - margin) / pitch);
    // Written as a negation so that NaN also ends here, along with points left of the first
    // column.
    if (!(at >= 0)) return 0;
    // The limit is applied while the value is still a double, so a huge x cannot overflow the
    // conversion to an integer.
    return static_cast<std::int32_t>(std::min<double>(at, columns - 1));
}

SolitaireSlot suitSlot(Suit suit, double x, double y) {
    SolitaireSlot slot;
    slot.id = "f" + std::to_string(suitRaw(suit));
    slot.x = x;
    slot.y = y;
    slot.text = std::string(suitSymbol(suit));
    slot.red = isRed(suit);
    return slot;
}

SolitaireSlot plainSlot(std::string id, double x, double y, std::string symbol = {}) {
    SolitaireSlot slot;
    slot.id = std::move(id);
    slot.x = x;
    slot.y = y;
    slot.symbol = std::move(symbol);
    return slot;
}

}  // namespace

// ---- Klondike ------------------------------------------------------------------------

KlondikeLayout::KlondikeLayout(const Klondike& game, double width, double height) {
    gap = std::max(0.014 * width, 4.0);
    // The 8 is the margin of 4 on both sides, and seven columns have six gaps. At width 400 the
    // gap is 5.6 and a card is (392 − 33.6) / 7 = 51.2 wide. Below a width of 242 the minimum of
    // 30 applies and the columns run past the right edge.
    cw = std::max((width - 8 - 6 * gap) / 7, 30.0);
    ch = 1.4 * cw;
    margin = 4;
    top = 6;
    tableauTop = 6 + ch + std::max(0.16 * ch, 10.0);
    double extent = 0;
    for (std::size_t i = 0; i < Klondike::kColumns; ++i) {
        const auto n = static_cast<std::int64_t>(game.tableau(i).size());
        const std::int64_t up = game.faceUp(i);
        const std::int64_t down = n - up;
        // Height of the tallest fan at scale 1, without the last card's own height, which is
        // subtracted from the available space below. Six face-down cards and one face-up give 6 ×
        // 0.16 = 0.96 card heights.
        extent = std::max(extent, 0.16 * ch * static_cast<double>(down) +
                                      0.32 * ch * static_cast<double>(std::max<std::int64_t>(up - 1, 0)));
    }
    double scale = 1.8;
    // An extent of 0 means that no column holds more than one card; the guard avoids dividing by
    // it. At the lower limit of 0.35 a long column may still pass the bottom edge, because cards
    // are not squeezed further.
    if (extent > 0) scale = std::clamp((height - tableauTop - 8 - ch) / extent, 0.35, 1.8);
    downStep = 0.16 * ch * scale;
    upStep = 0.32 * ch * scale;
    draw = game.draw();
}

std::vector<KlondikeLayout::Place> KlondikeLayout::places(const Klondike& game) const {
    std::vector<Place> out;
    out.reserve(52);
    const double rowY = top + ch / 2;

    const std::vector<Card> stock = game.stock();
    for (std::size_t o = 0; o < stock.size(); ++o) {
        Place p;
        p.card = stock[o];
        p.cardID = p.card.id();
        p.x = col(0);
        p.y = rowY;
        // The piles use separate z bands: stock from 0, waste from 100, foundations from 200,
        // columns from 300. A pile holds far fewer than 100 cards, so the bands do not meet.
        p.z = static_cast<std::int64_t>(o);
        // Only the top stock card stays unhidden. Stock cards get no source or group here.
        p.hidden = o + 1 < stock.size();
        out.push_back(std::move(p));
    }

    const std::vector<Card> waste = game.waste();
    const auto n = static_cast<std::int64_t>(waste.size());
    const bool three = draw == Klondike::Draw::three;
    const std::int64_t shown = std::min<std::int64_t>(n, three ? 3 : 1);
    for (std::int64_t t = 0; t < n; ++t) {
        const std::int64_t above = n - 1 - t;
        Place p;
        p.card = waste[static_cast<std::size_t>(t)];
        p.cardID = p.card.id();
        p.x = col(1) + (three ? 0.08 * cw : 0);
        // Fans the last three cards in draw three. With five cards in the waste, the top one is
        // shifted by 2 × 0.24, the next by 0.24 and the third by 0 card widths; the older two
        // share the third one's place.
        if (three && above < shown) p.x += static_cast<double>(shown - 1 - above) * 0.24 * cw;
        p.y = rowY;
        p.z = 100 + t;
        p.faceUp = true;
        // The comparison is strict, so one card below the shown ones stays unhidden as well. In
        // draw one that is the card directly under the top.
        p.hidden = above > shown;
        if (above == 0) {
            p.source = Klondike::Source::waste();
            p.group = {p.cardID};
        }
        out.push_back(std::move(p));
    }

    for (const Suit suit : kSuits) {
        const std::int64_t count = game.found(suit);
        for (std::int64_t i = 1; i <= count; ++i) {
            Place p;
            p.card = Klondike::foundationCard(i, suit);
            p.cardID = p.card.id();
            // The suits' raw values 0 to 3 take columns 3 to 6. Column 2 has no pile of its own in
            // the top row, which leaves room for the fanned waste.
            p.x = col(suitRaw(suit) + 3);
            p.y = rowY;
            p.z = 200 + i;
            p.faceUp = true;
            if (i == count) {
                p.source = Klondike::Source::foundation(suit);
                p.group = {p.cardID};
            } else {
                // The card just below the top stays unhidden, so it can be seen when the top card
                // is lifted. With a count of 5, cards 1 to 3 are hidden and card 4 is not.
                p.hidden = i < count - 1;
            }
            out.push_back(std::move(p));
        }
    }

    for (std::size_t i = 0; i < Klondike::kColumns; ++i) {
        const std::vector<Card> cards = game.tableau(i);
        const auto size = static_cast<std::int64_t>(cards.size());
        const std::int64_t down = size - game.faceUp(i);
        for (std::int64_t j = 0; j < size; ++j) {
            Place p;
            p.card = cards[static_cast<std::size_t>(j)];
            p.cardID = p.card.id();
            p.x = col(static_cast<std::int64_t>(i));
            // The first face-up card sits a face-down step below its predecessor; wider steps
            // start after it. With 3 cards down and steps of 10 and 20, index 5 lies at 30 + 2 ×
            // 20 = 70.
            const double offset = j < down ? static_cast<double>(j) * downStep
                                           : static_cast<double>(down) * downStep + static_cast<double>(j - down) * upStep;
            p.y = tableauTop + ch / 2 + offset;
            p.z = 300 + j;
            p.faceUp = j >= down;
            if (p.faceUp) {
                // A column's face-up part is always a run, so any face-up card can be lifted with
                // all cards above it. In a column of five, index 3 gives a count of 2, and the
                // group lists the ids at 3 and 4.
                p.source = Klondike::Source::tableau(static_cast<std::int32_t>(i), static_cast<std::int32_t>(size - j));
                for (std::int64_t k = j; k < size; ++k) p.group.push_back(cards[static_cast<std::size_t>(k)].id());
            }
            out.push_back(std::move(p));
        }
    }
    sortByID(out);
    return out;
}

std::vector<SolitaireSlot> KlondikeLayout::outlines(const Klondike& game) const {
    std::vector<SolitaireSlot> out;
    const double rowY = top + ch / 2;
    // The cross stands for an empty waste, when there is nothing to turn back over; the arrow
    // announces a recycle. The outline is returned even while stock cards cover it.
    SolitaireSlot stock = plainSlot("stock", col(0), rowY, game.waste().empty() ? "xmark" : "arrow.counterclockwise");
    stock.isStock = true;
    out.push_back(std::move(stock));
    for (const Suit suit : kSuits) out.push_back(suitSlot(suit, col(suitRaw(suit) + 3), rowY));
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(Klondike::kColumns); ++i)
        out.push_back(plainSlot("p" + std::to_string(i), col(i), tableauTop + ch / 2, "crown"));
    return out;
}

std::optional<Klondike::Move> KlondikeLayout::dropMove(const Klondike::Source& source, double x, double y) const {
    using Kind = Klondike::Source::Kind;
    // The border between top row and columns lies a quarter of a card height above the columns, so
    // a drop slightly too high still counts for a column.
    if (y < tableauTop - 0.25 * ch) {
        // Foundations accept drops from half a card width left of column 3. Which of the four was
        // hit does not matter, because the card's suit decides where it goes.
        if (x <= margin + 3 * (cw + gap) - cw / 2) return std::nullopt;
        switch (source.kind) {
            case Kind::tableau:
                // Cards go home one at a time, so a longer run dropped here yields no move.
                if (source.count == 1) return Klondike::Move::tableauToFoundation(source.pile);
                return std::nullopt;
            case Kind::waste: return Klondike::Move::wasteToFoundation();
            case Kind::foundation: return std::nullopt;
        }
        return std::nullopt;
    }
    const std::int32_t c = targetColumn(x, margin, cw + gap, static_cast<std::int32_t>(Klondike::kColumns));
    switch (source.kind) {
        case Kind::foundation: return Klondike::Move::foundationToTableau(source.suit, c);
        case Kind::waste: return Klondike::Move::wasteToTableau(c);
        case Kind::tableau:
            // A run released over its own column is a cancelled drag, not a move.
            if (source.pile == c) return std::nullopt;
            return Klondike::Move::tableauToTableau(source.pile, source.count, c);
    }
    return std::nullopt;
}

// ---- FreeCell -------------------------------------------------------------------------

FreeCellLayout::FreeCellLayout(const FreeCell& game, double width, double height) {
    gap = std::max(0.012 * width, 3.0);
    // Eight columns with seven gaps; the top row shares this grid, with four cells and then four
    // foundations. At width 400 the gap is 4.8 and a card is (392 − 33.6) / 8 = 44.8 wide.
    cw = std::max((width - 8 - 7 * gap) / 8, 26.0);
    ch = 1.4 * cw;
    margin = 4;
    top = 6;
    tableauTop = 6 + ch + std::max(0.16 * ch, 10.0);
    std::size_t longest = 0;
    for (std::size_t k = 0; k < FreeCell::kColumns; ++k) longest = std::max(longest, game.column(k).size());
    // FreeCell columns lie entirely face up, so one step is enough. Raising the length to at least
    // 1 before subtracting keeps the unsigned value from wrapping when all columns are empty.
    const double extent = static_cast<double>(std::max<std::size_t>(longest, 1) - 1) * 0.28 * ch;
    double scale = 1.5;
    if (extent > 0) scale = std::clamp((height - tableauTop - 8 - ch) / extent, 0.4, 1.5);
    step = 0.28 * ch * scale;
}

std::vector<FreeCellLayout::Place> FreeCellLayout::places(const FreeCell& game) const {
    std::vector<Place> out;
    out.reserve(52);
    const double rowY = top + ch / 2;
    for (std::size_t c = 0; c < FreeCell::kCells; ++c) {
        const std::uint8_t code = game.cell(c);
        if (code == FreeCell::kEmptyCell) continue;
        Place p;
        p.card = FreeCell::cardOf(code);
        p.cardID = p.card.id();
        p.x = col(static_cast<std::int64_t>(c));
        p.y = rowY;
        p.z = 100 + static_cast<std::int64_t>(c);
        p.faceUp = true;
        p.source = FreeCell::Source::freeCell(static_cast<std::int32_t>(c));
        p.group = {p.cardID};
        out.push_back(std::move(p));
    }
    for (const Suit suit : kSuits) {
        const std::int64_t count = game.found(suit);
        for (std::int64_t i = 1; i <= count; ++i) {
            Place p;
            p.card = solitaire::solitaireCard(i, suit);
            p.cardID = p.card.id();
            p.x = col(suitRaw(suit) + 4);
            p.y = rowY;
            p.z = 200 + i;
            p.faceUp = true;
            // As in Klondike, the top two cards of a foundation stay unhidden. Unlike there, no
            // source is set, so these cards offer no drag.
            p.hidden = i < count - 1;
            out.push_back(std::move(p));
        }
    }
    for (std::size_t k = 0; k < FreeCell::kColumns; ++k) {
        const auto cards = game.column(k);
        const auto size = static_cast<std::int64_t>(cards.size());
        for (std::int64_t j = 0; j < size; ++j) {
            Place p;
            p.card = FreeCell::cardOf(cards[static_cast<std::size_t>(j)]);
            p.cardID = p.card.id();
            p.x = col(static_cast<std::int64_t>(k));
            p.y = tableauTop + ch / 2 + static_cast<double>(j) * step;
            p.z = 300 + j;
            p.faceUp = true;
            // Only a card that starts a run reaching the column's top gets a source and a group.
            // Cards further down stay visible but cannot start a drag.
            if (game.isRun(static_cast<std::int64_t>(k), size - j)) {
                p.source = FreeCell::Source::column(static_cast<std::int32_t>(k), static_cast<std::int32_t>(size - j));
                for (std::int64_t m = j; m < size; ++m)
                    p.group.push_back(FreeCell::cardOf(cards[static_cast<std::size_t>(m)]).id());
            }
            out.push_back(std::move(p));
        }
    }
    sortByID(out);
    return out;
}

std::vector<SolitaireSlot> FreeCellLayout::outlines(const FreeCell&) const {
    std::vector<SolitaireSlot> out;
    const double rowY = top + ch / 2;
    for (std::int64_t c = 0; c < 4; ++c) out.push_back(plainSlot("c" + std::to_string(c), col(c), rowY));
    for (const Suit suit : kSuits) out.push_back(suitSlot(suit, col(suitRaw(suit) + 4), rowY));
    for (std::int64_t k = 0; k < static_cast<std::int64_t>(FreeCell::kColumns); ++k)
        out.push_back(plainSlot("p" + std::to_string(k), col(k), tableauTop + ch / 2));
    return out;
}

std::optional<FreeCell::Move> FreeCellLayout::dropMove(const FreeCell::Source& source, double x, double y) const {
    using Kind = FreeCell::Source::Kind;
    if (y < tableauTop - 0.25 * ch) {
        // Right edge of the fourth cell: four pitches less the last gap. Points beyond it count as
        // foundations, the others as cells.
        const double divider = margin + 4 * (cw + gap) - gap;
        if (source.kind == Kind::cell) {
            if (x > divider) return FreeCell::Move::cellToFoundation(source.cell);
            return std::nullopt;
        }
        // Neither a cell nor a foundation takes more than one card at once.
        if (source.count != 1) return std::nullopt;
        if (x > divider) return FreeCell::Move::columnToFoundation(source.pile);
        // The move names only the column; the cell under the pointer is not passed on.
        return FreeCell::Move::toCell(source.pile);
    }
    const std::int32_t c = targetColumn(x, margin, cw + gap, static_cast<std::int32_t>(FreeCell::kColumns));
    // Handled before the column comparison below, which makes sense only for a source that is a
    // column.
    if (source.kind == Kind::cell) return FreeCell::Move::cellToColumn(source.cell, c);
    if (source.pile == c) return std::nullopt;
    return FreeCell::Move::columnToColumn(source.pile, source.count, c);
}

// ---- Spider ---------------------------------------------------------------------------

SpiderLayout::SpiderLayout(const Spider& game, double width, double height) {
    gap = std::max(0.01 * width, 2.0);
    // Ten columns with nine gaps, and a margin of 3 on both sides. At width 400 the gap is 4 and a
    // card is (394 − 36) / 10 = 35.8 wide.
    cw = std::max((width - 6 - 9 * gap) / 10, 22.0);
    ch = 1.4 * cw;
    margin = 3;
    top = 6;
    tableauTop = top + ch + std::max(0.14 * ch, 8.0);
    const double d = 0.12 * ch;
    const double u = 0.27 * ch;
    double tallest = 0;
    for (std::size_t j = 0; j < Spider::kColumns; ++j) {
        const auto n = static_cast<std::int64_t>(game.column(j).size());
        const std::int64_t up = game.faceUp(j);
        tallest = std::max(tallest, static_cast<double>(n - up) * d +
                                        static_cast<double>(std::max<std::int64_t>(up - 1, 0)) * u);
    }
    double scale = 1.5;
    // Same fitting as in Klondike, but down to 0.3. When the space left over is negative, the
    // clamp still gives a positive scale, so cards keep their order down the column.
    if (tallest > 0) scale = std::clamp((height - tableauTop - 8 - ch) / tallest, 0.3, 1.5);
    downStep = d * scale;
    upStep = u * scale;
}

std::vector<SpiderLayout::Place> SpiderLayout::places(const Spider& game) const {
    std::vector<Place> out;
    out.reserve(Spider::kCards);
    const double rowY = top + ch / 2;
    const auto cardFor = [&game](std::uint8_t uid) {
        const Spider::SCard c = game.card(uid);
        return solitaire::solitaireCard(c.value, static_cast<Suit>(c.suit));
    };
    const auto stock = game.stock();
    for (std::size_t i = 0; i < stock.size(); ++i) {
        Place p;
        p.card = cardFor(stock[i]);
        // Spider plays with duplicate cards, so places are keyed by the uid; rank and suit could
        // not tell two copies apart.
        p.cardID = stock[i];
        // Integer division puts ten cards at a time on one spot. Index 23 belongs to group 2 and
        // is shifted by 0.28 card widths.
        p.x = margin + cw / 2 + static_cast<double>(i / 10) * 0.14 * cw;
        p.y = rowY;
        p.z = static_cast<std::int64_t>(i);
        // The last card of each ten represents its group, which relies on the stock holding whole
        // tens; a partial group would show no card.
        p.hidden = i % 10 != 9;
        out.push_back(std::move(p));
    }
    const auto done = game.done();
    for (std::size_t i = 0; i < done.size(); ++i) {
        // Finished runs lie end to end in one list, 13 cards each. Index 30 is run 2, card 4: it
        // goes to column 4 with z 204, and only card 12 of a run stays unhidden.
        const std::size_t run = i / 13;
        const std::size_t c = i % 13;
        Place p;
        p.card = cardFor(done[i]);
        p.cardID = done[i];
        p.x = col(static_cast<std::int64_t>(run) + 2);
        p.y = rowY;
        p.z = 200 + static_cast<std::int64_t>(c);
        p.faceUp = true;
        p.hidden = c != 12;
        out.push_back(std::move(p));
    }
    for (std::size_t j = 0; j < Spider::kColumns; ++j) {
        const auto cards = game.column(j);
        const auto n = static_cast<std::int64_t>(cards.size());
        const std::int64_t down = n - game.faceUp(j);
        const std::int64_t movable = game.runLength(j);
        for (std::int64_t k = 0; k < n; ++k) {
            const std::uint8_t uid = cards[static_cast<std::size_t>(k)];
            Place p;
            p.card = cardFor(uid);
            p.cardID = uid;
            p.x = col(static_cast<std::int64_t>(j));
            const double offset = k < down ? static_cast<double>(k) * downStep
                                           : static_cast<double>(down) * downStep + static_cast<double>(k - down) * upStep;
            p.y = tableauTop + ch / 2 + offset;
            p.z = 300 + k;
            p.faceUp = k >= down;
            // Being face up is not enough, since a column may show cards that do not form one run.
            // With ten cards, six of them down, and a run length of 2, indices 8 and 9 can be
            // dragged but 6 and 7 cannot.
            if (p.faceUp && n - k <= movable) {
                p.source = Spider::Source::run(static_cast<std::int32_t>(j), static_cast<std::int32_t>(n - k));
                for (std::int64_t m = k; m < n; ++m) p.group.push_back(cards[static_cast<std::size_t>(m)]);
            }
            out.push_back(std::move(p));
        }
    }
    sortByID(out);
    return out;
}

std::vector<SolitaireSlot> SpiderLayout::outlines(const Spider& game) const {
    std::vector<SolitaireSlot> out;
    const double rowY = top + ch / 2;
    SolitaireSlot stock = plainSlot("stock", col(0), rowY, game.stock().empty() ? "xmark" : "arrow.counterclockwise");
    stock.isStock = true;
    out.push_back(std::move(stock));
    // Eight places for finished runs fill columns 2 to 9, matching the positions given to the
    // finished cards in places().
    for (std::int64_t i = 0; i < 8; ++i) out.push_back(plainSlot("d" + std::to_string(i), col(i + 2), rowY, "crown"));
    for (std::int64_t j = 0; j < static_cast<std::int64_t>(Spider::kColumns); ++j)
        out.push_back(plainSlot("p" + std::to_string(j), col(j), tableauTop + ch / 2));
    return out;
}

std::optional<Spider::Move> SpiderLayout::dropMove(const Spider::Source& source, double x, double y) const {
    // The top row takes no drops in Spider, so a release up there is no move.
    if (y < tableauTop - 0.25 * ch) return std::nullopt;
    const std::int32_t c = targetColumn(x, margin, cw + gap, static_cast<std::int32_t>(Spider::kColumns));
    if (c == source.pile) return std::nullopt;
    return Spider::Move::move(source.pile, source.count, c);
}

}  // namespace zv

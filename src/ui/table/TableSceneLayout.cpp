/*
 * Turns the scene geometry's structs into maps that QML can read. Full table layouts go through
 * sceneLayout, which holds six recent results in static storage, while the stage and seat box
 * measures are computed afresh on each call. Layouts list seats by display position, and `table`
 * reorders them by seat number for its callers.
 */
#include "ui/table/TableSceneLayout.h"

#include <QVariantList>

#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

namespace zv::table {

namespace {

struct Kept {
    std::tuple<double, double, int, int, bool, bool> key;
    scene::TableLayout layout;
};

}  // namespace

// The returned reference points into the cache. It stays good through the next five misses, but
// the sixth writes another layout into the same slot, so callers should copy what they need and
// not hold on to it.
const scene::TableLayout& sceneLayout(double width, double height, int count, int mySeat, bool omaha, bool largeCards) {
    // Main thread only, like the views that ask.
    static std::array<std::optional<Kept>, 6> kept;
    // Slots are replaced in turn, and a hit does not move its entry back: a layout in constant use
    // is still overwritten when its turn comes, then computed again.
    static std::size_t next = 0;
    const bool local = mySeat >= 0 && mySeat < count;
    // The layout depends on whether there is a local player, not on which seat it is, so seats 2
    // and 5 share one entry. A watcher's largeCards is dropped too, otherwise identical layouts
    // would take two slots. Sizes are compared exactly, so each step of a resize is a miss.
    const auto key = std::make_tuple(width, height, count, local ? 0 : -1, omaha, local && largeCards);
    for (const auto& entry : kept)
        if (entry && entry->key == key) return entry->layout;
    scene::LayoutOptions options;
    options.local = local;
    options.holeCards = omaha ? 4 : 2;
    options.largeCards = local && largeCards;
    auto& slot = kept[next];
    next = (next + 1) % kept.size();
    slot = Kept{key, scene::TableLayout::of(width, height, count, options)};
    return slot->layout;
}

QVariantMap TableSceneLayout::stage(double width, double height) const {
    const auto g = scene::StageGeometry::of(width, height);
    return {{QStringLiteral("unit"), g.unit},
            {QStringLiteral("portrait"), g.portrait},
            {QStringLiteral("railWidth"), g.railWidth},
            {QStringLiteral("railHeight"), g.railHeight},
            {QStringLiteral("dealerPoint"), g.dealerPoint},
            {QStringLiteral("tableCentre"), g.tableCentre},
            {QStringLiteral("dealerRoom"), g.dealerRoom},
            {QStringLiteral("boardCardWidth"), g.boardCardWidth()}};
}

QVariantMap TableSceneLayout::table(double width, double height, int count, int mySeat, bool omaha,
                                    bool largeCards) const {
    const scene::TableLayout& l = sceneLayout(width, height, count, mySeat, omaha, largeCards);
    const std::optional<std::int64_t> me = l.options.local ? std::optional<std::int64_t>(mySeat) : std::nullopt;
    QVariantList seats;
    for (int k = 0; k < count; ++k) {
        // `k` is the seat number and `*d` its place in the drawn order, which is how l.seats is
        // indexed.
        const auto d = scene::displayIndex(k, count, me);
        if (!d || *d >= static_cast<std::int64_t>(l.seats.size())) {
            // The empty map holds the position, so that index k in the list still means seat
            // number k for the seats after it.
            seats.push_back(QVariantMap{});
            continue;
        }
        const scene::SeatPlace& s = l.seats[static_cast<std::size_t>(*d)];
        // The local player is at display place 0, which is why that place is marked local only
        // when the layout has a local player.
        seats.push_back(QVariantMap{{QStringLiteral("point"), s.point},
                                    {QStringLiteral("unit"), s.unit},
                                    {QStringLiteral("chip"), s.chip},
                                    {QStringLiteral("chipSize"), scene::chipSize(s.unit)},
                                    {QStringLiteral("bet"), s.bet},
                                    {QStringLiteral("local"), l.options.local && *d == 0}});
    }
    return {{QStringLiteral("seatUnit"), l.seatUnit},
            {QStringLiteral("board"), l.board},
            {QStringLiteral("potRow"), l.potRow},
            {QStringLiteral("boardCardWidth"), l.boardCardWidth},
            {QStringLiteral("pot"), l.pot},
            {QStringLiteral("seats"), seats}};
}

QVariantMap TableSceneLayout::seatBox(double unit, bool local, int holeCards) const {
    using namespace scene::seatbox;
    QVariantMap box{{QStringLiteral("height"), height(unit, local)},
                    {QStringLiteral("plateWidth"), plateWidth(unit)},
                    {QStringLiteral("nameLine"), nameLine(unit)},
                    {QStringLiteral("chipLine"), chipLine(unit)},
                    {QStringLiteral("badgeHeight"), badgeHeight(unit)},
                    {QStringLiteral("nameBoxTop"), nameBoxTop(unit, local)},
                    {QStringLiteral("nameBoxPadBelow"), nameBoxPadBelow(unit)},
                    {QStringLiteral("cardWidth"), cardWidth(unit, false)},
                    {QStringLiteral("shownCardWidth"), cardWidth(unit, true)},
                    {QStringLiteral("cardReach"), cardReach(unit, false)},
                    {QStringLiteral("shownCardReach"), cardReach(unit, true)}};
    // These keys are absent for other seats, so QML reads them as undefined there; holeCards has
    // no effect unless `local` is set.
    if (local) {
        box.insert(QStringLiteral("localCardWidth"), localCardWidth(unit, holeCards));
        box.insert(QStringLiteral("localCardsGap"), localCardsGap(unit));
        box.insert(QStringLiteral("localCardsWidth"), localCardsWidth(unit, holeCards));
        box.insert(QStringLiteral("localCardsHeight"), localCardsHeight(unit, holeCards));
        box.insert(QStringLiteral("handNameGap"), handNameGap(unit));
        box.insert(QStringLiteral("handNameHeight"), handNameHeight(unit));
        box.insert(QStringLiteral("handNameMaxWidth"), handNameMaxWidth(unit, holeCards));
    }
    return box;
}

}  // namespace zv::table

/*
 * Turns the table's effects (dealt cards, tips, the all-in stamp, emote bubbles, winners) into
 * positions and sizes that QML can draw. Each placing method builds a Stage from the same size,
 * seat count and options, maps seat numbers to display places through it, and leaves out entries
 * whose seat has no place. Nothing is kept between calls, so a caller asks again when the size or
 * the seats change. The tipping rule, the emote list and the clock need no layout.
 */
#include "ui/table/TableEffectsLayout.h"

#include "holdem/session/TableSceneGeometry.h"
#include "net/wire/Emotes.h"
#include "platform/Scheduler.h"
#include "ui/table/TableSceneLayout.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace zv::table {

namespace {

// The table laid out and the local player's seat, for placing seats by number.
struct Stage {
    // Must stay declared before geo and mySeat: members are initialised in declaration order, and
    // both of those read the layout.
    const scene::TableLayout& layout;
    const scene::StageGeometry& geo;
    int count;
    std::optional<std::int64_t> mySeat;

    // Without a local player in the layout's options, mySeat stays empty whatever number was
    // passed, so seats are then placed without a viewer's seat.
    Stage(double width, double height, int count, int mySeat, bool omaha, bool largeCards)
        : layout(sceneLayout(width, height, count, mySeat, omaha, largeCards)),
          geo(layout.stage),
          count(count),
          mySeat(layout.options.local ? std::optional<std::int64_t>(mySeat) : std::nullopt) {}

    // Gives the index of the seat's place in the layout, or nothing when it has none there.
    // place() and seatPoint() index without a check of their own, so the index given to them
    // should come from here.
    std::optional<std::int64_t> display(qint64 seat) const {
        const auto d = scene::displayIndex(seat, count, mySeat);
        if (!d || *d >= static_cast<std::int64_t>(layout.seats.size())) return std::nullopt;
        return d;
    }
    bool mine(qint64 seat) const { return mySeat && *mySeat == seat; }
    const scene::SeatPlace& place(std::int64_t d) const { return layout.seats[static_cast<std::size_t>(d)]; }
    QPointF seatPoint(std::int64_t d) const { return place(d).point; }
};

// An integer field of a map, or nothing when it is missing or not a number.
std::optional<qint64> integer(const QVariantMap& map, const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    // A string of digits converts as well, so it counts as a number here.
    if (!value.isValid() || !ok) return std::nullopt;
    return n;
}

}  // namespace

// Tipping is open only between hands, to a viewer with a seat whose stack is strictly more than
// three big blinds.
bool emoteTrayCanTip(const TableState& state) {
    if (state.phase.kind != PhaseInfo::Kind::handOver || !state.mySeat) return false;
    const std::int64_t seat = *state.mySeat;
    // A seat number outside the list counts as an empty stack, which fails the comparison below
    // even with a blind of 0.
    const std::int64_t stack =
        seat >= 0 && seat < static_cast<std::int64_t>(state.seats.size()) ? state.seats[static_cast<std::size_t>(seat)].stack : 0;
    // Three big blinds, saturated: a blind this large can never be tipped.
    const std::int64_t blind = std::max<std::int64_t>(state.bigBlind, 0);
    if (blind > std::numeric_limits<std::int64_t>::max() / 3) return false;
    // With a blind of 20, a stack of 60 cannot tip and one of 61 can.
    return 3 * blind < stack;
}

// Places the cards in the air: those already launched whose seat is not yet unlocked. With
// launched at 3, the ids 0, 1 and 2 qualify and 3 still waits. Each flies from the dealer point to
// the spot, width and angle that the layout gives for its seat and round.
QVariantList TableEffectsLayout::dealFlights(double width, double height, const QVariantList& flights, int launched,
                                             const QVariantList& unlocked, int count, int mySeat, bool omaha,
                                             bool largeCards) const {
    const Stage stage(width, height, count, mySeat, omaha, largeCards);
    std::set<qint64> done;
    for (const QVariant& seat : unlocked) done.insert(seat.toLongLong());
    QVariantList list;
    for (const QVariant& entry : flights) {
        const QVariantMap flight = entry.toMap();
        const auto id = integer(flight, "id");
        const auto seat = integer(flight, "seat");
        const auto round = integer(flight, "round");
        if (!id || !seat || !round || *id >= launched || done.count(*seat)) continue;
        const auto d = stage.display(*seat);
        if (!d) continue;
        const auto end = stage.layout.dealTarget(*d, *round);
        list.push_back(QVariantMap{{QStringLiteral("id"), *id},
                                   {QStringLiteral("seat"), *seat},
                                   {QStringLiteral("width"), end.width},
                                   {QStringLiteral("origin"), stage.geo.dealerPoint},
                                   {QStringLiteral("target"), end.target},
                                   {QStringLiteral("angle"), end.angle}});
    }
    return list;
}

QVariantList TableEffectsLayout::tipFlights(double width, double height, const QVariantList& tips, int count,
                                            int mySeat, bool omaha, bool largeCards) const {
    const Stage stage(width, height, count, mySeat, omaha, largeCards);
    // Near the top of the rail, which is centred in the item: y grows downwards, so half the
    // rail's height is taken off the middle and a tenth of a unit added. An 800 by 600 item with a
    // 400 high rail and a unit of 50 gives (400, 105).
    const QPointF dealer(width / 2, height / 2 - stage.geo.railHeight / 2 + 0.1 * stage.geo.unit);
    QVariantList list;
    for (const QVariant& entry : tips) {
        const QVariantMap tip = entry.toMap();
        const auto seat = integer(tip, "seat");
        const auto amount = integer(tip, "amount");
        // Without a seat, display() is not called and the tip is skipped. A missing id does not
        // skip it: the id is then an empty string.
        const auto d = seat ? stage.display(*seat) : std::nullopt;
        if (!d || !amount) continue;
        list.push_back(QVariantMap{{QStringLiteral("id"), tip.value(QStringLiteral("id")).toString()},
                                   {QStringLiteral("amount"), *amount},
                                   {QStringLiteral("size"), scene::chipSize(stage.place(*d).unit)},
                                   {QStringLiteral("origin"), stage.seatPoint(*d)},
                                   {QStringLiteral("target"), dealer}});
    }
    return list;
}

QVariantMap TableEffectsLayout::allInStamp(double width, double height, int seat, int count, int mySeat, bool omaha,
                                           bool largeCards) const {
    const Stage stage(width, height, count, mySeat, omaha, largeCards);
    const auto d = stage.display(seat);
    if (!d) return {};
    // The stamp sits at the seat's chip spot and does not shrink below 18: a unit of 40 would give
    // 16 and gets 18, a unit of 60 gives 24.
    return {{QStringLiteral("centre"), stage.place(*d).chip},
            {QStringLiteral("size"), std::max(0.4 * stage.place(*d).unit, 18.0)}};
}

QVariantList TableEffectsLayout::bubbles(double width, double height, const QVariantMap& bubbles, int count,
                                         int mySeat, bool omaha, bool largeCards) const {
    const Stage stage(width, height, count, mySeat, omaha, largeCards);
    // The keys are seat numbers written out; order them as numbers.
    std::vector<std::pair<qint64, qint64>> entries;
    // The map runs through its keys as text, "10" before "2", so they are parsed first; an entry
    // whose key or code is no number is dropped.
    for (auto it = bubbles.cbegin(); it != bubbles.cend(); ++it) {
        bool seatOk = false;
        bool codeOk = false;
        const qint64 seat = it.key().toLongLong(&seatOk);
        const qint64 code = it.value().toLongLong(&codeOk);
        if (seatOk && codeOk) entries.emplace_back(seat, code);
    }
    std::sort(entries.begin(), entries.end());
    const double u = stage.geo.unit;
    QVariantList list;
    for (const auto& [seat, code] : entries) {
        const auto d = stage.display(seat);
        if (!d || !Emote::isCatalogued(code)) continue;
        const bool phrase = code >= Emote::kFirstPhrase;
        const QPointF s = stage.seatPoint(*d);
        // One point of tolerance keeps a seat on the centre line on the left despite rounding: at
        // a width of 800, x = 401 is still left.
        const bool onLeft = s.x() <= width / 2 + 1;
        // Bubbles shift towards the middle of the table, phrases further than the other emotes.
        // With a unit of 50, a phrase for a left seat at (100, 300) is centred at (157.5, 294).
        const double f = phrase ? 1.15 : 0.85;
        list.push_back(QVariantMap{{QStringLiteral("seat"), seat},
                                   {QStringLiteral("code"), code},
                                   {QStringLiteral("text"), QString::fromStdString(Emote::text(code))},
                                   {QStringLiteral("phrase"), phrase},
                                   {QStringLiteral("centre"), QPointF(s.x() + (onLeft ? f : -f) * u, s.y() - 0.12 * u)},
                                   {QStringLiteral("seatOnLeft"), onLeft}});
    }
    return list;
}

// Keeps the order of the given seats, but a seat without a place leaves no gap, so the list can be
// shorter than the seats.
QVariantList TableEffectsLayout::celebrationPoints(double width, double height, const QVariantList& seats, int count,
                                                   int mySeat, bool omaha, bool largeCards) const {
    const Stage stage(width, height, count, mySeat, omaha, largeCards);
    QVariantList list;
    for (const QVariant& seat : seats) {
        bool ok = false;
        const qint64 k = seat.toLongLong(&ok);
        const auto d = ok ? stage.display(k) : std::nullopt;
        if (d) list.push_back(stage.seatPoint(*d));
    }
    return list;
}

QVariantList TableEffectsLayout::emotes() const {
    QVariantList list;
    for (const Emote& e : Emote::all())
        list.push_back(QVariantMap{{QStringLiteral("code"), static_cast<qint64>(e.code)},
                                   {QStringLiteral("text"), QString::fromStdString(Emote::text(e.code))},
                                   {QStringLiteral("phrase"), e.isPhrase}});
    return list;
}

// The same clock that a celebration's start is given in, so a difference of the two is the time
// elapsed.
double TableEffectsLayout::now() const { return Scheduler::shared().now(); }

}  // namespace zv::table

/*
 * Turns fixed lists of poker modes and card games into the tiles, labels and table choices shown
 * in the rooms. The plain functions make the selections, while the RoomCatalog methods read the
 * raw names passed by views, call those functions and pack the results into variant maps. Tile
 * lists are built anew on each call, so a view gets fresh texts by asking again after
 * languageChanged. The one piece of changeable state is the replacement clock, which all
 * catalogues share.
 */
#include "app/rooms/RoomCatalog.h"

#include "holdem/PokerVariant.h"
#include "holdem/session/SavedPokerGame.h"
#include "platform/AppLanguage.h"
#include "platform/Scheduler.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// The replacement clock lives in a function-local static, so it is built on first use and shared
// by every catalogue.
std::function<double()>& nowOverride() {
    static std::function<double()> now;
    return now;
}

double currentTime() {
    // The condition tests whether a function is set, not what it returns: a replacement clock
    // reading 0 is still used.
    if (const auto& now = nowOverride()) return now();
    return Scheduler::shared().now();
}

std::optional<VenueRoom> parseRoom(const QString& room) { return venueRoomFromRaw(room.toStdString()); }

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::array<GameMode, 6>& roomPokerModes() {
    static const std::array<GameMode, 6> modes{
        GameMode::sitAndGo(6, TournamentStructure::standard), GameMode::sitAndGo(9, TournamentStructure::standard),
        GameMode::sitAndGo(6, TournamentStructure::turbo),    GameMode::sitAndGo(6, TournamentStructure::deep),
        GameMode::sitAndGo(2, TournamentStructure::standard), GameMode::cash(6),
    };
    return modes;
}

std::vector<CardTile> roomCardTiles(VenueRoom room) {
    // Only the Western hall is singled out. A value added to VenueRoom would get the eight tiles
    // below until it has a branch of its own.
    if (room == VenueRoom::westernHall) return {{CardGameKind::blackjack, ShengjiGoal::quick}};
    return {
        {CardGameKind::shengji, ShengjiGoal::full},    {CardGameKind::douDizhu, ShengjiGoal::quick},
        {CardGameKind::bigTwo, ShengjiGoal::quick},    {CardGameKind::thirteen, ShengjiGoal::quick},
        {CardGameKind::pineapple, ShengjiGoal::quick}, {CardGameKind::solitaire, ShengjiGoal::quick},
        {CardGameKind::freecell, ShengjiGoal::quick},  {CardGameKind::spider, ShengjiGoal::quick},
    };
}

// Narrower than the tile list: of the eight games on the Card Room's tiles, three count towards
// its history. countRoomReplays() matches stored replays against this list, so a game added here
// also raises the room's count.
std::vector<CardGameKind> roomReplayKinds(VenueRoom room) {
    if (room == VenueRoom::westernHall) return {CardGameKind::blackjack};
    return {CardGameKind::shengji, CardGameKind::douDizhu, CardGameKind::bigTwo};
}

std::string_view pokerTileSymbol(const GameMode& mode) noexcept {
    const GameMode::SitAndGo* sng = mode.asSitAndGo();
    if (!sng) return "dollarsign.circle.fill";
    // Tested before the structure, so a turbo table for two shows the two people and not the bolt.
    // The returned views point at string literals and stay valid.
    if (sng->players == 2) return "person.2.fill";
    switch (sng->structure) {
    case TournamentStructure::turbo: return "bolt.fill";
    case TournamentStructure::deep: return "square.stack.3d.up.fill";
    case TournamentStructure::standard:
    case TournamentStructure::jackpot: break;
    }
    return "trophy.fill";
}

// "A · B · C" gives lead "A" and pill "B". The parts are copies, so they do not depend on the
// lifetime of the title passed in.
TitleParts splitModeTitle(std::string_view title) {
    static constexpr std::string_view kSeparator = " \u00B7 ";
    const std::size_t first = title.find(kSeparator);
    if (first == std::string_view::npos) return {std::string(title), std::nullopt};
    const std::string_view rest = title.substr(first + kSeparator.size());
    const std::size_t second = rest.find(kSeparator);
    // With a single separator `second` is npos, and substr then takes the whole remainder as the
    // pill. A title ending in the separator gives a pill that is present but empty.
    return {std::string(title.substr(0, first)), std::string(rest.substr(0, second))};
}

TableChoice pokerWatchChoice(const GameMode& mode) {
    // The mode's own seat count goes into the choice on both paths, so a cash(6) table is asked
    // for with 6 seats and the tournament flag off.
    if (const GameMode::SitAndGo* sng = mode.asSitAndGo())
        return TableChoice::poker(sng->variant, true, sng->structure, sng->players);
    return TableChoice::poker(mode.variant(), false, TournamentStructure::standard, mode.players());
}

QStringList keptSeatNamesInOrder(const QVariantMap& seats) {
    std::vector<std::pair<int, QString>> named;
    for (auto it = seats.cbegin(); it != seats.cend(); ++it) {
        bool ok = false;
        const int seat = it.key().toInt(&ok);
        // Zero is a valid seat; negative numbers are skipped. The type has to be exactly a string,
        // so a number stored as the value is passed over rather than converted to text.
        if (!ok || seat < 0 || it.value().typeId() != QMetaType::QString) continue;
        named.emplace_back(seat, it.value().toString());
    }
    // The map is ordered by key text, which puts "10" before "2", so the seats are sorted again as
    // numbers. Keys that read as the same number, such as "02" and "2", keep their map order.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (const auto& [seat, name] : named) names.append(name);
    return names;
}

// Both times have to be counted from the same starting point; savedSubtitle() passes the current
// time from currentTime().
QString savedGameSubtitle(const QString& summary, double savedAt, double now) {
    return summary + QStringLiteral(" \u00B7 ") + QString::fromStdString(relativeTimeText(savedAt, now));
}

QVariantMap choiceForViews(const TableChoice& choice) {
    if (const TableChoice::Cards* cards = choice.asCards())
        return {{QStringLiteral("type"), QStringLiteral("cards")},
                {QStringLiteral("kind"), text(rawValue(cards->kind))},
                {QStringLiteral("goal"), text(rawValue(cards->goal))}};
    // Relies on a choice being either cards or poker: the pointer is used without a test once
    // asCards() has given null. A further kind of choice would need its own branch before this
    // line.
    const TableChoice::Poker* poker = choice.asPoker();
    return {{QStringLiteral("type"), QStringLiteral("poker")},
            {QStringLiteral("variant"), text(rawValue(poker->variant))},
            {QStringLiteral("tournament"), poker->tournament},
            {QStringLiteral("structure"), text(rawValue(poker->structure))},
            {QStringLiteral("seats"), poker->seats}};
}

// ---- RoomCatalog ------------------------------------------------------------------------

RoomCatalog::RoomCatalog(QObject* parent) : QObject(parent) {
    // The language signal is passed straight on as this object's own, which makes bindings that
    // read languageCode run again. Qt drops the connection when either object is destroyed.
    connect(&Localization::shared(), &Localization::languageChanged, this, &RoomCatalog::languageChanged);
}

// Affects existing catalogues as well as new ones, from their next savedSubtitle() call.
void RoomCatalog::setNowForTesting(std::function<double()> now) { nowOverride() = std::move(now); }

QString RoomCatalog::languageCode() const { return Localization::shared().currentLanguageCode(); }

QStringList RoomCatalog::replayKinds(const QString& room) const {
    QStringList kinds;
    if (const auto parsed = parseRoom(room))
        for (CardGameKind kind : roomReplayKinds(*parsed)) kinds.append(text(rawValue(kind)));
    return kinds;
}

QVariantList RoomCatalog::pokerTiles() const {
    QVariantList tiles;
    for (const GameMode& mode : roomPokerModes()) {
        // The full title is split here, so the tile's title holds only the lead and the second
        // part goes to the pill. Anything after that is not passed to the views.
        const TitleParts parts = splitModeTitle(mode.title());
        tiles.append(QVariantMap{
            {QStringLiteral("mode"), QString::fromStdString(mode.identifier())},
            {QStringLiteral("symbol"), text(pokerTileSymbol(mode))},
            {QStringLiteral("title"), QString::fromStdString(parts.lead)},
            {QStringLiteral("pill"), parts.pill ? QString::fromStdString(*parts.pill) : QString()},
            {QStringLiteral("blurb"), QString::fromStdString(mode.blurb())},
            {QStringLiteral("choice"), choiceForViews(pokerWatchChoice(mode))},
        });
    }
    return tiles;
}

QVariantList RoomCatalog::cardTiles(const QString& room) const {
    QVariantList tiles;
    const auto parsed = parseRoom(room);
    // An unknown room name yields an empty list rather than the tiles of some default room.
    if (!parsed) return tiles;
    const std::string language = languageCode().toStdString();
    // The prefix covers every code that begins with "zh", "zh-Hans" among them. The second title
    // is left empty there, as the main title already follows the interface language.
    const bool chineseInterface = language.starts_with("zh");
    for (const CardTile& tile : roomCardTiles(*parsed)) {
        tiles.append(QVariantMap{
            {QStringLiteral("kind"), text(rawValue(tile.kind))},
            {QStringLiteral("goal"), text(rawValue(tile.goal))},
            {QStringLiteral("symbol"), text(cardGameSymbol(tile.kind))},
            {QStringLiteral("title"), QString::fromStdString(title(tile.kind))},
            {QStringLiteral("chineseTitle"), chineseInterface ? QString() : text(chineseTitle(tile.kind, language))},
            {QStringLiteral("blurb"), QString::fromStdString(blurb(tile.kind))},
            {QStringLiteral("choice"), choiceForViews(TableChoice::cards(tile.kind, tile.goal))},
        });
    }
    return tiles;
}

QString RoomCatalog::gameTitle(const QString& kind) const {
    const auto parsed = cardGameKindFromRaw(kind.toStdString());
    return parsed ? QString::fromStdString(title(*parsed)) : QString();
}

QString RoomCatalog::savedSubtitle(const QString& summary, double savedAt) const {
    // The clock is read on each call, so a subtitle on screen grows older only when the view asks
    // again.
    return savedGameSubtitle(summary, savedAt, currentTime());
}

}  // namespace zv

/*
 * Decodes the table state received as a variant map and derives the seats, centre, bets and
 * winnings that the scene draws. Two states are held: the main one feeds bets, centre and the
 * scalar getters, while a non-empty shown map takes over the seats alone. Setters ignore equal
 * values, then decode, signal and rebuild the parts that depend on the change. Each rebuild
 * replaces its stored value and signals it only when the result differs, apart from tableChanged,
 * which rebuildTable always emits.
 */
#include "ui/table/TableSceneState.h"

#include "holdem/GameMode.h"
#include "holdem/PokerVariant.h"
#include "holdem/session/TableSceneViews.h"
#include "platform/AppLanguage.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <nlohmann/json.hpp>

#include <exception>

namespace zv::table {

namespace {

using scene::ChipLine;
using scene::SeatBadge;
using scene::TurnMark;

QString text(const std::string& s) { return QString::fromStdString(s); }

// The returned names are the strings QML compares against, so renaming one means changing both
// sides. With no default case, compilers that warn about unhandled enumerators will point here
// when one is added; until then it would read as "stack".
const char* chipLineName(ChipLine line) {
    switch (line) {
    case ChipLine::allIn: return "allIn";
    case ChipLine::place: return "place";
    case ChipLine::out: return "out";
    case ChipLine::stack: break;
    }
    return "stack";
}

const char* badgeName(SeatBadge badge) {
    switch (badge) {
    case SeatBadge::winner: return "winner";
    case SeatBadge::fold: return "fold";
    case SeatBadge::allIn: return "allIn";
    case SeatBadge::check: return "check";
    case SeatBadge::bet: return "bet";
    case SeatBadge::none: break;
    }
    return "none";
}

const char* markName(TurnMark mark) {
    switch (mark) {
    case TurnMark::ring: return "ring";
    case TurnMark::glow: return "glow";
    case TurnMark::winner: return "winner";
    case TurnMark::none: break;
    }
    return "none";
}

// Faces, backs and board cards all pass through here, so each card map has the same keys whatever
// it stands for.
QVariantMap cardMap(const Card& card, bool faceDown, bool highlighted, bool dimmed, double offset) {
    return {{QStringLiteral("rank"), static_cast<int>(card.rank)},
            {QStringLiteral("suit"), static_cast<int>(suitRaw(card.suit))},
            {QStringLiteral("faceDown"), faceDown},
            {QStringLiteral("highlighted"), highlighted},
            {QStringLiteral("dimmed"), dimmed},
            {QStringLiteral("offset"), offset}};
}

}  // namespace

// Passing `this` as the context ends the connection when this object is destroyed. The rebuilds
// work from the decoded states already held, so no new state has to arrive for the wording to
// change.
TableSceneState::TableSceneState(QObject* parent) : QObject(parent) {
    // The plates' badges and the banner are worded here: a new language
    // words them again.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        rebuildSeats();
        rebuildCentre();
    });
}

// Goes through JSON text so that the from_json of the wire type does the reading. The result is
// all or nothing: an empty map, a failed parse, a throwing from_json or a bad seat list gives
// nullopt, never a partly filled state.
std::optional<TableState> TableSceneState::decode(const QVariantMap& map) {
    if (map.isEmpty()) return std::nullopt;
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
    // The final `false` turns parse exceptions off; a failure comes back as a discarded value,
    // tested on the next line.
    const nlohmann::json json = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    TableState state;
    try {
        from_json(json, state);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Seats are drawn by their place in the list: at most a full table, and
    // each seat's id its place.
    if (state.seats.size() > static_cast<std::size_t>(kMaxPlayers)) return std::nullopt;
    // Ids 0, 1, 2 pass; 0, 2 rejects the whole state, since later code uses a seat's index and its
    // id interchangeably.
    for (std::size_t i = 0; i < state.seats.size(); ++i)
        if (state.seats[i].id != static_cast<std::int64_t>(i)) return std::nullopt;
    return state;
}

// Builds one seat's map from scene::seatLook, taking only name and stack from the seat itself. An
// index outside the list gets a default SeatInfo in place of an out-of-range read.
QVariantMap TableSceneState::seatMap(const TableState& state, std::int64_t index, std::int64_t turnLimit) {
    const scene::SeatLook look = scene::seatLook(state, index, turnLimit);
    const bool inside = index >= 0 && index < static_cast<std::int64_t>(state.seats.size());
    const SeatInfo seat = inside ? state.seats[static_cast<std::size_t>(index)] : SeatInfo{};

    // Open cards come first, then the backs. The highlighted, dimmed and offsets lists run
    // parallel to faces and must be at least as long.
    QVariantList cards;
    for (std::size_t i = 0; i < look.faces.size(); ++i)
        cards << cardMap(look.faces[i], false, look.highlighted[i], look.dimmed[i], look.offsets[i]);
    // The look gives backs only as a count, so each carries a default Card and its rank and suit
    // mean nothing.
    for (int i = 0; i < look.backs; ++i)
        cards << cardMap(Card{}, true, false, false, 0.0);

    // A winner's badge keeps its name but leaves badgeText empty; the other badges are worded from
    // the last action.
    QString badgeText;
    if (look.badge != SeatBadge::none && look.badge != SeatBadge::winner)
        badgeText = text(shortActionText(look.lastAction)).toUpper();

    // Amounts and seconds go out as doubles, the number type of JavaScript, which is exact for
    // whole numbers up to 2^53.
    return {{QStringLiteral("name"), text(seat.name)},
            {QStringLiteral("stack"), static_cast<double>(seat.stack)},
            {QStringLiteral("isMe"), look.isMe},
            {QStringLiteral("isTurn"), look.isTurn},
            {QStringLiteral("revealed"), look.revealed},
            {QStringLiteral("showsAllIn"), look.showsAllIn},
            {QStringLiteral("localHuman"), look.localHuman},
            {QStringLiteral("out"), look.out},
            {QStringLiteral("folded"), look.folded},
            {QStringLiteral("isBot"), look.isBot},
            {QStringLiteral("isWinner"), look.isWinner},
            {QStringLiteral("dealerButton"), look.dealerButton},
            {QStringLiteral("height"), look.height},
            {QStringLiteral("cardWidth"), look.cardWidth},
            {QStringLiteral("reach"), look.reach},
            {QStringLiteral("opacity"), look.opacity},
            {QStringLiteral("cardsShown"), look.cardsShown},
            {QStringLiteral("emptyHeight"), look.emptyHeight},
            {QStringLiteral("cards"), cards},
            {QStringLiteral("fanScale"), look.fanScale},
            {QStringLiteral("overlap"), look.overlap},
            {QStringLiteral("tilt"), look.tilt},
            {QStringLiteral("handName"), text(look.handName)},
            {QStringLiteral("chipLine"), QString::fromLatin1(chipLineName(look.chipLine))},
            {QStringLiteral("place"), look.chipLine == ChipLine::place ? text(ordinalPlace(look.place)) : QString()},
            {QStringLiteral("badge"), QString::fromLatin1(badgeName(look.badge))},
            {QStringLiteral("badgeText"), badgeText},
            {QStringLiteral("turnMark"), QString::fromLatin1(markName(look.turnMark))},
            {QStringLiteral("secondsLeft"), static_cast<double>(look.secondsLeft)},
            {QStringLiteral("turnTotal"), static_cast<double>(look.turnTotal)}};
}

// The new state is decoded before the first signal, so directly connected slots find state_
// current. The seats, bets and centre are still the previous ones during stateChanged and follow
// with their own signals.
void TableSceneState::setState(const QVariantMap& state) {
    if (state == stateMap_) return;
    stateMap_ = state;
    state_ = decode(state);
    emit stateChanged();
    rebuildTable();
    // While a shown map is set, the seats do not depend on state_ and need no rebuild.
    if (shownMap_.isEmpty()) rebuildSeats();
    rebuildCentre();
}

// Setting an empty map hands the seats back to the main state. Bets and centre are untouched, as
// they never read the shown state.
void TableSceneState::setShown(const QVariantMap& shown) {
    if (shown == shownMap_) return;
    shownMap_ = shown;
    shownState_ = decode(shown);
    emit shownChanged();
    rebuildSeats();
}

void TableSceneState::setShownBoard(int count) {
    if (count == shownBoard_) return;
    shownBoard_ = count;
    emit shownBoardChanged();
    rebuildCentre();
}

void TableSceneState::setTurnLimit(int seconds) {
    if (seconds == turnLimit_) return;
    turnLimit_ = seconds;
    emit turnLimitChanged();
    rebuildSeats();
}

// Gives −1 for no state, no seat, a negative seat or one at or beyond seatCount(), so other
// results can index the seat list.
int TableSceneState::mySeat() const {
    if (!state_ || !state_->mySeat || *state_->mySeat < 0 || *state_->mySeat >= seatCount()) return -1;
    return static_cast<int>(*state_->mySeat);
}

bool TableSceneState::omaha() const { return state_ && state_->mode.variant() == PokerVariant::omaha; }

QString TableSceneState::phase() const {
    if (!state_) return {};
    switch (state_->phase.kind) {
    case PhaseInfo::Kind::dealing: return QStringLiteral("dealing");
    case PhaseInfo::Kind::waiting: return QStringLiteral("waiting");
    case PhaseInfo::Kind::myTurn: return QStringLiteral("myTurn");
    case PhaseInfo::Kind::handOver: return QStringLiteral("handOver");
    case PhaseInfo::Kind::runout: return QStringLiteral("runout");
    case PhaseInfo::Kind::gameOver: return QStringLiteral("gameOver");
    }
    return {};
}

// Reads the board back from centre_, so the list covers just the cards now on the board and can
// change whenever centreChanged is emitted.
QVariantList TableSceneState::highlightCards() const {
    QVariantList out;
    for (const QVariant& card : centre_.value(QStringLiteral("board")).toList()) {
        const QVariantMap c = card.toMap();
        if (c.value(QStringLiteral("highlighted")).toBool())
            out << QVariantMap{{QStringLiteral("rank"), c.value(QStringLiteral("rank"))},
                               {QStringLiteral("suit"), c.value(QStringLiteral("suit"))}};
    }
    return out;
}

int TableSceneState::handNumber() const { return state_ ? static_cast<int>(state_->handNumber) : 0; }

// Bets and winnings are listed by seat number and share one signal; without a state both become
// empty lists.
void TableSceneState::rebuildTable() {
    QVariantList bets;
    QVariantList winnings;
    if (state_) {
        for (const SeatInfo& seat : state_->seats) {
            bets << static_cast<double>(seat.bet);
            winnings << static_cast<double>(seat.won);
        }
    }
    // Emitted on each call, even if nothing differs, and before bets_ and winnings_ are replaced:
    // a slot that needs the new amounts must wait for betsChanged.
    emit tableChanged();
    if (bets != bets_ || winnings != winnings_) {
        bets_ = bets;
        winnings_ = winnings;
        emit betsChanged();
    }
}

void TableSceneState::rebuildSeats() {
    // The choice rests on the map, not on whether it decoded: a non-empty shown map that fails to
    // decode gives an empty seat list and does not fall back to state_. Both operands are members
    // of one type, so the reference binds without copying a state.
    const std::optional<TableState>& from = shownMap_.isEmpty() ? state_ : shownState_;
    QVariantList seats;
    if (from) {
        for (std::size_t i = 0; i < from->seats.size(); ++i)
            seats << seatMap(*from, static_cast<std::int64_t>(i), turnLimit_);
    }
    if (seats == seats_) return;
    seats_ = seats;
    emit seatsChanged();
}

void TableSceneState::rebuildCentre() {
    QVariantMap centre;
    if (state_) {
        // A negative shownBoard_ becomes nullopt, meaning no count is imposed, whereas 0 is passed
        // on as a real count.
        const scene::CentreLook look =
            scene::centreLook(*state_, shownBoard_ < 0 ? std::nullopt : std::optional<std::int64_t>(shownBoard_));
        QStringList banner;
        for (const std::string& line : look.banner) banner << text(line);
        QVariantList board;
        for (std::size_t i = 0; i < look.board.size(); ++i)
            board << cardMap(look.board[i], false, look.highlighted[i], look.dimmed[i], 0.0);
        centre = {{QStringLiteral("banner"), banner},
                  {QStringLiteral("pot"), static_cast<double>(look.pot)},
                  {QStringLiteral("board"), board}};
    } else {
        // The keys match those of a decoded table, so bindings find the same types with no state.
        centre = {{QStringLiteral("banner"), QStringList{}},
                  {QStringLiteral("pot"), 0.0},
                  {QStringLiteral("board"), QVariantList{}}};
    }
    if (centre == centre_) return;
    centre_ = centre;
    emit centreChanged();
}

}  // namespace zv::table

/*
 * Converts a table state and the records inside it to and from JSON, and puts action texts and
 * places into the interface language. Writers leave out optional members that are empty, and
 * tolerant readers keep the default of a member that is not there. Each record is decoded into a
 * local copy and assigned at the end, so a throw leaves the target alone. The reader for
 * TableState decodes the nested records first and then runs checkTableShape over the whole,
 * because seat numbers and repeated cards can only be judged once all seats are known.
 */
#include "net/wire/TableState.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <set>
#include <utility>

namespace zv {

namespace {

using Json = nlohmann::json;

// The most hole cards a poker variant deals (Omaha deals four; the cap leaves room).
constexpr std::size_t kMaxHoleCards = 6;
// The community cards of a full board.
constexpr std::size_t kMaxBoardCards = 5;

[[noreturn]] void failDecode(std::string message) { throw json::DecodeError(std::move(message)); }

// The value is initialized before from_json fills it, so even an enum such as ActedInfo::Kind
// starts out defined. T needs a default constructor and a from_json found through its type.
template <class T>
T decodeAs(const Json& value) {
    T out{};
    from_json(value, out);
    return out;
}

Card decodeCardValue(const Json& value) { return decodeAs<Card>(value); }
// Takes the whole JSON list, so it can be handed to readIfPresent as it is, for the board and for
// a seat's cards.
std::vector<Card> decodeCards(const Json& value) { return json::readList<Card>(value, decodeCardValue); }
std::vector<std::string> decodeStrings(const Json& value) {
    return json::readList<std::string>(value, [](const Json& element) { return json::asString(element); });
}

// Tolerant member read: a missing or null member leaves `target` as it is;
// a present one must decode.
template <class T, class Read>
void readIfPresent(const Json& object, std::string_view key, T& target, Read&& read) {
    // The assignment comes after `read` has returned, so a value that fails to decode does not
    // touch `target`. Assigning to an optional target also makes it present.
    if (const Json* value = json::findKey(object, key)) target = read(*value);
}

void readInt(const Json& object, std::string_view key, std::int64_t& target) {
    readIfPresent(object, key, target, [](const Json& v) { return json::asInt64(v); });
}
// With an optional target, a member that was not sent leaves it empty, which stays distinct from a
// 0 that was sent.
void readInt(const Json& object, std::string_view key, std::optional<std::int64_t>& target) {
    readIfPresent(object, key, target, [](const Json& v) { return json::asInt64(v); });
}
void readBool(const Json& object, std::string_view key, bool& target) {
    readIfPresent(object, key, target, [](const Json& v) { return json::asBool(v); });
}
void readString(const Json& object, std::string_view key, std::string& target) {
    readIfPresent(object, key, target, [](const Json& v) { return json::asString(v); });
}
template <class T>
void readRecord(const Json& object, std::string_view key, std::optional<T>& target) {
    readIfPresent(object, key, target, [](const Json& v) { return decodeAs<T>(v); });
}

// An empty optional writes no key at all, not a null. readIfPresent then leaves the reader's own
// optional empty, so the round trip gives back the same state.
template <class T>
void writeIfPresent(Json& out, const char* key, const std::optional<T>& value) {
    if (value) out[key] = *value;
}

// ---------------------------------------------------------------------------
// Shape checks of a decoded state. Each throws DecodeError for a value that no
// writer sends and that a reader would otherwise index or show unchecked.

bool isPokerCard(const Card& card) noexcept {
    // Ranks 2 to 14 pass, so 1 and 15 are refused. The suit is compared by raw number only, which
    // needs spades to have the highest one among the poker suits.
    return card.rank >= 2 && card.rank <= 14 && suitRaw(card.suit) <= suitRaw(Suit::spades);
}

// The caller gives the limit: with kMaxHoleCards a seventh card is refused, with kMaxBoardCards a
// sixth. An empty list passes, and `what` only serves the error text.
void checkCards(const std::vector<Card>& cards, std::size_t maxCount, std::string_view what) {
    if (cards.size() > maxCount) failDecode("Too many cards in " + std::string(what) + ".");
    for (const Card& card : cards) {
        if (!isPokerCard(card)) failDecode("A card in " + std::string(what) + " is not a poker card.");
    }
}

void checkNotNegative(std::int64_t value, std::string_view what) {
    if (value < 0) failDecode("Negative " + std::string(what) + ".");
}

// A number that was not sent passes; only one that is there can be negative.
void checkNotNegative(const std::optional<std::int64_t>& value, std::string_view what) {
    if (value) checkNotNegative(*value, what);
}

// With six seats, 5 is accepted and 6 is refused. With no seats no index is valid, so any seat
// number fails.
bool isSeatIndex(std::int64_t seat, std::size_t seatCount) noexcept {
    return seat >= 0 && static_cast<std::uint64_t>(seat) < seatCount;
}

void checkSeatIndex(std::int64_t seat, std::size_t seatCount, std::string_view what) {
    if (!isSeatIndex(seat, seatCount)) failDecode(std::string(what) + " is not a seat of the table.");
}

// A seat's id has to equal its place in the list, so that a seat number can be used directly as an
// index. Seats therefore come in order and without gaps: the ids 0, 2 fail at index 1.
void checkSeat(const SeatInfo& seat, std::size_t index) {
    if (seat.id < 0 || static_cast<std::uint64_t>(seat.id) != index)
        failDecode("Seat " + std::to_string(index) + " has the id " + std::to_string(seat.id) + ".");
    checkNotNegative(seat.stack, "stack");
    checkNotNegative(seat.bet, "bet");
    checkNotNegative(seat.won, "winnings");
    if (seat.cards) checkCards(*seat.cards, kMaxHoleCards, "hole cards");
}

// A poker deck has every card once, so no card may show twice.
void checkNoDuplicateCards(const TableState& state) {
    // Rank and raw suit together identify a card. The board and all shown hole cards go into one
    // set, so a hole card that also lies on the board is refused, as is one held by two seats. A
    // seat whose cards are not in the state adds nothing.
    std::set<std::pair<std::int64_t, int>> seen;
    auto add = [&seen](const Card& card) {
        if (!seen.emplace(card.rank, suitRaw(card.suit)).second) failDecode("A card shows twice.");
    };
    for (const Card& card : state.board) add(card);
    for (const SeatInfo& seat : state.seats) {
        if (seat.cards) {
            for (const Card& card : *seat.cards) add(card);
        }
    }
}

void checkOptions(const OptionsInfo& options) {
    checkNotNegative(options.callAmount, "call amount");
    checkNotNegative(options.minRaiseTo, "raise");
    checkNotNegative(options.maxRaiseTo, "raise");
    checkNotNegative(options.currentBet, "bet");
    checkNotNegative(options.smallBlind, "blind");
}

// Runs the checks that need the whole state. The seats come first, since the later checks measure
// seat numbers against their count. The first broken rule throws and ends the check.
void checkTableShape(const TableState& state) {
    const std::size_t seatCount = state.seats.size();
    if (seatCount > static_cast<std::size_t>(kMaxPlayers)) failDecode("Too many seats.");
    for (std::size_t i = 0; i < seatCount; ++i) checkSeat(state.seats[i], i);
    if (state.mySeat) checkSeatIndex(*state.mySeat, seatCount, "mySeat");
    // Without seats there is no valid index for the button, so it is not tested then. The other
    // seat numbers are still tested when present, and on a table without seats each of them is
    // refused.
    if (seatCount > 0) checkSeatIndex(state.button, seatCount, "button");
    // The phase's seat is read and written for `waiting` only; in the other phases it carries
    // nothing to check.
    if (state.phase.kind == PhaseInfo::Kind::waiting) checkSeatIndex(state.phase.seat, seatCount, "The seat to act");
    if (state.action) checkSeatIndex(state.action->seat, seatCount, "The acting seat");
    if (state.emote) checkSeatIndex(state.emote->seat, seatCount, "The emote's seat");
    if (state.tip) checkSeatIndex(state.tip->seat, seatCount, "The tip's seat");

    checkCards(state.board, kMaxBoardCards, "the board");
    // Comes after the hole cards and the board have each passed checkCards, so only real poker
    // cards in limited numbers are compared here.
    checkNoDuplicateCards(state);

    checkNotNegative(state.pot, "pot");
    checkNotNegative(state.smallBlind, "blind");
    checkNotNegative(state.bigBlind, "blind");
    checkNotNegative(state.ante, "ante");
    checkNotNegative(state.spectators, "watcher count");
    checkNotNegative(state.timeBanksLeft, "time bank count");
    checkNotNegative(state.turnSecondsLeft, "turn clock");
    checkNotNegative(state.turnTotal, "turn clock");
    checkNotNegative(state.nextHandIn, "countdown");
    if (state.options) checkOptions(*state.options);
    // Of the player's result only the pot must not be negative. `net` is not held to that, so -200
    // decodes.
    if (state.myResult) checkNotNegative(state.myResult->pot, "pot");
    if (state.action) {
        checkNotNegative(state.action->amount, "action amount");
        checkNotNegative(state.action->to, "action amount");
    }
    if (state.tip) checkNotNegative(state.tip->amount, "tip");
}

// ---------------------------------------------------------------------------
// Phases

constexpr std::array<std::string_view, 6> kPhaseNames{"dealing", "waiting", "myTurn", "handOver", "runout", "gameOver"};

// The enum value is the index, and from_json casts the index back into a Kind. The kinds must
// therefore be declared in the order of kPhaseNames; `waiting`, for instance, has to be 1.
std::string_view phaseName(PhaseInfo::Kind kind) noexcept {
    return kPhaseNames[static_cast<std::size_t>(kind)];
}

// The text is translated while it still holds %1, and the number is filled in afterwards, so one
// translation serves all amounts. The number is written as plain digits without grouping.
std::string localizedAmount(std::string_view key, std::int64_t amount) {
    return fillIn(tr(key), {std::to_string(amount)});
}

}  // namespace

// Everything but the mode keeps the default that TableState declares for it.
TableState TableState::initial(GameMode mode) {
    TableState state;
    state.mode = std::move(mode);
    return state;
}

// These texts are the wire format: the writer sends them and the reader compares against them, so
// changing one changes what peers must send. The return after the switch covers a value outside
// the four kinds.
std::string_view rawValue(ActedInfo::Kind kind) noexcept {
    switch (kind) {
        case ActedInfo::Kind::fold: return "fold";
        case ActedInfo::Kind::check: return "check";
        case ActedInfo::Kind::call: return "call";
        case ActedInfo::Kind::raise: return "raise";
    }
    return "fold";
}

// ---------------------------------------------------------------------------
// SeatInfo

void to_json(nlohmann::json& out, const SeatInfo& value) {
    out = Json{{"id", value.id},         {"name", value.name},       {"stack", value.stack},
               {"bet", value.bet},       {"inHand", value.inHand},   {"folded", value.folded},
               {"allIn", value.allIn},   {"isBot", value.isBot},     {"out", value.out},
               {"hasCards", value.hasCards}, {"isWinner", value.isWinner}, {"won", value.won}};
    // Optional members are added one by one, because the braces above would write a member for
    // them even when they are empty.
    writeIfPresent(out, "place", value.place);
    writeIfPresent(out, "cards", value.cards);
    writeIfPresent(out, "lastAction", value.lastAction);
}

void from_json(const nlohmann::json& in, SeatInfo& value) {
    // Only the id is required. Any other member that is missing keeps the default of SeatInfo, so
    // a shorter seat object still decodes.
    SeatInfo read;
    read.id = json::requireInt64(in, "id");
    readString(in, "name", read.name);
    readInt(in, "stack", read.stack);
    readInt(in, "bet", read.bet);
    readBool(in, "inHand", read.inHand);
    readBool(in, "folded", read.folded);
    readBool(in, "allIn", read.allIn);
    readBool(in, "isBot", read.isBot);
    readInt(in, "place", read.place);
    readBool(in, "out", read.out);
    // Missing cards leave the optional empty, while a list with no cards makes it present and
    // empty; the two stay distinct.
    readIfPresent(in, "cards", read.cards, decodeCards);
    readBool(in, "hasCards", read.hasCards);
    // readString takes a plain string, so this optional text goes through readIfPresent directly
    // and stays empty when it was not sent.
    readIfPresent(in, "lastAction", read.lastAction, [](const Json& v) { return json::asString(v); });
    readBool(in, "isWinner", read.isWinner);
    readInt(in, "won", read.won);
    value = std::move(read);
}

// ---------------------------------------------------------------------------
// OptionsInfo

void to_json(nlohmann::json& out, const OptionsInfo& value) {
    out = Json{{"canCheck", value.canCheck},     {"callAmount", value.callAmount}, {"canRaise", value.canRaise},
               {"minRaiseTo", value.minRaiseTo}, {"maxRaiseTo", value.maxRaiseTo}, {"currentBet", value.currentBet},
               {"smallBlind", value.smallBlind}};
}

void from_json(const nlohmann::json& in, OptionsInfo& value) {
    // Unlike a seat, this record has no tolerant members: if one of the seven is missing, the
    // options and with them the whole state are refused.
    OptionsInfo read;
    read.canCheck = json::requireBool(in, "canCheck");
    read.callAmount = json::requireInt64(in, "callAmount");
    read.canRaise = json::requireBool(in, "canRaise");
    read.minRaiseTo = json::requireInt64(in, "minRaiseTo");
    read.maxRaiseTo = json::requireInt64(in, "maxRaiseTo");
    read.currentBet = json::requireInt64(in, "currentBet");
    read.smallBlind = json::requireInt64(in, "smallBlind");
    value = read;
}

// ---------------------------------------------------------------------------
// PhaseInfo

void to_json(nlohmann::json& out, const PhaseInfo& value) {
    if (value.kind == PhaseInfo::Kind::waiting) {
        // The outer braces hold one pair of name and value, which the JSON library reads as an
        // object. Seat 3 gives {"waiting":{"seat":3}}.
        out = json::writeTagged(phaseName(value.kind), Json{{"seat", value.seat}});
    } else {
        out = json::writeTagged(phaseName(value.kind));
    }
}

void from_json(const nlohmann::json& in, PhaseInfo& value) {
    // `index` is the position in the list given here, which is the order of kPhaseNames: "runout"
    // gives 4, and the cast below turns that into the kind with value 4.
    const json::TaggedCase found =
        json::readTagged(in, {kPhaseNames[0], kPhaseNames[1], kPhaseNames[2], kPhaseNames[3], kPhaseNames[4],
                              kPhaseNames[5]},
                         json::OtherKeys::ignore);
    PhaseInfo read;
    read.kind = static_cast<PhaseInfo::Kind>(found.index);
    // Whether the seat exists cannot be told here, where the number of seats is unknown;
    // checkTableShape tests it later.
    if (read.kind == PhaseInfo::Kind::waiting) read.seat = json::requireInt64(*found.payload, "seat");
    value = read;
}

// ---------------------------------------------------------------------------
// MyResult

void to_json(nlohmann::json& out, const MyResult& value) {
    out = Json{{"handNumber", value.handNumber}, {"won", value.won}, {"net", value.net}, {"pot", value.pot}};
    writeIfPresent(out, "handScore", value.handScore);
}

void from_json(const nlohmann::json& in, MyResult& value) {
    MyResult read;
    read.handNumber = json::requireInt64(in, "handNumber");
    read.won = json::requireBool(in, "won");
    read.net = json::requireInt64(in, "net");
    read.pot = json::requireInt64(in, "pot");
    if (const Json* score = json::findKey(in, "handScore")) {
        const std::uint64_t raw = json::asUInt64(*score);
        // Read as 64 bits first, so that a number that is too large is refused and not cut short:
        // 4294967296 would otherwise become 0. The largest accepted value is 4294967295.
        if (raw > std::numeric_limits<std::uint32_t>::max())
            failDecode("Number " + std::to_string(raw) + " does not fit in UInt32.");
        read.handScore = static_cast<std::uint32_t>(raw);
    }
    value = read;
}

// ---------------------------------------------------------------------------
// ActedInfo

void to_json(nlohmann::json& out, ActedInfo::Kind value) { out = std::string(rawValue(value)); }

void from_json(const nlohmann::json& in, ActedInfo::Kind& value) {
    // The match is exact, so "Raise" with a capital letter is refused. `value` is set only on a
    // match.
    const std::string raw = json::asString(in);
    for (ActedInfo::Kind kind :
         {ActedInfo::Kind::fold, ActedInfo::Kind::check, ActedInfo::Kind::call, ActedInfo::Kind::raise}) {
        if (rawValue(kind) == raw) {
            value = kind;
            return;
        }
    }
    failDecode("Cannot initialize ActedInfo.Kind from invalid String value " + raw);
}

void to_json(nlohmann::json& out, const ActedInfo& value) {
    out = Json{{"seq", value.seq},     {"seat", value.seat},     {"kind", value.kind},
               {"allIn", value.allIn}, {"amount", value.amount}, {"to", value.to}};
}

void from_json(const nlohmann::json& in, ActedInfo& value) {
    ActedInfo read;
    read.seq = json::requireInt64(in, "seq");
    read.seat = json::requireInt64(in, "seat");
    // Goes through the reader for the kind's text above, so an unknown word refuses the whole
    // action.
    read.kind = decodeAs<ActedInfo::Kind>(json::requireKey(in, "kind"));
    read.allIn = json::requireBool(in, "allIn");
    read.amount = json::requireInt64(in, "amount");
    read.to = json::requireInt64(in, "to");
    value = read;
}

// ---------------------------------------------------------------------------
// JackpotInfo

void to_json(nlohmann::json& out, const JackpotInfo& value) {
    out = Json{{"multiplier", value.multiplier}, {"seq", value.seq}};
}

void from_json(const nlohmann::json& in, JackpotInfo& value) {
    JackpotInfo read;
    read.multiplier = json::requireInt64(in, "multiplier");
    read.seq = json::requireInt64(in, "seq");
    value = read;
}

// ---------------------------------------------------------------------------
// TableState

void to_json(nlohmann::json& out, const TableState& value) {
    // The library keeps an object's members sorted by key, so the order of the lines below does
    // not show in the text. A member added here also needs its line in from_json, under the same
    // key.
    out = Json::object();
    out["mode"] = value.mode;
    out["seats"] = value.seats;
    writeIfPresent(out, "mySeat", value.mySeat);
    out["board"] = value.board;
    out["pot"] = value.pot;
    out["button"] = value.button;
    out["handNumber"] = value.handNumber;
    out["smallBlind"] = value.smallBlind;
    out["bigBlind"] = value.bigBlind;
    out["handsUntilBlinds"] = value.handsUntilBlinds;
    out["phase"] = value.phase;
    out["banner"] = value.banner;
    writeIfPresent(out, "options", value.options);
    writeIfPresent(out, "coach", value.coach);
    out["myHandName"] = value.myHandName;
    writeIfPresent(out, "myPlace", value.myPlace);
    out["needsRebuy"] = value.needsRebuy;
    writeIfPresent(out, "turnSecondsLeft", value.turnSecondsLeft);
    out["multiplayer"] = value.multiplayer;
    writeIfPresent(out, "myResult", value.myResult);
    out["log"] = value.log;
    writeIfPresent(out, "action", value.action);
    writeIfPresent(out, "turnTotal", value.turnTotal);
    out["timeBanksLeft"] = value.timeBanksLeft;
    writeIfPresent(out, "emote", value.emote);
    writeIfPresent(out, "tip", value.tip);
    out["spectators"] = value.spectators;
    writeIfPresent(out, "nextHandIn", value.nextHandIn);
    writeIfPresent(out, "jackpot", value.jackpot);
    out["ante"] = value.ante;
}

void from_json(const nlohmann::json& in, TableState& value) {
    // Called for its check alone; the result is not used.
    json::asObject(in);
    TableState read;
    // The mode and the seats are the only required members. The tolerant reads below keep the
    // defaults of TableState for anything a sender leaves out.
    read.mode = decodeAs<GameMode>(json::requireKey(in, "mode"));
    read.seats = json::requireList<SeatInfo>(in, "seats", [](const Json& v) { return decodeAs<SeatInfo>(v); });
    readInt(in, "mySeat", read.mySeat);
    readIfPresent(in, "board", read.board, decodeCards);
    readInt(in, "pot", read.pot);
    readInt(in, "button", read.button);
    readInt(in, "handNumber", read.handNumber);
    readInt(in, "smallBlind", read.smallBlind);
    readInt(in, "bigBlind", read.bigBlind);
    readInt(in, "handsUntilBlinds", read.handsUntilBlinds);
    readIfPresent(in, "phase", read.phase, [](const Json& v) { return decodeAs<PhaseInfo>(v); });
    readIfPresent(in, "banner", read.banner, decodeStrings);
    // The record as a whole may be missing, but once it is there its own from_json applies, and a
    // fault inside it refuses the entire state.
    readRecord(in, "options", read.options);
    readRecord(in, "coach", read.coach);
    readString(in, "myHandName", read.myHandName);
    readInt(in, "myPlace", read.myPlace);
    readBool(in, "needsRebuy", read.needsRebuy);
    readInt(in, "turnSecondsLeft", read.turnSecondsLeft);
    readBool(in, "multiplayer", read.multiplayer);
    readRecord(in, "myResult", read.myResult);
    readIfPresent(in, "log", read.log, decodeStrings);
    readRecord(in, "action", read.action);
    readInt(in, "turnTotal", read.turnTotal);
    readInt(in, "timeBanksLeft", read.timeBanksLeft);
    readRecord(in, "emote", read.emote);
    readRecord(in, "tip", read.tip);
    readInt(in, "spectators", read.spectators);
    readInt(in, "nextHandIn", read.nextHandIn);
    readRecord(in, "jackpot", read.jackpot);
    readInt(in, "ante", read.ante);
    // Runs on the local copy before it is handed over, so the caller's state is never replaced by
    // one that breaks a rule.
    checkTableShape(read);
    value = std::move(read);
}

// ---------------------------------------------------------------------------
// Action texts and places

std::optional<std::int64_t> parseAmountAfter(std::string_view text, std::string_view prefix) {
    // Gives the number only when it is all that follows the prefix: with the prefix "Call ", the
    // text "Call 40" gives 40, while "Call 40 now" and "Call " give nothing.
    if (!text.starts_with(prefix)) return std::nullopt;
    std::string_view rest = text.substr(prefix.size());
    if (rest.empty()) return std::nullopt;
    // from_chars takes a leading "-" but not a "+".
    std::string_view number = rest;
    // The plus sign is dropped because from_chars would refuse it, so "+5" gives 5. A minus stays
    // in `number` and is left out of `digits` only.
    if (rest.front() == '+') number = rest.substr(1);
    // A minus counts as a sign only if no plus came before it. In "+-5" it stays among the digits,
    // and the loop below refuses it. A lone "+" or "-" leaves no digits and gives nothing.
    const std::string_view digits = (!number.empty() && number.front() == '-' && rest.front() != '+')
                                        ? number.substr(1)
                                        : number;
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::int64_t amount = 0;
    const char* end = number.data() + number.size();
    const auto [ptr, error] = std::from_chars(number.data(), end, amount, 10);
    // All characters are digits by now, so what can still fail is the range: 9223372036854775808
    // is one more than the type holds and gives nothing.
    if (error != std::errc{} || ptr != end) return std::nullopt;
    return amount;
}

// Recognizes the English texts and looks up their translation; the amount is taken out and put
// back in, so "Raise to 120" is looked up as "Raise to %1". A text that fits no pattern, or whose
// amount does not parse, is returned unchanged.
std::string localizedActionText(std::string_view text) {
    if (text == "Fold") return tr("Fold");
    if (text == "Check") return tr("Check");
    if (const auto amount = parseAmountAfter(text, "All-in "))
        return localizedAmount(englishText("All-in %1"), *amount);
    if (const auto amount = parseAmountAfter(text, "Call ")) return localizedAmount(englishText("Call %1"), *amount);
    if (const auto amount = parseAmountAfter(text, "Raise to "))
        return localizedAmount(englishText("Raise to %1"), *amount);
    return std::string(text);
}

std::string shortActionText(std::string_view text) {
    // Only a raise has a shorter form: "Raise to 120" is shown through the key "Raise %1". All
    // other texts take the ordinary way.
    if (const auto amount = parseAmountAfter(text, "Raise to "))
        return localizedAmount(englishText("Raise %1"), *amount);
    return localizedActionText(text);
}

// The first three places have texts of their own, because their endings differ. The others share
// one pattern, which makes 4 into "4th" before translation.
std::string ordinalPlace(std::int64_t place) {
    switch (place) {
        case 1: return tr("1st");
        case 2: return tr("2nd");
        case 3: return tr("3rd");
        default: return localizedAmount(englishText("%1th"), place);
    }
}

}  // namespace zv

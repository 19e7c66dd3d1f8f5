/*
 * Runs one deal of Shengji, four seats in two teams, as a state machine over public fields. init
 * checks and splits the deck, dealNextCard and declare work until the stock is out, then
 * finishDeclaring (with chooseTrump if nobody declared) hands the kitty to the banker, bury starts
 * play, and play runs the tricks until finishDeal writes the outcome. Moves that do not fit the
 * phase are refused without changing the game. redacted makes the copy one viewer may see, and the
 * JSON functions rebuild a game from outside data through validationError.
 */
#include "games/shengji/ShengjiGame.h"

#include "core/SeatRotation.h"
#include "net/wire/CardLobby.h"
#include "platform/base/Json.h"
#include "platform/base/Saturating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <string_view>

namespace zv::shengji {

namespace {

using Json = nlohmann::json;
using Phase = ShengjiGame::Phase;
using DeclKind = ShengjiGame::DeclKind;
using Declaration = ShengjiGame::Declaration;

// The most cards a hand can hold: 25 dealt and the 8 of the kitty.
constexpr std::size_t kMostInHand = kHandSize + kKittySize;

constexpr bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }
// Levels are card ranks, with the ace as 14, so a level can be used directly as the rank of a
// Card.
constexpr bool isLevel(std::int64_t level) noexcept { return level >= kLowestLevel && level <= kAceLevel; }
constexpr bool isTeam(std::int64_t team) noexcept { return team == 0 || team == 1; }
// The cast does no range check; a seat from outside has to pass isSeat before it becomes an index.
constexpr std::size_t at(std::int64_t seat) noexcept { return static_cast<std::size_t>(seat); }
// Partners sit opposite each other: seats 0 and 2 are team 0, seats 1 and 3 are team 1.
constexpr std::int64_t teamOf(std::int64_t seat) noexcept { return seat % 2; }

// Seat `seat` as `viewer` sees it; both are seats.
std::int64_t relative(std::int64_t seat, std::int64_t viewer) { return *relativeSeat(seat, viewer, kSeats); }

// Copies of each distinct card, indexed by Card::id (below 60 for the cards
// of the pack; check isPlayingCard before counting a card from outside).
using Counts = std::array<std::int64_t, 60>;

// Adds `by` for each card, so passing -1 takes cards out again. Counts are signed because
// checkWholeDeck relies on a surplus showing up as a negative number.
void addAll(Counts& counts, std::span<const Card> cards, std::int64_t by) {
    for (const Card& card : cards) counts[static_cast<std::size_t>(card.id())] += by;
}

// Every card of the pack exactly `copies` times (and nothing else).
bool holdsEachCard(const Counts& counts, std::int64_t copies) {
    // The two loops cover the 54 distinct cards. The total then catches anything counted under
    // another index: with copies 2 it must be exactly 108.
    for (const Card& card : Card::standardDeck()) {
        if (counts[static_cast<std::size_t>(card.id())] != copies) return false;
    }
    for (const Card& joker : {Card::smallJoker(), Card::bigJoker()}) {
        if (counts[static_cast<std::size_t>(joker.id())] != copies) return false;
    }
    std::int64_t total = 0;
    for (std::int64_t n : counts) total += n;
    return total == copies * static_cast<std::int64_t>(kDeckSize / 2);
}

// Compares the enum's numeric values, so Phase must stay declared in the order a deal passes
// through it.
bool phaseAtLeast(Phase phase, Phase floor) noexcept { return static_cast<int>(phase) >= static_cast<int>(floor); }

// The kitty is in the banker's hand (and the bottom later) from its phase on.
bool kittyTaken(Phase phase) noexcept { return phaseAtLeast(phase, Phase::kitty); }

// The component a failed throw plays: the lowest top, then fewer cards, then
// the earlier.
const SJRules::Comp& weakest(const std::vector<SJRules::Comp>& comps) {
    // The list must not be empty. Both comparisons are strict, so on a full tie the earlier
    // component stays, and the result is a reference into `comps` that lives only as long as that
    // vector.
    const SJRules::Comp* best = &comps.front();
    for (const SJRules::Comp& comp : comps) {
        if (comp.top < best->top || (comp.top == best->top && comp.cards.size() < best->cards.size())) best = &comp;
    }
    return *best;
}

// Throws the same exception type as the JSON helpers, which lets fromJson turn a wrong shape and a
// broken rule alike into an empty result.
[[noreturn]] void refuse(const std::string& why) { throw json::DecodeError("Not a Shengji deal: " + why); }

std::vector<Card> readCards(const Json& value) {
    return json::readList<Card>(value, [](const Json& card) { return card.get<Card>(); });
}

// Reads a list that must have exactly N entries. The size is checked before the loop, so list[i]
// stays within the list and no entry of `out` is left unread.
template <class T, std::size_t N, class Read>
std::array<T, N> readFixed(const Json& value, std::string_view what, Read&& read) {
    const Json& list = json::asArray(value);
    if (list.size() != N) refuse(std::string(what) + " has " + std::to_string(list.size()) + " entries");
    std::array<T, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = read(list[i]);
    return out;
}

std::array<std::int64_t, 2> readLevels(const Json& value, std::string_view what) {
    return readFixed<std::int64_t, 2>(value, what, [](const Json& level) { return json::asInt64(level); });
}

SJClassSet readClassSet(const Json& value) {
    SJClassSet set;
    for (const SJClass& cls : json::readList<SJClass>(value, [](const Json& c) { return c.get<SJClass>(); }))
        set.insert(cls);
    return set;
}

// An absent key gives no suit, the counterpart of the writers leaving the key out when there is
// none.
std::optional<Suit> optionalSuit(const Json& in, std::string_view key) {
    if (const Json* suit = json::findKey(in, key)) return suit->get<Suit>();
    return std::nullopt;
}

// --- The checks of validationError ----------------------------------------

std::optional<std::string> checkCards(std::span<const Card> cards, std::string_view what) {
    for (const Card& card : cards) {
        if (!card.isPlayingCard()) return std::string(what) + " holds a card outside the deck";
    }
    return std::nullopt;
}

// The seat check matters beyond the message: checkWholeDeck later uses play.seat as an array
// index.
std::optional<std::string> checkPlayShape(const SJRules::Play& play, std::string_view what) {
    if (!isSeat(play.seat)) return std::string(what) + " names no seat";
    if (play.cards.empty() || play.cards.size() > kMostInHand) return std::string(what) + " has no cards or too many";
    return checkCards(play.cards, what);
}

// Checks ranges only, in the terms finishDeal produces: 0 to 3 levels gained, teams 0 or 1, levels
// from 2 to 14. It does not work the outcome out again from the points.
std::optional<std::string> checkOutcome(const ShengjiGame::Outcome& outcome) {
    if (outcome.attackerPoints < 0 || outcome.bonusPoints < 0) return "the outcome has negative points";
    if (!isTeam(outcome.winningTeam)) return "the outcome's winning team is no team";
    if (outcome.levelsGained < 0 || outcome.levelsGained > 3) return "the outcome gains no possible number of levels";
    if (!isSeat(outcome.nextBanker)) return "the outcome's next banker is no seat";
    if (!isLevel(outcome.teamLevel[0]) || !isLevel(outcome.teamLevel[1])) return "the outcome's levels are outside 2…14";
    if (outcome.matchWinner && !isTeam(*outcome.matchWinner)) return "the outcome's match winner is no team";
    return std::nullopt;
}

// The cards of a whole deal: stock and kitty make two packs, and what has been
// dealt (with the kitty once taken) is exactly in the hands, the bottom and
// the played cards, which the tricks list in order.
std::optional<std::string> checkWholeDeck(const ShengjiGame& game) {
    // Relies on validationError having run its other checks first: `dealt` lies within the stock,
    // the cards have countable ids, the seats are valid, and a banker is set once the kitty is
    // taken.
    if (game.stock.size() != kStockSize) return "the stock does not hold 100 cards";
    Counts counts{};
    addAll(counts, game.stock, 1);
    addAll(counts, game.kitty, 1);
    if (!holdsEachCard(counts, 2)) return "stock and kitty are not two packs";
    // Works as a balance: what was dealt is added, what is found is subtracted, and every entry
    // must end at zero. When play begins, for example, 108 cards stand against 100 in the hands
    // and 8 in the bottom. A missing card leaves +1, an extra one -1.
    Counts dealtOut{};
    addAll(dealtOut, std::span(game.stock).first(static_cast<std::size_t>(game.dealt)), 1);
    if (kittyTaken(game.phase)) addAll(dealtOut, game.kitty, 1);
    for (const auto& hand : game.hands) addAll(dealtOut, hand, -1);
    addAll(dealtOut, game.bottom, -1);
    addAll(dealtOut, game.playedCards, -1);
    if (!std::all_of(dealtOut.begin(), dealtOut.end(), [](std::int64_t n) { return n == 0; }))
        return "the hands, bottom and played cards are not the cards dealt";
    // finishTrick moves plays into `tricks` in the order they were made, so finished tricks
    // followed by the current plays must reproduce the order in which play() appended to
    // playedCards.
    std::vector<Card> inTricks;
    for (const auto& trick : game.tricks)
        for (const auto& play : trick.plays) inTricks.insert(inTricks.end(), play.cards.begin(), play.cards.end());
    for (const auto& play : game.plays) inTricks.insert(inTricks.end(), play.cards.begin(), play.cards.end());
    if (inTricks != game.playedCards) return "the played cards are not those of the tricks";

    // Each hand: until play, the cards dealt to that seat in dealing order
    // (and the kitty after them in the banker's); in play, 25 less what the
    // seat has played.
    if (!phaseAtLeast(game.phase, Phase::playing)) {
        // Replays the deal the way dealNextCard does it. With dealStart 2, card 3 goes to seat (2
        // + 3) % 4 = 1. The comparison is of whole vectors, so a hand that has been sorted fails
        // too.
        std::array<std::vector<Card>, 4> expected;
        for (std::int64_t i = 0; i < game.dealt; ++i)
            expected[at((game.dealStart + i) % kSeats)].push_back(game.stock[static_cast<std::size_t>(i)]);
        if (kittyTaken(game.phase)) {
            auto& banker = expected[at(*game.bankerSeat)];
            banker.insert(banker.end(), game.kitty.begin(), game.kitty.end());
        }
        if (expected != game.hands) return "a hand is not the cards dealt to it";
        return std::nullopt;
    }
    // The banker needs no special case: 33 cards with the kitty less the 8 buried are 25 again.
    std::array<std::size_t, 4> played{};
    for (const auto& trick : game.tricks)
        for (const auto& play : trick.plays) played[at(play.seat)] += play.cards.size();
    for (const auto& play : game.plays) played[at(play.seat)] += play.cards.size();
    for (std::size_t seat = 0; seat < 4; ++seat) {
        if (game.hands[seat].size() + played[seat] != kHandSize) return "a hand and its plays do not make 25 cards";
    }
    return std::nullopt;
}

// Plays of one trick come from consecutive seats.
bool consecutive(std::span<const SJRules::Play> plays) {
    // Zero or one play passes. A lead by seat 3 must be followed by 0, 1 and 2.
    for (std::size_t i = 1; i < plays.size(); ++i) {
        if (plays[i].seat != (plays.front().seat + static_cast<std::int64_t>(i)) % kSeats) return false;
    }
    return true;
}

}  // namespace

// Lets an outcome be checked on its own by the same rules that apply to one inside a game.
std::optional<std::string> ShengjiOutcome::validationError() const { return checkOutcome(*this); }

// --- Cards -------------------------------------------------------------------

std::vector<Card> shengjiDeck() {
    // Builds one pack of 54 and appends it twice, in a fixed order. init deals a deck in the order
    // given, so the shuffling has to happen between the two.
    std::vector<Card> pack = Card::standardDeck();
    pack.push_back(Card::smallJoker());
    pack.push_back(Card::bigJoker());
    std::vector<Card> deck = pack;
    deck.insert(deck.end(), pack.begin(), pack.end());
    return deck;
}

// Rank 13 is the king. Over both packs the eight fives give 40, the eight tens 80 and the eight
// kings 80, which makes 200 points in a deal before any bonus.
std::int64_t cardPoints(const Card& card) noexcept {
    if (card.rank == 5) return 5;
    if (card.rank == 10 || card.rank == 13) return 10;
    return 0;
}

std::int64_t cardPoints(std::span<const Card> cards) noexcept {
    std::int64_t sum = 0;
    for (const Card& card : cards) sum += cardPoints(card);
    return sum;
}

// Each class in the set is one bit, so the number of set bits is the number of classes.
std::size_t SJClassSet::size() const noexcept { return static_cast<std::size_t>(std::popcount(bits_)); }

// Lists the plain suits in kAllSuits order and trump last, whatever the order of insertion, so
// equal sets also give equal JSON.
std::vector<SJClass> SJClassSet::classes() const {
    std::vector<SJClass> out;
    for (Suit suit : kAllSuits) {
        if (contains(SJClass::plain(suit))) out.push_back(SJClass::plain(suit));
    }
    if (contains(SJClass::trump())) out.push_back(SJClass::trump());
    return out;
}

// Both joker pairs have no suit and share the word "jokers"; the number of the kind in front is
// what keeps their keys apart.
std::string ShengjiDeclaration::optionKey() const {
    std::string key = std::to_string(static_cast<std::int64_t>(kind)) + "-";
    key += suit ? std::string(suitSymbol(*suit)) : std::string("jokers");
    return key;
}

// --- Creating, dealing, declaring ----------------------------------------------

std::optional<ShengjiGame> ShengjiGame::init(std::span<const Card> deck, std::array<std::int64_t, 2> teamLevel,
                                             std::optional<std::int64_t> bankerSeat, std::int64_t fallbackSeat) {
    // The checks run from cheap to thorough, and the order matters: a card is known to be a
    // playing card before addAll uses its id as an index.
    if (deck.size() != kDeckSize || !isLevel(teamLevel[0]) || !isLevel(teamLevel[1]) || !isSeat(fallbackSeat) ||
        (bankerSeat && !isSeat(*bankerSeat)))
        return std::nullopt;
    if (!std::all_of(deck.begin(), deck.end(), [](const Card& card) { return card.isPlayingCard(); }))
        return std::nullopt;
    Counts counts{};
    addAll(counts, deck, 1);
    if (!holdsEachCard(counts, 2)) return std::nullopt;

    ShengjiGame game;
    // Without a banker the fallback seat stands in: it is dealt to first and its team's level is
    // the one played. bankerSeat itself stays empty, which later lets the declarer become banker.
    const std::int64_t first = bankerSeat.value_or(fallbackSeat);
    game.teamLevel = teamLevel;
    game.bankerSeat = bankerSeat;
    game.fallbackSeat = fallbackSeat;
    // With first seat 3, for example, this is teamLevel[1]. It must be set before the first card
    // is dealt, as declarations are made with cards of this rank.
    game.level = teamLevel[at(teamOf(first))];
    game.stock.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(kStockSize));
    game.kitty.assign(deck.begin() + static_cast<std::ptrdiff_t>(kStockSize), deck.end());
    game.phase = Phase::dealing;
    game.dealStart = first;
    game.turn = first;
    return game;
}

bool ShengjiGame::dealNextCard() {
    // Beyond the phase, this also covers a viewer's copy, where the stock has been emptied
    // although `dealt` may still be below 100.
    if (phase != Phase::dealing || dealt < 0 || dealt >= static_cast<std::int64_t>(kStockSize) ||
        static_cast<std::size_t>(dealt) >= stock.size() || !isSeat(dealStart))
        return false;
    hands[at((dealStart + dealt) % kSeats)].push_back(stock[static_cast<std::size_t>(dealt)]);
    dealt += 1;
    // The 100th card ends the dealing. validationError holds the game to this: the phase is
    // dealing exactly while fewer than 100 cards are out.
    if (dealt == static_cast<std::int64_t>(kStockSize)) phase = Phase::declaring;
    return true;
}

std::vector<Declaration> ShengjiGame::legalDeclarations(std::int64_t seat) const {
    std::vector<Declaration> out;
    if ((phase != Phase::dealing && phase != Phase::declaring) || !isSeat(seat)) return out;
    // Strength of the declaration to beat, 0 for none. The comparisons below take the kinds as
    // numbered 1 to 4 in rising strength.
    const std::int64_t standing = declaration ? static_cast<std::int64_t>(declaration->kind) : 0;
    // True for a standing declaration of this seat of whatever kind, but it is read only where
    // standing is at most 1, so there it does mean a single.
    const bool ownSingle = declaration && declaration->seat == seat;
    const auto& hand = hands[at(seat)];
    for (Suit suit : kAllSuits) {
        const auto n = std::count(hand.begin(), hand.end(), Card{level, suit});
        if (standing == 0 && n >= 1) out.push_back({seat, DeclKind::single, suit});
        // A pair beats nothing or a single. A seat that declared the single itself may only
        // strengthen it: after a single spade it may show two spades of the level, but not switch
        // to a pair of hearts.
        if (n >= 2 && standing <= 1 && (!ownSingle || declaration->suit == suit))
            out.push_back({seat, DeclKind::pair, suit});
    }
    // Joker pairs carry no suit, and here a seat may also outbid its own earlier declaration.
    if (std::count(hand.begin(), hand.end(), Card::smallJoker()) >= 2 && standing <= 2)
        out.push_back({seat, DeclKind::smallJokers, std::nullopt});
    if (std::count(hand.begin(), hand.end(), Card::bigJoker()) >= 2 && standing <= 3)
        out.push_back({seat, DeclKind::bigJokers, std::nullopt});
    return out;
}

// Accepts only an exact match in seat, kind and suit with one of the legal options. A seat number
// out of range yields an empty list and is refused that way.
bool ShengjiGame::declare(const Declaration& made) {
    const auto legal = legalDeclarations(made.seat);
    if (std::find(legal.begin(), legal.end(), made) == legal.end()) return false;
    declaration = made;
    // The time is kept as the number of cards dealt so far, which is why it can never exceed
    // `dealt`.
    declaredAt = dealt;
    // For a joker pair this empties the trump suit, also when an earlier declaration had set one.
    trump = made.suit;
    return true;
}

// Needs a valid bankerSeat, which both callers check first. The kitty is copied, not moved: its 8
// cards stay on record because validationError expects them in every phase. The banker then holds
// 33 cards until bury.
void ShengjiGame::takeKitty() {
    auto& hand = hands[at(*bankerSeat)];
    hand.insert(hand.end(), kitty.begin(), kitty.end());
    phase = Phase::kitty;
    turn = *bankerSeat;
}

bool ShengjiGame::finishDeclaring() {
    if (phase != Phase::declaring) return false;
    // Nobody declared, so the banker has to name the trump before seeing the kitty. `turn` needs
    // no change here, since init already set it to this same seat.
    if (!declaration) {
        const std::int64_t banker = bankerSeat.value_or(fallbackSeat);
        if (!isSeat(banker)) return false;
        bankerSeat = banker;
        phase = Phase::choosingTrump;
        return true;
    }
    // A banker fixed beforehand keeps the kitty whoever declared; only when there was none does
    // the declarer become banker.
    const std::int64_t banker = bankerSeat.value_or(declaration->seat);
    if (!isSeat(banker)) return false;
    trump = declaration->suit;
    bankerSeat = banker;
    takeKitty();
    return true;
}

// The way on from choosingTrump, the phase reached when nobody declared. No suit is a valid choice
// and means playing without a trump suit.
bool ShengjiGame::chooseTrump(std::optional<Suit> suit) {
    if (phase != Phase::choosingTrump || !bankerSeat || !isSeat(*bankerSeat)) return false;
    trump = suit;
    takeKitty();
    return true;
}

// --- Burying and play ----------------------------------------------------------

bool ShengjiGame::bury(std::span<const Card> cards) {
    if (phase != Phase::kitty || cards.size() != kKittySize || !bankerSeat || !isSeat(*bankerSeat)) return false;
    // The removal works on a copy, so a refused burial leaves the banker's hand as it was. Any 8
    // of the 33 cards may go, whether dealt or from the kitty.
    std::vector<Card> hand = hands[at(*bankerSeat)];
    if (!removeCardsOnce(hand, cards)) return false;
    hands[at(*bankerSeat)] = std::move(hand);
    bottom.assign(cards.begin(), cards.end());
    phase = Phase::playing;
    // The banker leads the first trick; validationError expects the same while no trick or play
    // exists.
    turn = *bankerSeat;
    return true;
}

PlayCheck ShengjiGame::checkPlay(std::span<const Card> cards, std::int64_t seat) const {
    if (phase != Phase::playing || seat != turn || !isSeat(seat)) return PlayCheck::notYourTurn;
    if (cards.empty()) return PlayCheck::noCards;
    const auto& hand = hands[at(seat)];
    // A scratch copy, used only to find out whether the hand really contains all these cards,
    // copies included.
    std::vector<Card> rest = hand;
    if (!removeCardsOnce(rest, cards)) return PlayCheck::notInHand;
    const SJRules r = rules();
    if (!plays.empty()) {
        // After a failed throw this is the component that stayed on the table, not the cards first
        // offered, so the others follow with that smaller number.
        const auto& lead = plays.front().cards;
        if (cards.size() != lead.size()) return PlayCheck::wrongCount;
        return r.isLegalFollow(lead, hand, cards) ? PlayCheck::acceptable : PlayCheck::breaksFollow;
    }
    // A lead must lie in one class. Several components are allowed here, as whether such a throw
    // stands is settled by checkThrow.
    return r.classOf(cards) ? PlayCheck::acceptable : PlayCheck::mixedLead;
}

std::vector<SJRules::Comp> ShengjiGame::checkThrow(std::span<const Card> cards, std::int64_t seat) const {
    // Returns the components of a lead that some other seat could beat. Empty means the lead
    // stands, which includes a lead of one component, as that is no throw. It looks into the real
    // hands, so it needs the whole game and not a redacted copy.
    std::vector<SJRules::Comp> beatable;
    const SJRules r = rules();
    const auto leadClass = r.classOf(cards);
    if (!leadClass || !isSeat(seat)) return beatable;
    const std::vector<SJRules::Comp> comps = r.decompose(cards);
    if (comps.size() < 2) return beatable;

    // Each other seat's cards of the led class, and their components.
    std::vector<std::vector<Card>> others;
    // Runs parallel to `others`: the same index means the same seat in both.
    std::vector<std::vector<SJRules::Comp>> otherComps;
    for (std::int64_t step = 1; step < kSeats; ++step) {
        std::vector<Card> suited;
        for (const Card& card : hands[at((seat + step) % kSeats)]) {
            // Only cards of the led class count against a throw. A seat that could trump in does
            // not make it fail.
            if (r.cardClass(card) == *leadClass) suited.push_back(card);
        }
        otherComps.push_back(r.decompose(suited));
        others.push_back(std::move(suited));
    }
    for (const SJRules::Comp& comp : comps) {
        bool beaten = false;
        for (std::size_t i = 0; i < others.size() && !beaten; ++i) {
            switch (comp.kind) {
                case SJRules::Comp::Kind::single:
                    // Looks at the cards and not at the components, because a higher card beats a
                    // single even when its owner holds it as part of a pair.
                    beaten = std::any_of(others[i].begin(), others[i].end(),
                                         [&](const Card& card) { return r.orderValue(card) > comp.top; });
                    break;
                case SJRules::Comp::Kind::pair:
                    // A tractor counts as well, since it is made of pairs and its top pair is
                    // enough to beat this one.
                    beaten = std::any_of(otherComps[i].begin(), otherComps[i].end(), [&](const SJRules::Comp& theirs) {
                        return theirs.kind != SJRules::Comp::Kind::single && theirs.top > comp.top;
                    });
                    break;
                case SJRules::Comp::Kind::tractor:
                    // The other tractor must be at least as long and have a higher top. Two pairs
                    // can thus be beaten by a higher run of three, but three pairs never by a run
                    // of two.
                    beaten = std::any_of(otherComps[i].begin(), otherComps[i].end(), [&](const SJRules::Comp& theirs) {
                        return theirs.kind == SJRules::Comp::Kind::tractor && theirs.pairs >= comp.pairs &&
                               theirs.top > comp.top;
                    });
                    break;
            }
        }
        if (beaten) beatable.push_back(comp);
    }
    return beatable;
}

ShengjiPlayResult ShengjiGame::play(std::span<const Card> cards) {
    // checkPlay judges everything before the first change, so a refused play leaves no trace in
    // the game.
    const PlayCheck check = checkPlay(cards, turn);
    if (check != PlayCheck::acceptable) return ShengjiPlayResult::refuse(check);
    const SJRules r = rules();
    ShengjiPlayResult result = ShengjiPlayResult::accept();
    std::vector<Card> played(cards.begin(), cards.end());
    if (!plays.empty()) {
        // A follow of anything but the led class shows the seat lacks it.
        const auto leadClass = r.classOf(plays.front().cards);
        // A follow that mixes classes has no class of its own and so differs from the lead too.
        // That is right: the seat would have had to play more of the led class if it held any.
        if (leadClass && r.classOf(cards) != leadClass) voids[at(turn)].insert(*leadClass);
    } else {
        const std::vector<SJRules::Comp> beatable = checkThrow(cards, turn);
        if (!beatable.empty()) {
            // The choice is among the beatable components only, not the whole throw. The other
            // cards stay in the hand, as the removal below takes just what is in `played`.
            played = weakest(beatable).cards;
            result = ShengjiPlayResult::failedThrow(std::vector<Card>(cards.begin(), cards.end()), played);
        }
    }
    // The result needs no check, because checkPlay has already found these cards in the hand and
    // `played` is either all of them or a part.
    removeCardsOnce(hands[at(turn)], played);
    // Must come before the next line, which moves `played` away.
    playedCards.insert(playedCards.end(), played.begin(), played.end());
    plays.push_back({turn, std::move(played)});
    // The fourth play closes the trick, and finishTrick then decides who is on turn.
    if (plays.size() == static_cast<std::size_t>(kSeats)) {
        finishTrick();
    } else {
        turn = (turn + 1) % kSeats;
    }
    return result;
}

void ShengjiGame::finishTrick() {
    const SJRules r = rules();
    // Has to be read while `plays` still holds the four plays.
    const std::int64_t winner = r.trickWinner(plays);
    std::int64_t points = 0;
    for (const auto& p : plays) points += cardPoints(p.cards);
    const std::int64_t bankerTeam = teamOf(bankerSeat.value_or(0));
    const bool attackersWon = teamOf(winner) != bankerTeam;
    // Only the attackers' points are counted; tricks won by the banker's team add nothing to the
    // score, though the record below keeps their points.
    if (attackersWon) attackerPoints = saturatingAdd(attackerPoints, points);
    tricks.push_back({plays, winner, points});
    std::vector<SJRules::Play> last = std::move(plays);
    // An empty `plays` is what marks the next play as a lead in checkPlay and play.
    plays.clear();

    // The hands run out together, since each seat plays as many cards as the leader in every
    // trick.
    const bool handsEmpty = std::all_of(hands.begin(), hands.end(), [](const auto& hand) { return hand.empty(); });
    if (!handsEmpty) {
        turn = winner;
        return;
    }
    // Taking the last trick wins the attackers the buried points, doubled and multiplied by the
    // card count of the largest component in the winning play. With 15 points in the bottom, a
    // single card earns 15 * 2 * 1 = 30 and a tractor of two pairs 15 * 2 * 4 = 120.
    if (attackersWon) {
        const auto winning = std::find_if(last.begin(), last.end(), [&](const auto& p) { return p.seat == winner; });
        std::size_t largest = 0;
        if (winning != last.end()) {
            for (const auto& comp : r.decompose(winning->cards)) largest = std::max(largest, comp.cards.size());
        }
        bonusPoints = saturatingMul(saturatingMul(cardPoints(bottom), 2), static_cast<std::int64_t>(largest));
        // Must be added before finishDeal, which reads attackerPoints to settle the deal.
        attackerPoints = saturatingAdd(attackerPoints, bonusPoints);
    }
    finishDeal();
}

void ShengjiGame::finishDeal() {
    phase = Phase::finished;
    const std::int64_t banker = bankerSeat.value_or(0);
    const std::int64_t bankerTeam = teamOf(banker);
    const std::int64_t attackerTeam = 1 - bankerTeam;
    const std::int64_t p = attackerPoints;

    Outcome result;
    result.attackerPoints = p;
    result.bonusPoints = bonusPoints;
    // 80 points is the dividing line: below it the banker's team holds, from it on the attackers
    // win the deal.
    result.bankerHeld = p < 80;
    // The gain shrinks towards the middle from both sides. With 35 points the banker's team gains
    // 2, with 75 it gains 1; with 80 the attackers take over but gain 0, with 125 they gain 1 and
    // from 200 on 3.
    if (p <= 0) {
        result.levelsGained = 3;
    } else if (p < 40) {
        result.levelsGained = 2;
    } else if (p < 80) {
        result.levelsGained = 1;
    } else if (p < 120) {
        result.levelsGained = 0;
    } else if (p < 160) {
        result.levelsGained = 1;
    } else if (p < 200) {
        result.levelsGained = 2;
    } else {
        result.levelsGained = 3;
    }
    result.winningTeam = result.bankerHeld ? bankerTeam : attackerTeam;
    // Two seats on is the banker's partner, one seat on is an opponent. For banker 3 that is seat
    // 1 after holding and seat 0 after losing.
    result.nextBanker = (banker + (result.bankerHeld ? 2 : 1)) % kSeats;
    result.teamLevel = teamLevel;
    // Refers to the copy in the result, so the game's own teamLevel keeps the levels this deal was
    // played at.
    auto& moving = result.teamLevel[at(result.winningTeam)];
    // The match is won only by holding the deal as banker's team at the ace. Attackers who are at
    // the ace stay there and must still hold a deal of their own.
    if (result.bankerHeld && moving >= kAceLevel) {
        result.matchWinner = bankerTeam;
    } else {
        // The cap stops a team at the ace: from 13, a gain of 3 gives 14. No team can jump past it
        // to a match win.
        moving = std::min(saturatingAdd(moving, result.levelsGained), kAceLevel);
    }
    outcome = result;
}

// --- What the computer player reasons with -----------------------------------

std::unordered_map<Card, std::int64_t> ShengjiGame::unseenCardCounts(std::int64_t seat) const {
    // Starts from two copies of each card and takes away what this seat knows: its own hand, the
    // played cards and, for the banker, the bottom. What remains is spread over the other hands
    // and whatever this seat cannot see.
    std::unordered_map<Card, std::int64_t> counts;
    for (const Card& card : Card::standardDeck()) counts[card] = 2;
    counts[Card::smallJoker()] = 2;
    counts[Card::bigJoker()] = 2;
    const auto subtract = [&counts](std::span<const Card> cards) {
        for (const Card& card : cards) {
            // Uses find and not the subscript operator, which would add an entry for a card
            // outside the pack.
            const auto found = counts.find(card);
            if (found != counts.end()) found->second -= 1;
        }
    };
    if (isSeat(seat)) subtract(hands[at(seat)]);
    subtract(playedCards);
    // Until bury the kitty is part of the banker's hand and the bottom is empty, so no card is
    // subtracted twice.
    if (bankerSeat && *bankerSeat == seat) subtract(bottom);
    std::erase_if(counts, [](const auto& entry) { return entry.second <= 0; });
    return counts;
}

std::int64_t ShengjiGame::countVoidSeats(const Card& card, std::span<const std::int64_t> seats,
                                         const SJRules& rules) const {
    // Counts only voids that play() has recorded from a follow off the led class. A seat may lack
    // the class without having shown it, so the number is a lower bound. Numbers that are no seat
    // are passed over.
    const SJClass cls = rules.cardClass(card);
    return std::count_if(seats.begin(), seats.end(),
                         [&](std::int64_t seat) { return isSeat(seat) && voids[at(seat)].contains(cls); });
}

// --- Per-viewer copy -------------------------------------------------------------

ShengjiGame ShengjiGame::redacted(std::int64_t viewer, bool hideAll) const {
    // An unknown viewer gets the table from seat 0 with every hand hidden, subject to the
    // last-trick rule below, so that a bad number never shows one seat's cards.
    if (!isSeat(viewer)) {
        viewer = 0;
        hideAll = true;
    }
    ShengjiGame copy = *this;
    // Replaces the cards but keeps their number. Viewers may see how many cards a hand holds, and
    // the size checks of validationError still fit the copy.
    const auto hide = [](std::vector<Card>& cards) { cards.assign(cards.size(), kPlaceholder); };
    // True once the leader of a trick has played its last cards. The others then hold exactly as
    // many cards as were led and must play them all, so showing the hands gives no choice away.
    const bool revealAll = phase == Phase::playing && !plays.empty() && isSeat(plays.front().seat) &&
                           hands[at(plays.front().seat)].empty();
    const bool bankerSees = !hideAll && bankerSeat && *bankerSeat == viewer;
    for (std::int64_t seat = 0; seat < kSeats; ++seat) {
        // Hiding goes by the real seat numbers and therefore has to come before the hands are
        // rotated.
        if (!revealAll && (hideAll || seat != viewer)) hide(copy.hands[at(seat)]);
    }
    const auto offset = at(viewer);
    copy.hands = rotated(copy.hands, offset);
    copy.voids = rotated(voids, offset);
    // The banker sees the kitty only while choosing what to bury. Afterwards it is hidden from the
    // banker too, and the bottom shows what was put down.
    if (!(bankerSees && phase == Phase::kitty)) hide(copy.kitty);
    if (!(phase == Phase::finished || bankerSees)) hide(copy.bottom);
    // Emptied and not masked, since its order would reveal every hand and the cards to come. The
    // copy therefore validates only as a viewerCopy.
    copy.stock.clear();

    const auto turnRound = [viewer](std::int64_t& seat) {
        // relative() reads its optional without a check, so a number that is no seat is left as it
        // is.
        if (isSeat(seat)) seat = relative(seat, viewer);
    };
    if (copy.bankerSeat) turnRound(*copy.bankerSeat);
    turnRound(copy.fallbackSeat);
    turnRound(copy.dealStart);
    turnRound(copy.turn);
    if (copy.declaration) turnRound(copy.declaration->seat);
    copy.plays = rotatePlays(plays, viewer);
    for (auto& trick : copy.tricks) {
        trick.plays = rotatePlays(trick.plays, viewer);
        turnRound(trick.winner);
    }
    // Teams follow from the parity of the seat, so an odd shift exchanges them: for viewer 1, that
    // seat's team 1 becomes team 0. Each value indexed by or naming a team has to be swapped
    // along.
    const bool swapTeams = viewer % 2 == 1;
    if (swapTeams) std::swap(copy.teamLevel[0], copy.teamLevel[1]);
    if (copy.outcome) {
        turnRound(copy.outcome->nextBanker);
        if (swapTeams) {
            copy.outcome->winningTeam = 1 - copy.outcome->winningTeam;
            std::swap(copy.outcome->teamLevel[0], copy.outcome->teamLevel[1]);
            if (copy.outcome->matchWinner) copy.outcome->matchWinner = 1 - *copy.outcome->matchWinner;
        }
    }
    return copy;
}

std::vector<SJRules::Play> ShengjiGame::rotatePlays(std::span<const SJRules::Play> plays, std::int64_t viewer,
                                                    std::int64_t seatCount) {
    // Changes only the seat numbers; the plays stay in the order they were made. With a valid
    // seatCount the seats and the viewer must lie within it, because the optional is read
    // unchecked.
    std::vector<SJRules::Play> out(plays.begin(), plays.end());
    if (seatCount < 1) return out;
    for (auto& p : out) p.seat = *relativeSeat(p.seat, viewer, seatCount);
    return out;
}

// --- Outside data --------------------------------------------------------------

std::optional<std::string> ShengjiGame::validationError(Completeness completeness) const {
    // Returns the first fault found, or nothing. The order is part of the logic: the ranges of
    // seats, phase and counts come first, because the later checks index and dereference on the
    // strength of them.
    if (!isLevel(teamLevel[0]) || !isLevel(teamLevel[1])) return "a team level is outside 2…14";
    if (!isLevel(level)) return "the level is outside 2…14";
    if (bankerSeat && !isSeat(*bankerSeat)) return "the banker is no seat";
    if (!isSeat(fallbackSeat)) return "the fallback seat is no seat";
    if (!isSeat(dealStart)) return "the first seat dealt to is no seat";
    if (!isSeat(turn)) return "the seat on turn is no seat";
    if (dealt < 0 || dealt > static_cast<std::int64_t>(kStockSize)) return "the dealt count is outside 0…100";
    if ((phase == Phase::dealing) != (dealt < static_cast<std::int64_t>(kStockSize)))
        return "the dealt count does not match the phase";
    // The checks on whose turn it is and checkWholeDeck dereference bankerSeat in the later phases
    // and depend on this line.
    if (phaseAtLeast(phase, Phase::choosingTrump) && !bankerSeat) return "no banker after declaring";

    if (declaration) {
        if (!isSeat(declaration->seat)) return "the declaration's seat is no seat";
        // A single or pair names a suit and a joker pair has none, just as legalDeclarations
        // builds them.
        const bool suited = declaration->kind == DeclKind::single || declaration->kind == DeclKind::pair;
        if (suited != declaration->suit.has_value()) return "the declaration's suit does not match its kind";
    }
    if (declaredAt && (*declaredAt < 0 || *declaredAt > dealt)) return "the declaration's time is outside the dealing";

    // A viewer's copy may come with an empty stock, as redacted leaves it, or a full one; a partly
    // filled stock is refused either way.
    if (stock.size() != kStockSize && !(completeness == Completeness::viewerCopy && stock.empty()))
        return "the stock does not hold 100 cards";
    if (kitty.size() != kKittySize) return "the kitty does not hold 8 cards";
    // bury fills the bottom and starts play in the same step, so it holds 8 cards from then on and
    // none before.
    if (bottom.size() != (phaseAtLeast(phase, Phase::playing) ? kKittySize : 0))
        return "the bottom does not match the phase";
    for (const auto& hand : hands) {
        if (hand.size() > kMostInHand) return "a hand holds more cards than a deal gives";
        if (auto fault = checkCards(hand, "a hand")) return fault;
    }
    if (auto fault = checkCards(kitty, "the kitty")) return fault;
    if (auto fault = checkCards(bottom, "the bottom")) return fault;
    // Cards outside the deck have to be refused before checkWholeDeck, which counts them by id in
    // a fixed array.
    if (auto fault = checkCards(stock, "the stock")) return fault;
    if (playedCards.size() > kDeckSize) return "more cards played than the deck holds";
    if (auto fault = checkCards(playedCards, "the played cards")) return fault;

    // Four plays never stand here, because the fourth turns them into a trick at once.
    if (plays.size() >= static_cast<std::size_t>(kSeats)) return "more than 3 plays in progress";
    if (!plays.empty() && phase != Phase::playing) return "plays in progress outside play";
    for (const auto& p : plays) {
        if (auto fault = checkPlayShape(p, "a play in progress")) return fault;
    }
    if (!consecutive(plays)) return "the plays in progress skip a seat";
    // 25 tricks are reached only when each lead is a single card; larger leads make for fewer.
    if (tricks.size() > kTricksPerDeal) return "more than 25 tricks";
    if (!tricks.empty() && !phaseAtLeast(phase, Phase::playing)) return "tricks before play";
    for (const auto& trick : tricks) {
        if (trick.plays.size() != static_cast<std::size_t>(kSeats)) return "a trick without four plays";
        if (!isSeat(trick.winner)) return "a trick's winner is no seat";
        if (trick.points < 0) return "a trick has negative points";
        for (const auto& p : trick.plays) {
            if (auto fault = checkPlayShape(p, "a trick's play")) return fault;
        }
        if (!consecutive(trick.plays)) return "a trick's plays skip a seat";
    }
    // Who is on turn: the banker with the kitty and to lead the first trick,
    // the last trick's winner to lead the next, the seat after the last play.
    if (phase == Phase::kitty && turn != *bankerSeat) return "the banker is not on turn with the kitty";
    if (phase == Phase::playing) {
        // If seat 2 led and seat 3 has followed, seat (2 + 2) % 4 = 0 is next.
        const std::int64_t expected = !plays.empty() ? (plays.front().seat + static_cast<std::int64_t>(plays.size())) % kSeats
                                      : !tricks.empty() ? tricks.back().winner
                                                        : *bankerSeat;
        if (turn != expected) return "the seat on turn is not the next to play";
    }
    if (attackerPoints < 0 || bonusPoints < 0) return "negative points";
    if (outcome.has_value() != (phase == Phase::finished)) return "an outcome does not match the phase";
    if (outcome) {
        if (auto fault = checkOutcome(*outcome)) return fault;
    }
    // A viewer's copy has placeholders where the hidden cards were and could not pass the count of
    // the two packs, so that check is for whole games only.
    if (completeness == Completeness::whole) return checkWholeDeck(*this);
    return std::nullopt;
}

std::optional<ShengjiGame> ShengjiGame::fromJson(const Json& value, Completeness completeness) {
    try {
        ShengjiGame game = value.get<ShengjiGame>();
        // Decoding has already checked the game as a viewerCopy. This second pass is what adds the
        // full card count when the caller asks for a whole game.
        if (game.validationError(completeness)) return std::nullopt;
        return game;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

// --- JSON ------------------------------------------------------------------------

namespace {

// The order must match the values of Phase, since writing uses the value as an index here and
// reading casts the index back.
constexpr std::array<std::string_view, 6> kPhaseNames{"dealing", "declaring", "choosingTrump",
                                                      "kitty",   "playing",   "finished"};

}  // namespace

void to_json(Json& out, Phase phase) { out = json::writeTagged(kPhaseNames[static_cast<std::size_t>(phase)]); }

void from_json(const Json& in, Phase& phase) {
    static const std::vector<std::string_view> names(kPhaseNames.begin(), kPhaseNames.end());
    const auto tagged = json::readTagged(in, names, json::OtherKeys::ignore);
    phase = static_cast<Phase>(tagged.index);
}

void to_json(Json& out, DeclKind kind) { out = static_cast<std::int64_t>(kind); }

void from_json(const Json& in, DeclKind& kind) {
    const std::int64_t raw = json::asInt64(in);
    // The range is checked before the cast, so a number that names no kind never enters the enum
    // and the comparisons of strength in legalDeclarations.
    if (raw < 1 || raw > 4) throw json::DecodeError("Not a declaration kind: " + std::to_string(raw));
    kind = static_cast<DeclKind>(raw);
}

void to_json(Json& out, const Declaration& declaration) {
    out = Json::object();
    out["seat"] = declaration.seat;
    out["kind"] = declaration.kind;
    if (declaration.suit) out["suit"] = *declaration.suit;
}

void from_json(const Json& in, Declaration& declaration) {
    json::asObject(in);
    // Fills a local first and assigns it at the end, so input that throws halfway leaves the
    // target unchanged. The other object readers here do the same.
    Declaration d;
    d.seat = json::requireInt64(in, "seat");
    d.kind = json::requireKey(in, "kind").get<DeclKind>();
    d.suit = optionalSuit(in, "suit");
    declaration = d;
}

void to_json(Json& out, const ShengjiGame::TrickRecord& record) {
    out = Json::object();
    out["plays"] = record.plays;
    out["winner"] = record.winner;
    out["points"] = record.points;
}

void from_json(const Json& in, ShengjiGame::TrickRecord& record) {
    json::asObject(in);
    ShengjiGame::TrickRecord r;
    r.plays = json::requireList<SJRules::Play>(in, "plays", [](const Json& p) { return p.get<SJRules::Play>(); });
    r.winner = json::requireInt64(in, "winner");
    r.points = json::requireInt64(in, "points");
    record = std::move(r);
}

void to_json(Json& out, const ShengjiGame::Outcome& outcome) {
    out = Json::object();
    out["attackerPoints"] = outcome.attackerPoints;
    out["bonusPoints"] = outcome.bonusPoints;
    out["bankerHeld"] = outcome.bankerHeld;
    out["winningTeam"] = outcome.winningTeam;
    out["levelsGained"] = outcome.levelsGained;
    out["nextBanker"] = outcome.nextBanker;
    out["teamLevel"] = outcome.teamLevel;
    // Written only once the match is decided; an absent key reads back as no winner.
    if (outcome.matchWinner) out["matchWinner"] = *outcome.matchWinner;
}

void from_json(const Json& in, ShengjiGame::Outcome& outcome) {
    json::asObject(in);
    ShengjiGame::Outcome o;
    o.attackerPoints = json::requireInt64(in, "attackerPoints");
    o.bonusPoints = json::requireInt64(in, "bonusPoints");
    o.bankerHeld = json::requireBool(in, "bankerHeld");
    o.winningTeam = json::requireInt64(in, "winningTeam");
    o.levelsGained = json::requireInt64(in, "levelsGained");
    o.nextBanker = json::requireInt64(in, "nextBanker");
    o.teamLevel = readLevels(json::requireKey(in, "teamLevel"), "the outcome's teamLevel");
    o.matchWinner = json::optionalInt64(in, "matchWinner");
    outcome = o;
}

// Writes the hands, kitty and stock just as they stand. What a single player is to receive must
// therefore be written from the copy that redacted returns.
void to_json(Json& out, const ShengjiGame& game) {
    out = Json::object();
    out["teamLevel"] = game.teamLevel;
    if (game.bankerSeat) out["bankerSeat"] = *game.bankerSeat;
    out["fallbackSeat"] = game.fallbackSeat;
    out["phase"] = game.phase;
    out["hands"] = game.hands;
    out["kitty"] = game.kitty;
    out["bottom"] = game.bottom;
    out["stock"] = game.stock;
    out["dealt"] = game.dealt;
    out["dealStart"] = game.dealStart;
    if (game.declaration) out["declaration"] = *game.declaration;
    if (game.declaredAt) out["declaredAt"] = *game.declaredAt;
    if (game.trump) out["trump"] = *game.trump;
    out["turn"] = game.turn;
    out["plays"] = game.plays;
    out["tricks"] = game.tricks;
    out["attackerPoints"] = game.attackerPoints;
    out["bonusPoints"] = game.bonusPoints;
    if (game.outcome) out["outcome"] = *game.outcome;
    Json voids = Json::array();
    // One list of classes per seat, empty lists included, because reading expects exactly four
    // entries.
    for (const SJClassSet& set : game.voids) voids.push_back(set.classes());
    out["voids"] = std::move(voids);
    out["playedCards"] = game.playedCards;
    out["level"] = game.level;
}

void from_json(const Json& in, ShengjiGame& game) {
    json::asObject(in);
    // Decodes into a local game that replaces the target only after the last check.
    ShengjiGame g;
    g.teamLevel = readLevels(json::requireKey(in, "teamLevel"), "teamLevel");
    g.bankerSeat = json::optionalInt64(in, "bankerSeat");
    g.fallbackSeat = json::requireInt64(in, "fallbackSeat");
    g.phase = json::requireKey(in, "phase").get<Phase>();
    // Anything but four hands is refused here, so the code that indexes hands by seat needs no
    // size check.
    g.hands = readFixed<std::vector<Card>, 4>(json::requireKey(in, "hands"), "hands", readCards);
    g.kitty = readCards(json::requireKey(in, "kitty"));
    g.bottom = readCards(json::requireKey(in, "bottom"));
    g.stock = readCards(json::requireKey(in, "stock"));
    g.dealt = json::requireInt64(in, "dealt");
    g.dealStart = json::requireInt64(in, "dealStart");
    if (const Json* declaration = json::findKey(in, "declaration")) g.declaration = declaration->get<Declaration>();
    g.declaredAt = json::optionalInt64(in, "declaredAt");
    g.trump = optionalSuit(in, "trump");
    g.turn = json::requireInt64(in, "turn");
    g.plays = json::requireList<SJRules::Play>(in, "plays", [](const Json& p) { return p.get<SJRules::Play>(); });
    g.tricks = json::requireList<ShengjiGame::TrickRecord>(
        in, "tricks", [](const Json& t) { return t.get<ShengjiGame::TrickRecord>(); });
    g.attackerPoints = json::requireInt64(in, "attackerPoints");
    g.bonusPoints = json::requireInt64(in, "bonusPoints");
    if (const Json* outcome = json::findKey(in, "outcome")) g.outcome = outcome->get<ShengjiGame::Outcome>();
    g.voids = readFixed<SJClassSet, 4>(json::requireKey(in, "voids"), "voids", readClassSet);
    g.playedCards = readCards(json::requireKey(in, "playedCards"));
    g.level = json::requireInt64(in, "level");
    // Checks at the looser level because redacted copies are read through here as well. Even a
    // direct get<ShengjiGame>() thus yields a consistent game, while the count of both packs is
    // left to fromJson.
    if (auto fault = g.validationError(ShengjiGame::Completeness::viewerCopy)) refuse(*fault);
    game = std::move(g);
}

}  // namespace zv::shengji

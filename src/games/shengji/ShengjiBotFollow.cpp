// Following a lead: what the follower knows, the cheapest winning follow, a
// follow that keeps or hands over points, and the choice between them.

#include "games/shengji/ShengjiBotDetail.h"

#include <algorithm>

namespace zv::shengji::ShengjiBot {

using namespace detail;

// The winner, the points and the partner flag describe the trick as it stands before this seat
// plays, so the context must be built anew after each play. Every other method here relies on the
// lead having one class, which is why a mixed lead yields no context.
std::optional<FollowContext> FollowContext::init(const ShengjiGame& game) {
    if (game.plays.empty() || !isSeat(game.turn)) return std::nullopt;
    FollowContext x;
    x.g = &game;
    x.seat = game.turn;
    x.r = game.rules();
    x.lead = game.plays.front().cards;
    const auto cls = x.r.classOf(x.lead);
    if (!cls) return std::nullopt;
    x.leadClass = *cls;
    x.winnerSeat = x.r.trickWinner(game.plays);
    x.n = x.lead.size();
    x.hand = game.hands[at(x.seat)];
    x.sig = x.r.signature(x.lead);
    splitByClass(x.hand, x.r, x.leadClass, x.suited);
    for (const auto& play : game.plays) x.trickPoints += cardPoints(play.cards);
    // Partners sit two seats apart: for seat 3 the partner is (3 + 2) % 4 = 1.
    x.partnerWinning = x.winnerSeat == (x.seat + 2) % kSeats;
    x.isLast = game.plays.size() == 3;
    return x;
}

std::vector<Card> FollowContext::discard(bool feedPoints) const {
    const CostOrder cost = feedPoints ? feedPointsCost : keepPointsCost;
    if (suited.empty()) return cheapest(hand, n, r, cost);
    // Too few suited cards to choose from: all of them go, and the cost order only picks the
    // filler. Two suited cards against a lead of three leave one filler card.
    if (suited.size() <= n) {
        std::vector<Card> out = suited;
        std::vector<Card> others;
        for (const Card& card : hand) {
            if (!(r.cardClass(card) == leadClass)) others.push_back(card);
        }
        const std::vector<Card> rest = cheapest(others, n - suited.size(), r, cost);
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }
    // A shape built by cost can still break the follow rules, so the points-back order is tried
    // after the requested one, and the seeded shuffles come last.
    for (const CostOrder order : {cost, CostOrder{keepPointsCost}}) {
        const auto play = buildShape(sig, suited, r, order);
        if (play && play->size() == n && r.isLegalFollow(lead, hand, *play)) return *play;
    }
    return shuffledLegalFollow(*g, seat);
}

// The pool is first cut down to cards that could beat the current winner, then buildShape picks
// from it by cost. Because buildShape may replace a missing tractor or pair with smaller parts,
// the finished play is checked again for legality and for actually winning.
std::optional<std::vector<Card>> FollowContext::followToWin(bool strongest) const {
    const CostOrder cost = strongest ? highFirstCost : lowFirstCost;
    const std::vector<Card>* winning = nullptr;
    for (const auto& play : g->plays) {
        if (play.seat == winnerSeat) {
            winning = &play.cards;
            break;
        }
    }
    if (!winning) return std::nullopt;
    const std::int64_t top = r.strongestTop(*winning);
    const std::optional<SJClass> wc = r.classOf(*winning);

    std::vector<Card> pool;
    if (suited.size() < n) {
        // A hand that is short in the led class but not void must mix classes, and a hand void in
        // trumps has nothing to beat a trump lead with, so neither can win.
        if (!suited.empty() || leadClass.isTrump()) return std::nullopt;
        // Void in a plain led suit: trump it, over any trump already played.
        const bool trumped = wc && wc->isTrump();
        for (const Card& card : hand) {
            if (r.isTrump(card) && (!trumped || r.orderValue(card) > top)) pool.push_back(card);
        }
    } else {
        // Suited cards cannot overtake a ruff, so following suit can win only while the best play
        // so far is of the led class.
        if (!wc || (wc->isTrump() && leadClass.isPlain()) || (wc->isPlain() && !(*wc == leadClass))) {
            return std::nullopt;
        }
        // A lead tractor of p pairs is beaten from p − 1 below its top.
        const std::int64_t k = !sig.empty() && sig.front() >= 100 ? sig.front() - 101 : 0;
        for (const Card& card : suited) {
            if (r.orderValue(card) > top - k) pool.push_back(card);
        }
    }

    auto play = buildShape(sig, pool, r, cost);
    if (!play || play->size() != n || !r.isLegalFollow(lead, hand, *play)) return std::nullopt;
    // The play is appended to a copy of the trick and judged by trickWinner, so the deal itself
    // stays unchanged.
    std::vector<SJRules::Play> plays = g->plays;
    plays.push_back({seat, *play});
    if (r.trickWinner(plays) != seat) return std::nullopt;
    return play;
}

void FollowContext::addCandidate(const std::optional<std::vector<Card>>& play,
                                 std::vector<std::vector<Card>>& list) const {
    if (!play || play->size() != n || !r.isLegalFollow(lead, hand, *play)) return;
    if (holdsSameCards(list, *play, r)) return;
    list.push_back(*play);
}

bool isSureWinner(std::span<const Card> cards, const ShengjiGame& game, std::int64_t seat) {
    const SJRules rules = game.rules();
    const auto cls = rules.classOf(cards);
    if (!cls || !isSeat(seat)) return false;
    const Unseen unseen = unseenOf(game, seat);
    const std::vector<SJRules::Comp> comps = rules.decompose(cards);
    if (threatened(comps, *cls, unseen, rules)) return false;
    // Only plain cards can be ruffed, so the voids do not matter for trumps. The partner's void is
    // left out, and an opponent's void counts even if no trump is left.
    if (cls->isPlain()) {
        for (const std::int64_t opponent : {(seat + 1) % kSeats, (seat + 3) % kSeats}) {
            if (game.voids[at(opponent)].contains(*cls)) return false;
        }
    }
    return true;
}

bool isSafeFromLaterSeats(std::span<const Card> cards, const ShengjiGame& game, std::int64_t seat) {
    const SJRules rules = game.rules();
    const auto cls = rules.classOf(cards);
    if (!cls || !isSeat(seat)) return false;
    std::vector<std::int64_t> later;
    const auto played = static_cast<std::int64_t>(game.plays.size());
    // Here seat is the one on turn. After one play the steps are 1 and 2; step 2 is the partner
    // and is skipped, so one opponent remains. After three plays none remain and the answer is
    // true.
    for (std::int64_t step = 1; step <= 3 - played; ++step) {
        const std::int64_t other = (seat + step) % kSeats;
        if (other != (seat + 2) % kSeats) later.push_back(other);
    }
    if (later.empty()) return true;

    const Unseen unseen = unseenOf(game, seat);
    const std::vector<SJRules::Comp> comps = rules.decompose(cards);
    bool anyTrump = false;
    for (const Card& card : packCards()) {
        if (unseen.of(card) > 0 && rules.isTrump(card)) {
            anyTrump = true;
            break;
        }
    }
    std::optional<bool> threat;  // the same for every seat that can follow suit
    for (const std::int64_t other : later) {
        // An opponent void in the suit can win only by ruffing, so one unseen trump anywhere is
        // enough to refuse. With none left this opponent is no danger and the loop goes on.
        if (cls->isPlain() && game.voids[at(other)].contains(*cls)) {
            if (anyTrump) return false;
            continue;
        }
        if (!threat) threat = threatened(comps, *cls, unseen, rules);
        if (*threat) return false;
    }
    return true;
}

std::vector<Card> shuffledLegalFollow(const ShengjiGame& game, std::int64_t seat) {
    if (game.plays.empty() || !isSeat(seat)) return {};
    const SJRules rules = game.rules();
    const auto& lead = game.plays.front().cards;
    const auto& hand = game.hands[at(seat)];
    const auto cls = rules.classOf(lead);
    if (!cls) return {};
    std::vector<Card> pool;
    splitByClass(hand, rules, *cls, pool);
    const std::size_t n = std::min(lead.size(), pool.size());
    SeededGenerator generator(977 * static_cast<std::uint64_t>(hand.size()));
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::vector<Card> shuffled = pool;
        shuffleSeeded(shuffled, generator);
        shuffled.resize(n);
        if (rules.isLegalFollow(lead, hand, shuffled)) return shuffled;
    }
    // After 400 failed shuffles the first n cards of the class are returned without a legality
    // test.
    pool.resize(n);
    return pool;
}

namespace {

// The draw is passed in as a callable so that live play and the repeatable candidate lists share
// one set of decisions. Only the easy branch calls it.
template <class Draw>
std::vector<Card> followWith(const ShengjiGame& game, Difficulty difficulty, Draw&& draw) {
    const auto context = FollowContext::init(game);
    if (!context) return {};
    const FollowContext& x = *context;
    const std::int64_t seat = x.seat;

    if (difficulty == Difficulty::easy) {
        // The draw comes after the test of w, so a hand that cannot win uses up no randomness. A
        // possible win is taken with a chance of 0.6.
        if (const auto w = x.followToWin(false); w && draw() < 0.6) return *w;
        return x.discard(false);
    }
    const bool hard = difficulty == Difficulty::hard;

    if (x.partnerWinning) {
        if (x.isLast) return x.discard(true);
        std::span<const Card> partner;
        for (const auto& play : game.plays) {
            if (play.seat == x.winnerSeat) {
                partner = play.cards;
                break;
            }
        }
        // The partner's play will hold as far as this seat can tell, so points are handed over.
        if (isSureWinner(partner, game, seat) || isSafeFromLaterSeats(partner, game, seat)) return x.discard(true);
        const auto w = x.followToWin(false);
        if (hard && weightOn("p1", 0) && w && isSureWinner(*w, game, seat)) return *w;
        // Overtaking the partner is worth it only for a trick with enough points, and a trump is
        // spent on it only when nothing unseen can beat it.
        if (hard && w && x.trickPoints >= weightCount("helpMin", 10)) {
            if (!x.r.isTrump(w->front()) || isSureWinner(*w, game, seat)) return *w;
        }
        return x.discard(false);
    }

    const auto w = x.followToWin(false);
    if (!w) return x.discard(false);
    const bool ruff = x.leadClass.isPlain() &&
                      std::any_of(w->begin(), w->end(), [&](const Card& card) { return x.r.isTrump(card); });
    // An opponent is winning here. Following suit to win costs no trump, so it is always done; a
    // ruff needs the last seat, enough points or a sure win.
    if (x.isLast || x.trickPoints >= weightCount("takeMin", 10) || isSureWinner(*w, game, seat) || !ruff) return *w;
    // What is left is an unsure ruff for fewer points than takeMin. By default a trick of 5 points
    // is still ruffed and one without points is not.
    if (x.trickPoints > 0 && (!hard || x.trickPoints >= weightCount("ruffMin", 5))) return *w;
    return x.discard(false);
}

}  // namespace

std::vector<Card> follow(const ShengjiGame& game, Difficulty difficulty, const RandomSource& random) {
    return followWith(game, difficulty, [&random] { return unitDraw(random); });
}

std::vector<Card> followSeeded(const ShengjiGame& game, Difficulty difficulty, SeededGenerator& generator) {
    return followWith(game, difficulty, [&generator] { return generator.nextUnitDouble(); });
}

}  // namespace zv::shengji::ShengjiBot

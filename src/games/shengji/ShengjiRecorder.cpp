/*
 * Grows a replay log by comparison: record() takes a snapshot of the log, finds or adds the deal
 * shown, appends the events that deal's list lacks, then compares the log with the snapshot to
 * pick its result. The helpers supply the two sides, deckOf and playsOf reading the game, scan and
 * headerOnly reading the log. Events are appended in the order a deal goes through them, so one
 * call can catch up over several phases. Only the last deal receives events, which is why the deal
 * shown must first be matched with it or added.
 */
#include "games/shengji/ShengjiRecorder.h"

#include "core/ReplayLogHeader.h"

#include <algorithm>
#include <utility>

namespace zv::shengji {

namespace {

using Phase = ShengjiGame::Phase;

// Compares by the enumerators' underlying values, so Phase must list its phases in the order a
// deal passes through them. Inserting or moving a phase changes what record() believes has already
// happened.
bool atLeast(Phase phase, Phase than) { return static_cast<int>(phase) >= static_cast<int>(than); }

ShengjiReplay freshLog(std::string goal, bool partial, ReplayLogHeader header) {
    ShengjiReplay log;
    log.version = header.version;
    log.app = std::move(header.app);
    log.id = std::move(header.id);
    log.started = header.started;
    log.updated = header.updated;
    log.goal = std::move(goal);
    log.names = std::move(header.names);
    log.humanSeat = 0;
    log.partial = partial;
    return log;
}

// The deck of the deal shown: the stock followed by the kitty while the deal
// holds its whole stock (a guest's copy has none).
std::vector<Card> deckOf(const ShengjiGame& game) {
    // An empty result means the deck is not known. Otherwise the same cards must come back in the
    // same order on every call, because a full log recognises its deal by this list.
    if (game.stock.size() != kStockSize) return {};
    std::vector<Card> deck = game.stock;
    deck.insert(deck.end(), game.kitty.begin(), game.kitty.end());
    return deck;
}

// Every play of the deal in order: the finished tricks (the play that
// completed one carrying its winner and points), then the trick in progress.
std::vector<ReplayPlay> playsOf(const ShengjiGame& game) {
    std::vector<ReplayPlay> out;
    for (const auto& trick : game.tricks) {
        for (std::size_t i = 0; i < trick.plays.size(); ++i) {
            ReplayPlay play{trick.plays[i].seat, trick.plays[i].cards, std::nullopt, std::nullopt};
            // With four plays in a trick, only index 3 carries the winner and points.
            if (i + 1 == trick.plays.size()) {
                play.winner = trick.winner;
                play.points = trick.points;
            }
            out.push_back(std::move(play));
        }
    }
    // The trick in progress comes last, so a play's position in the list equals its position among
    // the recorded play events. record() relies on that to find the new ones.
    for (const auto& current : game.plays) out.push_back(ReplayPlay{current.seat, current.cards, {}, {}});
    return out;
}

// What the deal's events already hold.
struct Recorded {
    std::optional<ShengjiDeclaration> declaration;  // the last declared
    bool finishDeclaring = false;
    bool chooseTrump = false;
    bool bury = false;
    std::size_t plays = 0;
};

// Reduces the events to what record() has to ask: which steps are there, how many plays, and the
// last declaration, since a later one replaces an earlier one.
Recorded scan(const ReplayDeal& deal) {
    Recorded seen;
    for (const ReplayEvent& event : deal.events) {
        switch (event.type) {
            case ReplayEvent::Type::declare: seen.declaration = event.declaration; break;
            case ReplayEvent::Type::finishDeclaring: seen.finishDeclaring = true; break;
            case ReplayEvent::Type::chooseTrump: seen.chooseTrump = true; break;
            case ReplayEvent::Type::bury: seen.bury = true; break;
            case ReplayEvent::Type::play: ++seen.plays; break;
        }
    }
    return seen;
}

// The log without its deals, for telling whether the header changed.
ShengjiReplay headerOnly(ShengjiReplay& log) {
    // The deals are moved aside so that copying the log does not copy them, and moved back before
    // returning. The parameter is non-const for this reason alone; the caller's log ends as it
    // began.
    std::vector<ReplayDeal> deals = std::move(log.deals);
    log.deals.clear();
    ShengjiReplay copy = log;
    log.deals = std::move(deals);
    return copy;
}

}  // namespace

ShengjiRecorder::ShengjiRecorder(std::string goal, std::vector<std::string> names, bool partial, double now)
    : log_(freshLog(std::move(goal), partial, ReplayLogHeader::fresh(std::move(names), 0, now))) {}

ShengjiRecorder::ShengjiRecorder(std::string goal, std::vector<std::string> names, bool partial, double now,
                                 std::string app, std::string id)
    : log_(freshLog(std::move(goal), partial,
                    ReplayLogHeader::fresh(std::move(names), 0, now, std::move(app), std::move(id)))) {}

ShengjiRecorder::Result ShengjiRecorder::record(const ShengjiGame& game, const std::vector<std::string>& names,
                                                std::int64_t dealNumber, std::optional<std::int64_t> matchWinner,
                                                bool showSummary, double now) {
    const std::vector<Card> deck = deckOf(game);
    // A full log cannot take in a deal without its whole deck, so it leaves before touching
    // anything. A partial log goes on with the empty deck.
    if (!log_.partial && deck.size() != kDeckSize) return Result::unchanged;

    // The log as it was: only its header and its last deal can change, or a
    // deal be added.
    const ShengjiReplay headerBefore = headerOnly(log_);
    const std::size_t dealsBefore = log_.deals.size();
    const std::optional<ReplayDeal> lastBefore =
        log_.deals.empty() ? std::nullopt : std::optional<ReplayDeal>(log_.deals.back());

    bool sameDeal = false;
    if (!log_.deals.empty()) {
        const ReplayDeal& last = log_.deals.back();
        // A partial log has no decks to compare, so the deal number has to do. A full log ignores
        // the number here.
        sameDeal = log_.partial ? last.dealNumber == dealNumber : last.deck && *last.deck == deck;
    }
    if (!sameDeal) {
        // Being finished matters only once another deal is shown; the deal already in the log
        // still goes through the steps below.
        if (log_.finished) return Result::closed;
        if (log_.deals.empty() && (game.dealt > 0 || game.phase != Phase::dealing)) log_.resumed = true;
        ReplayDeal deal;
        deal.dealNumber = dealNumber;
        deal.teamLevel = game.teamLevel;
        if (dealNumber != 1) deal.banker = game.bankerSeat;
        deal.fallbackSeat = game.fallbackSeat;
        if (!log_.partial) deal.deck = deck;
        log_.deals.push_back(std::move(deal));
        // At 101 deals with a limit of 100, one is erased from the front. The count may then equal
        // dealsBefore, but the last deal differs, so the change is still noticed at the end.
        if (log_.deals.size() > kReplayMaxRounds)
            log_.deals.erase(log_.deals.begin(),
                             log_.deals.end() - static_cast<std::ptrdiff_t>(kReplayMaxRounds));
    }

    // A closed log keeps the names it was played with.
    if (names.size() == static_cast<std::size_t>(kSeats) &&
        std::none_of(names.begin(), names.end(), [](const std::string& name) { return name.empty(); })) {
        log_.names = names;
    }

    // Taken only after the push_back and the erase, as either can move the deals and leave an
    // earlier reference dangling.
    ReplayDeal& deal = log_.deals.back();
    const Recorded seen = scan(deal);
    // Both sides are optionals, so a first declaration differs from an empty record and is added
    // too.
    if (game.declaration && seen.declaration != game.declaration)
        deal.events.push_back(ReplayEvent::makeDeclare(*game.declaration));
    // These tests ask whether a phase has been reached, not whether it is the current one. A deal
    // first shown in trick play therefore gets its missing declaring, trump and bury events in one
    // call, in that order.
    if (!seen.finishDeclaring && atLeast(game.phase, Phase::choosingTrump))
        deal.events.push_back(ReplayEvent::makeFinishDeclaring());
    if (!seen.chooseTrump && atLeast(game.phase, Phase::kitty) && !game.declaration)
        deal.events.push_back(ReplayEvent::makeChooseTrump(game.trump));
    if (!seen.bury && atLeast(game.phase, Phase::playing)) {
        // The bury event is added even when its cards are hidden, so that the step stands in the
        // log and scan() finds it next time.
        const bool hidden = log_.partial && game.bankerSeat != 0;
        deal.events.push_back(ReplayEvent::makeBury(hidden ? std::vector<Card>{} : game.bottom));
    }
    const std::vector<ReplayPlay> plays = playsOf(game);
    // With 5 plays recorded and 7 in the deal, indices 5 and 6 are appended. Entries already
    // recorded are not rewritten.
    for (std::size_t i = seen.plays; i < plays.size(); ++i) deal.events.push_back(ReplayEvent::makePlay(plays[i]));

    if (log_.partial && atLeast(game.phase, Phase::playing) && !deal.myHand) {
        // The starting hand is rebuilt from what seat 0 still holds plus what it has played: 22
        // cards held and 3 played give 25. This lets a guest's log begin in the middle of trick
        // play.
        std::vector<Card> hand = game.hands[0];
        for (const ReplayPlay& play : plays) {
            if (play.seat == 0) hand.insert(hand.end(), play.cards.begin(), play.cards.end());
        }
        deal.myHand = std::move(hand);
    }
    const bool over = game.phase == Phase::finished && game.outcome;
    if (over) {
        deal.outcome = game.outcome;
        if (log_.partial) deal.bottom = game.bottom;
    }
    // `over` also guarantees that the outcome dereferenced below exists.
    if (matchWinner && showSummary && over) {
        log_.finished = true;
        log_.matchWinner = matchWinner;
        log_.finalLevels = game.outcome->teamLevel;
    }

    // `updated` must be set after this comparison; set earlier, it would make the headers differ
    // on every call with a new time.
    const bool same = log_.deals.size() == dealsBefore && lastBefore && log_.deals.back() == *lastBefore &&
                      headerOnly(log_) == headerBefore;
    if (same) return Result::unchanged;
    log_.updated = now;
    return Result::changed;
}

std::int64_t dealsWithOutcome(const ShengjiReplay& log) {
    // A deal still in progress is not counted, nor is one that record() has dropped from the
    // front.
    return std::count_if(log.deals.begin(), log.deals.end(),
                         [](const ReplayDeal& deal) { return deal.outcome.has_value(); });
}

}  // namespace zv::shengji

/*
 * Puts one replay frame into words: caption, narration, header pills, trick and outcome texts,
 * plus the fixed labels and help. Each text is worked out afresh from the arguments, mostly the
 * log for names and deal count and the frame for the state of play, so nothing is kept between
 * calls and their order does not matter. Names go through one lookup that puts the recorded human
 * seat first, and sentences that would read wrongly in the third person test for that seat
 * themselves.
 */
#include "games/shengji/view/ShengjiReplayTexts.h"

#include "platform/base/Text.h"
#include "records/view/HistoryRows.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zv::shengji {

namespace {

using Type = ReplayEvent::Type;

// replaySeatName relies on this before it casts a seat to an index: a negative seat would
// otherwise become a huge one.
bool isSeat(std::int64_t seat) noexcept { return seat >= 0 && seat < kSeats; }

// No suit gives an empty string, so the narration picks its "no trump" sentences before it gets
// here.
std::string suitText(std::optional<Suit> suit) { return suit ? std::string(suitSymbol(*suit)) : std::string(); }

std::string number(std::int64_t value) { return std::to_string(value); }

// The banker's name, "" without a banker.
std::string bankerName(const ShengjiReplay& replay, const SJReplayFrame& frame) {
    return frame.banker ? replaySeatName(replay, *frame.banker) : std::string();
}

// Goes through replayHumanSeat, so a log without a valid human seat matches no seat at all.
bool isHuman(const ShengjiReplay& replay, std::int64_t seat) {
    const auto human = replayHumanSeat(replay);
    return human && *human == seat;
}

// The range is checked before the rank lookup; a level outside it shows as a dash.
std::string levelText(std::int64_t level) {
    return level >= kLowestLevel && level <= kAceLevel ? history::levelRankText(level) : std::string("–");
}

std::string declarationSentence(const ShengjiReplay& replay, const ShengjiDeclaration& declaration) {
    const std::string name = replaySeatName(replay, declaration.seat);
    switch (declaration.kind) {
        case ShengjiDeclKind::smallJokers:
        case ShengjiDeclKind::bigJokers: return fillIn(tr("%1 declared no trump"), {name});
        case ShengjiDeclKind::single: return fillIn(tr("%1 declared %2"), {name, suitText(declaration.suit)});
        case ShengjiDeclKind::pair: return fillIn(tr("%1 doubled %2"), {name, suitText(declaration.suit)});
    }
    return {};
}

// Whether the frame's last play (by `seat`) led its trick: the trick on the
// table starts with it and holds nothing else, or is already won.
bool isLead(const SJReplayFrame& frame, std::int64_t seat) {
    // If seat 2 opens, the trick holds one play whose front is seat 2, so it is a lead. When seat
    // 3 follows, the front is still 2 while the last play is by 3, so it is not.
    return !frame.trick.empty() && frame.trick.front().seat == seat &&
           (frame.trick.size() == 1 || frame.trickWinner.has_value());
}

}  // namespace

std::optional<std::int64_t> replayHumanSeat(const ShengjiReplay& replay) noexcept {
    // A recorded seat outside the table counts as no human seat, which spares the callers a range
    // check of their own.
    if (replay.humanSeat && isSeat(*replay.humanSeat)) return replay.humanSeat;
    return std::nullopt;
}

// The order matters: the human seat reads "You" even when the log has a name for it, then comes
// the recorded name, and the defaults serve only seats beyond the end of the name list. A number
// that is no seat gives an empty string.
std::string replaySeatName(const ShengjiReplay& replay, std::int64_t seat) {
    if (!isSeat(seat)) return {};
    if (isHuman(replay, seat)) return tr("You");
    const auto index = static_cast<std::size_t>(seat);
    if (index < replay.names.size()) return replay.names[index];
    static const std::array<const char*, 4> kDefaults{"You", "West", "Partner", "East"};
    return kDefaults[index];
}

std::string replayCaption(const ShengjiReplay& replay, const SJReplayFrame& frame) {
    std::int64_t trick = frame.tricksPlayed;
    // An open trick counts as the current one: 3 tricks played and two plays on the table read
    // "trick 4". Once the trick has a winner nothing is added, as `tricksPlayed` is taken to
    // include it already.
    if (!frame.trick.empty() && !frame.trickWinner) trick += 1;
    trick = std::clamp<std::int64_t>(trick, 0, static_cast<std::int64_t>(kTricksPerDeal));
    // `dealIndex` counts from 0, so index 1 in a log of three deals reads "Deal 2 of 3".
    return fillIn(tr("Deal %1 of %2 · trick %3"),
                  {number(frame.dealIndex + 1), number(static_cast<std::int64_t>(replay.deals.size())), number(trick)});
}

std::string replaySubtitle(const ShengjiReplay& replay, const SJReplayFrame& frame) {
    return tr("Replay") + " · " + replayCaption(replay, frame);
}

std::int64_t replayBottomPoints(std::span<const Card> cards) noexcept { return cardPoints(cards); }

// The narration, by the frame's last event (the first row that fits):
//   none                              "The cards are dealt. Everyone's hand is face up."
//   declare, a joker pair             "West declared no trump"
//   declare, a single / a pair        "West declared ♥" / "West doubled ♥"
//   finishDeclaring, no banker        ""
//   finishDeclaring, no declaration   "Nobody declared. West is the banker and chooses the trump suit."
//   finishDeclaring, no trump suit    "No trump · West is the banker"
//   finishDeclaring                   "♥ is trump · West is the banker"
//   (the three above, the human seat) "… You are the banker" / "… You are the banker and choose …"
//   chooseTrump, none / a suit        "West chose no trump suit" / "West chose ♥ as trump"
//   bury, cards / none                "West buried the bottom (25 points)" / "West buried the bottom"
//   play, a lead                      "You lead" (the human seat) / "West leads"
//   play, any other                   "You play" / "West plays"
// The trump choice and the bury name the frame's banker.
std::string replayNarration(const ShengjiReplay& replay, const SJReplayFrame& frame) {
    if (!frame.last) return tr("The cards are dealt. Everyone's hand is face up.");
    const ReplayEvent& event = *frame.last;
    switch (event.type) {
        case Type::declare: return declarationSentence(replay, event.declaration);
        case Type::finishDeclaring:
            // This must stay ahead of the human seat test, which dereferences the banker.
            if (!frame.banker) return {};
            if (isHuman(replay, *frame.banker)) {
                // The missing declaration is tested before the missing trump. The other way round,
                // an undeclared deal with no trump yet would read "No trump" and not say that the
                // banker still has to choose.
                if (!frame.declaration) return tr("Nobody declared. You are the banker and choose the trump suit.");
                if (!frame.trump) return tr("No trump · You are the banker");
                return fillIn(tr("%1 is trump · You are the banker"), {suitText(frame.trump)});
            }
            if (!frame.declaration)
                return fillIn(tr("Nobody declared. %1 is the banker and chooses the trump suit."),
                              {bankerName(replay, frame)});
            if (!frame.trump) return fillIn(tr("No trump · %1 is the banker"), {bankerName(replay, frame)});
            return fillIn(tr("%1 is trump · %2 is the banker"), {suitText(frame.trump), bankerName(replay, frame)});
        case Type::chooseTrump:
            // The suit comes from the event but the name from the frame, so the frame must already
            // carry its banker here.
            if (!event.trump) return fillIn(tr("%1 chose no trump suit"), {bankerName(replay, frame)});
            return fillIn(tr("%1 chose %2 as trump"), {bankerName(replay, frame), suitText(event.trump)});
        case Type::bury:
            // An empty list drops the points altogether instead of stating a total of 0.
            if (event.buried.empty()) return fillIn(tr("%1 buried the bottom"), {bankerName(replay, frame)});
            return fillIn(trPlural("%1 buried the bottom (%n points)", "%1 buried the bottom (1 point)",
                                   replayBottomPoints(event.buried)),
                          {bankerName(replay, frame)});
        case Type::play: {
            // The player is read from the event, not from the frame's seat to act.
            const std::int64_t seat = event.play.seat;
            const bool human = isHuman(replay, seat);
            if (isLead(frame, seat)) return human ? tr("You lead") : fillIn(tr("%1 leads"), {replaySeatName(replay, seat)});
            return human ? tr("You play") : fillIn(tr("%1 plays"), {replaySeatName(replay, seat)});
        }
    }
    // Every case above returns, so only a type value without a case gets here.
    return {};
}

std::string replayDeclarationText(const ShengjiReplay& replay, const ShengjiDeclaration& declaration) {
    const std::string name = replaySeatName(replay, declaration.seat);
    // Chosen by the suit alone, whereas declarationSentence goes by the kind of declaration; a
    // pair and a single therefore read the same here.
    if (!declaration.suit) return fillIn(tr("No trump, declared by %1"), {name});
    return fillIn(tr("%1 declared by %2"), {suitText(declaration.suit), name});
}

std::vector<ReplayPill> replayHeaderPills(const ShengjiReplay& replay, const SJReplayFrame& frame) {
    std::vector<ReplayPill> out;
    out.push_back({fillIn(tr("Level %1"), {levelText(frame.level)}), "arrow.up.circle.fill", "gold"});
    // While bidding is open without a banker, the row ends after the level and the standing
    // declaration. Once a banker is set, the trump, banker and points pills apply even in this
    // phase.
    if (frame.phase == SJReplayFrame::Phase::declaring && !frame.banker) {
        if (!frame.declaration) out.push_back({tr("No trump yet"), "", "dimWhite"});
        else out.push_back({replayDeclarationText(replay, *frame.declaration), "", "lightGold"});
        return out;
    }
    if (frame.trump) {
        const bool red = *frame.trump == Suit::diamonds || *frame.trump == Suit::hearts;
        out.push_back({fillIn(tr("Trump %1"), {suitText(frame.trump)}), "", red ? "red" : "lightGold"});
    } else {
        out.push_back({tr("No trump suit"), "", "lightGold"});
    }
    // The points pill depends on the banker too, since the attackers are the side opposing one.
    if (frame.banker) {
        out.push_back({fillIn(tr("Banker: %1"), {bankerName(replay, frame)}), "flag.fill", "white"});
        // The tint turns at 80 itself: 75 gives a white "75/80", 80 a red "80/80".
        out.push_back({number(frame.attackerPoints) + "/80", "bolt.fill", frame.attackerPoints >= 80 ? "red" : "white"});
    }
    return out;
}

std::string replayTrickWinnerText(const ShengjiReplay& replay, std::int64_t winner) {
    if (isHuman(replay, winner)) return tr("You take it");
    return fillIn(tr("%1 takes it"), {replaySeatName(replay, winner)});
}

std::string replayTrickBadge(const SJReplayFrame& frame) {
    if (!frame.trickWinner || frame.trickPoints < 1) return {};
    // Partners sit opposite, so seats of equal parity are one side. With banker 1, a trick won by
    // seat 3 is the banker's side's and one won by seat 2 the attackers'. Without a banker the
    // points count as the banker side's.
    if (!frame.banker || (*frame.trickWinner % 2) == (*frame.banker % 2)) return "banker";
    return "attackers";
}

std::string replayTrickBadgeText(const SJReplayFrame& frame) {
    // Built on the badge so that the two agree: 15 points read "+15" for the attackers, "15" for
    // the banker's side, and nothing when there is no badge.
    const std::string badge = replayTrickBadge(frame);
    if (badge.empty()) return {};
    if (badge == "attackers") return fillIn(tr("+%1"), {number(frame.trickPoints)});
    return number(frame.trickPoints);
}

std::string replayOutcomeTitle(const ShengjiOutcome& outcome) {
    // Any winning team other than 0 is named as the second.
    return outcome.winningTeam == 0 ? tr("The first team wins the deal") : tr("The second team wins the deal");
}

std::vector<ReplayOutcomeRow> replayOutcomeRows(const ShengjiOutcome& outcome) {
    std::string points = number(outcome.attackerPoints);
    // The plain total is passed in before it is overwritten: 95 points with a bonus of 20 become
    // "95  (20 from the bottom)". Without a bonus the total stands alone.
    if (outcome.bonusPoints >= 1) points = fillIn(tr("%1  (%2 from the bottom)"), {points, number(outcome.bonusPoints)});
    return {
        {tr("Attackers' points"), points},
        {tr("Banker side"), outcome.bankerHeld ? tr("held on") : tr("was broken")},
        {tr("Levels now"), levelText(outcome.teamLevel[0]) + " · " + levelText(outcome.teamLevel[1])},
    };
}

std::string replayPlayLabel(bool playing) { return playing ? tr("Pause") : tr("Play"); }

std::vector<std::string> replayTransportLabels(bool playing) {
    // The order is that of the buttons, and the middle entry reuses the play label so that it
    // changes with the button.
    return {tr("Previous trick"), tr("Previous play"), replayPlayLabel(playing), tr("Next play"), tr("Next trick")};
}

// Names what a press will do, not the present state.
std::string replayHandsToggleLabel(bool showAll) { return showAll ? tr("Hide other hands") : tr("Show all hands"); }

std::string replayHelpTitle() { return tr("Replay"); }

std::vector<std::string> replayHelpParagraphs(bool partial) {
    std::vector<std::string> out{
        tr("A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no "
           "computer player is asked: it is exactly what happened."),
        tr("Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to "
           "start that deal."),
        tr("Face-up hands show everyone's cards. Hide them to see the game the way the player saw it."),
    };
    // Added last, so the first three paragraphs are the same for every log.
    if (partial)
        out.push_back(tr("This game was recorded on a friend's device, so only that player's own cards are known."));
    return out;
}

std::string replayNoDealsText() { return tr("This replay holds no deal to show."); }

}  // namespace zv::shengji

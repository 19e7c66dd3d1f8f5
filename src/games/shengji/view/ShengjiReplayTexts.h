#pragma once
// The texts of the Shengji replay screen, worked out from the log and the
// frame on show (ShengjiReplayPlayer.h): the seat names, the caption and the
// narration, the information pills, the trick's winner line, the outcome
// card, the transport and option labels and the help sheet. Every text is in
// the interface language (platform/base/Text.h); names stored in the log are
// shown as they are.
//
// The log is outside data: a seat outside 0…3 has no name (""), a name the
// log lacks is its default ("You", "West", "Partner", "East"), a human seat
// outside 0…3 counts as none, and an outcome level outside 2…14 shows "–".
//
// Plain values, no Qt.

#include "core/Card.h"
#include "games/shengji/ShengjiGame.h"
#include "games/shengji/ShengjiReplay.h"
#include "games/shengji/ShengjiReplayPlayer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv::shengji {

// One information pill: its text, its symbol ("" for none) and its tint:
// "gold", "dimWhite" (white at 0.7), "lightGold", "red" or "white".
struct ReplayPill {
    std::string text;
    std::string symbol;
    std::string tint;

    friend bool operator==(const ReplayPill&, const ReplayPill&) = default;
};

// One row of the outcome card.
struct ReplayOutcomeRow {
    std::string label;
    std::string value;

    friend bool operator==(const ReplayOutcomeRow&, const ReplayOutcomeRow&) = default;
};

// The log's human seat when it is 0…3.
std::optional<std::int64_t> replayHumanSeat(const ShengjiReplay& replay) noexcept;

// "You" for the recorded human seat; otherwise the stored name (the default
// name when the log has none for the seat); "" outside 0…3.
std::string replaySeatName(const ShengjiReplay& replay, std::int64_t seat);

// "Deal 2 of 3 · trick 4": the frame's deal (from 1), the log's deal count,
// and the trick: the tricks played, one more while a trick is in progress
// (on the table and not yet won), never above 25.
std::string replayCaption(const ShengjiReplay& replay, const SJReplayFrame& frame);
// "Replay · " and the caption.
std::string replaySubtitle(const ShengjiReplay& replay, const SJReplayFrame& frame);

// The sentence of the frame's last event (see the table in the .cpp).
std::string replayNarration(const ShengjiReplay& replay, const SJReplayFrame& frame);

// The buried cards' points: 5 for a five, 10 for a ten or a King.
std::int64_t replayBottomPoints(std::span<const Card> cards) noexcept;

// "No trump, declared by West" for a joker declaration, else "♥ declared by West".
std::string replayDeclarationText(const ShengjiReplay& replay, const ShengjiDeclaration& declaration);

// The pills over the table: the level; while declaring without a banker the
// declaration ("No trump yet" before any); otherwise the trump and, once
// there is a banker, the banker and the attackers' points out of 80.
std::vector<ReplayPill> replayHeaderPills(const ShengjiReplay& replay, const SJReplayFrame& frame);

// "You take it" for the recorded human seat, else "West takes it".
std::string replayTrickWinnerText(const ShengjiReplay& replay, std::int64_t winner);
// The badge after the winner line: "" without a won trick or without points;
// "banker" when the banker's side took them (or there is no banker), else
// "attackers". Its text: the points, or "+15" for the attackers.
std::string replayTrickBadge(const SJReplayFrame& frame);
std::string replayTrickBadgeText(const SJReplayFrame& frame);

// "The first team wins the deal" / "The second team wins the deal".
std::string replayOutcomeTitle(const ShengjiOutcome& outcome);
// The attackers' points (with the bonus from the bottom), whether the
// banker's side held, and the levels now.
std::vector<ReplayOutcomeRow> replayOutcomeRows(const ShengjiOutcome& outcome);

// "Pause" while playing, else "Play".
std::string replayPlayLabel(bool playing);
// The five transport buttons' names, left to right.
std::vector<std::string> replayTransportLabels(bool playing);
// "Hide other hands" while every hand shows, else "Show all hands".
std::string replayHandsToggleLabel(bool showAll);
// The help sheet's title and paragraphs; the last only for a partial log.
std::string replayHelpTitle();
std::vector<std::string> replayHelpParagraphs(bool partial);

// The refusal of a log that holds no deal.
std::string replayNoDealsText();

}  // namespace zv::shengji

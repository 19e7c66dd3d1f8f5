#pragma once
// What the card-table sessions share besides their table core: the form in
// which their views read a card and a banner, and the report of a finished
// round to the player's records and progress. Main thread only.

#include "core/Card.h"
#include "core/CardGames.h"
#include "core/GameBanner.h"

#include <QVariantMap>

#include <cstdint>

namespace zv {

class CardGameStore;
class ProgressStore;

// {rank, suit, label}.
QVariantMap cardForViews(const Card& card);

// {id, text, icon, tint (its wire name: gold, bad, neon or white), color
// ("#rrggbb")}.
QVariantMap bannerForViews(const GameBanner& banner);

// A round of `kind` that the player at this device played to its end: its
// record (played, won, points) and progress (24 experience points for a win,
// 8 otherwise, the missions to play and to win hands).
void reportCardRound(CardGameStore& records, ProgressStore& progress, CardGameKind kind, bool won,
                     std::int64_t points);

}  // namespace zv

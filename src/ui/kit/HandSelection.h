#pragma once
// The card tables keep the person's selection as a list of HandItem
// identifiers (the form QML binds to). These helpers turn it into sets, into
// the selected cards of a hand, and give the per-card "blocked" flags a play
// guide sets on the hand.

#include "core/Card.h"
#include "games/guide/PlayGuide.h"

#include <QStringList>
#include <QVariantList>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace zv::ui {

std::set<std::string> selectionSet(const QStringList& ids);
QStringList selectionList(const std::set<std::string>& ids);
// The same identifiers, the same number of times over.
bool sameSelection(const QStringList& a, const QStringList& b);
// The cards of `hand` whose identifiers are selected, in hand order.
std::vector<Card> selectedHandCards(std::span<const Card> hand, const QStringList& ids);
// One flag per card of the hand: the guide limits what may be played and
// this card is not among it (a card missing from the guide counts as none).
QVariantList blockedFlags(const std::optional<PlayGuide>& guide, std::span<const Card> hand);

}  // namespace zv::ui

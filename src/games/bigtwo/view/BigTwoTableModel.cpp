/*
 * Words the live table for its screen: the session's game is read and turned into status lines,
 * captions, names and card sizes, and a hint can replace the selection. The game itself stays in
 * the session, so each reading reflects its present state. Seat 0 is addressed as the local player
 * only while the session is seated; otherwise it goes by its name like the others. Without a
 * session the readings come back empty or false, except playable, which needs one.
 */
#include "games/bigtwo/view/BigTwoTableModel.h"

#include "games/bigtwo/BigTwoBot.h"
#include "games/bigtwo/BigTwoCombination.h"
#include "records/FannedRows.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandSelection.h"
#include "ui/kit/PlayGuideTracker.h"
#include "ui/kit/TableSizes.h"
#include "platform/AppLanguage.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>
#include <string>

namespace zv::ui {

namespace {

QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }

QString qs(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

BigTwoTableModel::BigTwoTableModel(QObject* parent) : BigTwoTableModel(Scheduler::shared(), parent) {}

BigTwoTableModel::BigTwoTableModel(Scheduler& scheduler, QObject* parent) : HandTableModel(scheduler, parent) {}

// ---- Reading ----------------------------------------------------------------

QString BigTwoTableModel::turnKey() const {
    if (!session()) return {};
    const auto& game = session()->game();
    // The key differs whenever one of its five parts does, with -1 for no winner. Seat 1 on turn
    // after 5 plays, with 12 cards in hand 0, gives 1-5--1-12-false.
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(game.turn)
        .arg(game.plays)
        .arg(game.winner ? *game.winner : -1)
        .arg(game.hands[0].size())
        .arg(session()->isHumanTurn() ? QStringLiteral("true") : QStringLiteral("false"));
}

bool BigTwoTableModel::roundOver() const { return session() && session()->game().winner.has_value(); }

bool BigTwoTableModel::playable(const std::vector<Card>& cards) const {
    return std::holds_alternative<bigtwo::Combo>(session()->game().comboForSelection(cards, 0));
}

QString BigTwoTableModel::statusText() const {
    if (!session()) return {};
    // The order of these tests is the precedence of the messages: a session notice hides all
    // others, and a finished round hides everything about turns.
    if (session()->notice()) return qs(*session()->notice());
    const auto& game = session()->game();
    if (game.winner) return text("Round over");
    if (session()->isHumanTurn()) {
        const std::vector<Card> cards = selectedCardList();
        // The combination is judged from the cards alone and not against the lead, so a selected
        // pair is described even when it could not be played now.
        if (const std::optional<bigtwo::Combo> combo = bigtwo::combo(cards)) return qs(combo->describe());
        if (guide()) {
            if (const std::optional<QString> notice = forcedPlayNotice(*guide())) return *notice;
        }
        // The opening play also has no lead, so it must be tested first, or the player would be
        // told that anything may be played.
        if (game.isFirstPlay) return text("You hold the 3 of clubs: lead with it");
        if (!game.lead) return text("Your lead. Play anything.");
        return text("Beat the %1, or pass").arg(qs(game.lead->describe()));
    }
    // The human turn was handled above, so a seated player's seat on turn here is being played by
    // the autopilot.
    if (game.turn == 0 && session()->isSeated()) return text("Autopilot is playing for you\u2026");
    const QStringList names = session()->namesList();
    // A turn outside the list gives an empty name instead of an invalid index.
    const QString name = game.turn >= 0 && game.turn < names.size() ? names[static_cast<int>(game.turn)] : QString();
    return text("%1 is thinking\u2026").arg(name);
}

QString BigTwoTableModel::leadCaption() const {
    if (!session()) return {};
    const auto& game = session()->game();
    // The caption belongs to a clear table, so it goes as soon as a play stands or the round is
    // won.
    if (game.lead || game.winner) return {};
    if (game.turn == 0 && session()->isSeated())
        return game.isFirstPlay ? text("You lead with the 3 of clubs") : text("You lead");
    const QStringList names = session()->namesList();
    const QString name = game.turn >= 0 && game.turn < names.size() ? names[static_cast<int>(game.turn)] : QString();
    return (game.isFirstPlay ? text("%1 leads with the 3 of clubs") : text("%1 leads")).arg(name);
}

QStringList BigTwoTableModel::shownKinds() const {
    QStringList out;
    if (!session()) return out;
    for (const auto& shown : session()->game().shown) {
        // Small kinds and seats with nothing shown add an empty string instead of being left out,
        // which keeps the index equal to the seat.
        out.append(shown && !bigtwo::isSmallKind(shown->kind) ? qs(bigtwo::kindDisplayName(shown->kind)) : QString());
    }
    return out;
}

QString BigTwoTableModel::winnerLine() const {
    if (!session() || !session()->game().winner) return {};
    const std::int64_t winner = *session()->game().winner;
    if (winner == 0 && session()->isSeated()) return text("You went out first!");
    const QStringList names = session()->namesList();
    const QString name = winner >= 0 && winner < names.size() ? names[static_cast<int>(winner)] : QString();
    return text("%1 went out first").arg(name);
}

QStringList BigTwoTableModel::resultNames() const {
    QStringList names = session() ? session()->namesList() : QStringList();
    // The emptiness test guards the first entry and also the session, since the list is empty when
    // there is none.
    if (!names.isEmpty() && session()->isSeated()) names[0] = text("You");
    return names;
}

// ---- Actions ----------------------------------------------------------------

void BigTwoTableModel::hint() {
    if (!session() || !session()->isHumanTurn()) return;
    const auto& game = session()->game();
    // The bot is asked at its hard level, and its cards replace whatever was selected; nothing is
    // played until the player acts.
    if (const std::optional<bigtwo::Combo> choice = bigtwo::choosePlay(game, Difficulty::hard)) {
        setSelected(selectionList(HandItem::idsForCards(choice->cards, game.hands[0])));
        return;
    }
    // No choice means a pass, so the selection is cleared to keep raised cards from contradicting
    // the advice.
    clear();
    session()->showNotice(text("A sharp player would pass here."));
}

// ---- Helpers ----------------------------------------------------------------

QString BigTwoTableModel::cardsLeftLabel(int cards) {
    if (cards <= 0) return text("out");
    return localizedPlural("%n cards left", "1 card left", cards);
}

double BigTwoTableModel::handCardWidth(double columnWidth, int cards, double heightBudget, double largest) {
    return fannedHandFitCardWidth(cards, columnWidth - 24, heightBudget, 36.0, largest);
}

double BigTwoTableModel::smallCardWidth(double areaWidth, double areaHeight, bool largeCards) {
    const double wanted = std::min(0.07 * areaWidth, 0.12 * areaHeight) * largeCardFactor(largeCards);
    // A side play is centred at most 100 + 1.6 w from its edge and a five-card
    // play is 3 w wide; the top play starts about 117 points down, the bottom
    // one ends 26 points above the edge, and each may carry a 12-point name.
    const double room = std::min((areaWidth / 2 - 100) / 4.6, (areaHeight - 167) / 2.8);
    // The lower bound wins even over the room: with a size factor of 1, an area of 400 by 700
    // wants 28 and has room for about 21.7, and the result is 22. The 4.6 above is the 1.6 of the
    // offset plus the 3 of the play's width.
    return std::clamp(std::min(wanted, room), 22.0, 60.0);
}

}  // namespace zv::ui

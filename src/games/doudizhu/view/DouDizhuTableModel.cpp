/*
 * Turns the state of a Dou Dizhu session into the texts, flags and rows that the table screen
 * binds to, and passes the person's actions back to it. The readings are worked out from the
 * session's game on each call, with no copy kept here, and give an empty or neutral value while no
 * session is set. Seat 0 is the near seat, played by the person or, at a watched table, by a
 * computer player. The sizing functions at the end use only their arguments.
 */
#include "games/doudizhu/view/DouDizhuTableModel.h"

#include "games/doudizhu/DouDizhuCombination.h"
#include "records/FannedRows.h"
#include "ui/kit/HandItem.h"
#include "ui/kit/HandSelection.h"
#include "ui/kit/PlayGuideTracker.h"
#include "ui/kit/TableSizes.h"
#include "platform/AppLanguage.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <limits>
#include <string>

namespace zv::ui {

using doudizhu::Phase;

namespace {

// The English text is the lookup key, so rewording a literal at a call loses its translation until
// the catalogue follows; an unknown key comes back as the English itself.
QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }

QString qs(const std::string& value) { return QString::fromStdString(value); }

// The label arrives already translated, while symbol and tint are fixed names that must stay as
// they are in every language.
QVariantMap pill(const QString& label, const char* symbol, const char* tint) {
    return {{QStringLiteral("text"), label},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("tint"), QString::fromLatin1(tint)}};
}

}  // namespace

DouDizhuTableModel::DouDizhuTableModel(QObject* parent) : DouDizhuTableModel(Scheduler::shared(), parent) {}

DouDizhuTableModel::DouDizhuTableModel(Scheduler& scheduler, QObject* parent) : HandTableModel(scheduler, parent) {}

// ---- Reading ----------------------------------------------------------------

QString DouDizhuTableModel::guideKey() const {
    // The turn is a single digit, so it can stand directly before the played count: turn 1 with 12
    // played starts "112".
    if (!session()) return {};
    const auto& game = session()->game();
    return QStringLiteral("%1%2%3-%4%5")
        .arg(game.turn)
        .arg(game.played.size())
        .arg(session()->phaseText())
        .arg(game.hands[0].size())
        .arg(session()->isHumanTurn() ? QStringLiteral("true") : QStringLiteral("false"));
}

bool DouDizhuTableModel::bidding() const { return session() && session()->game().phase == Phase::bidding; }
bool DouDizhuTableModel::roundOver() const { return session() && session()->isRoundOver(); }
bool DouDizhuTableModel::guest() const { return session() && session()->isGuest(); }

bool DouDizhuTableModel::passEnabled() const {
    // Without a lead there is nothing to pass on, so the leader has to play. A pass in the bidding
    // goes through bid(0) instead.
    return humanTurn() && session()->game().phase == Phase::playing && session()->game().lead.has_value();
}

bool DouDizhuTableModel::bidEnabled(int amount) const {
    if (!humanTurn() || !bidding()) return false;
    // The game's own list decides what can be bid. It is kept in a local so that begin and end
    // belong to the same vector.
    const std::vector<std::int64_t> allowed = session()->game().allowedBids();
    return std::find(allowed.begin(), allowed.end(), amount) != allowed.end();
}

// Accepts the cards when the game's check for seat 0 yields a combination rather than a refusal.
// The session is used unchecked, so one must be set.
bool DouDizhuTableModel::playable(const std::vector<Card>& cards) const {
    return std::holds_alternative<doudizhu::Combo>(session()->game().validatePlay(cards, 0));
}

QString DouDizhuTableModel::seatName(std::int64_t seat) const {
    const QStringList names = session() ? session()->namesList() : QStringList();
    return seat >= 0 && seat < names.size() ? names[static_cast<int>(seat)] : QString();
}

// The first text that applies wins: a notice, the end of the round, another seat's turn, the
// bidding, then the selection, a forced play and the lead.
QString DouDizhuTableModel::statusText() const {
    if (!session()) return {};
    if (session()->notice()) return qs(*session()->notice());
    if (session()->isRoundOver()) return text("Round over");
    const auto& game = session()->game();
    const bool isBidding = game.phase == Phase::bidding;
    if (!session()->isHumanTurn()) {
        const QString waiting = isBidding ? text("%1 is deciding\u2026") : text("%1 is thinking\u2026");
        if (game.turn != 0) return waiting.arg(seatName(game.turn));
        // Seat 0 is to act but the person is not: a seated person is being played for, while at a
        // watched table seat 0 is named like the others.
        if (session()->isSeated()) return text("Autopilot is playing for you\u2026");
        return waiting.arg(seatName(0));
    }
    if (isBidding) {
        if (game.highestBid > 0) return text("Highest bid is %1. Outbid it or pass.").arg(game.highestBid);
        return text("Bid 1, 2 or 3 to be the landlord, or pass");
    }
    const std::vector<Card> cards = selectedCardList();
    // Only the selected cards are looked at here, so a combination is described even when it does
    // not beat the lead.
    if (const std::optional<doudizhu::Combo> combo = doudizhu::classify(cards)) return qs(combo->description());
    if (guide()) {
        if (const std::optional<QString> notice = forcedPlayNotice(*guide())) return *notice;
    }
    if (game.lead) return text("Beat the %1, or pass").arg(qs(game.lead->description()));
    return text("Your lead. Play anything.");
}

QStringList DouDizhuTableModel::seatTags() const {
    QStringList out{QString(), QString(), QString()};
    if (!session()) return out;
    const auto& game = session()->game();
    for (std::size_t seat = 1; seat < 3; ++seat) {
        const auto& bid = game.bids[seat];
        if (game.phase == Phase::bidding && bid) out[static_cast<int>(seat)] = *bid > 0 ? text("BID %1").arg(*bid) : text("NO BID");
        // Written after the bid tag and tested before the pass, so the landlord keeps this tag
        // even after passing.
        if (game.landlord && *game.landlord == static_cast<std::int64_t>(seat)) {
            out[static_cast<int>(seat)] = text("LANDLORD");
        } else if (game.landlord && game.passed[seat] && game.phase == Phase::playing) {
            out[static_cast<int>(seat)] = text("PASS");
        }
    }
    return out;
}

// Follows the same conditions as seatTags, so the two must change together: only "NO BID" and
// "PASS" lose the gold.
QVariantList DouDizhuTableModel::seatTagsGold() const {
    QVariantList out{true, true, true};
    if (!session()) return out;
    const auto& game = session()->game();
    for (std::size_t seat = 1; seat < 3; ++seat) {
        const auto& bid = game.bids[seat];
        bool gold = !(game.phase == Phase::bidding && bid && *bid == 0);
        if (game.landlord && *game.landlord == static_cast<std::int64_t>(seat)) {
            gold = true;
        } else if (game.landlord && game.passed[seat] && game.phase == Phase::playing) {
            gold = false;
        }
        out[static_cast<int>(seat)] = gold;
    }
    return out;
}

QStringList DouDizhuTableModel::seatDetails() const {
    QStringList out{QString(), QString(), QString()};
    if (!session() || !session()->game().landlord) return out;
    for (std::int64_t seat = 0; seat < 3; ++seat)
        out[static_cast<int>(seat)] = *session()->game().landlord == seat ? text("Landlord") : text("Peasant");
    return out;
}

QStringList DouDizhuTableModel::shownKinds() const {
    QStringList out;
    if (!session()) return out;
    // Adds an entry even for a seat with no shown play, so that a list index remains the seat
    // number.
    for (const auto& shown : session()->game().shown) {
        const bool named = shown && shown->kind != doudizhu::Kind::single && shown->kind != doudizhu::Kind::pair;
        out.append(named ? qs(doudizhu::kindName(shown->kind)) : QString());
    }
    return out;
}

QVariantList DouDizhuTableModel::shownBombs() const {
    QVariantList out;
    if (!session()) return out;
    for (const auto& shown : session()->game().shown) out.append(shown && doudizhu::isBomb(shown->kind));
    return out;
}

QString DouDizhuTableModel::ownPlayText() const {
    if (!session()) return {};
    const auto& game = session()->game();
    const bool seatedHere = session()->isSeated();
    // A seat that has not acted yet also has no shown play, so the passed flag is needed to tell
    // the two apart.
    if (game.phase == Phase::playing && !game.shown[0] && game.passed[0]) return text("Pass");
    // A missing bid means seat 0 has not bid yet and gives no text; a bid of 0 is a pass.
    if (game.phase != Phase::bidding || !game.bids[0]) return {};
    const std::int64_t bid = *game.bids[0];
    if (bid >= 1) return (seatedHere ? text("You bid %1") : text("Bid %1")).arg(bid);
    return seatedHere ? text("You passed") : text("Pass");
}

QString DouDizhuTableModel::leadLabel() const {
    if (!session()) return {};
    const auto& game = session()->game();
    // With no lead in play, the seat whose turn it is leads.
    if (game.phase != Phase::playing || game.lead) return {};
    if (game.turn == 0 && session()->isSeated()) return text("You lead");
    return text("%1 leads").arg(seatName(game.turn));
}

bool DouDizhuTableModel::iWon() const {
    if (!session() || !session()->settlement() || session()->settlement()->empty()) return false;
    // The front entry is seat 0's, and a change of zero does not count as a win.
    return session()->settlement()->front() > 0;
}

QString DouDizhuTableModel::resultTitle() const {
    if (!session()) return {};
    const auto& game = session()->game();
    // The winner is a single seat, so any seat but the landlord's means the peasants won. Without
    // a winner this is false too, so the title has meaning only once the round is over.
    const bool landlordWon = game.landlord && game.winner && *game.landlord == *game.winner;
    return landlordWon ? text("The landlord wins") : text("The peasants win");
}

QVariantList DouDizhuTableModel::roundPills() const {
    QVariantList out;
    if (!session()) return out;
    const auto& game = session()->game();
    out.append(pill(text("Bid %1").arg(game.highestBid), "hand.raised.fill", "white"));
    if (game.bombs >= 1) {
        // Each bomb doubles the stake, so 3 bombs show ×8. From 62 bombs on the largest value
        // stands in, which keeps the shift from overflowing.
        const qlonglong times = game.bombs >= 62 ? std::numeric_limits<qlonglong>::max() : (1LL << game.bombs);
        out.append(pill(localizedPlural("%n bombs ×%1", "1 bomb ×%1", game.bombs).arg(times), "burst.fill", "red"));
    }
    if (game.isSpring()) out.append(pill(text("Spring ×2"), "leaf.fill", "green"));
    return out;
}

QVariantList DouDizhuTableModel::scoreRows() const {
    QVariantList out;
    if (!session()) return out;
    const auto& game = session()->game();
    const bool landlordWon = game.landlord && game.winner && *game.landlord == *game.winner;
    const auto& settlement = session()->settlement();
    const auto& scores = session()->scores();
    for (std::int64_t seat = 0; seat < 3; ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        const bool isLandlord = game.landlord && *game.landlord == seat;
        QVariantMap row;
        row[QStringLiteral("name")] = seat == 0 && session()->isSeated() ? text("You") : seatName(seat);
        row[QStringLiteral("detail")] = isLandlord ? text("landlord") : text("peasant");
        // A missing settlement or a short list counts as 0. The cast fixes the stored type, as
        // std::int64_t is a plain long on some platforms.
        row[QStringLiteral("delta")] =
            settlement && index < settlement->size() ? static_cast<qlonglong>((*settlement)[index]) : 0LL;
        row[QStringLiteral("total")] = index < scores.size() ? static_cast<qlonglong>(scores[index]) : 0LL;
        // Marks the whole winning side: with the landlord in seat 1 and seat 2 the winner, seats 0
        // and 2 are highlighted.
        row[QStringLiteral("highlighted")] = isLandlord == landlordWon;
        out.append(row);
    }
    return out;
}

// ---- Actions ----------------------------------------------------------------

void DouDizhuTableModel::bid(int amount) {
    // Tested again here, so a press that arrives after the turn has moved does nothing.
    if (session() && bidEnabled(amount)) session()->humanBid(amount);
}

void DouDizhuTableModel::hint() {
    if (!session() || !session()->isHumanTurn()) return;
    if (const std::optional<doudizhu::Combo> choice = session()->hint()) {
        // Selection works on card ids, so the suggested cards are first matched to those in seat
        // 0's hand.
        setSelected(selectionList(HandItem::idsForCards(choice->cards, session()->game().hands[0])));
        return;
    }
    // With no play to suggest, the selection is emptied, and the notice takes the status line
    // because statusText puts notices first.
    clear();
    session()->showNotice(text("A sharp player would pass here."));
}

// ---- Helpers ----------------------------------------------------------------

double DouDizhuTableModel::handCardWidth(double frameWidth, int cards, double heightBudget, double largest) {
    return fannedHandFitCardWidth(cards, frameWidth - 24, heightBudget, 44.0, largest);
}

double DouDizhuTableModel::seatCardWidth(double areaWidth, double areaHeight, bool largeCards) {
    // A felt of 800 by 500 gives min(56, 60) = 56 before the large-card factor.
    const double wanted = std::min(0.07 * areaWidth, 0.12 * areaHeight) * largeCardFactor(largeCards);
    // The side plays are centred 0.3 h + 44 down and may carry a 12-point
    // name; the person's play ends 30 points above the bottom edge.
    const double room = (0.7 * areaHeight - 86) / 2.1;
    // Cards are 1.4 times as tall as wide, so half a side card and one whole card of the person's
    // play take 0.7 + 1.4 = 2.1 widths, and 86 is 44 + 12 + 30. A height of 200 leaves room for
    // about 25.7. Below a height of about 189 the minimum of 22 wins over the room.
    return std::clamp(std::min(wanted, room), 22.0, 60.0);
}

double DouDizhuTableModel::sidePlayCardWidth(double cardWidth, int cards, double room) {
    // A play's cards overlap by 0.55 of a card.
    const double fit = room / (1 + 0.45 * std::max(cards - 1, 0));
    // The first card takes a full width and each further one 0.45: 5 cards in 140 points fit at
    // 140 / 2.8 = 50. For 20 cards the fit is about 14.7, so 18 is used and the play is wider than
    // the room. The felt's card width remains the upper limit.
    return std::min(cardWidth, std::max(fit, 18.0));
}

}  // namespace zv::ui

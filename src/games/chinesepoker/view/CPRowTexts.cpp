/*
 * Turns Chinese-poker scores, rows and boards into display and screen-reader text, and converts
 * cards between C++ values and the maps QML holds. The free functions work on typed rows and card
 * spans; the CPText methods wrap them, checking raw row numbers, rebuilding cards from variants
 * and converting the text to QString. An unusable card entry becomes a default card instead of
 * being dropped, so the cards after it keep their places.
 */
#include "games/chinesepoker/view/CPRowTexts.h"

#include "holdem/HandValue.h"
#include "platform/base/Text.h"
#include "ui/kit/CardArt.h"

#include <QCoreApplication>
#include <QStringList>

namespace zv::ui {

std::string signedPoints(std::int64_t points) {
    return points >= 1 ? "+" + std::to_string(points) : std::to_string(points);
}

std::string resultMark(std::int64_t result) {
    if (result == 0) return tr("=");
    const std::string number = std::to_string(result);
    // A negative number brings its own minus from to_string, so only the positive template adds a
    // sign.
    return result > 0 ? fillIn(tr("+%1"), {number}) : fillIn(tr("%1"), {number});
}

std::optional<std::string> handName(CP::Row row, std::span<const Card> cards, bool showName) {
    // The size must match exactly: four cards in the middle give no name, even if they already
    // hold a pair.
    if (!showName || cards.size() != CP::capacity(row)) return std::nullopt;
    const std::optional<HandValue> value = CP::rowValue(cards);
    if (!value) return std::nullopt;
    return HandValue::localizedDescription(value->score);
}

QVariantMap cpCardMap(const Card& card) {
    // These keys and the raw suit number must stay in step with what cpCardFromVariant reads.
    return QVariantMap{{QStringLiteral("rank"), static_cast<int>(card.rank)},
                       {QStringLiteral("suit"), static_cast<int>(suitRaw(card.suit))}};
}

QVariantList cpCardList(std::span<const Card> cards) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(cards.size()));
    for (const Card& card : cards) out.append(cpCardMap(card));
    return out;
}

QVariantList cpBoardList(const CP::Arrangement& board) {
    QVariantList out;
    // The QVariant wrapper keeps each row as one nested list; appending the bare list would splice
    // its cards into a flat one.
    for (const CP::Row row : CP::kAllRows) out.append(QVariant(cpCardList(board.row(row))));
    return out;
}

Card cpCardFromVariant(const QVariant& value) {
    const QVariantMap map = value.toMap();
    bool rankOk = false;
    bool suitOk = false;
    const qlonglong rank = map.value(QStringLiteral("rank")).toLongLong(&rankOk);
    const int suit = map.value(QStringLiteral("suit")).toInt(&suitOk);
    // A value that is no map, or lacks a key, fails the conversions above and ends here too. The
    // suit is checked before the cast so that no Suit outside 0 to 3 is made.
    if (!rankOk || !suitOk || suit < 0 || suit > 3) return Card{};
    return Card{rank, static_cast<Suit>(suit)};
}

std::vector<Card> cpCardsFromVariant(const QVariantList& values) {
    std::vector<Card> out;
    // A row holds five cards at most; a longer list is cut, not expanded.
    const qsizetype count = std::min<qsizetype>(values.size(), 16);
    out.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) out.push_back(cpCardFromVariant(values[i]));
    return out;
}

std::optional<CP::Row> cpRowFromInt(int raw) { return CP::rowFromRaw(raw); }

QString spokenRow(CP::Row row, std::span<const Card> cards, bool faceDown, const std::optional<std::string>& name) {
    QStringList parts;
    parts << QString::fromStdString(CP::caption(row));
    // Capping at the capacity keeps the unsigned subtraction below from wrapping: seven cards in
    // the middle give 5 shown and 0 empty, two give 2 and 3.
    const std::size_t shown = std::min(cards.size(), CP::capacity(row));
    for (std::size_t i = 0; i < shown; ++i)
        parts << spokenLabel(faceDown ? std::nullopt : std::optional<Card>(cards[i]), faceDown);
    const std::size_t empty = CP::capacity(row) - shown;
    if (empty > 0)
        parts << QString::fromStdString(
            trPlural("%n empty places", "1 empty place", static_cast<std::int64_t>(empty)));
    if (name) parts << QString::fromStdString(*name);
    return parts.join(QStringLiteral(", "));
}

// The ui:: prefix is needed: inside the class the bare name finds the member, not the free
// function.
QString CPText::signedPoints(qint64 points) const { return QString::fromStdString(ui::signedPoints(points)); }

QString CPText::resultMark(qint64 result) const { return QString::fromStdString(ui::resultMark(result)); }

QString CPText::handName(int row, const QVariantList& cards, bool showName) const {
    const std::optional<CP::Row> which = cpRowFromInt(row);
    if (!which) return {};
    const std::vector<Card> list = cpCardsFromVariant(cards);
    return QString::fromStdString(ui::handName(*which, list, showName).value_or(std::string()));
}

QString CPText::caption(int row) const {
    const std::optional<CP::Row> which = cpRowFromInt(row);
    return which ? QString::fromStdString(CP::caption(*which)) : QString();
}

int CPText::slotCount(int row) const {
    const std::optional<CP::Row> which = cpRowFromInt(row);
    return which ? static_cast<int>(CP::capacity(*which)) : 0;
}

QString CPText::spokenRow(int row, const QVariantList& cards, bool faceDown, bool showName) const {
    const std::optional<CP::Row> which = cpRowFromInt(row);
    if (!which) return {};
    const std::vector<Card> list = cpCardsFromVariant(cards);
    // The hand's name depends on showName alone, so a caller hiding a row must pass false there as
    // well as setting faceDown.
    return ui::spokenRow(*which, list, faceDown, ui::handName(*which, list, showName));
}

QString CPText::spokenCard(const QVariant& card, bool faceDown) const {
    // A null card is spoken as face down whatever faceDown says.
    if (!card.isValid() || card.isNull()) return spokenLabel(std::nullopt, true);
    return spokenLabel(cpCardFromVariant(card), faceDown);
}

QString CPText::spokenBoard(const QVariantList& rows, bool faceDown, bool foul) const {
    QStringList parts;
    for (const CP::Row row : CP::kAllRows) {
        // The raw row number is the index into rows. A missing list counts as an empty row, so its
        // places are still spoken as empty.
        const auto at = static_cast<qsizetype>(CP::rowRaw(row));
        const std::vector<Card> list =
            at < rows.size() ? cpCardsFromVariant(rows[at].toList()) : std::vector<Card>{};
        parts << ui::spokenRow(row, list, faceDown, std::nullopt);
    }
    // Qualified because QObject has a tr of its own, which would be found first.
    if (foul) parts << QString::fromStdString(zv::tr("Foul"));
    return parts.join(QStringLiteral("; "));
}

}  // namespace zv::ui

#pragma once
// The texts both Chinese-poker tables write about rows and scores, for their
// models and, through the `CPText` singleton, for the row widgets:
//
// - signedPoints: a score with its sign, "+2", "0", "-3";
// - resultMark: a row's result beside its caption, "+2", "=", "-3";
// - handName: the poker hand a row makes, named only when asked for and only
//   for a full row (3 cards in front, 5 in the middle or at the back); the
//   front row is valued with three cards, so it is never a straight or a
//   flush.
//
// Cards that come from QML are outside data: an entry without a usable rank
// and suit becomes a card of rank 0, which makes no hand.

#include "core/Card.h"
#include "games/chinesepoker/CP.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv::ui {

std::string signedPoints(std::int64_t points);
std::string resultMark(std::int64_t result);
std::optional<std::string> handName(CP::Row row, std::span<const Card> cards, bool showName);

// The QML form of a card, {rank, suit}, and back.
QVariantMap cpCardMap(const Card& card);
QVariantList cpCardList(std::span<const Card> cards);
Card cpCardFromVariant(const QVariant& value);
std::vector<Card> cpCardsFromVariant(const QVariantList& values);
// A board's QML form: three card lists, front, middle, back.
QVariantList cpBoardList(const CP::Arrangement& board);
// The row of a raw number from QML; nothing outside 0…2.
std::optional<CP::Row> cpRowFromInt(int raw);

// What a screen reader says of a row: its caption, its cards in order (each
// a face-down card when the row is face down), the empty places left, and
// the name of its hand when there is one.
QString spokenRow(CP::Row row, std::span<const Card> cards, bool faceDown, const std::optional<std::string>& name);

// The helpers above for QML. Rows are their raw numbers (0 front, 1 middle,
// 2 back), cards their {rank, suit} maps; "" stands for no text.
class CPText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CPText(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QString signedPoints(qint64 points) const;
    Q_INVOKABLE QString resultMark(qint64 result) const;
    Q_INVOKABLE QString handName(int row, const QVariantList& cards, bool showName) const;
    // "FRONT", "MIDDLE", "BACK"; "" for another number.
    Q_INVOKABLE QString caption(int row) const;
    // 3 for the front, 5 for the middle and the back; 0 for another number.
    Q_INVOKABLE int slotCount(int row) const;
    Q_INVOKABLE QString spokenRow(int row, const QVariantList& cards, bool faceDown, bool showName) const;
    // A card's name for a screen reader, or "Face-down card".
    Q_INVOKABLE QString spokenCard(const QVariant& card, bool faceDown) const;
    // What a screen reader says of a miniature board: each row's caption
    // and cards, then "Foul" when it is one.
    Q_INVOKABLE QString spokenBoard(const QVariantList& rows, bool faceDown, bool foul) const;
};

}  // namespace zv::ui

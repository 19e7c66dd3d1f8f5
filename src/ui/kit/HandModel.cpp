/*
 * Turns the hand's QML properties into numbered items, card positions and a selection. Positions
 * are worked out on request from the card count and the two widths, so nothing is cached and a
 * change only has to be signalled. Setters return early on an equal value, which keeps two-way
 * bindings from signalling in circles. Taps and drags build a complete new selection and pass it
 * through writeSelection. A drag is a run of dragChanged calls closed by dragEnded, with the
 * starting card and the earlier selection kept in between.
 */
#include "ui/kit/HandModel.h"

#include "records/FannedRows.h"

#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

// A card from its QML form; an entry without a usable rank and suit becomes
// a card that matches nothing real (rank 0), so a bad entry cannot break the
// hand's order or its identifiers.
Card cardFromVariant(const QVariant& value) {
    const QVariantMap map = value.toMap();
    bool rankOk = false;
    bool suitOk = false;
    const qlonglong rank = map.value(QStringLiteral("rank")).toLongLong(&rankOk);
    const int suit = map.value(QStringLiteral("suit")).toInt(&suitOk);
    // The range is checked before the cast, so the Suit made below is one of the values 0 to 3.
    if (!rankOk || !suitOk || suit < 0 || suit > 3) return Card{};
    return Card{rank, static_cast<Suit>(suit)};
}

// Order and repeats don't count here, unlike the list comparison in setSelected.
bool sameSet(const QStringList& a, const QStringList& b) {
    return QSet<QString>(a.begin(), a.end()) == QSet<QString>(b.begin(), b.end());
}

}  // namespace

HandModel::HandModel(QObject* parent) : QObject(parent) {
    // Both the number of cards and the widths move the cards, so layout and frameHeight need just
    // this one notification.
    connect(this, &HandModel::cardsChanged, this, &HandModel::layoutChanged);
    connect(this, &HandModel::geometryChanged, this, &HandModel::layoutChanged);
}

void HandModel::setCards(const QVariantList& cards) {
    if (cards == cardsVariant_) return;
    cardsVariant_ = cards;
    std::vector<Card> list;
    list.reserve(static_cast<std::size_t>(cards.size()));
    for (const QVariant& value : cards) list.push_back(cardFromVariant(value));
    // The items are rebuilt before the signal, because its handlers read ids and count from them.
    items_ = HandItem::list(list);
    emit cardsChanged();
}

void HandModel::setSelected(const QStringList& selected) {
    if (selected == selected_) return;
    selected_ = selected;
    emit selectedChanged();
}

void HandModel::setAvailableWidth(double width) {
    if (width == availableWidth_) return;
    availableWidth_ = width;
    emit geometryChanged();
}

void HandModel::setCardWidth(double width) {
    if (width == cardWidth_) return;
    cardWidth_ = width;
    emit geometryChanged();
}

void HandModel::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    emit enabledChanged();
}

void HandModel::setBlocked(const QVariantList& blocked) {
    if (blocked == blockedVariant_) return;
    blockedVariant_ = blocked;
    emit blockedChanged();
}

QStringList HandModel::ids() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(items_.size()));
    for (const HandItem& item : items_) out.push_back(QString::fromStdString(item.id));
    return out;
}

double HandModel::frameHeight() const { return fannedHandHeight(count(), availableWidth_, cardWidth_); }

// The flags may be fewer than the cards; a card without a flag counts as not blocked.
bool HandModel::isBlocked(int index) const {
    return index >= 0 && index < blockedVariant_.size() && blockedVariant_.at(index).toBool();
}

bool HandModel::isPicked(int index) const {
    return index >= 0 && index < count() &&
           selected_.contains(QString::fromStdString(items_[static_cast<std::size_t>(index)].id));
}

// Walks the rows until one holds the index, then centres that row. Neighbours are half a card
// apart: at card width 60, five cards take 4 × 30 + 60 = 180, so in a width of 400 the row starts
// at 110 and its third card at 170. Rows are 0.6 of a card height apart, here 50.4, below a top
// margin of 20.4. An index past the last row gives an empty rectangle.
QRectF HandModel::restingRect(int index) const {
    const std::vector<int> rows = fannedHandRows(count(), availableWidth_, cardWidth_);
    const double w = cardWidth_ > 0 && std::isfinite(cardWidth_) ? cardWidth_ : 0;
    const double h = 1.4 * w;
    const double top = 0.34 * w;
    int first = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int c = rows[row];
        if (index < first + c) {
            const double rowWidth = (c - 1) * 0.5 * w + w;
            const double left = (availableWidth_ - rowWidth) / 2;
            return QRectF(left + (index - first) * 0.5 * w, top + static_cast<double>(row) * 0.6 * h, w, h);
        }
        first += c;
    }
    return {};
}

QVariantList HandModel::layout() const {
    QVariantList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i) {
        const QRectF r = restingRect(i);
        out.push_back(QVariantMap{{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()}});
    }
    return out;
}

int HandModel::dragIndexAt(double x, double y) const {
    return fannedHandCardIndex(count(), x, y, availableWidth_, cardWidth_).value_or(-1);
}

int HandModel::cardAt(double x, double y) const {
    // Later cards lie over earlier ones and lower rows over upper ones, so
    // the last card that contains the point is the one on top.
    for (int i = count() - 1; i >= 0; --i) {
        QRectF r = restingRect(i);
        // At card width 60 a picked card is tested 18 higher, so the strip it has left at the
        // bottom belongs to whatever lies beneath it.
        if (isPicked(i)) r.translate(0, -lift());
        if (r.contains(QPointF(x, y))) return i;
    }
    return -1;
}

void HandModel::tapCard(int index) {
    if (!enabled_ || index < 0 || index >= count() || isBlocked(index)) return;
    const QString id = QString::fromStdString(items_[static_cast<std::size_t>(index)].id);
    QStringList next = selected_;
    if (next.contains(id))
        next.removeAll(id);
    else
        next.push_back(id);
    // The selection is written before tapped is emitted, so its handlers already see the new one.
    writeSelection(next);
    emit tapped();
}

void HandModel::dragChanged(double startX, double startY, double x, double y) {
    if (!enabled_) return;
    const int current = dragIndexAt(x, y);
    if (current < 0) return;
    if (!dragStart_) {
        const int start = dragIndexAt(startX, startY);
        if (start < 0) return;
        dragStart_ = start;
        dragBase_ = selected_;
        // The first card decides whether the whole drag picks or unpicks. It is read before the
        // first write, since that write may change the card's own state.
        dragSelecting_ = !isPicked(start);
        emit draggingChanged();
    }
    // Many pointer movements stay over one card; they stop here. On the first step dragLast_ is
    // empty and equals no index.
    if (dragLast_ == current) return;
    dragLast_ = current;

    // Each step starts again from the selection before the drag. Going from card 2 to 5 and back
    // to 3 therefore changes 2 and 3 and restores 4 and 5.
    QStringList next = dragBase_;
    const int from = std::min(*dragStart_, current);
    const int to = std::max(*dragStart_, current);
    for (int i = from; i <= to; ++i) {
        if (isBlocked(i)) continue;
        const QString id = QString::fromStdString(items_[static_cast<std::size_t>(i)].id);
        if (dragSelecting_) {
            if (!next.contains(id)) next.push_back(id);
        } else {
            next.removeAll(id);
        }
    }
    writeSelection(next);
}

// Works on a disabled hand too, so a drag interrupted by disabling still closes. The state is
// cleared before the signals, so that dragging reads false in their handlers.
void HandModel::dragEnded() {
    const bool began = dragStart_.has_value();
    dragStart_.reset();
    dragLast_.reset();
    if (began) {
        emit draggingChanged();
        emit tapped();
    }
}

void HandModel::writeSelection(QStringList next) {
    if (sameSet(next, selected_)) return;
    selected_ = std::move(next);
    emit selectedChanged();
}

}  // namespace zv::ui

#pragma once
// The logic of the fanned, selectable hand: where each card stands, which
// card a point falls on, and how taps and drags change the selection. The
// hand's view (HandView.qml) only draws what this model lays out and feeds
// it the pointer.
//
// The owner keeps the selection (a set of HandItem identifiers); the hand
// writes it on a tap that changes it and on every drag step. Identifiers that
// name no card of the hand stay in the set and draw nothing.
//
// Taps toggle one card unless the hand is disabled or the card is blocked,
// then report `tapped`. A drag begins on a card: starting on an unpicked
// card it picks the run of cards between the start and the pointer, starting
// on a picked one it unpicks them; blocked cards in the run are left alone,
// and cards the drag passed and left again fall back to how they were before
// the drag. The end of a drag that began on a card reports `tapped` once.

#include "ui/kit/HandItem.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace zv::ui {

class HandModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The hand in display order: each entry has "rank" and "suit".
    Q_PROPERTY(QVariantList cards READ cards WRITE setCards NOTIFY cardsChanged)
    Q_PROPERTY(QStringList selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY geometryChanged)
    Q_PROPERTY(double cardWidth READ cardWidth WRITE setCardWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // One flag per card: true where the card may not be picked.
    Q_PROPERTY(QVariantList blocked READ blocked WRITE setBlocked NOTIFY blockedChanged)
    // The identifier of each card, in order.
    Q_PROPERTY(QStringList ids READ ids NOTIFY cardsChanged)
    Q_PROPERTY(int count READ count NOTIFY cardsChanged)
    // The frame: availableWidth wide, the fanned height of the hand high.
    Q_PROPERTY(double frameHeight READ frameHeight NOTIFY layoutChanged)
    // The resting top-left corner of each card ({x, y}), before lifting.
    Q_PROPERTY(QVariantList layout READ layout NOTIFY layoutChanged)
    // How far a picked card is lifted (0.3 × the card width).
    Q_PROPERTY(double lift READ lift NOTIFY geometryChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    explicit HandModel(QObject* parent = nullptr);

    QVariantList cards() const { return cardsVariant_; }
    void setCards(const QVariantList& cards);
    QStringList selected() const { return selected_; }
    void setSelected(const QStringList& selected);
    double availableWidth() const { return availableWidth_; }
    void setAvailableWidth(double width);
    double cardWidth() const { return cardWidth_; }
    void setCardWidth(double width);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    QVariantList blocked() const { return blockedVariant_; }
    void setBlocked(const QVariantList& blocked);

    QStringList ids() const;
    int count() const { return static_cast<int>(items_.size()); }
    double frameHeight() const;
    QVariantList layout() const;
    double lift() const { return 0.3 * cardWidth_; }
    bool dragging() const { return dragStart_.has_value(); }

    const std::vector<HandItem>& items() const { return items_; }
    bool isBlocked(int index) const;
    bool isPicked(int index) const;
    // The resting rectangle of a card, in the frame's coordinates.
    QRectF restingRect(int index) const;

    // The card a drag at (x, y) is over: the nearest one, -1 for an empty hand.
    Q_INVOKABLE int dragIndexAt(double x, double y) const;
    // The card a press at (x, y) lands on, as drawn (lifted cards lifted, the
    // topmost card winning); -1 when the point is on no card.
    Q_INVOKABLE int cardAt(double x, double y) const;
    Q_INVOKABLE bool pickedAt(int index) const { return isPicked(index); }

    // Toggles one card (a tap, or the keyboard).
    Q_INVOKABLE void tapCard(int index);
    // One movement of a drag that began at (startX, startY) and is now at (x, y).
    Q_INVOKABLE void dragChanged(double startX, double startY, double x, double y);
    Q_INVOKABLE void dragEnded();

signals:
    void cardsChanged();
    void selectedChanged();
    void geometryChanged();
    void enabledChanged();
    void blockedChanged();
    void layoutChanged();
    void draggingChanged();
    // After a tap that changed the selection, and at the end of a drag.
    void tapped();

private:
    void writeSelection(QStringList next);

    QVariantList cardsVariant_;
    std::vector<HandItem> items_;
    QStringList selected_;
    double availableWidth_ = 0;
    double cardWidth_ = 60;
    bool enabled_ = true;
    QVariantList blockedVariant_;

    std::optional<int> dragStart_;
    std::optional<int> dragLast_;
    QStringList dragBase_;
    bool dragSelecting_ = true;
};

}  // namespace zv::ui

#pragma once
// CardFace: one playing card drawn face up or face down, for QML.
//
// The card is as wide as the item and 1.4 times as high, centred vertically
// in the item. Its face or back comes from the shared CardArtCache, so every
// card of the same kind, size and screen scale is rendered once; the border,
// the highlight edge and the dim veil are laid over each time it is painted.
// Shadows and glows outside the card belong to the view around it (CardView).

#include "core/Card.h"
#include "core/Cosmetics.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace zv::ui {

class CardFace : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // 2…14, 15 small joker, 16 big joker. Any other rank (or a suit outside
    // 0…3) is not a card, and the back is drawn.
    Q_PROPERTY(int rank READ rank WRITE setRank NOTIFY cardChanged)
    Q_PROPERTY(int suit READ suit WRITE setSuit NOTIFY cardChanged)
    Q_PROPERTY(bool faceUp READ faceUp WRITE setFaceUp NOTIFY cardChanged)
    Q_PROPERTY(bool fourColor READ fourColor WRITE setFourColor NOTIFY lookChanged)
    // The back's raw style ("lacquer", "jade", "midnight", "ink", "amethyst");
    // any other text draws the lacquer back.
    Q_PROPERTY(QString back READ back WRITE setBack NOTIFY lookChanged)
    Q_PROPERTY(bool highlighted READ highlighted WRITE setHighlighted NOTIFY lookChanged)
    Q_PROPERTY(bool dimmed READ dimmed WRITE setDimmed NOTIFY lookChanged)
    // True while the back is shown (face down, or not a card).
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY cardChanged)
    // What a screen reader says for the card.
    Q_PROPERTY(QString spokenLabel READ spokenLabel NOTIFY cardChanged)
    // The rank's corner text and the suit's symbol, for views that show them.
    Q_PROPERTY(QString rankText READ rankText NOTIFY cardChanged)
    Q_PROPERTY(QString suitText READ suitText NOTIFY cardChanged)

public:
    explicit CardFace(QQuickItem* parent = nullptr);

    int rank() const { return rank_; }
    int suit() const { return suit_; }
    bool faceUp() const { return faceUp_; }
    bool fourColor() const { return fourColor_; }
    QString back() const { return back_; }
    bool highlighted() const { return highlighted_; }
    bool dimmed() const { return dimmed_; }
    bool showsBack() const { return !shownCard().has_value(); }
    QString spokenLabel() const;
    QString rankText() const;
    QString suitText() const;

    void setRank(int rank);
    void setSuit(int suit);
    void setFaceUp(bool up);
    void setFourColor(bool on);
    void setBack(const QString& raw);
    void setHighlighted(bool on);
    void setDimmed(bool on);

    // The card whose face is drawn, or nothing when the back is drawn.
    std::optional<Card> shownCard() const;
    // The card given, when it is a card at all.
    std::optional<Card> card() const;
    CardBackStyle backStyle() const;

    void paint(QPainter* painter) override;

signals:
    void cardChanged();
    void lookChanged();

private:
    int rank_ = 14;
    int suit_ = 3;
    bool faceUp_ = true;
    bool fourColor_ = false;
    QString back_ = QStringLiteral("lacquer");
    bool highlighted_ = false;
    bool dimmed_ = false;
};

}  // namespace zv::ui

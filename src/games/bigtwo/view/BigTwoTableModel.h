#pragma once
// What the Big Two table screen keeps of its own and works out from its
// session, on the kit's HandTableModel (the selection, the play guide, the
// automatic pass, the actions): every composed text of the screen (status
// line, lead caption, shown kinds, result lines). The QML only binds to
// these and calls the actions.
//
// The turn key ("turn-plays-winner-cards-humanTurn") changes whenever the
// turn moves, a play is made, the round ends, the hand changes size or the
// person's turn begins or ends: it is the guide key of the kit's model.
//
// Main thread only; delayed work runs on the given scheduler (the shared one
// unless told otherwise), held weakly.

#include "games/bigtwo/session/BigTwoSession.h"
#include "platform/Scheduler.h"
#include "ui/kit/CardTableModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace zv::ui {

class BigTwoTableModel : public HandTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::BigTwoSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString turnKey READ turnKey NOTIFY changed)
    Q_PROPERTY(bool roundOver READ roundOver NOTIFY changed)
    // Empty while there is a lead or a winner.
    Q_PROPERTY(QString leadCaption READ leadCaption NOTIFY changed)
    // Per seat: the kind's name under a shown five-card play, otherwise "".
    Q_PROPERTY(QStringList shownKinds READ shownKinds NOTIFY changed)
    Q_PROPERTY(QString winnerLine READ winnerLine NOTIFY changed)
    // Per seat: the name on the result card ("You" for a seated person).
    Q_PROPERTY(QStringList resultNames READ resultNames NOTIFY changed)

public:
    explicit BigTwoTableModel(QObject* parent = nullptr);
    BigTwoTableModel(Scheduler& scheduler, QObject* parent = nullptr);

    BigTwoSession* session() const { return static_cast<BigTwoSession*>(roundSession()); }
    void setSession(BigTwoSession* session) { setRoundSession(session); }

    QString turnKey() const;
    bool roundOver() const;
    QString statusText() const override;
    QString leadCaption() const;
    QStringList shownKinds() const;
    QString winnerLine() const;
    QStringList resultNames() const;

    Q_INVOKABLE void hint();

    // "out", "1 card left", "%1 cards left".
    Q_INVOKABLE static QString cardsLeftLabel(int cards);
    // The hand's card width for a column width and a number of cards: the
    // largest for which the hand stands in one row across the column (less
    // 12 points each side) and within `heightBudget` points of height, at
    // most `largest` (the kit's handCardLimit) and at least 36.
    Q_INVOKABLE static double handCardWidth(double columnWidth, int cards, double heightBudget, double largest);
    // The width of the played cards on a felt of this size: a share of the
    // felt (larger with large cards), no larger than keeps a five-card play
    // of a side seat clear of the top and bottom plays, and the top play
    // clear of the bottom one; 22 … 60.
    Q_INVOKABLE static double smallCardWidth(double areaWidth, double areaHeight, bool largeCards);

private:
    QString guideKey() const override { return turnKey(); }
    bool playable(const std::vector<Card>& cards) const override;
};

}  // namespace zv::ui

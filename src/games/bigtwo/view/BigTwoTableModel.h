#pragma once
// What the Big Two table screen keeps of its own and works out from its
// session: the person's card selection (HandItem identifiers of seat 0's
// cards), the play guide of the current turn, the automatic pass, and every
// composed text of the screen (status line, subtitle, lead caption, result
// lines, leave message). The QML only binds to these and calls the actions.
//
// The turn key ("turn-plays-winner-cards-humanTurn") changes whenever the
// turn moves, a play is made, the round ends, the hand changes size or the
// person's turn begins or ends. Each change refreshes the play guide (through
// the kit's PlayGuideTracker, which also drops disallowed cards from the
// selection and picks forced ones) and restarts the automatic pass: when the
// guide says the person must pass, the pass happens 1.3 s later unless the
// situation changed in between.
//
// Main thread only; delayed work runs on the given scheduler (the shared one
// unless told otherwise), held weakly.

#include "games/bigtwo/session/BigTwoSession.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace zv::ui {

class PlayGuideTracker;

class BigTwoTableModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::BigTwoSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // HandItem identifiers of the selected cards of seat 0.
    Q_PROPERTY(QStringList selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString turnKey READ turnKey NOTIFY changed)
    Q_PROPERTY(bool roundOver READ roundOver NOTIFY changed)
    Q_PROPERTY(bool humanTurn READ humanTurn NOTIFY changed)
    Q_PROPERTY(bool watched READ watched NOTIFY changed)
    Q_PROPERTY(bool seated READ seated NOTIFY changed)
    // The play guide of this turn.
    Q_PROPERTY(bool hasGuide READ hasGuide NOTIFY guideChanged)
    Q_PROPERTY(bool mustPass READ mustPass NOTIFY guideChanged)
    // One flag per card of seat 0's hand: not allowed by the guide.
    Q_PROPERTY(QVariantList blocked READ blocked NOTIFY guideChanged)
    // The selected cards, in hand order ({rank, suit, label}).
    Q_PROPERTY(QVariantList selectedCards READ selectedCards NOTIFY selectedChanged)
    Q_PROPERTY(bool selectionPlayable READ selectionPlayable NOTIFY selectionStateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusWarning READ statusWarning NOTIFY statusChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // Empty while there is a lead or a winner.
    Q_PROPERTY(QString leadCaption READ leadCaption NOTIFY changed)
    // Per seat: the kind's name under a shown five-card play, otherwise "".
    Q_PROPERTY(QStringList shownKinds READ shownKinds NOTIFY changed)
    Q_PROPERTY(QString winnerLine READ winnerLine NOTIFY changed)
    // Per seat: the name on the result card ("You" for a seated person).
    Q_PROPERTY(QStringList resultNames READ resultNames NOTIFY changed)
    Q_PROPERTY(QString leaveMessage READ leaveMessage NOTIFY changed)

public:
    static constexpr double kAutoPassSeconds = 1.3;

    explicit BigTwoTableModel(QObject* parent = nullptr);
    BigTwoTableModel(Scheduler& scheduler, QObject* parent = nullptr);
    ~BigTwoTableModel() override;

    BigTwoSession* session() const { return session_; }
    void setSession(BigTwoSession* session);
    QStringList selected() const { return selected_; }
    void setSelected(const QStringList& selected);

    QString turnKey() const;
    bool roundOver() const;
    bool humanTurn() const;
    bool watched() const;
    bool seated() const;
    bool hasGuide() const;
    bool mustPass() const;
    QVariantList blocked() const;
    QVariantList selectedCards() const;
    bool selectionPlayable() const;
    QString statusText() const;
    bool statusWarning() const;
    QString subtitle() const;
    QString leadCaption() const;
    QStringList shownKinds() const;
    QString winnerLine() const;
    QStringList resultNames() const;
    QString leaveMessage() const;

    std::vector<Card> selectedCardList() const;
    bool autoPassPending() const { return autoPass_.isPending(); }

    // The screen came on screen: starts the table (once) and the guide.
    Q_INVOKABLE void appear();
    // The screen went away: stops the automatic pass. The table itself is
    // stopped by whoever owns it.
    Q_INVOKABLE void disappear();
    // Play: the session's refusal, or "" when the play was taken (the
    // selection is then emptied).
    Q_INVOKABLE QString play();
    Q_INVOKABLE void pass();
    Q_INVOKABLE void hint();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void nextRound();
    Q_INVOKABLE void requestMoreTime();
    Q_INVOKABLE void takeSeat();

    // "out", "1 card left", "%1 cards left".
    Q_INVOKABLE static QString cardsLeftLabel(int cards);
    // +0, +12, -5.
    Q_INVOKABLE static QString signedScore(qlonglong score);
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

signals:
    void sessionChanged();
    void selectedChanged();
    void changed();
    void guideChanged();
    void statusChanged();
    void selectionStateChanged();

private:
    void sessionChangedState();
    void restartAutoPass();
    void syncTracker();

    Scheduler& scheduler_;
    QPointer<BigTwoSession> session_;
    std::vector<QMetaObject::Connection> connections_;
    PlayGuideTracker* tracker_ = nullptr;
    QStringList selected_;
    QString lastKey_;
    int lastHandSize_ = -1;
    Task autoPass_;
    bool appeared_ = false;
};

}  // namespace zv::ui

#pragma once
// What the Dou Dizhu table screen keeps of its own and works out from its
// session: the person's card selection (HandItem identifiers of seat 0's
// cards), the play guide of the current turn, the automatic pass, the state
// of the bid and action buttons, and every composed text of the screen
// (status line, round result, leave message). The QML only binds to these
// and calls the actions.
//
// The guide key (turn, cards played, phase, "-", cards in hand, whether it is
// the person's turn: "00playing-17true") changes whenever the turn moves,
// cards are played, the phase changes, the hand changes size or the person's
// turn begins or ends. Each change refreshes the play guide (through the
// kit's PlayGuideTracker, which also drops disallowed cards from the
// selection and picks forced ones) and restarts the automatic pass: when the
// guide says the person must pass, the pass happens 1.3 s later unless the
// situation changed in between.
//
// Main thread only; delayed work runs on the given scheduler (the shared one
// unless told otherwise).

#include "games/doudizhu/session/DouDizhuSession.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zv::ui {

class PlayGuideTracker;

class DouDizhuTableModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::DouDizhuSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // HandItem identifiers of the selected cards of seat 0.
    Q_PROPERTY(QStringList selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString guideKey READ guideKey NOTIFY changed)
    Q_PROPERTY(bool bidding READ bidding NOTIFY changed)
    Q_PROPERTY(bool roundOver READ roundOver NOTIFY changed)
    Q_PROPERTY(bool humanTurn READ humanTurn NOTIFY changed)
    Q_PROPERTY(bool watched READ watched NOTIFY changed)
    Q_PROPERTY(bool seated READ seated NOTIFY changed)
    Q_PROPERTY(bool guest READ guest NOTIFY changed)
    Q_PROPERTY(bool passEnabled READ passEnabled NOTIFY changed)
    Q_PROPERTY(bool hasGuide READ hasGuide NOTIFY guideChanged)
    Q_PROPERTY(bool mustPass READ mustPass NOTIFY guideChanged)
    // One flag per card of seat 0's hand: not allowed by the guide.
    Q_PROPERTY(QVariantList blocked READ blocked NOTIFY guideChanged)
    Q_PROPERTY(QVariantList selectedCards READ selectedCards NOTIFY selectedChanged)
    Q_PROPERTY(bool selectionPlayable READ selectionPlayable NOTIFY selectionStateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusWarning READ statusWarning NOTIFY statusChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // Seats 1 and 2 (index 0 unused): the tag on the plate, whether it is
    // drawn in gold, and "Landlord", "Peasant" or "" before the bidding ends.
    Q_PROPERTY(QStringList seatTags READ seatTags NOTIFY changed)
    Q_PROPERTY(QVariantList seatTagsGold READ seatTagsGold NOTIFY changed)
    Q_PROPERTY(QStringList seatDetails READ seatDetails NOTIFY changed)
    // Per seat: the kind's name under a shown play ("" for singles and
    // pairs), and whether it is a bomb or the rocket.
    Q_PROPERTY(QStringList shownKinds READ shownKinds NOTIFY changed)
    Q_PROPERTY(QVariantList shownBombs READ shownBombs NOTIFY changed)
    // Seat 0's play area without a shown play: "Pass", "You bid 2", …
    Q_PROPERTY(QString ownPlayText READ ownPlayText NOTIFY changed)
    // "You lead", "Mei leads", or "" while there is a lead.
    Q_PROPERTY(QString leadLabel READ leadLabel NOTIFY changed)
    // The round result: who won, the stakes, and a row per seat.
    Q_PROPERTY(bool iWon READ iWon NOTIFY changed)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY changed)
    // {text, symbol, tint: "white" | "red" | "green"} per pill.
    Q_PROPERTY(QVariantList roundPills READ roundPills NOTIFY changed)
    // {name, detail, delta, total, highlighted} per seat.
    Q_PROPERTY(QVariantList scoreRows READ scoreRows NOTIFY changed)
    Q_PROPERTY(QString leaveMessage READ leaveMessage NOTIFY changed)

public:
    static constexpr double kAutoPassSeconds = 1.3;

    explicit DouDizhuTableModel(QObject* parent = nullptr);
    DouDizhuTableModel(Scheduler& scheduler, QObject* parent = nullptr);
    ~DouDizhuTableModel() override;

    DouDizhuSession* session() const { return session_; }
    void setSession(DouDizhuSession* session);
    QStringList selected() const { return selected_; }
    void setSelected(const QStringList& selected);

    QString guideKey() const;
    bool bidding() const;
    bool roundOver() const;
    bool humanTurn() const;
    bool watched() const;
    bool seated() const;
    bool guest() const;
    bool passEnabled() const;
    bool hasGuide() const;
    bool mustPass() const;
    QVariantList blocked() const;
    QVariantList selectedCards() const;
    bool selectionPlayable() const;
    QString statusText() const;
    bool statusWarning() const;
    QString subtitle() const;
    QStringList seatTags() const;
    QVariantList seatTagsGold() const;
    QStringList seatDetails() const;
    QStringList shownKinds() const;
    QVariantList shownBombs() const;
    QString ownPlayText() const;
    QString leadLabel() const;
    bool iWon() const;
    QString resultTitle() const;
    QVariantList roundPills() const;
    QVariantList scoreRows() const;
    QString leaveMessage() const;

    std::vector<Card> selectedCardList() const;
    bool autoPassPending() const { return autoPass_.isPending(); }

    // Whether the bid button of `amount` (0 passes) can be pressed now.
    Q_INVOKABLE bool bidEnabled(int amount) const;

    // The screen came on screen: starts the table (once) and the guide.
    Q_INVOKABLE void appear();
    // The screen went away: stops the automatic pass. The table itself is
    // stopped by whoever owns it.
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void bid(int amount);
    // Play: the session's refusal, or "" when the play was taken (the
    // selection is then emptied).
    Q_INVOKABLE QString play();
    Q_INVOKABLE void pass();
    Q_INVOKABLE void hint();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void nextRound();
    Q_INVOKABLE void requestMoreTime();

    // The hand's card width for the frame's width and a number of cards: the
    // largest for which the hand stands in one row across the frame (less 12
    // points each side) and within `heightBudget` points of height, at most
    // `largest` (the kit's handCardLimit) and at least 44.
    Q_INVOKABLE static double handCardWidth(double frameWidth, int cards, double heightBudget, double largest);
    // The width of the cards on a felt of this size (plays and the bottom
    // cards): a share of the felt (larger with large cards), no larger than
    // keeps the side seats' plays above the person's own; 22 … 60.
    Q_INVOKABLE static double seatCardWidth(double areaWidth, double areaHeight, bool largeCards);
    // The card width of a side seat's play of `cards` cards that must stand
    // in `room` points across: the felt's card width, smaller for a long
    // play, but not below 18.
    Q_INVOKABLE static double sidePlayCardWidth(double cardWidth, int cards, double room);
    // +0, +12, -5.
    Q_INVOKABLE static QString signedScore(qlonglong score);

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
    QString seatName(std::int64_t seat) const;

    Scheduler& scheduler_;
    QPointer<DouDizhuSession> session_;
    std::vector<QMetaObject::Connection> connections_;
    PlayGuideTracker* tracker_ = nullptr;
    QStringList selected_;
    QString lastKey_;
    int lastHandSize_ = -1;
    Task autoPass_;
    bool appeared_ = false;
};

}  // namespace zv::ui

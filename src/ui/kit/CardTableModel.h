#pragma once
// What every card-table screen's model shares, in two steps:
//
// CardTableModel: the hook-up to the screen's session (games/cardtable): it
// follows the session's signals, says whether the table is watched, and
// what leaving means (a guest's seat goes to a computer player, a host's
// table closes for everyone, a solo table loses what the game says).
//
// HandTableModel: a table of scored rounds where the person picks cards from
// seat 0's hand and plays or passes (Big Two, Dou Dizhu). It keeps the
// selection (HandItem identifiers of seat 0's cards), the play guide of the
// turn (through the PlayGuideTracker, which also drops disallowed cards from
// the selection and picks forced ones) and the automatic pass: when the
// guide says the person must pass, the pass happens 1.3 s later unless the
// situation changed in between. Whenever the game's guide key changes (the
// turn moved, a play was made, the round ended, the hand changed size, the
// person's turn began or ended) the guide is refreshed and the automatic pass
// restarted. The game's model adds its own texts and answers the hooks.
//
// Main thread only; delayed work runs on the given scheduler, held weakly.

#include "core/Card.h"
#include "games/cardtable/CardRoundSession.h"
#include "games/guide/PlayGuide.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace zv::ui {

class PlayGuideTracker;

class CardTableModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool watched READ watched NOTIFY changed)
    Q_PROPERTY(QString leaveMessage READ leaveMessage NOTIFY changed)

public:
    bool watched() const;
    QString leaveMessage() const;

signals:
    void sessionChanged();
    void changed();

protected:
    explicit CardTableModel(QObject* parent);
    ~CardTableModel() override;

    CardTableSession* tableSession() const { return table_.data(); }
    // Takes the session and lets go of the last one's signals; false (and
    // nothing changed) when it is the same one.
    bool replaceSession(CardTableSession* session);
    // Each emission of the session's signal calls sessionStateChanged().
    template <class Session>
    void follow(Session* session, void (Session::*signal)()) {
        connections_.push_back(connect(session, signal, this, &CardTableModel::sessionStateChanged));
    }
    virtual void sessionStateChanged() { emit changed(); }
    // The interface language changed: every text the model builds is read
    // again, so that a table in progress is redrawn in the new language.
    virtual void retranslate() { emit changed(); }
    // What leaving a solo table costs.
    virtual QString soloLeaveMessage() const = 0;

private:
    QPointer<CardTableSession> table_;
    std::vector<QMetaObject::Connection> connections_;
};

class HandTableModel : public CardTableModel {
    Q_OBJECT
    QML_ANONYMOUS
    // HandItem identifiers of the selected cards of seat 0.
    Q_PROPERTY(QStringList selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool humanTurn READ humanTurn NOTIFY changed)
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
    // "Round 3 · you +12" ("Round 3" on a watched table).
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    static constexpr double kAutoPassSeconds = 1.3;

    ~HandTableModel() override;

    QStringList selected() const { return selected_; }
    void setSelected(const QStringList& selected);

    bool humanTurn() const;
    bool seated() const;
    bool hasGuide() const;
    bool mustPass() const;
    QVariantList blocked() const;
    QVariantList selectedCards() const;
    bool selectionPlayable() const;
    virtual QString statusText() const = 0;
    bool statusWarning() const;
    QString subtitle() const;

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
    Q_INVOKABLE void clear();
    Q_INVOKABLE void nextRound();
    Q_INVOKABLE void requestMoreTime();
    Q_INVOKABLE void takeSeat();

    // +0, +12, -5.
    Q_INVOKABLE static QString signedScore(qlonglong score);

signals:
    void selectedChanged();
    void guideChanged();
    void statusChanged();
    void selectionStateChanged();

protected:
    HandTableModel(Scheduler& scheduler, QObject* parent);

    CardRoundSession* roundSession() const { return static_cast<CardRoundSession*>(tableSession()); }
    // Takes the session and follows its table's signals.
    void setRoundSession(CardRoundSession* session);
    // The play guide of this turn, once worked out.
    const std::optional<PlayGuide>& guide() const;
    QString soloLeaveMessage() const override;
    void retranslate() override;

    // ---- The game's part --------------------------------------------------------
    // Changes whenever the guide and the automatic pass are to be looked at again.
    virtual QString guideKey() const = 0;
    // Whether the rules take these cards as a play of seat 0's now.
    virtual bool playable(const std::vector<Card>& cards) const = 0;
    // What stays of the selection after the session changed; `handResized`
    // when seat 0's hand changed size since the last change. By default a
    // play from the hand, a new deal or cards joining it empty it.
    virtual QStringList keptSelection(const QStringList& selected, bool handResized) {
        return handResized ? QStringList() : selected;
    }

private:
    void sessionStateChanged() override;
    void restartAutoPass();
    void syncTracker();

    Scheduler& scheduler_;
    PlayGuideTracker* tracker_ = nullptr;
    QStringList selected_;
    QString lastKey_;
    int lastHandSize_ = -1;
    Task autoPass_;
    bool appeared_ = false;
};

}  // namespace zv::ui

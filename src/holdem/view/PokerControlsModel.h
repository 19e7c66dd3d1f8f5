#pragma once
// The poker screen's model of everything around the table: the top bar's
// plaque, the status strip with the odds coach and the turn clock, the
// bottom controls (which kind shows, the action area and its raise sizing,
// the next-hand bar, the end panels, the spectator's seat options and the
// seat-request prompt), and the keys f, c, r and Return.
//
// It reads the driver's state and the effects model, and calls the driver.
// It also owns the screen's hand recorder, which sees every state.
// `raiseAmount` is the one thing it keeps: it lives as long as the screen and
// goes back to the new minimum raise whenever new betting options arrive,
// also when the same options come back after a state without any.
//
// The turn clock and the next-hand count redraw only when their whole
// seconds move on (counted from the moment the state arrived), on the
// Scheduler, and only while they are shown. The tick of the last ten
// seconds plays through `tick` (the sound manager by default).
//
// What a screen reader should hear without looking for it comes out of
// `announce`: whose turn it is when the turn moves on (once the cards are
// dealt), the result of a hand once the table shows it, and the end panel's
// title when it appears. A text is said once, when it becomes the current one.
//
// Main thread only.

#include "holdem/session/TableDriver.h"
#include "holdem/view/HandRecorder.h"
#include "holdem/session/TableFXModel.h"
#include "platform/Scheduler.h"
#include "stores/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace zv::ui {

struct PokerControlsServices {
    Scheduler* scheduler = nullptr;                 // the shared one when null
    SettingsStore* settings = nullptr;              // the shared one when null
    std::function<void(float volume)> tick;         // SoundManager::shared() when empty
    HandHistoryStore* hands = nullptr;              // the shared one when null
};

class PokerControlsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::TableDriver* driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QObject* fx READ fxObject WRITE setFxObject NOTIFY fxChanged)
    Q_PROPERTY(qint64 raiseAmount READ raiseAmount WRITE setRaiseAmount NOTIFY raiseChanged)

    // Top bar.
    Q_PROPERTY(QString plaqueTitle READ plaqueTitle NOTIFY changed)
    Q_PROPERTY(QString modeLine READ modeLine NOTIFY changed)
    Q_PROPERTY(QString blindsLine READ blindsLine NOTIFY changed)
    Q_PROPERTY(bool seated READ seated NOTIFY changed)
    Q_PROPERTY(bool isClean READ isClean NOTIFY changed)
    Q_PROPERTY(int effectSpeed READ effectSpeed NOTIFY changed)
    Q_PROPERTY(bool canTip READ canTip NOTIFY changed)
    Q_PROPERTY(qint64 tipAmount READ tipAmount NOTIFY changed)

    // Status strip.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool showCoach READ showCoach NOTIFY changed)
    Q_PROPERTY(double coachEquity READ coachEquity NOTIFY changed)
    Q_PROPERTY(QString coachWinText READ coachWinText NOTIFY changed)
    Q_PROPERTY(QString coachLevel READ coachLevel NOTIFY changed)
    Q_PROPERTY(QString coachNeedText READ coachNeedText NOTIFY changed)
    Q_PROPERTY(QString coachSuggestion READ coachSuggestion NOTIFY changed)
    Q_PROPERTY(bool hasClock READ hasClock NOTIFY changed)
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockChanged)
    Q_PROPERTY(bool clockUrgent READ clockUrgent NOTIFY clockChanged)
    // The turn clock as a screen reader reads it: the whole seconds left
    // ("27 seconds"), as a number, and the turn's length.
    Q_PROPERTY(QString clockSecondsText READ clockSecondsText NOTIFY clockChanged)
    Q_PROPERTY(qint64 clockSeconds READ clockSeconds NOTIFY clockChanged)
    Q_PROPERTY(qint64 clockTotal READ clockTotal NOTIFY clockChanged)
    Q_PROPERTY(qint64 timeBanksLeft READ timeBanksLeft NOTIFY changed)
    Q_PROPERTY(QString timeBankLabel READ timeBankLabel NOTIFY changed)
    Q_PROPERTY(QString timeBankDescription READ timeBankDescription NOTIFY changed)

    // Bottom controls.
    Q_PROPERTY(QString controls READ controls NOTIFY changed)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)
    Q_PROPERTY(QString callText READ callText NOTIFY changed)
    Q_PROPERTY(bool canRaise READ canRaise NOTIFY changed)
    Q_PROPERTY(QString raiseText READ raiseText NOTIFY raiseChanged)
    Q_PROPERTY(qint64 shownRaise READ shownRaise NOTIFY raiseChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY raiseChanged)
    Q_PROPERTY(QVariantList presets READ presetList NOTIFY raiseChanged)
    Q_PROPERTY(bool showSizer READ showSizer NOTIFY changed)
    Q_PROPERTY(double sliderFrom READ sliderFrom NOTIFY changed)
    Q_PROPERTY(double sliderTo READ sliderTo NOTIFY changed)
    Q_PROPERTY(double sliderStep READ sliderStep NOTIFY changed)
    Q_PROPERTY(QString nextHandText READ nextHandText NOTIFY clockChanged)
    Q_PROPERTY(bool showDealNow READ showDealNow NOTIFY changed)
    Q_PROPERTY(QVariantMap endPanel READ endPanel NOTIFY changed)
    Q_PROPERTY(QVariantList askableSeats READ askableSeats NOTIFY changed)
    Q_PROPERTY(bool canSitIn READ canSitIn NOTIFY changed)
    Q_PROPERTY(QString seatNotice READ seatNotice NOTIFY changed)
    Q_PROPERTY(QString seatPrompt READ seatPrompt NOTIFY changed)
    // The tournament information sheet's figures (TournamentInfo.h).
    Q_PROPERTY(QVariantMap tournamentInfo READ tournamentInfo NOTIFY changed)
    // The leave dialog's message: what leaving does to this table.
    Q_PROPERTY(QString leaveWarning READ leaveWarning NOTIFY changed)
    // The result of the hand as the table shows it ("You win 820 with Two
    // Pair…"), one line per winner; empty while there is none.
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)

public:
    explicit PokerControlsModel(QObject* parent = nullptr);
    explicit PokerControlsModel(PokerControlsServices services, QObject* parent = nullptr);
    ~PokerControlsModel() override;

    TableDriver* driver() const { return driver_; }
    void setDriver(TableDriver* driver);
    TableFXModel* fx() const { return fx_; }
    void setFx(TableFXModel* fx);
    QObject* fxObject() const { return fx_.data(); }
    void setFxObject(QObject* fx) { setFx(qobject_cast<TableFXModel*>(fx)); }
    qint64 raiseAmount() const { return raiseAmount_; }
    void setRaiseAmount(qint64 amount);

    QString plaqueTitle() const;
    QString modeLine() const;
    QString blindsLine() const;
    bool seated() const;
    bool isClean() const;
    int effectSpeed() const;
    bool canTip() const;
    qint64 tipAmount() const;

    QString statusText() const;
    bool showCoach() const;
    double coachEquity() const;
    QString coachWinText() const;
    QString coachLevel() const;
    QString coachNeedText() const;
    QString coachSuggestion() const;
    bool hasClock() const;
    QString clockText() const;
    bool clockUrgent() const;
    QString clockSecondsText() const;
    qint64 clockSeconds() const;
    qint64 clockTotal() const;
    qint64 timeBanksLeft() const;
    QString timeBankLabel() const;
    QString timeBankDescription() const;

    QString controls() const;
    bool canCheck() const;
    QString callText() const;
    bool canRaise() const;
    QString raiseText() const;
    qint64 shownRaise() const;
    QString amountText() const;
    QVariantList presetList() const;
    bool showSizer() const;
    double sliderFrom() const;
    double sliderTo() const;
    double sliderStep() const;
    QString nextHandText() const;
    bool showDealNow() const;
    QVariantMap endPanel() const;
    QVariantList askableSeats() const;
    bool canSitIn() const;
    QString seatNotice() const;
    QString seatPrompt() const;
    QVariantMap tournamentInfo() const;
    // Alone: saved to resume from the room, lost before the first hand is
    // over, or lost; hosted: the table closes for everyone, and the game is
    // saved or lost; a guest's seat goes to a computer player; a watched
    // table is not saved.
    QString leaveWarning() const;
    QString resultText() const;

    // ---- Taps --------------------------------------------------------------------
    Q_INVOKABLE void fold();
    Q_INVOKABLE void checkOrCall();
    Q_INVOKABLE void raise();
    Q_INVOKABLE void pickPreset(const QString& key);
    Q_INVOKABLE void stepDown();
    Q_INVOKABLE void stepUp();
    Q_INVOKABLE void doubleUp();
    Q_INVOKABLE void slide(double value);
    // Arms the pre-action, or clears it when it is the armed one.
    Q_INVOKABLE void togglePreAction(const QString& raw);
    // The key f, c, r or Return as the buttons on screen would take it; true
    // when it did something. A key whose button is not there or is disabled
    // (all of them while the cards are dealt) does nothing. The screen passes
    // keys only while no popup or text field has the focus.
    Q_INVOKABLE bool key(const QString& text);

    // The screen's hand recorder: it records exactly when recording was on
    // as the screen was made.
    const HandRecorder& recorder() const { return recorder_; }

    // The seconds the clocks count from, at the scheduler's time now.
    std::int64_t turnSecondsLeftNow() const;
    std::int64_t nextHandSecondsNow() const;

signals:
    void driverChanged();
    void fxChanged();
    void raiseChanged();
    void changed();
    void clockChanged();
    void announce(const QString& text);

private:
    const TableState* state() const;
    std::optional<OptionsInfo> options() const;
    void stateChanged();
    void restartTimers();
    void clockTick();
    void nextHandTick();
    // The texts to announce now; with `speak` false they are only taken as
    // said (a new language rewrites them without news).
    void announceChanges(bool speak = true);

    Scheduler& scheduler_;
    SettingsStore& settings_;
    std::function<void(float)> tick_;
    HandRecorder recorder_;
    QPointer<TableDriver> driver_;
    QPointer<TableFXModel> fx_;
    QMetaObject::Connection stateConnection_;
    QMetaObject::Connection promptConnection_;
    QMetaObject::Connection noticeConnection_;
    QMetaObject::Connection watchConnection_;
    QMetaObject::Connection fxConnection_;
    QMetaObject::Connection fxSpinConnection_;
    QMetaObject::Connection fxDealConnection_;
    qint64 raiseAmount_ = 0;
    std::optional<OptionsInfo> lastOptions_;
    std::int64_t lastRemaining_ = -1;
    std::int64_t lastNextHand_ = -1;
    Task clockTask_;
    Task nextHandTask_;
    QString saidTurn_;
    QString saidResult_;
    QString saidEnd_;
};

}  // namespace zv::ui

#pragma once
// What the settings, statistics, style and rewards sheets need beyond the
// stores' own properties, for QML as the singleton `Sheets`:
//   Sheets.dealerChoice = "lan"              // the stored dealer choice
//   Sheets.resetStatistics()                 // Hold'em figures, card-game records, chips
//   Sheets.playedAndWon("solitaire")         // {played, won}
//   Sheets.upcoming(5)                       // [{level, label}]
// `revision` changes whenever a store these figures come from publishes, or
// the language changes: a binding that reads it follows them.
//
// The stores are the engine's context objects "settings", "stats", "casino",
// "cardGames" and "progress" when set, the shared ones otherwise; the
// replays and the hand history are the shared ones. Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace zv {

class CardGameStore;
class CasinoStore;
class HandHistoryStore;
class ProgressStore;
class ReplayStore;
class StatsStore;

struct SheetStores {
    StatsStore* stats = nullptr;
    CasinoStore* casino = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    HandHistoryStore* hands = nullptr;
    ReplayStore* replays = nullptr;
};

class SheetsObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sheets)
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(QString dealerChoice READ dealerChoice WRITE setDealerChoice NOTIFY dealerChoiceChanged)

public:
    // Unset stores are the shared ones.
    explicit SheetsObject(SheetStores stores, QObject* parent = nullptr);
    static SheetsObject* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    int revision() const { return revision_; }

    // ---- Settings -------------------------------------------------------------------
    // The preference "zvc.dealerWho": a dealer id, or "today" (also when unset).
    QString dealerChoice() const;
    void setDealerChoice(const QString& choice);
    // [{value, label}] of every interface language, "system" first.
    Q_INVOKABLE QVariantList languages() const;
    // [{value, label}] of the difficulties, the paces and the turn clocks.
    Q_INVOKABLE QVariantList difficultyOptions() const;
    Q_INVOKABLE QVariantList paceOptions() const;
    Q_INVOKABLE QVariantList clockOptions() const;
    // The one-line description of a difficulty (raw 0…2; another: the middle one).
    Q_INVOKABLE QString difficultyBlurb(int raw) const;
    // The option a stored value shows as: the value when it is one of the
    // options, the default otherwise.
    Q_INVOKABLE int shownDifficulty(int raw) const;
    Q_INVOKABLE int shownPace(int raw) const;
    Q_INVOKABLE int shownClock(int seconds) const;
    Q_INVOKABLE QString shownLanguage(const QString& raw) const;
    // Stored replays of every game; Hold'em hands that are not starred.
    Q_INVOKABLE int replayCount() const;
    Q_INVOKABLE int unstarredHandCount() const;
    // Deletes every replay and every recorded hand, starred ones too.
    Q_INVOKABLE void clearHistory();
    // The Hold'em statistics, every card game's records and the chips (back
    // to 1,000); progress stays.
    Q_INVOKABLE void resetStatistics();
    Q_INVOKABLE void resetProgress();

    // ---- Statistics -------------------------------------------------------------------
    // [{key, title, chinese, kinds: [raw…]}] in tab order, "overview" first.
    Q_INVOKABLE QVariantList statTabs() const;
    // {played, won} of a tab other than the overview.
    Q_INVOKABLE QVariantMap playedAndWon(const QString& tab) const;
    // {played, won} over every game tab.
    Q_INVOKABLE QVariantMap totals() const;
    // "—", or "12 of 30 · 40%".
    Q_INVOKABLE QString tabLine(const QString& tab) const;
    // The overview's rows by game, in tab order: [{key, tab, title, chinese,
    // line}]. A tab of several games (the solitaire games) gives a row for
    // each, keyed by its raw value; every row opens its tab.
    Q_INVOKABLE QVariantList byGameRows() const;
    // A card game's title and Chinese name, by raw value.
    Q_INVOKABLE QString kindTitle(const QString& kind) const;
    Q_INVOKABLE QString kindChinese(const QString& kind) const;
    // {played, won, points, bestPoints} of a card game (zeros when none).
    Q_INVOKABLE QVariantMap gameRecord(const QString& kind) const;
    Q_INVOKABLE QString winRateText(double played, double won) const;
    Q_INVOKABLE QString signedText(double value) const;
    Q_INVOKABLE QString grouped(double value) const;
    // "45  (30%)".
    Q_INVOKABLE QString handsWonText() const;
    // "—" or "Place 2 of 6".
    Q_INVOKABLE QString bestFinishText() const;
    // {hands, rows: [{label, value}] (empty below 10 hands), verdict}.
    Q_INVOKABLE QVariantMap playStyle() const;

    // ---- Rewards and style --------------------------------------------------------------
    // {level, xpLine, nextRank, nextBelt}: the header's figures; nextRank and
    // nextBelt are {text, belt} or absent at the top.
    Q_INVOKABLE QVariantMap levelLines() const;
    // The first `count` style items still locked at the player's level.
    Q_INVOKABLE QVariantList upcoming(int count) const;
    // [{id, title, detail, icon, earned}] in catalogue order; the earned count.
    Q_INVOKABLE QVariantList achievements() const;
    Q_INVOKABLE int earnedCount() const;
    Q_INVOKABLE QString streakText(double streak) const;
    // [{raw, title, level}] of the felts, card backs and avatar frames.
    Q_INVOKABLE QVariantList felts() const;
    Q_INVOKABLE QVariantList cardBacks() const;
    Q_INVOKABLE QVariantList frames() const;
    Q_INVOKABLE QStringList avatarSymbols() const;
    // The hue list index a stored avatar hue draws with (its remainder mod 8).
    Q_INVOKABLE int hueIndex(int stored) const;

signals:
    void revisionChanged();
    void dealerChoiceChanged();

private:
    void bump();
    StatsStore& stats() const;
    CasinoStore& casino() const;
    CardGameStore& cardGames() const;
    ProgressStore& progress() const;
    HandHistoryStore& hands() const;
    ReplayStore& replays() const;

    QPointer<StatsStore> stats_;
    QPointer<CasinoStore> casino_;
    QPointer<CardGameStore> cardGames_;
    QPointer<ProgressStore> progress_;
    HandHistoryStore* hands_;
    ReplayStore* replays_;
    int revision_ = 0;
};

}  // namespace zv

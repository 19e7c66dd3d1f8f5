#pragma once
// What the Shengji table screen keeps of its own and works out from its
// session, on the kit's HandTableModel (the selection, the play guide, the
// actions): every composed text of the screen (the deal line, the trump and
// level pills, the prompt, the declare buttons, the seat plates, the trick
// and its winner, the countdown, the open hands of the last trick, the deal
// summary), the state of every control, the hint, and the layout numbers of
// the hand, the table's mini cards and the trick. The QML only binds to these
// and calls the actions.
//
// Seats are as this screen sees them: 0 the person (bottom), 1 the opponent
// on the left, 2 the partner (top), 3 the opponent on the right; team 0 is
// seats 0 and 2.
//
// The selection is emptied when the deal's phase changes and trimmed (the
// identifiers of cards still in hand stay) when the hand changes size; an
// accepted play or bury and the next deal empty it too, a refused one keeps
// it. The guide key (turn, plays in the trick, cards played, phase, cards in
// hand, whether the person is to play, whether a finished trick is held,
// joined by "-": "2-1-37-playing-22-false-false") changes whenever the guide
// is to be looked at again.
//
// A spectator's seat 0 holds placeholders: its hand is drawn face down
// (handHidden), and the declare buttons, the declarable glow and the guide
// are only for a seated player.
//
// Main thread only; the hint waits for the session's suggestion (worked out
// off the main thread) and comes back on the main thread.

#include "games/shengji/ShengjiGame.h"
#include "games/shengji/session/ShengjiSession.h"
#include "platform/Scheduler.h"
#include "ui/kit/CardTableModel.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace zv::ui {

class ShengjiTableModel : public HandTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::ShengjiSession* session READ session WRITE setSession NOTIFY sessionChanged)

    // ---- Frame --------------------------------------------------------------
    // "Shengji · to Ace" (full match) or "Shengji · to 6" (quick).
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "Deal 3 · levels 5 – A".
    Q_PROPERTY(QString dealLine READ dealLine NOTIFY changed)
    Q_PROPERTY(QString guideKey READ guideKey NOTIFY changed)
    // "dealing", "declaring", "choosingTrump", "kitty", "playing", "finished"; "" without a session.
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    // The trump and level header: {text, symbol, tint} per pill; symbol "" for
    // none; tint "gold" | "white" | "dimWhite" (white at 0.7) | "lightGold" | "red".
    Q_PROPERTY(QVariantList headerPills READ headerPills NOTIFY changed)

    // ---- The hand -------------------------------------------------------------
    // Seat 0's hand sorted for display ({rank, suit, label}); `selected`,
    // `blocked` and the flags below are in this order.
    Q_PROPERTY(QVariantList myHand READ myHand NOTIFY changed)
    // A spectator's placeholders: drawn face down and inert.
    Q_PROPERTY(bool handHidden READ handHidden NOTIFY changed)
    // Taps may change the selection (not once the deal is over, not face down).
    Q_PROPERTY(bool handEnabled READ handEnabled NOTIFY changed)
    // Per card of myHand: a trump (a joker, a level card, a card of the trump suit).
    Q_PROPERTY(QVariantList trumpMarks READ trumpMarks NOTIFY changed)
    // The cards seat 0 could declare with now, each once ({rank, suit, label}),
    // and per card of myHand whether it glows for that.
    Q_PROPERTY(QVariantList declarableCards READ declarableCards NOTIFY changed)
    Q_PROPERTY(QVariantList declarableFlags READ declarableFlags NOTIFY changed)

    // ---- Prompt ----------------------------------------------------------------
    // The status line: the notice when one is set (statusWarning is then
    // true), otherwise what is happening or what the person is to do. The
    // same as statusText.
    Q_PROPERTY(QString phasePrompt READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY statusChanged)
    // The prompt of the dealing and declaring phases ("" in the others).
    Q_PROPERTY(QString declareExplainer READ declareExplainer NOTIFY changed)

    // ---- Controls ----------------------------------------------------------------
    // Which row shows: "watch" (a 6-point gap), "declare", "bury", "none" (a
    // 40-point gap) or "play".
    Q_PROPERTY(QString controls READ controls NOTIFY changed)
    // One per legal declaration of seat 0, in order: {key, index, title,
    // detail, style: "call" | "gold"}. Empty for a spectator or a watched table.
    Q_PROPERTY(QVariantList declareButtons READ declareButtons NOTIFY changed)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY selectionStateChanged)
    // "Bury 5/8", and whether exactly 8 are picked (full opacity).
    Q_PROPERTY(QString buryText READ buryText NOTIFY selectionStateChanged)
    Q_PROPERTY(bool buryReady READ buryReady NOTIFY selectionStateChanged)
    Q_PROPERTY(bool hinting READ hinting NOTIFY changed)
    Q_PROPERTY(bool hintEnabled READ hintEnabled NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clearEnabled NOTIFY selectionStateChanged)
    Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY selectionStateChanged)
    // Whether the turn clock offers more time now.
    Q_PROPERTY(bool moreTimeOffered READ moreTimeOffered NOTIFY changed)

    // ---- The trump chooser ---------------------------------------------------------
    Q_PROPERTY(bool chooserShown READ chooserShown NOTIFY changed)
    // ♣ ♦ ♥ ♠: {suit: 0…3, symbol, red}.
    Q_PROPERTY(QVariantList chooserSuits READ chooserSuits CONSTANT)

    // ---- The table area ----------------------------------------------------------
    // Seats 1, 2, 3 in this order: {seat, name, cardsLeft, isTurn, tag ("BANKER" or ""), detail}.
    Q_PROPERTY(QVariantList seatPlates READ seatPlates NOTIFY changed)
    // The trick shown (the held trick while one is, else the current plays):
    // {seat, cards (sorted for display), highlighted} per play, in play order.
    Q_PROPERTY(QVariantList trickShown READ trickShown NOTIFY changed)
    // The winner label of a held trick: "You take it" / "Mei takes it"; its
    // points; the badge: "" (0 points), "banker" (shield and points, green) or
    // "attackers" ("+25", red), and the badge's text ("25" or "+25").
    Q_PROPERTY(bool trickWinnerShown READ trickWinnerShown NOTIFY changed)
    Q_PROPERTY(QString trickWinnerText READ trickWinnerText NOTIFY changed)
    Q_PROPERTY(int trickPoints READ trickPoints NOTIFY changed)
    Q_PROPERTY(QString trickBadge READ trickBadge NOTIFY changed)
    Q_PROPERTY(QString trickBadgeText READ trickBadgeText NOTIFY changed)
    // The declare countdown, while dealing or declaring: the dealing
    // progress (cards dealt of 100, "Dealing… 37/100") while dealing, the
    // last call ("Last chance to declare · 4s") while declaring, and the line
    // of the latest declaration ("" for none).
    Q_PROPERTY(bool countdownShown READ countdownShown NOTIFY changed)
    Q_PROPERTY(bool dealing READ dealing NOTIFY changed)
    Q_PROPERTY(int dealtCards READ dealtCards NOTIFY changed)
    Q_PROPERTY(QString dealingText READ dealingText NOTIFY changed)
    Q_PROPERTY(QString lastCallText READ lastCallText NOTIFY changed)
    Q_PROPERTY(QString declareLine READ declareLine NOTIFY changed)
    // The last trick: every hand shows. The three others: {seat, name, cards
    // (sorted for display)} for seats 1, 2, 3.
    Q_PROPERTY(bool lastTrick READ lastTrick NOTIFY changed)
    Q_PROPERTY(QVariantList openHands READ openHands NOTIFY changed)

    // ---- The deal summary --------------------------------------------------------
    // Shown while the session shows its summary and the deal has an outcome.
    Q_PROPERTY(bool summaryShown READ summaryShown NOTIFY changed)
    Q_PROPERTY(bool ourTeamWon READ ourTeamWon NOTIFY changed)
    Q_PROPERTY(bool matchOver READ matchOver NOTIFY changed)
    // "trophy.fill" or "flag.checkered".
    Q_PROPERTY(QString summaryIcon READ summaryIcon NOTIFY changed)
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY changed)
    // {label, value} per row.
    Q_PROPERTY(QVariantList levelsRows READ levelsRows NOTIFY changed)
    // The bottom's worth when the last trick multiplied it; "" otherwise.
    Q_PROPERTY(QString bottomNote READ bottomNote NOTIFY changed)
    // "Next Deal" / "New Match", or "Waiting for the host…" on a device
    // connected to a host (showsNextButton false: a text, not a button).
    Q_PROPERTY(QString summaryButtonText READ summaryButtonText NOTIFY changed)
    Q_PROPERTY(bool showsNextButton READ showsNextButton NOTIFY changed)
    // The summary offers the replay of the match just played: the match is
    // over and its recording holds a play.
    Q_PROPERTY(bool replayOffered READ replayOffered NOTIFY changed)

public:
    explicit ShengjiTableModel(QObject* parent = nullptr);
    ShengjiTableModel(Scheduler& scheduler, QObject* parent = nullptr);
    ~ShengjiTableModel() override;

    ShengjiSession* session() const { return static_cast<ShengjiSession*>(roundSession()); }
    void setSession(ShengjiSession* session);

    QString title() const;
    QString dealLine() const;
    QString guideKey() const override;
    QString phase() const;
    QVariantList headerPills() const;

    QVariantList myHand() const;
    bool handHidden() const;
    bool handEnabled() const;
    QVariantList trumpMarks() const;
    QVariantList declarableCards() const;
    QVariantList declarableFlags() const;

    QString statusText() const override;
    QString phasePrompt() const { return statusText(); }
    QString notice() const;
    QString declareExplainer() const;

    QString controls() const;
    QVariantList declareButtons() const;
    int pickedCount() const;
    QString buryText() const;
    bool buryReady() const;
    bool hinting() const { return hinting_; }
    bool hintEnabled() const;
    bool clearEnabled() const;
    bool playEnabled() const;
    bool moreTimeOffered() const;

    bool chooserShown() const;
    static QVariantList chooserSuits();

    QVariantList seatPlates() const;
    QVariantList trickShown() const;
    bool trickWinnerShown() const;
    QString trickWinnerText() const;
    int trickPoints() const;
    QString trickBadge() const;
    QString trickBadgeText() const;
    bool countdownShown() const;
    bool dealing() const;
    int dealtCards() const;
    QString dealingText() const;
    QString lastCallText() const;
    QString declareLine() const;
    bool lastTrick() const;
    QVariantList openHands() const;

    bool summaryShown() const;
    bool ourTeamWon() const;
    bool matchOver() const;
    QString summaryIcon() const;
    QString summaryTitle() const;
    QVariantList levelsRows() const;
    QString bottomNote() const;
    QString summaryButtonText() const;
    bool showsNextButton() const;
    bool replayOffered() const;

    // ---- Actions ---------------------------------------------------------------
    // Declares with the legal declaration of that key (declareButtons' key);
    // nothing when it is no longer offered.
    Q_INVOKABLE void declare(const QString& key);
    // The banker names trump: a suit 0…3 (clubs, diamonds, hearts, spades),
    // or -1 for no trump suit.
    Q_INVOKABLE void chooseTrump(int suit);
    // Picks the session's suggestion once it comes: the 8 cards to bury, or
    // the play. Nothing while a hint is being worked out; a hint that brings
    // nothing leaves the selection as it is.
    Q_INVOKABLE void hint();
    // Buries the picked cards: the session's refusal (the selection stays),
    // or "" when they went (the selection is emptied). play() is the same for
    // a play.
    Q_INVOKABLE QString bury();
    // More time on the turn clock (a guest also asks its host).
    Q_INVOKABLE void moreTime();
    // The next deal, or a new match once the match is over; empties the selection.
    Q_INVOKABLE void nextDeal();

    // ---- Layout numbers -------------------------------------------------------
    // The hand's card width for the column width and the number of cards:
    // (w − 24) / (1 + 0.5 k), k = 1 below 3 cards, else min(n, 17) − 1; 40 … 54.
    Q_INVOKABLE static double handCardWidth(double columnWidth, int cards);
    // The table's mini cards: 0.075 of the area's width, 20 … 32.
    Q_INVOKABLE static double miniCardWidth(double areaWidth);
    // The centre of a seat's play on a table area of w × h with mini cards c.
    Q_INVOKABLE static QPointF trickPoint(int seat, double width, double height, double cardWidth);
    // "升级 · 拖拉机" for a language code starting "zh-Hans", else "升級 · 拖拉機".
    Q_INVOKABLE static QString chineseTitle(const QString& languageCode);

signals:
    void hintingChanged();

protected:
    QString soloLeaveMessage() const override;
    QStringList keptSelection(const QStringList& selected, bool handResized) override;

private:
    bool playable(const std::vector<Card>& cards) const override;
    const shengji::ShengjiGame* game() const;
    QString seatName(std::int64_t seat) const;
    std::vector<Card> declarableCardList() const;
    void setHinting(bool hinting);

    bool hinting_ = false;
    int lastPhase_ = -1;
};

}  // namespace zv::ui

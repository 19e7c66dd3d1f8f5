#pragma once
// What the Thirteen table screen works out from its session, on the kit's
// CardTableModel (the session hook-up, watched, the leave message): the
// sizes of the cards for the space the screen has, the top bar's subtitle,
// every seat's plate and board, the person's three rows (highlighted where
// the picked cards may go, dimmed and marked after the showdown), the line
// under them (the foul warning, the special hand), the status line, which of
// Clear, Auto and Confirm may be pressed, and the results panel with its
// score rows. The QML only binds to these and calls the actions.
//
// Seats are the session's: 0 the person (or, watched, the computer player
// in its place), 1 to 3 the computer players along the top of the felt.
// A seat is revealed once the session turns its rows face up; the person's
// rows get their marks once all four are.
//
// The selection is the session's own (`selected`): the hand view binds to it.
//
// Main thread only.

#include "games/chinesepoker/Thirteen.h"
#include "games/chinesepoker/ThirteenGame.h"
#include "games/chinesepoker/session/ThirteenSession.h"
#include "ui/kit/CardTableModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace zv::ui {

class ThirteenTableModel : public CardTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::ThirteenSession* session READ session WRITE setSession NOTIFY sessionChanged)

    // ---- Frame ----------------------------------------------------------------
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString chineseTitle READ chineseTitle CONSTANT)
    // "Round 3 · you +12"; "Round 3" when watched.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // "arranging", "waiting" or "showdown"; "" without a session.
    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    // Leaving now asks first (the leave dialog); otherwise it leaves at once.
    Q_PROPERTY(bool leaveAsks READ leaveAsks NOTIFY changed)

    // ---- The felt ---------------------------------------------------------------
    // Per seat 0 to 3: {name, tag ("" for none), tagBad (coral, else green),
    // revealed, placeholder (no rows set yet: backs drawn faint), board (three
    // card lists, front first), faceDown, foul, note ("" for none), noteBad
    // (coral, else cream), spoken (the plate for a screen reader)}.
    Q_PROPERTY(QVariantList seats READ seats NOTIFY changed)
    // Per row, front, middle, back: {cards, highlight, dim, result (null for no mark)}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The rows and their cards take taps (arranging, not watched).
    Q_PROPERTY(bool rowsInteractive READ rowsInteractive NOTIFY changed)
    // Under the rows: the foul warning or the special hand's line; "" for none.
    Q_PROPERTY(QString rulesLine READ rulesLine NOTIFY changed)
    // The line is the foul warning (coral); otherwise it is cream.
    Q_PROPERTY(bool rulesWarning READ rulesWarning NOTIFY changed)

    // ---- The bottom panel ----------------------------------------------------------
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusWarning READ statusWarning NOTIFY changed)
    // The hand and the three buttons show (arranging, not watched).
    Q_PROPERTY(bool handShown READ handShown NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clearEnabled NOTIFY changed)
    Q_PROPERTY(bool autoEnabled READ autoEnabled NOTIFY changed)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY changed)
    // The height of the gap that stands for the hand and the buttons when
    // they are not shown: 6 watched, 38 otherwise.
    Q_PROPERTY(double handGap READ handGap NOTIFY changed)

    // ---- Results ---------------------------------------------------------------------
    // After the showdown, every seat revealed and the round settled.
    Q_PROPERTY(bool resultsShown READ resultsShown NOTIFY changed)
    Q_PROPERTY(QString resultsTitle READ resultsTitle NOTIFY changed)
    // Per seat 0 to 3: {name, detail, delta, total, highlight}.
    Q_PROPERTY(QVariantList scoreRows READ scoreRows NOTIFY changed)
    Q_PROPERTY(bool nextRoundShown READ nextRoundShown NOTIFY changed)

public:
    explicit ThirteenTableModel(QObject* parent = nullptr);

    ThirteenSession* session() const { return static_cast<ThirteenSession*>(tableSession()); }
    void setSession(ThirteenSession* session);

    QString title() const;
    QString chineseTitle() const;
    QString subtitle() const;
    QString stage() const;
    bool leaveAsks() const;

    QVariantList seats() const;
    QVariantList rows() const;
    bool rowsInteractive() const;
    QString rulesLine() const;
    bool rulesWarning() const;

    QString statusText() const;
    bool statusWarning() const;
    bool handShown() const;
    bool clearEnabled() const;
    bool autoEnabled() const;
    bool confirmEnabled() const;
    double handGap() const;

    bool resultsShown() const;
    QString resultsTitle() const;
    QVariantList scoreRows() const;
    bool nextRoundShown() const;

    // ---- What a settled or revealed round shows, from the round alone --------------
    // A seat's tag: its net with its sign once revealed (when settled),
    // "Set" before that once it has set; "" for none.
    static QString seatTag(const ThirteenGame& game, bool revealed, int seat);
    // The tag is coral: the round is settled and the seat's net below 0.
    static bool seatTagBad(const ThirteenGame& game, int seat);
    // Under a revealed board: its special hand's Chinese title, or "倒水"
    // for a foul; "" otherwise.
    static QString seatNote(const ThirteenGame& game, bool revealed, int seat);
    // A score row's detail: the special hand's title, "Foul", how many seats
    // it shot ("2 shots"), or "".
    static QString scoreDetail(const ThirteenGame& game, int seat);
    // The results' title.
    static QString resultsTitle(const Thirteen::Settlement& result, bool watched, std::int64_t round);
    // The person's points for a row: the sum over the duels against seats 1
    // to 3 that were played row by row; nothing when none was.
    static std::optional<std::int64_t> rowResult(const Thirteen::Settlement& result, CP::Row row);
    // The person's rows after the showdown drawn subdued: a foul by value
    // (not 3/5/5, or out of order) without a special hand.
    static bool rowsDim(const ThirteenGame& game, const CP::Arrangement& rows);

    // The row is where the picked cards may go: arranging, cards picked, room left.
    bool rowHighlight(CP::Row row) const;

    // ---- Sizes, from the screen's width w and the table's width W (w less
    // 12 each side) ----------------------------------------------------------------
    // The opponents' cards: 0.058 W, 11 … 50.
    Q_INVOKABLE static double opponentCardWidth(double tableWidth);
    // The person's rows: 0.082 W, 26 … 64.
    Q_INVOKABLE static double rowCardWidth(double tableWidth);
    // Seat 0's board while watched: 1.6 × the opponents' cards, at most 68.
    Q_INVOKABLE static double watchedCardWidth(double tableWidth);
    // The hand: (w − 32) ÷ 8.5, 30 … 60.
    Q_INVOKABLE static double handCardWidth(double screenWidth);
    // The hand's height: the larger of a card's height and the fanned hand's
    // (at least one card, over w − 32).
    Q_INVOKABLE static double handHeight(int cards, double screenWidth);

    // ---- Actions ---------------------------------------------------------------------
    // Shown: the shuffle and the round starts, unless the table runs already
    // (a table shown again after it was stopped starts its round again).
    Q_INVOKABLE void appear();
    // Gone: the table stops.
    Q_INVOKABLE void disappear();
    // A row tapped (0 front, 1 middle, 2 back): the picked cards go in, or
    // the session's refusal shows.
    Q_INVOKABLE void tapRow(int row);
    // A card of the rows tapped ({rank, suit}): back to the hand.
    Q_INVOKABLE void takeBack(const QVariant& card);
    // Clear: the selection emptied when there is one, else every card back.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void autoSet();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void nextRound();
    Q_INVOKABLE void sitIn();

    // The sound played as the screen appears (the shared sound manager's by default).
    void setShuffleSound(std::function<void()> play) { shuffleSound_ = std::move(play); }

private:
    QString soloLeaveMessage() const override;
    bool arranging() const;
    bool revealed(int seat) const;
    bool allRevealed() const;
    QString seatName(int seat) const;

    std::function<void()> shuffleSound_;
};

}  // namespace zv::ui

#pragma once
// What the Pineapple table screen works out from its session: the sizes of
// the cards, every composed text (subtitle, status line, tags, result
// capsules, the results panel), which controls are there and enabled, and
// what each tap does. The QML only binds to these and calls the actions.
//
// The rules of the screen are plain functions of a `PineappleScene` (a copy
// of what the session publishes), so that they can be looked at in any state
// of a hand, Fantasyland included; the model keeps the scene of its session
// and refreshes it whenever one of the session's published fields changes.
//
// Cards are placed by taps only: a tap on a pending card in the tray picks
// it (or drops the pick), a tap on one of seat 0's rows places the picked
// card there, "Throw away" discards it, and a tap on a card placed this turn
// takes it back. A refusal is the session's notice, shown by the status line.
//
// Main thread only.

#include "core/Card.h"
#include "core/SoundCues.h"
#include "games/chinesepoker/CP.h"
#include "games/chinesepoker/PineappleGame.h"
#include "games/chinesepoker/session/PineappleSession.h"
#include "ui/kit/CardTableModel.h"

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::ui {

// ---- Sizes ------------------------------------------------------------------
// The table width is the felt's, the content width the screen column's.
namespace pineapple_sizes {

// An opponent's miniature board: 0.062 × the table width, 13 … 48.
double miniCardWidth(double tableWidth);
// Seat 0's rows: 0.082 × the table width, 26 … 64.
double rowCardWidth(double tableWidth);
// How the felt is laid out for its size. Stacked: the two opponents side by
// side across the top and seat 0's plate and rows across the bottom. Side
// by side (on a felt wide for its height): the opponents in the top corners
// and seat 0's area between them, down to the bottom. Either way the cards
// take the widths above, both shrunk alike (never below their least widths)
// when the felt would not hold them otherwise; the layout that keeps them
// larger is the one taken, the stacked one when both keep them whole.
struct FeltLayout {
    bool sideBySide = false;
    double scale = 1;          // the share of the widths above kept
    double mini = 13;          // the miniature boards' card width
    double row = 26;           // seat 0's rows' card width
    double opponentWidth = 0;  // an opponent's column
    double personWidth = 0;    // seat 0's area
};
// `plate` is the height of a seat plate. A felt of unknown height (0) is
// stacked at the full widths.
FeltLayout feltLayout(double tableWidth, double tableHeight, double plate);

// The tray: (content width − 32) ÷ 7, 34 … 48.
double trayCardWidth(double contentWidth);
// The room between two tray cards: 6 while fewer than 7 cards are pending;
// from 7 on (the fourteen cards of Fantasyland) the cards overlap, each
// showing at most 55 % of its width, and less when the cards would not
// otherwise fit the content width less 60.
double traySpacing(double contentWidth, double trayCard, std::int64_t pending);

}  // namespace pineapple_sizes

// ---- The screen's rules -----------------------------------------------------

// What the screen reads of its session, at one moment.
struct PineappleScene {
    PineappleGame game;
    bool watching = false;
    bool settled = false;
    bool thinking = false;
    bool myTurn = false;     // the session's isHumanTurn
    bool canFinish = false;  // the session's canFinish
    std::optional<std::string> notice;
    std::optional<Card> selected;
    std::vector<std::string> names;
    std::int64_t hand = 1;
    std::vector<std::int64_t> scores;
    std::vector<bool> fantasyNext;

    static PineappleScene of(const PineappleSession& session);
};

namespace pineapple_view {

enum class Tone { gold, green, coral };

struct Tag {
    std::string text;  // empty for no tag
    Tone tone = Tone::gold;
};

struct Capsule {
    std::string text;
    bool foul = false;
};

// "Hand 3" while watching, otherwise "Hand 3 · you +12".
std::string subtitle(const PineappleScene& scene);
std::string statusText(const PineappleScene& scene);
// The status line's warning look: a notice is present (while watching too).
bool statusWarning(const PineappleScene& scene);

// An incomplete board counts as fouled; a seat outside the table too.
bool boardFouled(const PineappleScene& scene, std::int64_t seat);
bool inFantasyland(const PineappleScene& scene, std::int64_t seat);
// The tag of an opponent's seat plate (seat 1 or 2).
Tag opponentTag(const PineappleScene& scene, std::int64_t seat);
// The tag of seat 0's plate: "Fantasyland" while it plays this hand there,
// until the hand is settled.
Tag personTag(const PineappleScene& scene);
// Seat 0's plate marks the turn: while watching, the computer player's turn
// at seat 0; otherwise the person's turn.
bool personIsTurn(const PineappleScene& scene);
bool opponentIsTurn(const PineappleScene& scene, std::int64_t seat);
// A miniature board stays face down while its seat plays the hand in
// Fantasyland and has not set its thirteen cards.
bool boardFaceDown(const PineappleScene& scene, std::int64_t seat);
// How many face-down pending cards show for a seat: its pending cards for an
// opponent (or, while watching, seat 0) that is not in Fantasyland, until the
// hand is settled; otherwise none.
std::int64_t pendingBacks(const PineappleScene& scene, std::int64_t seat);
// The capsule under a board once settled: "Royalties %1" (also 0) for a
// valid board, "Foul" for a fouled one; nothing before.
std::optional<Capsule> resultCapsule(const PineappleScene& scene, std::int64_t seat);

// Seat 0's row: the picked card may go there now.
bool rowHighlighted(const PineappleScene& scene, CP::Row row);
// Seat 0's row shows the name of its hand once full.
bool rowShowsName(const PineappleScene& scene, CP::Row row);
// Seat 0's outcome in a row against both opponents together; nothing before
// the result.
std::optional<std::int64_t> rowResult(const PineappleScene& scene, CP::Row row);
// The card was placed by seat 0 this turn (a tap takes it back).
bool placedThisTurn(const PineappleScene& scene, const Card& card);

// Ready: the person's turn, and no search for it running.
bool ready(const PineappleScene& scene);
// The tray and the button row are there (otherwise a gap).
bool controlsShown(const PineappleScene& scene);
double controlsGap(const PineappleScene& scene);
bool throwAwayShown(const PineappleScene& scene);
bool throwAwayEnabled(const PineappleScene& scene);

// Leaving asks first, unless watching, settled, or still on the first
// street of the first hand.
bool leaveAsks(const PineappleScene& scene);

// The results panel: shown once settled with a result.
bool resultsShown(const PineappleScene& scene);
// "Hand 3" while watching; otherwise by seat 0's net.
std::string resultsTitle(const PineappleScene& scene);
// A score row's detail: "Royalties %1" (from 1 on) and "Fantasyland" for a
// seat that plays the next hand there, or "Foul".
std::string scoreDetail(const PineappleScene& scene, std::int64_t seat);

}  // namespace pineapple_view

// ---- The tray -----------------------------------------------------------------

// Seat 0's pending cards as a list the tray's cards keep their identity in:
// a card that stays keeps its row (and its delegate), so the picked card
// rises in place and the others only close up.
class PineappleTrayModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { rankRole = Qt::UserRole + 1, suitRole, selectedRole, spokenRole, keyRole };

    explicit PineappleTrayModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(cards_.size()); }
    const std::vector<Card>& cards() const { return cards_; }
    // Brings the list to these cards in this order, moving, removing and
    // inserting rows rather than resetting.
    void update(const std::vector<Card>& cards, const std::optional<Card>& selected);

signals:
    void countChanged();

private:
    std::vector<Card> cards_;
    std::optional<Card> selected_;
};

// ---- The model ----------------------------------------------------------------

class PineappleTableModel : public CardTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zv::PineappleSession* session READ session WRITE setSession NOTIFY sessionChanged)
    // The felt's width and height, the screen column's width and the height
    // of a seat plate, given by the screen; the felt's card widths and
    // columns are its pineapple_sizes::feltLayout.
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY sizesChanged)
    Q_PROPERTY(double tableHeight READ tableHeight WRITE setTableHeight NOTIFY sizesChanged)
    Q_PROPERTY(double plateHeight READ plateHeight WRITE setPlateHeight NOTIFY sizesChanged)
    Q_PROPERTY(double contentWidth READ contentWidth WRITE setContentWidth NOTIFY sizesChanged)
    Q_PROPERTY(double miniCardWidth READ miniCardWidth NOTIFY sizesChanged)
    Q_PROPERTY(double rowCardWidth READ rowCardWidth NOTIFY sizesChanged)
    Q_PROPERTY(bool sideBySide READ sideBySide NOTIFY sizesChanged)
    Q_PROPERTY(double opponentWidth READ opponentWidth NOTIFY sizesChanged)
    Q_PROPERTY(double personWidth READ personWidth NOTIFY sizesChanged)
    Q_PROPERTY(double trayCardWidth READ trayCardWidth NOTIFY sizesChanged)
    Q_PROPERTY(double traySpacing READ traySpacing NOTIFY traySpacingChanged)

    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool statusWarning READ statusWarning NOTIFY changed)
    Q_PROPERTY(bool myTurn READ myTurn NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY changed)
    Q_PROPERTY(bool controlsShown READ controlsShown NOTIFY changed)
    Q_PROPERTY(double controlsGap READ controlsGap NOTIFY changed)
    Q_PROPERTY(bool throwAwayShown READ throwAwayShown NOTIFY changed)
    Q_PROPERTY(bool throwAwayEnabled READ throwAwayEnabled NOTIFY changed)
    Q_PROPERTY(bool leaveAsks READ leaveAsks NOTIFY changed)

    // Seats 1 and 2: {seat, name, isTurn, tag, tone, rows: [front, middle,
    // back], faceDown, foul, backs, capsule, capsuleFoul}; tone is "gold",
    // "green" or "coral"; capsule "" for none.
    Q_PROPERTY(QVariantList opponents READ opponents NOTIFY changed)
    // Seat 0's plate: {name, isMe, isTurn, tag, backs, capsule, capsuleFoul}.
    Q_PROPERTY(QVariantMap person READ person NOTIFY changed)
    // Seat 0's rows, front first: {row, cards, highlight, dim, result
    // (null for none), showName, rowTappable, cardsTappable}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // Seat 0's pending cards.
    Q_PROPERTY(QObject* tray READ tray CONSTANT)

    Q_PROPERTY(bool resultsShown READ resultsShown NOTIFY changed)
    Q_PROPERTY(QString resultsTitle READ resultsTitle NOTIFY changed)
    // Seats 0, 1, 2: {name, detail, delta, total, highlight}.
    Q_PROPERTY(QVariantList scoreRows READ scoreRows NOTIFY changed)
    Q_PROPERTY(bool nextHandShown READ nextHandShown NOTIFY changed)

public:
    explicit PineappleTableModel(QObject* parent = nullptr);

    PineappleSession* session() const { return qobject_cast<PineappleSession*>(tableSession()); }
    void setSession(PineappleSession* session);
    const PineappleScene& scene() const { return scene_; }

    // Plays the cue of the screen coming up (the shared sound manager's
    // unless set).
    void setCuePlayer(std::function<void(SoundCue)> play) { playCue_ = std::move(play); }

    double tableWidth() const { return tableWidth_; }
    void setTableWidth(double width);
    double tableHeight() const { return tableHeight_; }
    void setTableHeight(double height);
    double plateHeight() const { return plateHeight_; }
    void setPlateHeight(double height);
    double contentWidth() const { return contentWidth_; }
    void setContentWidth(double width);
    double miniCardWidth() const { return layout().mini; }
    double rowCardWidth() const { return layout().row; }
    bool sideBySide() const { return layout().sideBySide; }
    double opponentWidth() const { return layout().opponentWidth; }
    double personWidth() const { return layout().personWidth; }
    double trayCardWidth() const;
    double traySpacing() const;

    // "大菠萝" for a language code that begins "zh-Hans", otherwise "大菠蘿".
    Q_INVOKABLE static QString chineseTitle(const QString& languageCode);
    QString subtitle() const;
    QString statusText() const;
    bool statusWarning() const;
    bool myTurn() const { return scene_.myTurn; }
    bool ready() const;
    bool canFinish() const { return scene_.canFinish; }
    bool controlsShown() const;
    double controlsGap() const;
    bool throwAwayShown() const;
    bool throwAwayEnabled() const;
    bool leaveAsks() const;
    QVariantList opponents() const;
    QVariantMap person() const;
    QVariantList rows() const;
    QObject* tray() const { return tray_; }
    PineappleTrayModel* trayModel() const { return tray_; }
    bool resultsShown() const;
    QString resultsTitle() const;
    QVariantList scoreRows() const;
    bool nextHandShown() const { return !scene_.watching; }

    // The screen came up: the shuffle cue, then the session's advance.
    Q_INVOKABLE void appear();
    // A tap on the tray's card at that index: picks it, or drops the pick.
    Q_INVOKABLE void tapTrayCard(int index);
    // A tap on seat 0's row (0 front, 1 middle, 2 back): the picked card goes there.
    Q_INVOKABLE void tapRow(int row);
    // A tap on a card in seat 0's rows ({rank, suit}): a card placed this
    // turn comes back; any other does nothing.
    Q_INVOKABLE void tapRowCard(const QVariant& card);
    Q_INVOKABLE void throwAway();
    Q_INVOKABLE void autoTurn();
    Q_INVOKABLE void hint();
    Q_INVOKABLE void finishTurn();
    Q_INVOKABLE void nextHand();
    Q_INVOKABLE void sitIn();

signals:
    void sizesChanged();
    void traySpacingChanged();

private:
    QString soloLeaveMessage() const override;
    void sessionStateChanged() override;
    void refresh();
    pineapple_sizes::FeltLayout layout() const {
        return pineapple_sizes::feltLayout(tableWidth_, tableHeight_, plateHeight_);
    }

    PineappleScene scene_;
    PineappleTrayModel* tray_;
    double tableWidth_ = 0;
    // Unknown until the screen tells: the widths then stay as they are.
    double tableHeight_ = 0;
    double plateHeight_ = 0;
    double contentWidth_ = 0;
    std::function<void(SoundCue)> playCue_;
};

}  // namespace zv::ui

#pragma once
// One solitaire deal for one table screen: Klondike, FreeCell or Spider,
// behind one object. It owns the position, the clock, the undo trail, the
// hint search, the finishing run, "Watch It Solve Itself", the records of a
// win or an abandoned deal, and the autosave of the deal in progress. It also
// lays the position out for the board size the screen gives it (boardWidth,
// boardHeight), so the screen draws `cards` and `outlines` as they are and sends
// taps and drops back by card id and board point.
//
// Timing: the clock ticks every second, the finishing run plays a move every
// 110 ms, a watched plan every 0.5 s (0.28 s for a stock move) divided by the
// watch speed, and the next watched deal starts 8 s (divided likewise) after a
// win. Solver searches (hints, watched plans) run on a worker through the
// Scheduler on a copy of the position and are stopped when no longer wanted;
// the screen stays live while they run, and a hint found for a position that
// has changed since is dropped.
//
// Every change of the state is announced by `changed`.
//
// The keyboard: a cursor moves over the piles and their cards, Space or
// Return picks cards up and puts them down; what happens is said in words
// (`spoken`) for a screen reader. The cursor stays on its card while other
// cards move, and the cards held are let go by any move.

#include "core/CardGames.h"
#include "core/SoundCues.h"
#include "games/solitaire/session/SolitaireStore.h"
#include "platform/base/Random.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zv {

class CardGameStore;
class ProgressStore;
class Scheduler;
class WatchPlay;

// What a session uses of the rest of the program; an unset member means the shared one.
struct SolitaireServices {
    SolitaireStore* store = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource random;                  // random and winnable deal numbers
    std::function<void(SoundCue)> sound;  // plays a cue at once
    std::function<void()> haptic;         // the level-change pattern, when haptics are on
};

// How a session starts: a saved deal to resume (as stored), else a new deal of
// the variant (by key; the game's default when unknown) and mode, or of the
// given seed; watched sessions always deal winnable deals.
struct SolitaireOptions {
    CardGameKind kind = CardGameKind::solitaire;
    std::string variantKey;
    SolitaireMode mode = SolitaireMode::random;
    std::optional<std::uint64_t> seed;
    bool watch = false;
};

class SolitaireEngine;

class SolitaireSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(bool hasScore READ hasScore CONSTANT)
    Q_PROPERTY(QStringList variantLabels READ variantLabels NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString chinese READ chineseTitle NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(int variantIndex READ variantIndex NOTIFY changed)
    Q_PROPERTY(QString mode READ modeName NOTIFY changed)
    Q_PROPERTY(QString seed READ seedText NOTIFY changed)
    Q_PROPERTY(qint64 score READ score NOTIFY changed)
    Q_PROPERTY(qint64 moves READ moves NOTIFY changed)
    Q_PROPERTY(qint64 elapsed READ elapsed NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool hinting READ hinting NOTIFY changed)
    Q_PROPERTY(bool autoFinishing READ autoFinishing NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool watching READ isWatching NOTIFY changed)
    Q_PROPERTY(QObject* watch READ watchObject NOTIFY changed)
    Q_PROPERTY(QString recordLine READ recordLine NOTIFY changed)
    Q_PROPERTY(QVariantList hintIDs READ hintIDs NOTIFY changed)
    Q_PROPERTY(double boardWidth READ boardWidth WRITE setBoardWidth NOTIFY boardChanged)
    Q_PROPERTY(double boardHeight READ boardHeight WRITE setBoardHeight NOTIFY boardChanged)
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY boardChanged)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY boardChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY boardChanged)
    Q_PROPERTY(QVariantList outlines READ slotList NOTIFY boardChanged)
    Q_PROPERTY(QVariantList piles READ pileList NOTIFY boardChanged)
    Q_PROPERTY(int cursorPile READ cursorPile NOTIFY cursorChanged)
    Q_PROPERTY(int cursorCard READ cursorCard NOTIFY cursorChanged)
    Q_PROPERTY(QVariantMap cursorRect READ cursorRect NOTIFY cursorChanged)
    Q_PROPERTY(QString cursorText READ cursorText NOTIFY cursorChanged)
    Q_PROPERTY(QVariantList heldIDs READ heldIDs NOTIFY cursorChanged)
    Q_PROPERTY(QString spoken READ spoken NOTIFY spokenChanged)
    Q_PROPERTY(int spokenCount READ spokenCount NOTIFY spokenChanged)

public:
    // Nothing for a kind that is not a solitaire game.
    static std::unique_ptr<SolitaireSession> make(const SolitaireOptions& options, SolitaireServices services = {});
    // Resumes a stored deal (SolitaireStore format); nothing when it cannot be read.
    static std::unique_ptr<SolitaireSession> resume(CardGameKind kind, const nlohmann::json& saved,
                                                    SolitaireServices services = {});
    // What the room opens: the kind's saved deal when it can be read (one that
    // cannot is kept aside), else a new deal of the remembered variant and mode.
    static std::unique_ptr<SolitaireSession> launch(CardGameKind kind, SolitaireServices services = {});
    static bool isSolitaire(CardGameKind kind) noexcept;

    ~SolitaireSession() override;

    // ---- Lifecycle ----------------------------------------------------------------------
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    // ---- Play ---------------------------------------------------------------------------
    // A tap on the card with this id (Card id, or Spider uid): plays the move of
    // its source; false (with the haptic) when it makes none.
    Q_INVOKABLE bool tapCard(int cardID);
    // A tap on an outline: the stock outline taps the stock; others do nothing.
    Q_INVOKABLE bool tapSlot(const QString& slotID);
    Q_INVOKABLE bool tapStock();
    // Lets the card's lifted group go with the grabbed card's centre at (x, y).
    Q_INVOKABLE bool dropCard(int cardID, double x, double y);
    // Whether the card can be picked up now (it has a source and nobody watches).
    Q_INVOKABLE bool canLift(int cardID) const;
    // The ids lifted with the card, its own first.
    Q_INVOKABLE QVariantList groupOf(int cardID) const;
    // Applies one move in the game's JSON move form, as the player's; false
    // when it cannot be read or the game refuses it.
    bool perform(const nlohmann::json& move);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void requestHint();

    // ---- The keyboard ---------------------------------------------------------------------
    // The cursor over the piles (see SolitairePiles.h): "left", "right", "up"
    // or "down"; false for any other word.
    Q_INVOKABLE bool moveCursor(const QString& direction);
    // The cursor to the top of the pile at this index of `piles`.
    Q_INVOKABLE void cursorToPile(int index);
    // Space or Return on the cursor: with nothing held, picks up the card under
    // it (what a drag from it would lift), or draws on the stock; with cards
    // held, puts them on the cursor's pile, or, on the card picked up, plays
    // it as a tap does; on another card of the same pile, picks that one up
    // instead. A refused move keeps the cards held.
    Q_INVOKABLE void pressCursor();
    // Puts the held cards back where they lie; false when nothing was held.
    Q_INVOKABLE bool putBack();
    // The stock key: a tap on the stock, spoken.
    Q_INVOKABLE void drawStock();

    // ---- Deals ----------------------------------------------------------------------------
    // variantIndex −1 keeps the current variant; mode "" keeps the current mode.
    Q_INVOKABLE void newGame(int variantIndex = -1, const QString& mode = QString());
    Q_INVOKABLE void restartDeal();
    Q_INVOKABLE void watchItSolve();
    Q_INVOKABLE void stopWatching();
    // The choice the new-game dialog remembers: a variant (−1 the current one) and a mode.
    Q_INVOKABLE void rememberChoice(int variantIndex, const QString& mode);
    // The mode remembered for this game ("random" when none).
    Q_INVOKABLE QString rememberedMode() const;
    // Whether leaving asks first: not won, a move made, not watching.
    Q_INVOKABLE bool leaveNeedsConfirm() const;

    // ---- State ------------------------------------------------------------------------------
    CardGameKind kind() const;
    QString kindName() const;
    bool hasScore() const;
    QStringList variantLabels() const;
    QString title() const;
    QString chineseTitle() const;
    QString subtitle() const;
    int variantIndex() const;
    SolitaireMode mode() const;
    QString modeName() const;
    std::uint64_t seed() const;
    QString seedText() const { return QString::number(seed()); }
    qint64 score() const;
    qint64 moves() const;
    qint64 elapsed() const;
    QString timeText() const;
    bool won() const;
    QString notice() const;
    bool hinting() const;
    bool autoFinishing() const;
    bool canUndo() const;
    bool isWatching() const;
    WatchPlay* watch() const;
    QObject* watchObject() const;
    std::optional<SolitaireRecordBreaks> broke() const;
    QString recordLine() const;
    QVariantList hintIDs() const;
    bool botTouched() const;
    std::size_t trailSize() const;
    // The position as stored, and the saved form the autosave writes.
    nlohmann::json positionJSON() const;

    double boardWidth() const { return boardWidth_; }
    double boardHeight() const { return boardHeight_; }
    void setBoardWidth(double width);
    void setBoardHeight(double height);
    double cardWidth() const;
    double cardHeight() const;
    // Each card: {id, rank, suit, x, y, z, faceUp, hidden, movable}, ids ascending.
    QVariantList cards() const;
    // Each outline: {id, x, y, symbol, text, red, isStock}.
    QVariantList slotList() const;
    // Each pile in reading order: {id, name, x, y, width, height} (its outline
    // and its cards; `name` as a screen reader says it).
    QVariantList pileList() const;
    int cursorPile() const;
    // The id of the card under the cursor, −1 on a pile itself.
    int cursorCard() const;
    // {x, y, width, height} around the card under the cursor and the cards on it, or the pile.
    QVariantMap cursorRect() const;
    QString cursorText() const;
    // The ids of the cards picked up with the keyboard, the grabbed one first.
    QVariantList heldIDs() const;
    // The last thing said of a keyboard move ("Picked up 7 of hearts"), and
    // how many times something has been said (the same words may come twice).
    QString spoken() const { return spoken_; }
    int spokenCount() const { return spokenCount_; }
    void say(const QString& text);

    // The time text of a number of seconds: "m:ss", minutes uncapped.
    static QString clockText(std::int64_t seconds);

    // Made by make, resume and launch only; the engine holds the game.
    explicit SolitaireSession(std::unique_ptr<SolitaireEngine> engine);
    // Tells the views that the state changed.
    void announce();

signals:
    void changed();
    void boardChanged();
    void cursorChanged();
    void spokenChanged();

private:

    std::unique_ptr<SolitaireEngine> engine_;
    double boardWidth_ = 700;
    double boardHeight_ = 600;
    QString spoken_;
    int spokenCount_ = 0;
};

}  // namespace zv

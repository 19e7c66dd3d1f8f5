#pragma once
// The playback model behind the Shengji replay screen (ShengjiReplayScreen).
//
// It holds the positions of one replay (shengji::ReplayPlayer): a position is
// a deal and the number of its events applied, and every deal has one more
// position than events. The frame on show, playback, speed, the step, trick
// and deal moves and the face-up switch are the shared card replay model's
// (CardReplayModel); the frames, captions and narration are the plain
// replay's (ShengjiReplayPlayer.h, ShengjiReplayTexts.h), and this model
// turns them into what the screen binds to.
//
// - A position reached by exactly one step forward plays its sound: an
//   outcome "win" when the first team won the deal, else "lose"; a
//   declaration "chip"; the trump named, the bottom buried or declaring
//   closed "flip"; a play that completes a trick "chips"; any other play
//   "deal"; a deal's first position nothing.
// - Playback holds a frame for stepDelay / speed seconds (speed read before
//   each hold): 3.0 after an outcome, 1.2 at a deal's start and after a
//   declaration, 0.9 after the other bidding events, 1.7 after a completed
//   trick, 0.85 after any other play.
// - A log without deals cannot be shown: it is refused before anything is
//   drawn (`loaded` false, `problem` says so).
//
// Seats are the log's: 0 is the recording player. The viewer seat (placed at
// the bottom) is the recorded human seat, or 0 when the log has none; a
// seat's relative position is (seat − viewer + 4) mod 4: 0 bottom, 1 left,
// 2 top, 3 right.
//
// The layout numbers of the screen are static helpers here, so the view only
// places what they give.

#include "ui/kit/CardReplayModel.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace zv::shengji {
struct ShengjiReplay;
struct SJReplayFrame;
}  // namespace zv::shengji

namespace zv::ui {

class ShengjiShownReplay;

class ShengjiReplayModel : public CardReplayModel {
    Q_OBJECT
    QML_ELEMENT
    // ---- The log ------------------------------------------------------------------
    // Recorded on a guest's device: only the recorded seat's cards are known.
    Q_PROPERTY(bool partial READ partial NOTIFY replayChanged)
    // The log records a human seat (the inherited `humanSeat` is -1 without one).
    Q_PROPERTY(bool hasHumanSeat READ hasHumanSeat NOTIFY replayChanged)
    // The seat drawn at the bottom: the human seat, else 0.
    Q_PROPERTY(int viewerSeat READ viewerSeat NOTIFY replayChanged)
    // Deal chips are shown for two deals or more (`rounds` holds the chips).
    Q_PROPERTY(bool showsDealChips READ showsDealChips NOTIFY replayChanged)
    // The trick slider runs from 0 to this (at least 1); its value is the
    // inherited `trickPosition`, its write `jumpToTrick`.
    Q_PROPERTY(int trickSliderMax READ trickSliderMax NOTIFY replayChanged)
    // "Shengji".
    Q_PROPERTY(QString title READ title NOTIFY replayChanged)

    // ---- The frame on show (besides the inherited subtitle, eventLine, seats) ----
    // The deal's position in the log (the selected deal chip).
    Q_PROPERTY(int dealIndex READ dealIndex NOTIFY frameChanged)
    // "Deal 2 of 3 · trick 4"; the subtitle is "Replay · " and this.
    Q_PROPERTY(QString caption READ caption NOTIFY frameChanged)
    // The sentence of the frame's last event (the same as `eventLine`).
    Q_PROPERTY(QString narration READ eventLine NOTIFY frameChanged)
    // "declaring", "choosingTrump", "burying", "playing" or "finished".
    Q_PROPERTY(QString phase READ phase NOTIFY frameChanged)
    // The information pills, left to right: {text, symbol, tint}; tint is
    // "gold", "dimWhite" (white at 0.7), "lightGold" (cream), "red" or
    // "white", as the table's header names them.
    Q_PROPERTY(QVariantList headerPills READ headerPills NOTIFY frameChanged)
    // The seat to act, the banker: -1 for none.
    Q_PROPERTY(int turn READ turn NOTIFY frameChanged)
    Q_PROPERTY(int banker READ banker NOTIFY frameChanged)
    // The deal holds an event the rules refused.
    Q_PROPERTY(bool damaged READ damaged NOTIFY frameChanged)
    // The trick on the table, one map per play in play order: {seat,
    // relative, cards (sorted for display), winner (bool)}.
    Q_PROPERTY(QVariantList trickPlays READ trickPlays NOTIFY frameChanged)
    // The seats that have not played into the trick: {seat, relative, name}.
    Q_PROPERTY(QVariantList waitingSeats READ waitingSeats NOTIFY frameChanged)
    // The winner line while the trick on the table is won: "You take it" /
    // "West takes it", then the badge: "" (no points), "banker" (the banker's
    // side took them: the shield in green; the text is the points) or
    // "attackers" (an attacker took them, red; the text is "+15"), as the
    // table's trick area names them.
    Q_PROPERTY(bool trickWinnerShown READ trickWinnerShown NOTIFY frameChanged)
    Q_PROPERTY(QString trickWinnerText READ trickWinnerText NOTIFY frameChanged)
    Q_PROPERTY(int trickPoints READ trickPoints NOTIFY frameChanged)
    Q_PROPERTY(QString trickBadge READ trickBadge NOTIFY frameChanged)
    Q_PROPERTY(QString trickBadgeText READ trickBadgeText NOTIFY frameChanged)
    // The outcome card on a deal's last position: the title and three rows
    // {label, value}.
    Q_PROPERTY(bool outcomeShown READ outcomeShown NOTIFY frameChanged)
    Q_PROPERTY(QString outcomeTitle READ outcomeTitle NOTIFY frameChanged)
    Q_PROPERTY(QVariantList outcomeRows READ outcomeRows NOTIFY frameChanged)

    // ---- Controls -----------------------------------------------------------------
    // The play button: "Pause" / "pause.fill" while playing, else "Play" / "play.fill".
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY playingChanged)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY playingChanged)
    // "1×", "2×" or "4×".
    Q_PROPERTY(QString speedLabel READ speedLabel NOTIFY speedChanged)
    // The hands toggle, not for a partial log: "Hide other hands" /
    // "eye.slash.fill" while every hand shows, else "Show all hands" / "eye.fill".
    Q_PROPERTY(bool showsHandsToggle READ showsHandsToggle NOTIFY replayChanged)
    Q_PROPERTY(QString handsToggleLabel READ handsToggleLabel NOTIFY showAllChanged)
    Q_PROPERTY(QString handsToggleSymbol READ handsToggleSymbol NOTIFY showAllChanged)
    // The transport buttons' accessible names, left to right: "Previous
    // trick", "Previous play", the play label, "Next play", "Next trick".
    Q_PROPERTY(QStringList transportLabels READ transportLabels NOTIFY playingChanged)
    // The help sheet: its title "Replay" and its paragraphs (the fourth only
    // for a partial log).
    Q_PROPERTY(QString helpTitle READ helpTitle NOTIFY replayChanged)
    Q_PROPERTY(QStringList helpParagraphs READ helpParagraphs NOTIFY replayChanged)

public:
    // Playback on the shared scheduler, sounds through the shared sound manager.
    explicit ShengjiReplayModel(QObject* parent = nullptr);
    ShengjiReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent = nullptr);
    ~ShengjiReplayModel() override;

    // Shows `replay` at `start` (clamped into its positions), paused, at
    // speed 1, every hand face up, without a sound; false (and an empty
    // model with `problem` set) when it holds no deal.
    bool open(shengji::ShengjiReplay replay, int start = 0);
    bool openLog(const nlohmann::json& log) override;
    // The stored log with that id; the newest stored Shengji log when empty.
    Q_INVOKABLE bool openStored(const QString& id);
    // The log a table's session (a ShengjiSession) is recording, copied now:
    // later changes of the log do not reach this model.
    Q_INVOKABLE bool openRecording(QObject* session);
    // Whether a table's session offers its replay: the match is over, it has
    // a recorder, and the log holds a play.
    Q_INVOKABLE static bool recordingWatchable(QObject* session);
    // A made-up match of computer players from `seed` (the gallery and the
    // reference pages): `deals` deals, recorded by the host, or by a guest
    // when `partial`.
    Q_INVOKABLE bool openSample(int seed = 11, int deals = 2, bool partial = false);

    // The replay on show; nothing while none is.
    const shengji::ShengjiReplay* replay() const;
    // The frame at `index` clamped; needs a loaded replay.
    const shengji::SJReplayFrame& currentFrame() const;

    // ---- Moves besides the inherited ones (step, togglePlay, nextTrick,
    // previousTrick, cycleSpeed, toggleShowAll, stopPlayback) -------------------
    // Shows the position (clamped); one position forward sounds its cue.
    Q_INVOKABLE void seek(int position);
    // Stops playback and shows the deal's first position; position 0 for a
    // deal the log does not hold.
    Q_INVOKABLE void jumpToDeal(int deal);
    // The trick slider: stops playback and shows that boundary (rounded,
    // clamped), or position 0 without any.
    Q_INVOKABLE void jumpToTrick(double trick) { setTrickPosition(trick); }
    // Stops playback.
    Q_INVOKABLE void stop() { stopPlayback(); }

    // ---- Readings ------------------------------------------------------------------
    bool partial() const;
    bool hasHumanSeat() const;
    int viewerSeat() const;
    bool showsDealChips() const;
    int trickSliderMax() const;
    QString title() const;

    int dealIndex() const;
    QString caption() const;
    QString subtitle() const override;
    QString eventLine() const override;
    QString phase() const;
    QVariantList headerPills() const;
    int turn() const;
    int banker() const;
    bool damaged() const;
    // One map per seat number: {seat, relative, name, count, cards (sorted
    // for display when face up, else as many placeholders), faceUp, known,
    // banker, turn, teamColor ("gold" for seats 0 and 2, "blue" else)}.
    QVariantList seats() const override;
    QVariantList trickPlays() const;
    QVariantList waitingSeats() const;
    bool trickWinnerShown() const;
    QString trickWinnerText() const;
    int trickPoints() const;
    QString trickBadge() const;
    QString trickBadgeText() const;
    bool outcomeShown() const;
    QString outcomeTitle() const;
    QVariantList outcomeRows() const;

    QString playLabel() const;
    QString playSymbol() const;
    QString speedLabel() const;
    bool showsHandsToggle() const { return !partial(); }
    QString handsToggleLabel() const;
    QString handsToggleSymbol() const;
    QStringList transportLabels() const;
    QString helpTitle() const;
    QStringList helpParagraphs() const;

    // Whether the seat's hand is drawn face up: its cards are known and
    // either every hand shows or it is the recorded human seat.
    Q_INVOKABLE bool handFaceUp(int seat) const;
    // The seat at a relative position (0 bottom, 1 left, 2 top, 3 right) and
    // the relative position of a seat, around the viewer seat.
    Q_INVOKABLE int seatAt(int relative) const;
    Q_INVOKABLE int relativeSeat(int seat) const;
    // The standing declaration's text: "No trump, declared by West" or
    // "♥ declared by You"; "" without one.
    Q_INVOKABLE QString declarationText() const;

    // ---- Layout numbers (sizes in points) -----------------------------------------
    // The content is at most 1240 wide: min(width, 1240).
    Q_INVOKABLE static double contentWidth(double windowWidth);
    // The wide layout from a content width of 700.
    Q_INVOKABLE static bool isWide(double contentWidth);
    // Wide: inner width content − 40; card width inner ÷ 14.4 within 24…46.
    Q_INVOKABLE static double wideInnerWidth(double contentWidth);
    Q_INVOKABLE static double wideCardWidth(double contentWidth);
    // Narrow: inner width min(content, 760) − 32; card width inner ÷ 13.7
    // within 18…30.
    Q_INVOKABLE static double narrowInnerWidth(double contentWidth);
    Q_INVOKABLE static double narrowCardWidth(double contentWidth);
    // The table's middle row height: max(table height − 2 × (1.4c + 44) − 24, 200).
    Q_INVOKABLE static double middleHeight(double tableHeight, double cardWidth);
    // The side seats' card width: min(c, 40).
    Q_INVOKABLE static double sideCardWidth(double cardWidth);
    // A hand of n cards across `inner`: the step between cards' starts and
    // the overlap MiniCards takes (max(0, 1 − step ÷ c)).
    Q_INVOKABLE static double handStep(int cards, double innerWidth, double cardWidth);
    Q_INVOKABLE static double handOverlap(int cards, double innerWidth, double cardWidth);
    // A side seat's hand of n cards in a middle height M with card width s:
    // its overlap and its length along the turned hand.
    Q_INVOKABLE static double sideHandOverlap(int cards, double middleHeight, double sideCardWidth);
    Q_INVOKABLE static double sideHandLength(int cards, double middleHeight, double sideCardWidth);
    // The trick area's card width: 0.075 W within 20…44 (30 when H ≤ 300).
    Q_INVOKABLE static double trickCardWidth(double width, double height);
    // Where a relative seat's trick cards and waiting name are centred.
    Q_INVOKABLE static QPointF trickPoint(int relative, double width, double height, double cardWidth);
    // "升级 · 拖拉机" for a language code starting with "zh-Hans", else "升級 · 拖拉機".
    Q_INVOKABLE static QString chineseTitle(const QString& languageCode);

    // The refusal of a log that holds no deal, in the interface language.
    static QString noDealsMessage();

protected:
    const ReplayPositions* positions() const override;
    int humanSeatWhenEmpty() const override { return -1; }
    double holdSeconds() const override;
    std::optional<SoundCue> frameCue() const override;
    void dropReplay() override;

private:
    std::unique_ptr<ShengjiShownReplay> replay_;
};

}  // namespace zv::ui

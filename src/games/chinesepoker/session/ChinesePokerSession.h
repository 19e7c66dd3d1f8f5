#pragma once
// What the Thirteen and the Pineapple tables share: a solo or watched table
// on this computer only (never hosted or joined), seat 0 the person or, when
// watched, a computer player under the autopilot; one seeded generator for
// the deals; the sound, haptic and pacing of its steps; a banner that clears
// itself, a notice for the person and the `thinking` flag of a search for
// seat 0; the report of a finished round or hand to the records and the
// progress.
//
// Pauses: a base length × 1.4 / 1 / 0.55 for the slow / normal / fast speed
// setting, divided while watched by the watch speed (1, 2, 4); after
// sleeping, a watched table waits while its watch controls are paused.
// Banners stay 1.8 s.
//
// Each table declares its own change signals (its views connect to them
// through the table's own type): the fields kept here tell a change through
// the emit… hooks, which emit them.
//
// Main thread only; every step and the banner's removal hold the session
// weakly.

#include "core/Card.h"
#include "core/CardGames.h"
#include "core/GameBanner.h"
#include "core/SeededGenerator.h"
#include "core/SoundCues.h"
#include "games/cardtable/CardTableSession.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zv {

// What a table uses of the rest of the program. An unset member means the
// shared one (the process-wide store, the shared scheduler, the system random
// source, the shared sound manager). Each game's services add its own.
struct ChinesePokerServices {
    SettingsStore* settings = nullptr;
    CardGameStore* cardGames = nullptr;
    ProgressStore* progress = nullptr;
    Scheduler* scheduler = nullptr;
    RandomSource random;                                // seat names, and the seed when none is given
    std::function<void(SoundCue, float volume)> sound;  // plays a cue at once
    std::function<void()> haptic;                       // the level-change pattern (asked only when haptics are on)
};

class ChinesePokerSession : public CardTableSession {
    Q_OBJECT

public:
    static constexpr double kBannerSeconds = 1.8;
    // Experience for a finished round or hand: a positive net, anything else.
    static constexpr std::int64_t kWinXP = 16;
    static constexpr std::int64_t kPlayXP = 6;

    ~ChinesePokerSession() override;

    // Shows a banner and clears it 1.8 s later (a new one replaces it).
    void showBanner(GameBanner banner);
    // The last refusal for the person; none clears it.
    void setNotice(std::optional<std::string> notice);

    const std::optional<GameBanner>& banner() const { return banner_; }
    const std::optional<std::string>& notice() const { return notice_; }
    // A search for seat 0 is running.
    bool thinking() const { return thinking_; }
    // Seat 0 is played by the computer.
    bool autopilot() const { return autopilot_; }

    // Property readers.
    QVariantMap bannerMap() const;
    QString noticeText() const;
    // An empty text clears the notice.
    void setNoticeText(const QString& text);
    QStringList namesList() const;

    // Cards for the views: [{rank, suit, label}].
    static QVariantList cardsForViews(std::span<const Card> cards);
    // Scores and nets for the views.
    static QVariantList numbersForViews(std::span<const std::int64_t> numbers);
    // A card the view names: one of the 52 of a pack, else nothing.
    static std::optional<Card> cardFromView(int rank, int suit);

    // ---- CardHostable / CardGuestable: never hosted or joined -------------------
    void receiveAction(const std::string&, const Bytes&) override {}
    void peerLeft(const std::string&) override {}
    bool seatNewcomer(const std::string&, const std::string&) override { return false; }
    bool seatReturningPeer(const std::string&, const std::string&) override { return false; }
    void addWatcher(const std::string&) override {}
    void applySnapshot(const Bytes&) override {}

protected:
    // Seats the table: the names drawn, seat 0 the person unless watched (a
    // watched table gets the watch controls and the autopilot), then the
    // generator seeded (from the random source when no seed is given).
    ChinesePokerSession(const ChinesePokerServices& services, std::size_t seats, bool watched, bool autopilot,
                        std::optional<std::uint64_t> seed, QObject* parent);

    // Emit the table's own bannerChanged, noticeChanged, thinkingChanged.
    virtual void emitBannerChanged() = 0;
    virtual void emitNoticeChanged() = 0;
    virtual void emitThinkingChanged() = 0;

    void setThinking(bool thinking);

    void play(SoundCue cue, float volume) const;
    // The level-change pattern, when haptics are on.
    void haptic() const;
    // 1.4 / 1 / 0.55 for the slow / normal / fast speed setting.
    double speedFactor() const;
    // `seconds` divided by the watch speed while watched.
    double watchScaled(double seconds) const;
    // `base` × the speed factor, then divided by the watch speed.
    double paced(double base) const;
    // Adds a step to `token`: sleeps `seconds`, then (watched) waits while
    // paused, then runs fn unless the task was cancelled or the session is gone.
    void sleepThen(const TaskToken& token, double seconds, std::function<void()> fn);
    // A finished round or hand with the person's net, unless watched: the
    // game's record (won when the net is positive, the net as points) and the
    // progress (kWinXP or kPlayXP, a hand played and, when won, a hand won).
    void recordFinished(CardGameKind kind, std::int64_t net);

    bool autopilot_ = false;
    std::optional<GameBanner> banner_;
    std::optional<std::string> notice_;
    bool thinking_ = false;
    SeededGenerator rng_{1};  // every deal, and what the game draws from it

private:
    void seatRequested(std::int64_t, const std::string&, const std::string&) override {}
    void seatsChanged() override {}

    void setBanner(std::optional<GameBanner> banner);

    std::function<void(SoundCue, float)> sound_;
    std::function<void()> haptic_;
};

}  // namespace zv

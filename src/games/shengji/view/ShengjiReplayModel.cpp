/*
 * Plays back a recorded Shengji match as values for a view: the seats, trick, captions and outcome
 * of one frame, and the sizes that lay them out. Each way of opening a log ends in open(), which
 * wraps it in a ShengjiShownReplay; the shared CardReplayModel reads positions, boundaries and
 * deals through that adapter. Moves change the index only, and the getters work their answers out
 * afresh from the frame at that index. With no replay open, replay_ is null and the frame getters
 * return empty or neutral values. The layout functions at the end depend on their arguments alone.
 */
#include "games/shengji/view/ShengjiReplayModel.h"

#include "games/shengji/ShengjiReplayPlayer.h"
#include "games/shengji/session/ShengjiReplayStore.h"
#include "games/shengji/session/ShengjiSession.h"
#include "games/shengji/view/ShengjiReplayTexts.h"
#include "net/CardSessionSupport.h"
#include "records/ReplayStore.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <utility>

namespace zv::ui {

using shengji::SJReplayFrame;
using shengji::ShengjiReplay;

// The opened replay as the shared model reads it. Its header names every
// seat (the log's defaults where names are missing) and holds the human seat
// only when the log records one within 0…3: -1 otherwise, so no seat is "You".
class ShengjiShownReplay final : public ReplayPositions {
public:
    // The log is moved into player_ first, so the body reads it back through player_.replay(); the
    // parameter is already spent.
    explicit ShengjiShownReplay(ShengjiReplay log) : player_(std::move(log)) {
        const ShengjiReplay& replay = player_.replay();
        header_ = replay.header();
        header_.names.clear();
        for (std::int64_t seat = 0; seat < shengji::kSeats; ++seat) {
            const auto index = static_cast<std::size_t>(seat);
            // With two names in the log, seats 2 and 3 get the default names; names past the
            // fourth are dropped. An empty name that is in the list is kept as it is. The lookup
            // is given an empty replay so that it finds no name of its own.
            header_.names.push_back(index < replay.names.size() ? replay.names[index]
                                                                : shengji::replaySeatName(ShengjiReplay{}, seat));
        }
        header_.humanSeat = player_.humanSeat().value_or(-1);
    }

    const shengji::ReplayPlayer& player() const { return player_; }
    const ShengjiReplay& log() const { return player_.replay(); }
    const SJReplayFrame& frame(std::size_t at) const { return player_.frame(static_cast<std::int64_t>(at)); }

    std::size_t frameCount() const override { return player_.positionCount(); }
    std::int64_t failures() const override { return player_.failures(); }
    const std::vector<std::size_t>& boundaries() const override { return player_.boundaries(); }
    const std::vector<std::size_t>& roundStarts() const override { return player_.dealStarts(); }
    std::int64_t roundOfFrame(std::int64_t index) const override { return player_.dealOfPosition(index); }
    const ReplayLogHeader& header() const override { return header_; }
    std::size_t roundCount() const override { return log().deals.size(); }
    // The number is the one stored in the log and need not be position + 1. A position past the
    // last deal makes at() throw std::out_of_range.
    std::int64_t roundNumber(std::size_t position) const override { return log().deals.at(position).dealNumber; }

private:
    shengji::ReplayPlayer player_;
    // Differs from the log's own header in its names and human seat, so the shared model must be
    // given this copy.
    ReplayLogHeader header_;
};

namespace {

// Looks the English text up in the one translation context used here; Qt returns the English
// itself when there is no translation.
QString text(const char* english) { return QCoreApplication::translate("ZanvikCards", english); }
QString qs(const std::string& value) { return QString::fromStdString(value); }

QVariantList cardList(const std::vector<Card>& cards) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(cards.size()));
    for (const Card& card : cards) out.append(cardForViews(card));
    return out;
}

// Takes the cards by value, so the frame's own order stays untouched. The order depends on the
// frame's level and trump, so the same hand can be arranged differently once the trump is known.
std::vector<Card> sortedForDisplay(const SJReplayFrame& frame, std::vector<Card> cards) {
    shengji::SJRules{frame.level, frame.trump}.sortForDisplay(cards);
    return cards;
}

// Views get a plain int, with -1 for no seat, since 0 is a real seat.
int seatOrNone(const std::optional<std::int64_t>& seat) { return seat ? static_cast<int>(*seat) : -1; }

QString phaseName(SJReplayFrame::Phase phase) {
    switch (phase) {
        case SJReplayFrame::Phase::declaring: return QStringLiteral("declaring");
        case SJReplayFrame::Phase::choosingTrump: return QStringLiteral("choosingTrump");
        case SJReplayFrame::Phase::burying: return QStringLiteral("burying");
        case SJReplayFrame::Phase::playing: return QStringLiteral("playing");
        case SJReplayFrame::Phase::finished: return QStringLiteral("finished");
    }
    // Reached only by a value outside the enum; the cases above return for every phase they name.
    return QStringLiteral("declaring");
}

QStringList qsList(const std::vector<std::string>& texts) {
    QStringList out;
    for (const std::string& t : texts) out << qs(t);
    return out;
}

// Gives null for a null object or one of another class, so callers must test the result.
const ShengjiSession* asSession(QObject* session) { return qobject_cast<ShengjiSession*>(session); }

}  // namespace

// The ordinary model runs on the shared clock and plays real sounds; the constructor below lets a
// caller supply both instead.
ShengjiReplayModel::ShengjiReplayModel(QObject* parent)
    : ShengjiReplayModel(Scheduler::shared(), playOnSoundManager, parent) {}

ShengjiReplayModel::ShengjiReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent)
    : CardReplayModel(scheduler, std::move(cues), parent) {}

// Defined here because replay_ points to ShengjiShownReplay, whose definition is in this file, and
// a unique_ptr can delete only a complete type.
ShengjiReplayModel::~ShengjiReplayModel() = default;

// ---- Opening ---------------------------------------------------------------------

QString ShengjiReplayModel::noDealsMessage() { return qs(shengji::replayNoDealsText()); }

// Replaces whatever was on show. The old replay is dropped before the new one is checked, so a
// refused log leaves the model empty rather than on the former match.
bool ShengjiReplayModel::open(ShengjiReplay replay, int start) {
    stopPlayback();
    dropReplay();
    if (replay.deals.empty()) {
        refuse(noDealsMessage());
        return false;
    }
    replay_ = std::make_unique<ShengjiShownReplay>(std::move(replay));
    // The clamp needs last to be at least 0, so it relies on a log with deals having at least one
    // position. With 120 positions, a start of 500 opens at 119 and -3 opens at 0.
    const auto last = static_cast<std::int64_t>(replay_->frameCount()) - 1;
    showFromStart(static_cast<std::size_t>(std::clamp<std::int64_t>(start, 0, last)));
    return true;
}

// A log that cannot be read returns before open(), so the replay on show and its playback are left
// alone, unlike a log without deals.
bool ShengjiReplayModel::openLog(const nlohmann::json& log) {
    auto replay = ShengjiReplay::fromJson(log);
    if (!replay) return false;
    return open(std::move(*replay));
}

// Supplies the shared helper with the Shengji parts: finding the newest log, loading one by its
// id, opening it, and the message for an empty store. A loaded log still passes through the check
// for deals in open().
bool ShengjiReplayModel::openStored(const QString& id) {
    ReplayStore& store = ReplayStore::shared();
    return openStoredLog(
        id, [&] { return newestShengji(store); }, [&](const std::string& logId) { return loadShengji(store, logId); },
        [this](auto log) { return open(std::move(log)); },
        text("There is no stored Shengji replay yet. Turn on recording in the settings and play a deal."));
}

// Needs a decided match, a recorder and at least one recorded play. openRecording() checks only
// for the recorder, so a view that wants finished matches must ask here first.
bool ShengjiReplayModel::recordingWatchable(QObject* session) {
    const ShengjiSession* table = asSession(session);
    return table && table->matchWinner() && table->recorder() && table->recorder()->log().hasAnyPlay();
}

bool ShengjiReplayModel::openRecording(QObject* session) {
    const ShengjiSession* table = asSession(session);
    if (!table || !table->recorder()) return false;
    // open() takes its log by value, so the model plays its own replay and not the one the
    // session's recorder holds.
    return open(table->recorder()->log());
}

bool ShengjiReplayModel::openSample(int seed, int deals, bool partial) {
    return open(shengji::sampleReplay(static_cast<std::uint64_t>(seed), deals, partial));
}

const ShengjiReplay* ShengjiReplayModel::replay() const { return replay_ ? &replay_->log() : nullptr; }

// Dereferences replay_ without a test, so every caller must check for an open replay first. The
// frame belongs to that replay: don't keep the reference past dropReplay().
const SJReplayFrame& ShengjiReplayModel::currentFrame() const { return replay_->frame(clampedIndex()); }

const ReplayPositions* ShengjiReplayModel::positions() const { return replay_.get(); }

void ShengjiReplayModel::dropReplay() { replay_.reset(); }

// ---- Moves -----------------------------------------------------------------------

void ShengjiReplayModel::seek(int position) {
    // Positions out of range go to the nearest end. Unlike jumpToDeal(), this does not itself stop
    // playback.
    if (!replay_) return;
    const auto last = static_cast<int>(replay_->frameCount()) - 1;
    setIndex(std::clamp(position, 0, last));
}

void ShengjiReplayModel::jumpToDeal(int deal) {
    stopPlayback();
    if (!replay_) return;
    const auto start = firstFrameOfRound(deal);
    // A deal without a first frame goes to the start of the replay.
    setIndex(start ? static_cast<int>(*start) : 0);
}

double ShengjiReplayModel::holdSeconds() const { return replay_ ? shengji::replayStepDelay(currentFrame()) : 1.2; }

std::optional<SoundCue> ShengjiReplayModel::frameCue() const {
    if (!replay_) return std::nullopt;
    return shengji::replayCue(currentFrame());
}

// ---- The log ---------------------------------------------------------------------

bool ShengjiReplayModel::partial() const { return replay_ && replay_->log().partial; }

bool ShengjiReplayModel::hasHumanSeat() const { return replay_ && replay_->player().humanSeat().has_value(); }

// The seat drawn at the bottom. Without a recorded human seat the table is seen from seat 0,
// though the header says -1; hasHumanSeat() tells the two cases apart.
int ShengjiReplayModel::viewerSeat() const {
    return replay_ ? static_cast<int>(replay_->player().humanSeat().value_or(0)) : 0;
}

bool ShengjiReplayModel::showsDealChips() const { return replay_ && replay_->log().deals.size() >= 2; }

// At least 1, so that the slider's range is never empty: 26 boundaries give 25, while none or one
// gives 1.
int ShengjiReplayModel::trickSliderMax() const { return std::max(boundaryCount() - 1, 1); }

QString ShengjiReplayModel::title() const { return text("Shengji"); }

// ---- The frame on show -----------------------------------------------------------

int ShengjiReplayModel::dealIndex() const { return replay_ ? static_cast<int>(currentFrame().dealIndex) : 0; }

QString ShengjiReplayModel::caption() const {
    return replay_ ? qs(shengji::replayCaption(replay_->log(), currentFrame())) : QString();
}

QString ShengjiReplayModel::subtitle() const {
    if (!replay_) return text("Replay");
    return qs(shengji::replaySubtitle(replay_->log(), currentFrame()));
}

QString ShengjiReplayModel::eventLine() const {
    return replay_ ? qs(shengji::replayNarration(replay_->log(), currentFrame())) : QString();
}

QString ShengjiReplayModel::phase() const { return replay_ ? phaseName(currentFrame().phase) : QString(); }

QVariantList ShengjiReplayModel::headerPills() const {
    QVariantList out;
    if (!replay_) return out;
    for (const shengji::ReplayPill& pill : shengji::replayHeaderPills(replay_->log(), currentFrame())) {
        out.append(QVariantMap{{QStringLiteral("text"), qs(pill.text)},
                               {QStringLiteral("symbol"), qs(pill.symbol)},
                               {QStringLiteral("tint"), qs(pill.tint)}});
    }
    return out;
}

int ShengjiReplayModel::turn() const { return replay_ ? seatOrNone(currentFrame().turn) : -1; }

int ShengjiReplayModel::banker() const { return replay_ ? seatOrNone(currentFrame().banker) : -1; }

bool ShengjiReplayModel::damaged() const { return replay_ && currentFrame().damaged; }

// Seats are counted from the viewer, who is 0. With the viewer at seat 2, relative 3 is seat 1,
// and relativeSeat(1) is 3 again. The second remainder is needed because % keeps the sign of a
// negative number in C++.
int ShengjiReplayModel::seatAt(int relative) const { return ((viewerSeat() + relative) % 4 + 4) % 4; }

int ShengjiReplayModel::relativeSeat(int seat) const { return ((seat - viewerSeat()) % 4 + 4) % 4; }

// A hand the log does not know stays face down even when all hands are shown. Otherwise the human
// seat's hand is open, and the others only with showAll(). An absent human seat equals no seat
// number.
bool ShengjiReplayModel::handFaceUp(int seat) const {
    if (!replay_ || seat < 0 || seat >= shengji::kSeats) return false;
    const bool known = currentFrame().known[static_cast<std::size_t>(seat)];
    return known && (showAll() || replay_->player().humanSeat() == seat);
}

QVariantList ShengjiReplayModel::seats() const {
    QVariantList out;
    if (!replay_) return out;
    const SJReplayFrame& frame = currentFrame();
    for (int seat = 0; seat < shengji::kSeats; ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        const bool faceUp = handFaceUp(seat);
        // A negative count would turn into a huge size when the placeholders are made, so it is
        // raised to 0.
        const std::int64_t count = std::max<std::int64_t>(frame.counts[index], 0);
        // A closed hand is sent as that many placeholders, so its real cards never reach the view.
        // An open hand is listed from the frame's cards, not from the count.
        const std::vector<Card> cards = faceUp ? sortedForDisplay(frame, frame.hands[index])
                                               : std::vector<Card>(static_cast<std::size_t>(count), shengji::kPlaceholder);
        out.append(QVariantMap{
            {QStringLiteral("seat"), seat},
            {QStringLiteral("relative"), relativeSeat(seat)},
            {QStringLiteral("name"), seatName(seat)},
            {QStringLiteral("count"), static_cast<int>(count)},
            {QStringLiteral("cards"), cardList(cards)},
            {QStringLiteral("faceUp"), faceUp},
            {QStringLiteral("known"), static_cast<bool>(frame.known[index])},
            {QStringLiteral("banker"), frame.banker == seat},
            {QStringLiteral("turn"), frame.turn == seat},
            {QStringLiteral("teamColor"), seat % 2 == 0 ? QStringLiteral("gold") : QStringLiteral("blue")},
        });
    }
    return out;
}

// Keeps the order of the frame's trick. Until the frame has a winner, every play is marked as not
// winning, because an empty optional equals no seat.
QVariantList ShengjiReplayModel::trickPlays() const {
    QVariantList out;
    if (!replay_) return out;
    const SJReplayFrame& frame = currentFrame();
    for (const shengji::SJRules::Play& play : frame.trick) {
        out.append(QVariantMap{
            {QStringLiteral("seat"), static_cast<int>(play.seat)},
            {QStringLiteral("relative"), relativeSeat(static_cast<int>(play.seat))},
            {QStringLiteral("cards"), cardList(sortedForDisplay(frame, play.cards))},
            {QStringLiteral("winner"), frame.trickWinner == play.seat},
        });
    }
    return out;
}

// Seats with no play in the frame's trick, in seat order and not in order of turn. The phase is
// not considered, so an empty trick lists all four.
QVariantList ShengjiReplayModel::waitingSeats() const {
    QVariantList out;
    if (!replay_) return out;
    const SJReplayFrame& frame = currentFrame();
    for (int seat = 0; seat < shengji::kSeats; ++seat) {
        const bool played = std::any_of(frame.trick.begin(), frame.trick.end(),
                                        [seat](const shengji::SJRules::Play& play) { return play.seat == seat; });
        if (played) continue;
        out.append(QVariantMap{{QStringLiteral("seat"), seat},
                               {QStringLiteral("relative"), relativeSeat(seat)},
                               {QStringLiteral("name"), seatName(seat)}});
    }
    return out;
}

bool ShengjiReplayModel::trickWinnerShown() const { return replay_ && currentFrame().trickWinner.has_value(); }

// The test on the winner also covers a closed replay, so both dereferences below it are valid.
QString ShengjiReplayModel::trickWinnerText() const {
    if (!trickWinnerShown()) return {};
    return qs(shengji::replayTrickWinnerText(replay_->log(), *currentFrame().trickWinner));
}

int ShengjiReplayModel::trickPoints() const { return replay_ ? static_cast<int>(currentFrame().trickPoints) : 0; }

QString ShengjiReplayModel::trickBadge() const { return replay_ ? qs(shengji::replayTrickBadge(currentFrame())) : QString(); }

QString ShengjiReplayModel::trickBadgeText() const {
    return replay_ ? qs(shengji::replayTrickBadgeText(currentFrame())) : QString();
}

bool ShengjiReplayModel::outcomeShown() const { return replay_ && currentFrame().outcome.has_value(); }

QString ShengjiReplayModel::outcomeTitle() const {
    return outcomeShown() ? qs(shengji::replayOutcomeTitle(*currentFrame().outcome)) : QString();
}

QVariantList ShengjiReplayModel::outcomeRows() const {
    QVariantList out;
    if (!outcomeShown()) return out;
    for (const shengji::ReplayOutcomeRow& row : shengji::replayOutcomeRows(*currentFrame().outcome))
        out.append(QVariantMap{{QStringLiteral("label"), qs(row.label)}, {QStringLiteral("value"), qs(row.value)}});
    return out;
}

QString ShengjiReplayModel::declarationText() const {
    if (!replay_ || !currentFrame().declaration) return {};
    return qs(shengji::replayDeclarationText(replay_->log(), *currentFrame().declaration));
}

// ---- Controls --------------------------------------------------------------------

QString ShengjiReplayModel::playLabel() const { return qs(shengji::replayPlayLabel(playing())); }

QString ShengjiReplayModel::playSymbol() const {
    return playing() ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

QString ShengjiReplayModel::speedLabel() const { return QString::number(speed()) + QStringLiteral("×"); }

QString ShengjiReplayModel::handsToggleLabel() const { return qs(shengji::replayHandsToggleLabel(showAll())); }

QString ShengjiReplayModel::handsToggleSymbol() const {
    return showAll() ? QStringLiteral("eye.slash.fill") : QStringLiteral("eye.fill");
}

QStringList ShengjiReplayModel::transportLabels() const { return qsList(shengji::replayTransportLabels(playing())); }

QString ShengjiReplayModel::helpTitle() const { return qs(shengji::replayHelpTitle()); }

QStringList ShengjiReplayModel::helpParagraphs() const { return qsList(shengji::replayHelpParagraphs(partial())); }

// ---- Layout numbers --------------------------------------------------------------

double ShengjiReplayModel::contentWidth(double windowWidth) { return std::clamp(windowWidth, 0.0, 1240.0); }

bool ShengjiReplayModel::isWide(double contentWidth) { return contentWidth >= 700; }

double ShengjiReplayModel::wideInnerWidth(double contentWidth) { return contentWidth - 40; }

// A content width of 700 gives 660 / 14.4, about 45.8; from about 703 on, the cap of 46 holds.
double ShengjiReplayModel::wideCardWidth(double contentWidth) {
    return std::min(std::max(wideInnerWidth(contentWidth) / 14.4, 24.0), 46.0);
}

double ShengjiReplayModel::narrowInnerWidth(double contentWidth) { return std::min(contentWidth, 760.0) - 32; }

// A content width of 390 leaves 358 inside and gives about 26.1. The cap of 30 is reached at a
// content width of 443.
double ShengjiReplayModel::narrowCardWidth(double contentWidth) {
    return std::min(std::max(narrowInnerWidth(contentWidth) / 13.7, 18.0), 30.0);
}

// What is left between the top and bottom hands, each taking 1.4 card widths plus 44. A table 700
// high with cards 46 wide leaves 700 - 216.8 - 24 = 459.2. Short tables still get 200, so the
// parts can then add up to more than the table.
double ShengjiReplayModel::middleHeight(double tableHeight, double cardWidth) {
    return std::max(tableHeight - 2 * (1.4 * cardWidth + 44) - 24, 200.0);
}

double ShengjiReplayModel::sideCardWidth(double cardWidth) { return std::min(cardWidth, 40.0); }

// Distance from one card's left edge to the next: as wide as fits, but at most 0.55 of a card.
// With 358 of room and cards 26 wide, 25 cards step 332 / 24 = 13.8 and fill the row exactly,
// while 10 cards stop at 14.3. The early return avoids dividing by zero.
double ShengjiReplayModel::handStep(int cards, double innerWidth, double cardWidth) {
    if (cards < 2) return cardWidth;
    return std::max(0.0, std::min((innerWidth - cardWidth) / (cards - 1), 0.55 * cardWidth));
}

// The same step as the share of each card that its neighbour covers: 13.8 on a card 26 wide gives
// about 0.47.
double ShengjiReplayModel::handOverlap(int cards, double innerWidth, double cardWidth) {
    if (cardWidth <= 0) return 0;
    return std::max(0.0, 1 - handStep(cards, innerWidth, cardWidth) / cardWidth);
}

namespace {

double sideStep(int cards, double middle, double side) {
    return std::max(0.0, std::min((std::max(middle - 56, 120.0) - side) / (cards - 1), 0.55 * side));
}

}  // namespace

double ShengjiReplayModel::sideHandOverlap(int cards, double middleHeight, double sideCardWidth) {
    if (cards < 2 || sideCardWidth <= 0) return 0;
    return std::max(0.0, 1 - sideStep(cards, middleHeight, sideCardWidth) / sideCardWidth);
}

double ShengjiReplayModel::sideHandLength(int cards, double middleHeight, double sideCardWidth) {
    if (cards < 1) return 0;
    if (cards == 1) return sideCardWidth;
    return (cards - 1) * sideStep(cards, middleHeight, sideCardWidth) + sideCardWidth;
}

// The cap depends on the height: a felt 600 wide gives 44 when it is higher than 300, and 30 at
// 300 or less.
double ShengjiReplayModel::trickCardWidth(double width, double height) {
    return std::min(std::max(0.075 * width, 20.0), height > 300 ? 44.0 : 30.0);
}

// Places the plays around the centre: 0 at the bottom, 1 left, 2 top, 3 right. On a 600 by 400
// felt with cards 44 wide, v is 110 and h is 168, giving (300, 310), (132, 200), (300, 90) and
// (468, 200). The lower bounds on v and h keep the plays apart on a small felt.
QPointF ShengjiReplayModel::trickPoint(int relative, double width, double height, double cardWidth) {
    const double v = std::max(0.95 * cardWidth, std::min(110.0, 0.3 * height));
    const double h = std::max(1.9 * cardWidth, std::min(190.0, 0.28 * width));
    switch (((relative % 4) + 4) % 4) {
        // Stays 0.9 card widths inside the edge: at height 100 with cards 30 wide, 80 becomes 73.
        // The top seat is held back in the same way.
        case 0: return {width / 2, std::min(height / 2 + v, height - 0.9 * cardWidth)};
        case 1: return {width / 2 - h, height / 2};
        case 2: return {width / 2, std::max(0.9 * cardWidth, height / 2 - v)};
        default: return {width / 2 + h, height / 2};
    }
}

// Matching the prefix also covers longer codes such as zh-Hans-CN. Every other code, English
// included, gets the traditional characters.
QString ShengjiReplayModel::chineseTitle(const QString& languageCode) {
    return languageCode.startsWith(QLatin1String("zh-Hans")) ? QStringLiteral("升级 · 拖拉机")
                                                              : QStringLiteral("升級 · 拖拉機");
}

}  // namespace zv::ui

#include "games/shengji/view/ShengjiReplayModel.h"

#include "games/shengji/ShengjiReplayPlayer.h"

#include <QCoreApplication>

namespace zv::ui {

class ShengjiShownReplay final : public ReplayPositions {
public:
    std::size_t frameCount() const override { return 0; }
    std::int64_t failures() const override { return 0; }
    const std::vector<std::size_t>& boundaries() const override { return none_; }
    const std::vector<std::size_t>& roundStarts() const override { return none_; }
    std::int64_t roundOfFrame(std::int64_t) const override { return 0; }
    const ReplayLogHeader& header() const override { return header_; }
    std::size_t roundCount() const override { return 0; }
    std::int64_t roundNumber(std::size_t) const override { return 1; }

private:
    std::vector<std::size_t> none_;
    ReplayLogHeader header_;
};

namespace {
const shengji::SJReplayFrame& emptyFrame() {
    static const shengji::SJReplayFrame kEmpty;
    return kEmpty;
}
}  // namespace

ShengjiReplayModel::ShengjiReplayModel(QObject* parent) : CardReplayModel(parent) {}
ShengjiReplayModel::ShengjiReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent)
    : CardReplayModel(scheduler, std::move(cues), parent) {}
ShengjiReplayModel::~ShengjiReplayModel() = default;

bool ShengjiReplayModel::open(shengji::ShengjiReplay, int) { return false; }
bool ShengjiReplayModel::openLog(const nlohmann::json&) { return false; }
bool ShengjiReplayModel::openStored(const QString&) { return false; }
bool ShengjiReplayModel::openRecording(QObject*) { return false; }
bool ShengjiReplayModel::recordingWatchable(QObject*) { return false; }
bool ShengjiReplayModel::openSample(int, int, bool) { return false; }
const shengji::ShengjiReplay* ShengjiReplayModel::replay() const { return nullptr; }
const shengji::SJReplayFrame& ShengjiReplayModel::currentFrame() const { return emptyFrame(); }
void ShengjiReplayModel::seek(int position) { setIndex(position); }
void ShengjiReplayModel::jumpToDeal(int) {}
bool ShengjiReplayModel::partial() const { return false; }
bool ShengjiReplayModel::hasHumanSeat() const { return false; }
int ShengjiReplayModel::viewerSeat() const { return 0; }
bool ShengjiReplayModel::showsDealChips() const { return false; }
int ShengjiReplayModel::trickSliderMax() const { return 1; }
QString ShengjiReplayModel::title() const { return {}; }
int ShengjiReplayModel::dealIndex() const { return 0; }
QString ShengjiReplayModel::caption() const { return {}; }
QString ShengjiReplayModel::subtitle() const { return {}; }
QString ShengjiReplayModel::eventLine() const { return {}; }
QString ShengjiReplayModel::phase() const { return {}; }
QVariantList ShengjiReplayModel::headerPills() const { return {}; }
int ShengjiReplayModel::turn() const { return -1; }
int ShengjiReplayModel::banker() const { return -1; }
bool ShengjiReplayModel::damaged() const { return false; }
QVariantList ShengjiReplayModel::seats() const { return {}; }
QVariantList ShengjiReplayModel::trickPlays() const { return {}; }
QVariantList ShengjiReplayModel::waitingSeats() const { return {}; }
bool ShengjiReplayModel::trickWinnerShown() const { return false; }
QString ShengjiReplayModel::trickWinnerText() const { return {}; }
int ShengjiReplayModel::trickPoints() const { return 0; }
QString ShengjiReplayModel::trickBadge() const { return {}; }
QString ShengjiReplayModel::trickBadgeText() const { return {}; }
bool ShengjiReplayModel::outcomeShown() const { return false; }
QString ShengjiReplayModel::outcomeTitle() const { return {}; }
QVariantList ShengjiReplayModel::outcomeRows() const { return {}; }
QString ShengjiReplayModel::playLabel() const { return {}; }
QString ShengjiReplayModel::playSymbol() const { return {}; }
QString ShengjiReplayModel::speedLabel() const { return {}; }
QString ShengjiReplayModel::handsToggleLabel() const { return {}; }
QString ShengjiReplayModel::handsToggleSymbol() const { return {}; }
QStringList ShengjiReplayModel::transportLabels() const { return {}; }
QString ShengjiReplayModel::helpTitle() const { return {}; }
QStringList ShengjiReplayModel::helpParagraphs() const { return {}; }
bool ShengjiReplayModel::handFaceUp(int) const { return false; }
int ShengjiReplayModel::seatAt(int relative) const { return relative; }
int ShengjiReplayModel::relativeSeat(int seat) const { return seat; }
QString ShengjiReplayModel::declarationText() const { return {}; }
double ShengjiReplayModel::contentWidth(double w) { return w; }
bool ShengjiReplayModel::isWide(double w) { return w >= 700; }
double ShengjiReplayModel::wideInnerWidth(double w) { return w; }
double ShengjiReplayModel::wideCardWidth(double) { return 30; }
double ShengjiReplayModel::narrowInnerWidth(double w) { return w; }
double ShengjiReplayModel::narrowCardWidth(double) { return 24; }
double ShengjiReplayModel::middleHeight(double h, double) { return h; }
double ShengjiReplayModel::sideCardWidth(double c) { return c; }
double ShengjiReplayModel::handStep(int, double, double c) { return c; }
double ShengjiReplayModel::handOverlap(int, double, double) { return 0.5; }
double ShengjiReplayModel::sideHandOverlap(int, double, double) { return 0.5; }
double ShengjiReplayModel::sideHandLength(int, double, double s) { return s; }
double ShengjiReplayModel::trickCardWidth(double, double) { return 30; }
QPointF ShengjiReplayModel::trickPoint(int, double w, double h, double) { return {w / 2, h / 2}; }
QString ShengjiReplayModel::chineseTitle(const QString&) { return {}; }
QString ShengjiReplayModel::noDealsMessage() { return {}; }
const ReplayPositions* ShengjiReplayModel::positions() const { return replay_.get(); }
double ShengjiReplayModel::holdSeconds() const { return 1.2; }
std::optional<SoundCue> ShengjiReplayModel::frameCue() const { return std::nullopt; }
void ShengjiReplayModel::dropReplay() { replay_.reset(); }

}  // namespace zv::ui

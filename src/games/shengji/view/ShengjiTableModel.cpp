#include "games/shengji/view/ShengjiTableModel.h"

#include <QCoreApplication>

namespace zv::ui {

ShengjiTableModel::ShengjiTableModel(QObject* parent) : ShengjiTableModel(Scheduler::shared(), parent) {}

ShengjiTableModel::ShengjiTableModel(Scheduler& scheduler, QObject* parent) : HandTableModel(scheduler, parent) {}

ShengjiTableModel::~ShengjiTableModel() { *alive_ = false; }

void ShengjiTableModel::setSession(ShengjiSession* session) { setRoundSession(session); }

QString ShengjiTableModel::guideKey() const { return {}; }
QString ShengjiTableModel::statusText() const { return {}; }
QVariantList ShengjiTableModel::chooserSuits() { return {}; }
QString ShengjiTableModel::soloLeaveMessage() const { return {}; }
QStringList ShengjiTableModel::keptSelection(const QStringList& selected, bool handResized) {
    return handResized ? QStringList() : selected;
}
bool ShengjiTableModel::playable(const std::vector<Card>&) const { return false; }
const shengji::ShengjiGame* ShengjiTableModel::game() const { return session() ? &session()->game() : nullptr; }
QString ShengjiTableModel::seatName(std::int64_t) const { return {}; }
std::vector<Card> ShengjiTableModel::declarableCardList() const { return {}; }
void ShengjiTableModel::setHinting(bool hinting) { hinting_ = hinting; }

QString ShengjiTableModel::title() const { return {}; }
QString ShengjiTableModel::dealLine() const { return {}; }
QString ShengjiTableModel::phase() const { return {}; }
QVariantList ShengjiTableModel::headerPills() const { return {}; }
QVariantList ShengjiTableModel::myHand() const { return {}; }
bool ShengjiTableModel::handHidden() const { return false; }
bool ShengjiTableModel::handEnabled() const { return false; }
QVariantList ShengjiTableModel::trumpMarks() const { return {}; }
QVariantList ShengjiTableModel::declarableCards() const { return {}; }
QVariantList ShengjiTableModel::declarableFlags() const { return {}; }
QString ShengjiTableModel::notice() const { return {}; }
QString ShengjiTableModel::declareExplainer() const { return {}; }
QString ShengjiTableModel::controls() const { return {}; }
QVariantList ShengjiTableModel::declareButtons() const { return {}; }
int ShengjiTableModel::pickedCount() const { return 0; }
QString ShengjiTableModel::buryText() const { return {}; }
bool ShengjiTableModel::buryReady() const { return false; }
bool ShengjiTableModel::hintEnabled() const { return false; }
bool ShengjiTableModel::clearEnabled() const { return false; }
bool ShengjiTableModel::playEnabled() const { return false; }
bool ShengjiTableModel::moreTimeOffered() const { return false; }
bool ShengjiTableModel::chooserShown() const { return false; }
QVariantList ShengjiTableModel::seatPlates() const { return {}; }
QVariantList ShengjiTableModel::trickShown() const { return {}; }
bool ShengjiTableModel::trickWinnerShown() const { return false; }
QString ShengjiTableModel::trickWinnerText() const { return {}; }
int ShengjiTableModel::trickPoints() const { return 0; }
QString ShengjiTableModel::trickBadge() const { return {}; }
QString ShengjiTableModel::trickBadgeText() const { return {}; }
bool ShengjiTableModel::countdownShown() const { return false; }
bool ShengjiTableModel::dealing() const { return false; }
int ShengjiTableModel::dealtCards() const { return 0; }
QString ShengjiTableModel::dealingText() const { return {}; }
QString ShengjiTableModel::lastCallText() const { return {}; }
QString ShengjiTableModel::declareLine() const { return {}; }
bool ShengjiTableModel::lastTrick() const { return false; }
QVariantList ShengjiTableModel::openHands() const { return {}; }
bool ShengjiTableModel::summaryShown() const { return false; }
bool ShengjiTableModel::ourTeamWon() const { return false; }
bool ShengjiTableModel::matchOver() const { return false; }
QString ShengjiTableModel::summaryIcon() const { return {}; }
QString ShengjiTableModel::summaryTitle() const { return {}; }
QVariantList ShengjiTableModel::levelsRows() const { return {}; }
QString ShengjiTableModel::bottomNote() const { return {}; }
QString ShengjiTableModel::summaryButtonText() const { return {}; }
bool ShengjiTableModel::showsNextButton() const { return false; }
void ShengjiTableModel::declare(const QString&) {}
void ShengjiTableModel::chooseTrump(int) {}
void ShengjiTableModel::hint() {}
QString ShengjiTableModel::bury() { return {}; }
void ShengjiTableModel::moreTime() {}
void ShengjiTableModel::nextDeal() {}

double ShengjiTableModel::handCardWidth(double, int) { return 40; }
double ShengjiTableModel::miniCardWidth(double) { return 20; }
QPointF ShengjiTableModel::trickPoint(int, double, double, double) { return {}; }
QString ShengjiTableModel::chineseTitle(const QString&) { return {}; }

}  // namespace zv::ui

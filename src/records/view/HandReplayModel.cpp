/*
 * Steps through the frames of one recorded hand, by hand or on a timer. The model keeps its own
 * copy of the record and the step asked for, and shown() derives the step on screen from both.
 * refresh() reads the record again after a change of store, id or store contents, and writeIndex()
 * moves the step; both end in frameChanged(), which drops the converted frame and stamps the time.
 * The step buttons and the slider stop the autoplay before they write the index.
 */
#include "records/view/HandReplayModel.h"

#include "platform/AppLanguage.h"
#include "platform/base/Json.h"
#include "records/view/TextExport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace zv::ui {

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

HandReplayModel::HandReplayModel(QObject* parent) : QObject(parent) {
    // Only the signals are sent, not frameChanged(): the frame is the same, so its cached table
    // and its time on screen stay.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        emit recordChanged();
        emit shownChanged();
    });
    setStore(nullptr);
}

HandReplayModel::~HandReplayModel() = default;

HandHistoryStore& HandReplayModel::history() const {
    if (auto* own = qobject_cast<HandHistoryStore*>(store_.data())) return *own;
    return HandHistoryStore::shared();
}

void HandReplayModel::setStore(QObject* store) {
    if (storeConnection_ && store_ == store) return;
    store_ = store;
    disconnect(storeConnection_);
    storeConnection_ = connect(&history(), &HandHistoryStore::changed, this, &HandReplayModel::refresh);
    refresh();
    emit storeChanged();
}

void HandReplayModel::setRecordId(const QString& id) {
    if (recordId_ == id) return;
    recordId_ = id;
    refresh();
    emit recordIdChanged();
}

void HandReplayModel::refresh() {
    const HandRecord* found = history().record(recordId_.toStdString());
    // A hand without frames counts as missing. So whenever record_ is set it has at least one
    // frame, and caption() and frameState() rely on that when they index the list.
    if (found && !found->frames.empty())
        record_ = *found;
    else
        record_.reset();
    if (!record_) {
        // The replay goes away with its autoplay: no further step.
        autoplay_.cancel();
        if (playing_) {
            playing_ = false;
            emit playingChanged();
        }
    }
    emit recordChanged();
    // index_ is left as it is; shown() holds it to the last step of the record just read.
    frameChanged();
}

void HandReplayModel::frameChanged() {
    // Cleared before the signal, because listeners read frameState() in answer to it.
    frameCache_.reset();
    shownAt_ = Scheduler::shared().now();
    emit shownChanged();
}

QString HandReplayModel::title() const {
    return record_ ? localized("Hand %1").arg(QString::number(record_->handNumber)) : localized("Hand History");
}

int HandReplayModel::count() const { return record_ ? static_cast<int>(record_->frames.size()) : 0; }

QString HandReplayModel::shareText() const { return record_ ? qt(zv::shareText(*record_)) : QString(); }

QString HandReplayModel::fileName() const {
    // The title names the file; a slash would name a folder.
    return title().replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".txt");
}

int HandReplayModel::shown() const {
    if (!record_) return 0;
    // index_ may lie past the end: 20 in a hand of 12 frames shows step 11.
    return static_cast<int>(std::min<std::int64_t>(index_, lastStep()));
}

QString HandReplayModel::caption() const {
    return record_ ? qt(record_->frames[static_cast<std::size_t>(shown())].caption) : QString();
}

QString HandReplayModel::counterText() const {
    if (!record_) return {};
    return localized("%1 / %2").arg(QString::number(shown() + 1), QString::number(count()));
}

QVariantMap HandReplayModel::frameState() const {
    if (!record_) return {};
    // The table passes through JSON text to become a map QML can read. The result is kept until
    // frameChanged(), so repeated reads of one frame convert it once.
    if (!frameCache_) {
        const TableState& state = record_->frames[static_cast<std::size_t>(shown())].state;
        const std::string text = json::dump(nlohmann::json(state));
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
        frameCache_ = document.object().toVariantMap();
    }
    return *frameCache_;
}

void HandReplayModel::writeIndex(std::int64_t value) {
    // Only the lower end is held here; the upper end is left to shown(). An unchanged value
    // returns early and keeps shownAt_.
    value = std::max<std::int64_t>(value, 0);
    if (value == index_) return;
    index_ = value;
    emit indexChanged();
    frameChanged();
}

void HandReplayModel::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    emit playingChanged();
    // Called for a stop too: it cancels the waiting step, and autoplayStep() then returns at once
    // because playing_ is false.
    startAutoplay();
}

void HandReplayModel::startAutoplay() {
    autoplay_.cancel();
    if (!record_) return;
    autoplayStep(count());
}

// One turn of the autoplay loop: while playing and short of the last step
// of the hand as it was at Play, wait, then step on; else stop.
void HandReplayModel::autoplayStep(int keptCount) {
    // With 12 frames the loop ends at index 11. A hand of one frame stops at once, so
    // playingChanged is sent twice, for the start and the stop.
    if (!playing_ || index_ >= keptCount - 1) {
        if (playing_) {
            playing_ = false;
            emit playingChanged();
        }
        return;
    }
    autoplay_ = Scheduler::shared().after(kStepSeconds, [this, keptCount] {
        if (!playing_) return;
        // Listeners of the signals sent here may stop the replay; autoplayStep() tests playing_
        // again before it waits for another turn.
        writeIndex(index_ + 1);
        autoplayStep(keptCount);
    });
}

void HandReplayModel::first() {
    setPlaying(false);
    writeIndex(0);
}

void HandReplayModel::previous() {
    // Counted from the step on screen, not from index_: with index 20 in a hand of 12 frames, this
    // goes to 10.
    const int from = shown();
    setPlaying(false);
    writeIndex(from - 1);
}

void HandReplayModel::next() {
    const int from = shown();
    setPlaying(false);
    // On the last step this writes one past it, and shown() stays where it was.
    writeIndex(from + 1);
}

void HandReplayModel::last() {
    const int to = lastStep();
    setPlaying(false);
    // For a missing hand the last step is −1, which writeIndex() turns into 0.
    writeIndex(to);
}

void HandReplayModel::setIndex(double value) {
    setPlaying(false);
    if (!(value > 0)) {  // negative, or not a number
        writeIndex(0);
        return;
    }
    // Halves away from zero; beyond any count, the last step is shown anyway.
    const double rounded = std::round(value);
    constexpr auto kMost = static_cast<double>(std::numeric_limits<int>::max());
    // 2.4 gives 2 and 2.5 gives 3. The cap keeps the value within int, which index() casts to.
    writeIndex(static_cast<std::int64_t>(std::min(rounded, kMost)));
}

void HandReplayModel::togglePlay() {
    if (!record_) return;
    // The rewind has to come before setPlaying(), or autoplayStep() would find the last step and
    // stop at once.
    if (shown() >= lastStep()) writeIndex(0);
    setPlaying(!playing_);
}

void HandReplayModel::toggleFavorite() {
    // favorite() reads the copy in record_, so the star follows only when the store's signal has
    // run refresh().
    if (record_) history().toggleFavorite(record_->id);
}

void HandReplayModel::copy() const {
    if (record_) copyToClipboard(shareText());
}

bool HandReplayModel::saveToFile(const QUrl& url) const { return record_ && saveTextFile(url, shareText()); }

QUrl HandReplayModel::suggestedFile() const { return suggestedFileUrl(fileName()); }

}  // namespace zv::ui

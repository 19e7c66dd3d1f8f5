/*
 * Answers the playback's and the screens' questions about a replay by asking positions() afresh on
 * each call. Nothing is copied here, so a derived model only has to change what positions()
 * returns. Null means no replay is shown, and each reading then has its own fallback, such as 0,
 * "?" or an empty list.
 */
#include "ui/kit/CardReplayModel.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariantMap>

#include <utility>

namespace zv::ui {

namespace {

QString text(const char* key) { return QCoreApplication::translate("ZanvikCards", key); }

// The callers return references, so the empty list must outlive the call; a static one does.
const std::vector<std::size_t>& noFrames() {
    static const std::vector<std::size_t> kNone;
    return kNone;
}

}  // namespace

CardReplayModel::CardReplayModel(QObject* parent) : CardReplayModel(Scheduler::shared(), playOnSoundManager, parent) {}

CardReplayModel::CardReplayModel(Scheduler& scheduler, CueSink cues, QObject* parent)
    : ReplayPlaybackModel(scheduler, std::move(cues), parent) {}

CardReplayModel::~CardReplayModel() = default;

QString CardReplayModel::noFramesMessage() {
    return text("This replay is damaged: it holds no round that can be shown.");
}

// The lambda keeps a reference to `type`, which must outlive it, as a class's static meta-object
// does. The tests run in order, so a model that is null or of another type never gets the log;
// inherits() also accepts the type itself.
CardReplayModel::OpenInModel CardReplayModel::opener(const QMetaObject& type) {
    return [&type](QObject* model, const nlohmann::json& log) {
        auto* replay = qobject_cast<CardReplayModel*>(model);
        return replay && replay->metaObject()->inherits(&type) && replay->openLog(log);
    };
}

bool CardReplayModel::refuseDamaged(const QString& damage) {
    if (damage.isEmpty()) return false;
    refuse(damage);
    return true;
}

int CardReplayModel::failures() const {
    const ReplayPositions* shown = positions();
    return shown ? static_cast<int>(shown->failures()) : 0;
}

int CardReplayModel::humanSeat() const {
    const ReplayPositions* shown = positions();
    return shown ? static_cast<int>(shown->header().humanSeat) : humanSeatWhenEmpty();
}

int CardReplayModel::roundCount() const {
    const ReplayPositions* shown = positions();
    return shown ? static_cast<int>(shown->roundCount()) : 0;
}

QString CardReplayModel::seatName(int seat) const {
    const ReplayPositions* shown = positions();
    if (!shown) return QStringLiteral("?");
    const ReplayLogHeader& log = shown->header();
    // Tested before the range, so the recorded seat reads "You" even if the log has no name for
    // it. Below, the negative test must precede the cast, which would turn -1 into a huge index.
    if (seat == log.humanSeat) return text("You");
    if (seat < 0 || static_cast<std::size_t>(seat) >= log.names.size()) return QStringLiteral("?");
    return QString::fromStdString(log.names[static_cast<std::size_t>(seat)]);
}

bool CardReplayModel::showsHand(int seat) const {
    const ReplayPositions* shown = positions();
    // With the switch on this is true even while no replay is shown.
    return showAll() || (shown && seat == shown->header().humanSeat);
}

QString CardReplayModel::subtitle() const {
    if (!positions()) return text("Replay");
    // Counts by place in the log, unlike roundLabel(), which gives the table's number: a
    // currentRound() of 1 among three rounds reads "Round 2 of 3".
    return text("Replay") + QStringLiteral(" · ") + text("Round %1 of %2").arg(currentRound() + 1).arg(roundCount());
}

QVariantList CardReplayModel::settlementRows(const std::vector<std::int64_t>& amounts, std::size_t seats) const {
    QVariantList out;
    // The shorter of the two bounds wins: three amounts with `seats` 2 give two rows. In the text,
    // zero becomes "+0", while a negative amount brings its own minus sign.
    for (std::size_t seat = 0; seat < amounts.size() && seat < seats; ++seat) {
        const std::int64_t amount = amounts[seat];
        out.append(QVariantMap{
            {QStringLiteral("seat"), static_cast<int>(seat)},
            {QStringLiteral("name"), seatName(static_cast<int>(seat))},
            {QStringLiteral("amount"), static_cast<qlonglong>(amount)},
            {QStringLiteral("text"), (amount >= 0 ? QStringLiteral("+") : QString()) + QString::number(amount)},
        });
    }
    return out;
}

std::size_t CardReplayModel::frameTotal() const {
    const ReplayPositions* shown = positions();
    return shown ? shown->frameCount() : 0;
}

const std::vector<std::size_t>& CardReplayModel::boundaries() const {
    const ReplayPositions* shown = positions();
    return shown ? shown->boundaries() : noFrames();
}

const std::vector<std::size_t>& CardReplayModel::roundStarts() const {
    const ReplayPositions* shown = positions();
    return shown ? shown->roundStarts() : noFrames();
}

std::int64_t CardReplayModel::roundOfFrame(std::size_t index) const {
    const ReplayPositions* shown = positions();
    // The replay's own lookup needs a frame, so one without frames answers 0 here.
    if (!shown || shown->frameCount() == 0) return 0;
    return shown->roundOfFrame(static_cast<std::int64_t>(index));
}

QString CardReplayModel::roundLabel(int position) const {
    const ReplayPositions* shown = positions();
    // roundNumber() indexes the log's rounds unchecked, so both bounds are tested first; with
    // three rounds, position 3 gives an empty label.
    if (!shown || position < 0 || static_cast<std::size_t>(position) >= shown->roundCount()) return {};
    return QString::number(shown->roundNumber(static_cast<std::size_t>(position)));
}

}  // namespace zv::ui

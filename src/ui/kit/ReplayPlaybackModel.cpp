/*
 * Moves a position through the frames of a loaded replay, by hand or in a timed loop, and tells
 * the views about it. togglePlay starts the loop: holdThenAdvance waits for the time of the
 * current frame, then advanceLoop moves one frame on and calls it again, until the last frame or a
 * stop. Each loop carries the generation number it began with, so a step left over from an earlier
 * loop does nothing once a newer one runs. The manual moves stop playback before they change the
 * index; setIndex does not, because the loop itself uses it.
 */
#include "ui/kit/ReplayPlaybackModel.h"

#include "platform/AppLanguage.h"
#include "stores/SoundManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::ui {

ReplayPlaybackModel::ReplayPlaybackModel(Scheduler& scheduler, CueSink cues, QObject* parent)
    : QObject(parent), scheduler_(scheduler), cues_(std::move(cues)) {
    // The frames' lines are worded when read: a new language words them again.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        emit replayChanged();
        emit frameChanged();
    });
}

ReplayPlaybackModel::~ReplayPlaybackModel() { task_.cancel(); }

void ReplayPlaybackModel::playOnSoundManager(SoundCue cue) { SoundManager::shared().play(cue, 1.0f, 0.0); }

void ReplayPlaybackModel::refuseUnreadable() { refuse(QCoreApplication::translate("ZanvikCards", "This replay could not be found or read.")); }

void ReplayPlaybackModel::refuse(const QString& message) {
    stopPlayback();
    dropReplay();
    problem_ = message;
    index_ = 0;
    // Sent after all fields are set, so a view that reads on the first signal already finds the
    // message and index 0.
    emit replayChanged();
    emit indexChanged();
    emit frameChanged();
}

void ReplayPlaybackModel::showFromStart(std::size_t start) {
    problem_.clear();
    // Written directly and not through setIndex, so the opening frame sounds no cue.
    index_ = static_cast<int>(start);
    const bool speedWas = speed_ != 1;
    const bool showAllWas = !showAll_;
    speed_ = 1;
    showAll_ = true;
    emit replayChanged();
    emit indexChanged();
    if (speedWas) emit speedChanged();
    if (showAllWas) emit showAllChanged();
    emit frameChanged();
}

QVariantList ReplayPlaybackModel::rounds() const {
    QVariantList out;
    if (!loaded()) return out;
    const int count = roundCount();
    for (int i = 0; i < count; ++i) {
        const auto start = firstFrameOfRound(i);
        // A start of -1 marks a round without a frame of its own.
        out.append(QVariantMap{{QStringLiteral("number"), roundLabel(i)},
                               {QStringLiteral("start"), start ? static_cast<int>(*start) : -1}});
    }
    return out;
}

std::optional<std::size_t> ReplayPlaybackModel::firstFrameOfRound(std::int64_t round) const {
    const std::size_t total = frameTotal();
    for (std::size_t start : roundStarts()) {
        // The bound is tested first, so that roundOfFrame is not asked about a start past the last
        // frame.
        if (start < total && roundOfFrame(start) == round) return start;
    }
    return std::nullopt;
}

std::int64_t ReplayPlaybackModel::lastIndex() const {
    const std::size_t total = frameTotal();
    // Without the test for 0 the unsigned subtraction would wrap round to a huge index.
    return total == 0 ? 0 : static_cast<std::int64_t>(total - 1);
}

// setIndex stores any value, so index_ may lie outside the frames: with 10 frames, an index of 12
// reads as 9 here.
std::size_t ReplayPlaybackModel::clampedIndex() const {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(index_, 0, lastIndex()));
}

void ReplayPlaybackModel::setIndex(int index) {
    const int before = index_;
    if (index == before) return;
    index_ = index;
    emit indexChanged();
    emit frameChanged();
    // Only a move of exactly one frame forward sounds its cue: 4 to 5 does, 4 to 6 and 5 to 4 do
    // not.
    if (before < index && index - before == 1) announceFrame();
}

void ReplayPlaybackModel::setClampedIndex(std::int64_t index) {
    setIndex(static_cast<int>(std::clamp<std::int64_t>(index, 0, lastIndex())));
}

void ReplayPlaybackModel::setShowAll(bool showAll) {
    if (showAll == showAll_) return;
    showAll_ = showAll;
    emit showAllChanged();
    emit frameChanged();
}

void ReplayPlaybackModel::announceFrame() {
    if (!loaded() || !cues_) return;
    if (const auto cue = frameCue()) cues_(*cue);
}

void ReplayPlaybackModel::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    emit playingChanged();
}

void ReplayPlaybackModel::step(int count) {
    stopPlayback();
    // Added in 64 bits so that a large count cannot overflow before the clamp. With 10 frames,
    // from index 3, -5 leads to 0 and 20 to 9.
    setClampedIndex(static_cast<std::int64_t>(index_) + count);
}

void ReplayPlaybackModel::stopPlayback() {
    if (task_.token()) {
        task_.cancel();
        // Like a sleeping task woken by its cancellation, the stopped loop
        // still takes one last turn on the main thread to wind down.
        QPointer<ReplayPlaybackModel> self(this);
        // Stopping leaves the number unchanged. If togglePlay raises it before this turn runs,
        // windDown sees the difference and leaves the new loop alone.
        const std::uint64_t generation = generation_;
        scheduler_.detach(0, [self, generation] {
            if (self) self->windDown(generation);
        });
    }
    setPlaying(false);
}

void ReplayPlaybackModel::windDown(std::uint64_t generation) {
    if (generation != generation_) return;  // a newer loop owns playback now
    task_.cancel();
    setPlaying(false);
}

void ReplayPlaybackModel::nextTrick() {
    stopPlayback();
    if (!loaded()) return;
    // Takes the first boundary past the index, which relies on ascending order: with 0, 4 and 8,
    // index 4 leads to 8, and index 9 to the last frame.
    for (std::size_t boundary : boundaries()) {
        if (static_cast<std::int64_t>(boundary) > index_) {
            setIndex(static_cast<int>(boundary));
            return;
        }
    }
    setIndex(static_cast<int>(lastIndex()));
}

void ReplayPlaybackModel::previousTrick() {
    stopPlayback();
    if (!loaded()) return;
    std::int64_t target = 0;
    for (std::size_t boundary : boundaries()) {
        // Strictly before the index, so a press on a boundary goes back a whole trick: with 0, 4
        // and 8, index 6 leads to 4 and index 4 to 0.
        if (static_cast<std::int64_t>(boundary) < index_) target = static_cast<std::int64_t>(boundary);
    }
    setClampedIndex(target);
}

void ReplayPlaybackModel::togglePlay() {
    if (playing_) {
        stopPlayback();
        return;
    }
    if (!loaded()) return;
    // At the end, play starts over from the first frame. With a single frame, holdThenAdvance ends
    // playback at once.
    if (index_ >= lastIndex()) setIndex(0);
    setPlaying(true);
    const std::uint64_t generation = ++generation_;
    holdThenAdvance(generation);
}

void ReplayPlaybackModel::holdThenAdvance(std::uint64_t generation) {
    if (generation != generation_ || !loaded() || index_ >= lastIndex()) {
        windDown(generation);
        return;
    }
    // The speed is read once for each wait, so a change made during a wait counts from the next
    // frame on. A hold of 2 seconds lasts 0.5 at speed 4.
    const double hold = holdSeconds() / std::max(1, speed_);
    QPointer<ReplayPlaybackModel> self(this);
    // Replacing the handle from inside the step that owns it is safe.
    task_ = scheduler_.after(hold, [self, generation] {
        if (self) self->advanceLoop(generation);
    });
}

void ReplayPlaybackModel::advanceLoop(std::uint64_t generation) {
    // playing_ is tested too because stopPlayback does not change the generation.
    if (generation != generation_ || !playing_) return;
    setIndex(index_ + 1);
    holdThenAdvance(generation);
}

void ReplayPlaybackModel::cycleSpeed() {
    speed_ = speed_ == 1 ? 2 : (speed_ == 2 ? 4 : 1);
    emit speedChanged();
}

void ReplayPlaybackModel::jumpToRound(int round) {
    stopPlayback();
    if (!loaded()) return;
    // An unknown round leaves the position as it is, though playback has stopped.
    if (const auto start = firstFrameOfRound(round)) setIndex(static_cast<int>(*start));
}

void ReplayPlaybackModel::setTrickPosition(double value) {
    stopPlayback();
    if (!loaded()) return;
    const auto& stops = boundaries();
    // Must come before size() - 1 below, which would wrap for an empty list.
    if (stops.empty()) {
        setIndex(0);
        return;
    }
    // The value counts boundaries, not frames: with 0, 4 and 8, a value of 1.6 rounds to 2 and
    // shows frame 8. NaN and infinities count as 0, and the clamp comes before the cast to an
    // unsigned type.
    const double rounded = std::isfinite(value) ? std::round(value) : 0.0;
    const double top = static_cast<double>(stops.size() - 1);
    const auto position = static_cast<std::size_t>(std::clamp(rounded, 0.0, top));
    setIndex(static_cast<int>(stops[position]));
}

int ReplayPlaybackModel::currentRound() const {
    return loaded() ? static_cast<int>(roundOfFrame(clampedIndex())) : 0;
}

int ReplayPlaybackModel::trickPosition() const {
    if (!loaded()) return 0;
    std::size_t position = 0;
    const auto& stops = boundaries();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Finds the last boundary at or before the index: with 0, 4 and 8, index 6 gives 1. An
        // index before the first boundary gives 0 as well.
        if (static_cast<std::int64_t>(stops[i]) <= index_) position = i;
        else break;
    }
    return static_cast<int>(position);
}

}  // namespace zv::ui

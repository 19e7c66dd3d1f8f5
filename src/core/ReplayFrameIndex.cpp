/*
 * Numbers the frames of a replay while it is being built and later finds the round and the kept
 * copy behind any frame. Building appends to several vectors in ascending frame order, and the
 * lookups rely on that order for their searches.
 */
#include "core/ReplayFrameIndex.h"

#include <algorithm>

namespace zv {

void ReplayFrameIndex::addDealFrame(std::size_t position) {
    const std::size_t start = frameCount_++;
    roundStarts_.push_back(start);
    roundPositions_.push_back(position);
    boundaries_.push_back(start);
    snapshotFrames_.push_back(start);
}

bool ReplayFrameIndex::addEventFrame(bool fitted) {
    if (!fitted) ++failures_;
    const std::size_t frame = frameCount_++;
    // Needs a deal frame first, for back(). In a round starting at frame 20, frames 36 and 52 keep
    // a copy.
    if ((frame - roundStarts_.back()) % kSnapshotEvery != 0) return false;
    snapshotFrames_.push_back(frame);
    return true;
}

// Needs a frame, or the subtraction would wrap.
void ReplayFrameIndex::markBoundary() { boundaries_.push_back(frameCount_ - 1); }

std::size_t ReplayFrameIndex::clamped(std::int64_t index) const noexcept {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(lastIndex())));
}

std::size_t ReplayFrameIndex::replayedRoundOf(std::size_t frame) const {
    // Finds the first round starting after the frame, then steps back one: with starts 0, 20 and
    // 45, frame 30 gives round 1.
    const auto after = std::upper_bound(roundStarts_.begin(), roundStarts_.end(), frame);
    return static_cast<std::size_t>(after - roundStarts_.begin()) - 1;
}

ReplayFrameSpot ReplayFrameIndex::spotOf(std::int64_t index) const {
    const std::size_t at = clamped(index);
    const std::size_t replayed = replayedRoundOf(at);
    const std::size_t start = roundStarts_[replayed];
    // The last copy at or before the frame; each round has one at its deal.
    const auto after = std::upper_bound(snapshotFrames_.begin(), snapshotFrames_.end(), at);
    const auto snapshot = static_cast<std::size_t>(after - snapshotFrames_.begin()) - 1;
    // With rounds starting at 0 and 20 and copies at 0, 16, 20 and 36, frame 40 gives copy 3,
    // `applied` 16 and `events` 20, so four events are replayed.
    return ReplayFrameSpot{roundPositions_[replayed], snapshot, snapshotFrames_[snapshot] - start, at - start};
}

std::int64_t ReplayFrameIndex::roundOfFrame(std::int64_t index) const {
    return static_cast<std::int64_t>(roundPositions_[replayedRoundOf(clamped(index))]);
}

std::optional<std::size_t> ReplayFrameIndex::firstFrameOfRound(std::int64_t round) const {
    for (std::size_t i = 0; i < roundStarts_.size(); ++i) {
        if (static_cast<std::int64_t>(roundPositions_[i]) == round) return roundStarts_[i];
    }
    return std::nullopt;
}

std::size_t ReplayFrameIndex::trickPosition(std::int64_t index) const {
    std::size_t position = 0;
    for (std::size_t i = 0; i < boundaries_.size(); ++i) {
        // The index is not clamped here: a negative one gives 0, one past the end the last
        // boundary.
        if (static_cast<std::int64_t>(boundaries_[i]) <= index) position = i;
        else break;
    }
    return position;
}

}  // namespace zv

#pragma once
// The clock of the views' animations, moved on by the test in frames of
// 16 ms instead of running with the wall clock. While one lives, every
// animation in the process runs on it.
//   zv::testing::SteppedAnimations animations;
//   item->setProperty("shown", true);
//   animations.step(100);

#include <QAnimationDriver>
#include <QCoreApplication>

#include <algorithm>

namespace zv::testing {

class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }
    SteppedAnimations(const SteppedAnimations&) = delete;
    SteppedAnimations& operator=(const SteppedAnimations&) = delete;

    void step(int ms) {
        // Animations that just started begin with the next pass of the event loop.
        QCoreApplication::processEvents();
        for (int done = 0; done < ms; done += 16) {
            now_ += std::min(16, ms - done);
            advance();
            QCoreApplication::processEvents();
        }
    }
    qint64 elapsed() const override { return now_; }

private:
    qint64 now_ = 0;
};

}  // namespace zv::testing

#pragma once
// Haptic feedback. Linux desktops have no haptic device, so a request is only
// recorded (tests read the record); nothing else happens.

#include <vector>

namespace zv {

class Haptics {
public:
    enum class Pattern { alignment, levelChange };

    static Haptics& shared();

    void perform(Pattern pattern) { requests_.push_back(pattern); }
    const std::vector<Pattern>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

private:
    std::vector<Pattern> requests_;
};

}  // namespace zv

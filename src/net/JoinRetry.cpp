/*
 * Repeats a guest's join on a timer, each `step` either ending the run or resending and scheduling
 * the next.
 */
#include "net/JoinRetry.h"

#include "net/Links.h"
#include "net/wire/NetMessage.h"

namespace zv {

void JoinRetry::begin() {
    if (task_.isPending()) return;
    repeats_ = 0;
    undecodableBaseline_ = undecodableMessageCount();
    schedule();
}

void JoinRetry::schedule() {
    task_ = scheduler_.after(kSeconds, [this] { step(); });
}

void JoinRetry::step() {
    if (over && over()) return;
    if (undecodableMessageCount() > undecodableBaseline_) {
        if (fail) fail(kVersionsDifferReason);
        return;
    }
    // Repeats go out from 1.5 to 30 s; the step at 31.5 s finds `repeats_` at 20 and fails.
    if (repeats_ >= kRepeats) {
        if (fail) fail(kNoAnswerReason);
        return;
    }
    ++repeats_;
    if (resend) resend();
    schedule();
}

}  // namespace zv

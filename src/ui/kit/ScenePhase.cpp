#include "ui/kit/ScenePhase.h"

#include <QQuickWindow>

#include <cmath>

namespace zv::ui {

namespace {
// The part of a position past its whole pixel; a hair from a whole pixel is on it.
double pastWholePixel(double at) {
    const double past = at - std::floor(at);
    return (past < 1e-4 || past > 1 - 1e-4) ? 0.0 : past;
}
}  // namespace

ScenePhase::ScenePhase(QQuickItem* parent) : QQuickItem(parent) {}

void ScenePhase::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange) return;
    disconnect(frames_);
    // Every frame, after the animations have moved things and before the
    // window takes its picture of the items.
    if (value.window) frames_ = connect(value.window, &QQuickWindow::afterAnimating, this, &ScenePhase::refresh);
    refresh();
}

void ScenePhase::componentComplete() {
    QQuickItem::componentComplete();
    refresh();
}

void ScenePhase::refresh() {
    QPointF phase;
    if (QQuickWindow* shown = window()) {
        const double ratio = shown->effectiveDevicePixelRatio() > 0 ? shown->effectiveDevicePixelRatio() : 1.0;
        const QPointF at = mapToScene(QPointF(0, 0)) * ratio;
        if (std::isfinite(at.x()) && std::isfinite(at.y()))
            phase = QPointF(pastWholePixel(at.x()) / ratio, pastWholePixel(at.y()) / ratio);
    }
    if (phase == phase_) return;
    phase_ = phase;
    emit phaseChanged();
}

}  // namespace zv::ui

#pragma once
// The small rules behind the kit's controls, kept apart from their looks so
// they can be checked alone: the stepper's clamped steps and the segmented
// picker's selection test.

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

// Minus: one step down, never below the lower bound; a value above the range
// comes one step closer to it. Plus likewise upwards.
// (The bound on the other side plays no part; it is taken so that both
// steps read alike at their call sites.)
constexpr int stepDown(int value, int lower, int /*upper*/) noexcept {
    return value > lower ? value - 1 : lower;  // max(lower, value - 1) without overflow
}
constexpr int stepUp(int value, int /*lower*/, int upper) noexcept {
    return value < upper ? value + 1 : upper;  // min(upper, value + 1) without overflow
}
constexpr bool canStepDown(int value, int lower) noexcept { return value > lower; }
constexpr bool canStepUp(int value, int upper) noexcept { return value < upper; }

class KitLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KitLogic(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE int stepDown(int value, int lower, int upper) const { return ui::stepDown(value, lower, upper); }
    Q_INVOKABLE int stepUp(int value, int lower, int upper) const { return ui::stepUp(value, lower, upper); }
    Q_INVOKABLE bool canStepDown(int value, int lower) const { return ui::canStepDown(value, lower); }
    Q_INVOKABLE bool canStepUp(int value, int upper) const { return ui::canStepUp(value, upper); }
    // Whether the segment for `optionValue` shows as chosen: equal values
    // (as QML compares them strictly) are chosen, so repeated values light
    // several segments and a selection that matches nothing lights none.
    Q_INVOKABLE bool isSelected(const QVariant& optionValue, const QVariant& selection) const;
    // The positions of the chosen segments.
    Q_INVOKABLE QVariantList selectedIndexes(const QVariantList& optionValues, const QVariant& selection) const;

    // The card tables' sizes (TableSizes.h).
    Q_INVOKABLE double tableColumnWidth(double screenWidth, double screenHeight) const;
    Q_INVOKABLE double handCardLimit(double screenHeight, bool largeCards) const;
    Q_INVOKABLE double largeCardFactor(bool largeCards) const;
};

}  // namespace zv::ui

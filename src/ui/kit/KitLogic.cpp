/*
 * Decides which options of a picker show as chosen and passes size questions on to the free
 * functions of TableSizes.h. It holds no state, so each answer depends on the arguments alone.
 */
#include "ui/kit/KitLogic.h"

#include "ui/kit/TableSizes.h"

namespace zv::ui {

bool KitLogic::isSelected(const QVariant& optionValue, const QVariant& selection) const {
    if (!optionValue.isValid() || !selection.isValid()) return false;
    if (optionValue.metaType() != selection.metaType()) {
        // Numbers compare by value whatever their type (int, double from JS).
        bool a = false, b = false;
        const double x = optionValue.toDouble(&a), y = selection.toDouble(&b);
        const bool numeric = optionValue.metaType().id() != QMetaType::QString &&
                             selection.metaType().id() != QMetaType::QString;
        return numeric && a && b && x == y;
    }
    return optionValue == selection;
}

QVariantList KitLogic::selectedIndexes(const QVariantList& optionValues, const QVariant& selection) const {
    QVariantList out;
    for (qsizetype i = 0; i < optionValues.size(); ++i)
        if (isSelected(optionValues[i], selection)) out.append(static_cast<int>(i));
    return out;
}

double KitLogic::tableColumnWidth(double screenWidth, double screenHeight) const {
    // The ui:: prefix is needed: without it the name would find this method itself and the call
    // would recurse without end.
    return ui::tableColumnWidth(screenWidth, screenHeight);
}

double KitLogic::handCardLimit(double screenHeight, bool largeCards) const {
    return ui::handCardLimit(screenHeight, largeCards);
}

double KitLogic::largeCardFactor(bool largeCards) const { return ui::largeCardFactor(largeCards); }

}  // namespace zv::ui

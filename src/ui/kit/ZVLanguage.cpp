#include "ui/kit/ZVLanguage.h"

#include "platform/AppLanguage.h"

namespace zv::ui {

ZVLanguage::ZVLanguage(QObject* parent) : QObject(parent) {
    connect(&Localization::shared(), &Localization::languageChanged, this, &ZVLanguage::codeChanged);
}

QString ZVLanguage::code() const { return Localization::shared().currentLanguageCode(); }

}  // namespace zv::ui

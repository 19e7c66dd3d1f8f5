/*
 * Passes the shared Localization's language code and change signal on to QML and derives the serif
 * family names from that code; it keeps no copy, so a read gives the current language.
 */
#include "ui/kit/ZVLanguage.h"

#include "platform/AppLanguage.h"

namespace zv::ui {

ZVLanguage::ZVLanguage(QObject* parent) : QObject(parent) {
    connect(&Localization::shared(), &Localization::languageChanged, this, &ZVLanguage::codeChanged);
}

QString ZVLanguage::code() const { return Localization::shared().currentLanguageCode(); }

namespace {
QString serif(const QString& face) { return QStringLiteral("Noto Serif CJK ") + face; }
}  // namespace

QString ZVLanguage::hanSerif() const { return serif(hanFace(code())); }
// The forms are fixed here, though the language code still goes to hanFace.
QString ZVLanguage::hanSerifSimplified() const { return serif(hanFace(code(), HanForms::simplified)); }
QString ZVLanguage::hanSerifTraditional() const { return serif(hanFace(code(), HanForms::traditional)); }

}  // namespace zv::ui

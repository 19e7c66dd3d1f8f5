#pragma once
// The interface language for the kit's views: the code of the language in
// force ("en", "zh-Hans", "ja", …), the same one that texts built in code
// are looked up with. With the system setting it is the system's language
// when we have it, else "en"; it changes whenever a language is applied.
//
//   readonly property bool simplified: ZVLanguage.code.startsWith("zh-Hans")

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class ZVLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)

public:
    explicit ZVLanguage(QObject* parent = nullptr);

    QString code() const;

signals:
    // After every change of the interface language (numbers are then
    // already formatted for it).
    void codeChanged();
};

}  // namespace zv::ui

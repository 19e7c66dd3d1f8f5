#pragma once
// The interface language for the kit's views: the code of the language in
// force ("en", "zh-Hans", "ja", …), the same one that texts built in code
// are looked up with. With the system setting it is the system's language
// when we have it, else "en"; it changes whenever a language is applied.
//
//   readonly property bool simplified: ZVLanguage.code.startsWith("zh-Hans")
//
// and the serif CJK family that draws Han characters in that language (see
// hanFace in platform/AppLanguage.h): hanSerif for the games' Chinese
// titles, which follow the language, and hanSerifSimplified and
// hanSerifTraditional for a text whose forms are fixed (the shop signs).
//
// A binding that calls C++ for a text is not made again by the engine's
// retranslation; appending `retranslation` (always empty) makes it follow
// the language:
//
//   text: CPText.caption(row) + ZVLanguage.retranslation

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class ZVLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(QString hanSerif READ hanSerif NOTIFY codeChanged)
    Q_PROPERTY(QString hanSerifSimplified READ hanSerifSimplified NOTIFY codeChanged)
    Q_PROPERTY(QString hanSerifTraditional READ hanSerifTraditional NOTIFY codeChanged)
    Q_PROPERTY(QString retranslation READ retranslation NOTIFY codeChanged)

public:
    explicit ZVLanguage(QObject* parent = nullptr);

    QString code() const;
    QString hanSerif() const;
    QString hanSerifSimplified() const;
    QString hanSerifTraditional() const;
    QString retranslation() const { return {}; }

signals:
    // After every change of the interface language (numbers are then
    // already formatted for it).
    void codeChanged();
};

}  // namespace zv::ui

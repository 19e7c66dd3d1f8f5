#pragma once
// Makes a solo Dou Dizhu table for a table screen that was given none: the
// person at seat 0 against two computer players, with the shared stores. The
// table belongs to the given owner (usually the screen), so it goes when the
// screen goes.

#include "games/doudizhu/session/DouDizhuSession.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class DouDizhuLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DouDizhuLauncher(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE zv::DouDizhuSession* newSolo(QObject* owner) {
        return new DouDizhuSession(DouDizhuOptions{}, DouDizhuServices{}, owner);
    }
};

}  // namespace zv::ui

#pragma once
// Makes a solo Shengji match for a table screen that was given none: the
// person at seat 0 with the computer partner at seat 2 against two computer
// players, with the shared stores, playing to the given goal ("full" to the
// Ace, anything else the quick match to 6). The table belongs to the given
// owner (usually the screen), so it goes when the screen goes.

#include "games/shengji/ShengjiGoal.h"
#include "games/shengji/session/ShengjiSession.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zv::ui {

class ShengjiLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShengjiLauncher(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE zv::ShengjiSession* newSolo(QObject* owner, const QString& goal = QString()) {
        ShengjiOptions options;
        options.goal = goal == QLatin1String("full") ? ShengjiGoal::full : ShengjiGoal::quick;
        return new ShengjiSession(std::move(options), ShengjiServices{}, owner);
    }
};

}  // namespace zv::ui

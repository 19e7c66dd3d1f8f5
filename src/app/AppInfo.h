#pragma once
// What the window shows about the application itself: its version text and
// whether updates can be checked.

#include "platform/Updater.h"

#include <QObject>
#include <QString>

namespace zv {

class AppInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(zv::Updater* updater READ updater CONSTANT)
public:
    explicit AppInfo(Updater* updater, QObject* parent = nullptr);

    QString versionText() const;
    Updater* updater() const { return updater_; }

private:
    Updater* updater_;
};

}  // namespace zv

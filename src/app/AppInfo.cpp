/*
 * Passes the version text and the caller's updater on to the views.
 */
#include "app/AppInfo.h"

#include "core/Version.h"

namespace zv {

AppInfo::AppInfo(Updater* updater, QObject* parent) : QObject(parent), updater_(updater) {}

QString AppInfo::versionText() const { return QString::fromStdString(appVersionString()); }

}  // namespace zv

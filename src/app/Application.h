#pragma once
// What the window needs from C++: the objects its views read, and the root
// view to load. Shared by the program and its tests.

#include <QUrl>

class QQmlApplicationEngine;

namespace zv {

class AppInfo;

// Makes the application's objects available to the views.
void exposeToViews(QQmlApplicationEngine& engine, AppInfo& appInfo, const QString& initialScreen = {});

// The root view of the window.
QUrl rootViewUrl();

}  // namespace zv

#pragma once
// What the window needs from C++: the objects its views read, and the root
// view to load. Shared by the program and its tests.

#include <QUrl>

class QQmlApplicationEngine;

namespace zv {

class AppInfo;
class RootView;
class SoundManager;
class MusicManager;
class SettingsStore;

// Makes the application's objects available to the views: the root view's
// state, the stores, the icons and pictures. `initialScreen` names a
// reference page for tools/screenshot, or is empty for the venue.
void exposeToViews(QQmlApplicationEngine& engine, AppInfo& appInfo, RootView& rootView,
                   const QString& initialScreen = {});

// The start-up task, run once on the main thread after the window is made:
// renders the sound cues in the background unless they are ready or being
// prepared, then starts or holds the music as the settings say.
void startupTask(SoundManager& sound, MusicManager& music, const SettingsStore& settings);

// The root view of the window.
QUrl rootViewUrl();

}  // namespace zv

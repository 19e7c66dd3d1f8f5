#pragma once
// What the window needs from C++: the objects its views read, and the root
// view to load. Shared by the program and its tests.

#include "platform/Scheduler.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <vector>

class QQmlApplicationEngine;
class QQuickWindow;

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

// Work that the first frame does not need (the start-up task, warming the
// poker evaluator) waits until the window has shown its first frame, or at
// the latest `fallbackSeconds` after this object was made (a window started
// hidden shows no frame). Each piece of work runs once, on the main thread,
// in the order it was added; work added after that moment runs at once.
// The views see the moment as `started` (the context property `firstFrame`,
// exposeFirstFrame), and make then what the first frame does not show.
class FirstFrameTasks : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)
public:
    static constexpr double kFallbackSeconds = 3.0;

    explicit FirstFrameTasks(Scheduler& scheduler, double fallbackSeconds = kFallbackSeconds,
                             QObject* parent = nullptr);

    // Waits for the first frame `window` shows.
    void watch(QQuickWindow* window);
    void add(std::function<void()> work);
    bool started() const { return started_; }

public slots:
    // The first frame has been shown; runs the work (the second and later
    // calls do nothing).
    void frameShown();

signals:
    void startedChanged();

private:
    std::vector<std::function<void()>> pending_;
    std::vector<QMetaObject::Connection> watched_;
    bool started_ = false;
    Task fallback_;
};

// Gives the views of `engine` the moment of the first frame (`firstFrame`),
// and holds the pictures they ask for in the background until then. Call
// after exposeToViews, before the root view is loaded.
void exposeFirstFrame(QQmlApplicationEngine& engine, FirstFrameTasks& tasks);

// Builds the poker evaluator's tables on a worker thread, so that the first
// hand that is scored does not wait for them. Keep the task until it is done.
Task warmPokerEvaluator(Scheduler& scheduler);

}  // namespace zv

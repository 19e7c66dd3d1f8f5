#pragma once
// Notices that the whole program can listen to. "zvc.appBecameActive" is
// posted each time the window's application becomes active again; the
// table hosts re-advertise and a search for a lost table restarts its
// browser. Posting with no listener does nothing. Main thread only.

#include <QObject>

namespace zv {

class AppEvents : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kAppBecameActive = "zvc.appBecameActive";

    static AppEvents& shared();

    void postAppBecameActive() { emit appBecameActive(); }

signals:
    void appBecameActive();
};

}  // namespace zv

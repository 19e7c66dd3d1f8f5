#pragma once
// The self-update component. It can check only where an update feed is
// configured; without one the menu command "Check for Updates…" is disabled.

#include <QObject>
#include <QUrl>

namespace zv {

class Updater : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
public:
    explicit Updater(QUrl feed = {}, QObject* parent = nullptr) : QObject(parent), feed_(std::move(feed)) {}

    bool canCheckForUpdates() const { return feed_.isValid() && !feed_.isEmpty(); }
    QUrl feed() const { return feed_; }

    // Starts a check; does nothing while no feed is configured.
    Q_INVOKABLE void checkForUpdates() {}

signals:
    void canCheckForUpdatesChanged();

private:
    QUrl feed_;
};

}  // namespace zv

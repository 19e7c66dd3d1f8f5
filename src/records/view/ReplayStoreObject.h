#pragma once
// The replay store as the views see it.
//
// - ReplayStoreObject: the application's shared replay store (the default),
//   or any store given from C++; the history view lists and deletes through it.
// - TemporaryReplayStore: a store in a folder of its own that goes away with
//   it, holding `samples` made-up replays of the registered games (see
//   ReplayGames.h), for reference pages and tests. It never touches the
//   shared store.

#include "records/ReplayStore.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zv::ui {

class ReplayStoreObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // How many replays the store keeps.
    Q_PROPERTY(int limit READ limit CONSTANT)
    Q_PROPERTY(bool shared READ isShared CONSTANT)

public:
    // The application's shared store.
    explicit ReplayStoreObject(QObject* parent = nullptr);
    // Another store, which must outlive this object.
    explicit ReplayStoreObject(ReplayStore& store, QObject* parent = nullptr);

    ReplayStore& store() const { return *store_; }
    bool isShared() const { return store_ == &ReplayStore::shared(); }
    static int limit() { return static_cast<int>(ReplayStore::kLimit); }

protected:
    void setStore(ReplayStore& store) { store_ = &store; }

private:
    ReplayStore* store_;
};

class TemporaryReplayStore : public ReplayStoreObject {
    Q_OBJECT
    QML_ELEMENT
    // Replaces the store's content with that many sample replays (0 to 20):
    // sample i comes from the registered games with samples in turn (the
    // game's own sample number i / the number of such games), started
    // 1.5 + 26 × i hours ago.
    Q_PROPERTY(int samples READ samples WRITE setSamples NOTIFY samplesChanged)

public:
    explicit TemporaryReplayStore(QObject* parent = nullptr);
    ~TemporaryReplayStore() override;

    int samples() const { return samples_; }
    void setSamples(int samples);

signals:
    void samplesChanged();

private:
    QTemporaryDir folder_;
    std::unique_ptr<ReplayStore> own_;
    int samples_ = 0;
};

}  // namespace zv::ui

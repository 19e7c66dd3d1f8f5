#pragma once
// One recorded Hold'em hand replayed step by step: the hand with the id
// `recordId`, read again from the store at every change of it, one of its
// frames on screen (the recorded table for TableStage and its caption),
// the step buttons, the slider, the autoplay, the star and the text to
// share.
//
// - `index` is the step asked for (never negative); the step on screen is
//   shown = min(index, last), last = count − 1.
// - first, previous, next and last stop the autoplay, then go to step 0,
//   shown − 1, shown + 1 and last. setIndex (the slider) stops it, then
//   goes to the nearest whole step, halves away from zero; a negative value
//   goes to 0. togglePlay first goes back to step 0 from the last step,
//   then starts or stops the autoplay.
// - The autoplay moves one step every 1.3 seconds on the scheduler, the
//   first 1.3 seconds after Play, and stops by itself on the last step (of
//   the hand as it was when Play was pressed). Every start or stop drops
//   the step that was waiting.
// - A hand the store no longer holds, or one without frames, is `missing`:
//   the title reads "Hand History", nothing is drawn and the autoplay stops
//   without a further step.

#include "records/HandHistory.h"

#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace zv::ui {

class HandReplayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The HandHistoryStore read; the application's shared one when not set.
    Q_PROPERTY(QObject* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString recordId READ recordId WRITE setRecordId NOTIFY recordIdChanged)
    // Facts of the hand.
    Q_PROPERTY(bool missing READ missing NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    Q_PROPERTY(bool favorite READ favorite NOTIFY recordChanged)
    Q_PROPERTY(int count READ count NOTIFY recordChanged)
    Q_PROPERTY(int lastStep READ lastStep NOTIFY recordChanged)
    // The text to share and a file name for it.
    Q_PROPERTY(QString shareText READ shareText NOTIFY recordChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY recordChanged)
    // Where the replay stands.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY shownChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY shownChanged)
    // The frame on screen: its caption, the counter "3 / 12", and the
    // recorded table in its wire form for TableStage.
    Q_PROPERTY(QString caption READ caption NOTIFY shownChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY shownChanged)
    Q_PROPERTY(QVariantMap frameState READ frameState NOTIFY shownChanged)
    // Scheduler time at which the frame came on screen (for TableStage's
    // receivedAt).
    Q_PROPERTY(double shownAt READ shownAt NOTIFY shownChanged)

public:
    static constexpr double kStepSeconds = 1.3;

    // Runs its autoplay on the shared scheduler.
    explicit HandReplayModel(QObject* parent = nullptr);
    ~HandReplayModel() override;

    QObject* store() const { return store_; }
    void setStore(QObject* store);
    QString recordId() const { return recordId_; }
    void setRecordId(const QString& id);

    bool missing() const { return !record_; }
    QString title() const;
    bool favorite() const { return record_ && record_->favorite; }
    int count() const;
    int lastStep() const { return count() - 1; }
    QString shareText() const;
    QString fileName() const;

    int index() const { return static_cast<int>(index_); }
    int shown() const;
    bool playing() const { return playing_; }
    bool canGoBack() const { return shown() >= 1; }
    bool canGoForward() const { return shown() < lastStep(); }
    QString caption() const;
    QString counterText() const;
    QVariantMap frameState() const;
    double shownAt() const { return shownAt_; }

    Q_INVOKABLE void first();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    Q_INVOKABLE void last();
    Q_INVOKABLE void setIndex(double value);
    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void toggleFavorite();
    // Puts the share text on the clipboard.
    Q_INVOKABLE void copy() const;
    // Writes the share text to the local file at `url`; false when it cannot.
    Q_INVOKABLE bool saveToFile(const QUrl& url) const;
    // Where the save dialog proposes to put the text.
    Q_INVOKABLE QUrl suggestedFile() const;

signals:
    void storeChanged();
    void recordIdChanged();
    void recordChanged();
    void indexChanged();
    void shownChanged();
    void playingChanged();

private:
    HandHistoryStore& history() const;
    // Reads the record again from the store.
    void refresh();
    void writeIndex(std::int64_t value);
    void setPlaying(bool playing);
    // The autoplay of the current value of `playing`.
    void startAutoplay();
    void autoplayStep(int keptCount);
    // The frame on screen changed (or may have).
    void frameChanged();

    QPointer<QObject> store_;
    QMetaObject::Connection storeConnection_;
    QString recordId_;
    std::optional<HandRecord> record_;
    std::int64_t index_ = 0;
    bool playing_ = false;
    double shownAt_ = 0;
    Task autoplay_;
    // The shown frame's table, converted once.
    mutable std::optional<QVariantMap> frameCache_;
};

}  // namespace zv::ui

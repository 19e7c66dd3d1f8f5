#pragma once
// The dealers and the player's standing for QML:
//   Dealers.available(), Dealers.ofTheDay(), Dealers.named(choice),
//   Dealers.storedChoice(), Dealers.pose(mood, t)
//   Standing.forXP(progress.xp), Standing.beltColor(belt), …
// DealerPush, the push state of the dealer's hands, and DealerMotion, the
// clock of the dealer's portrait.
//
// Dealers reads pictures through the engine's "images" catalogue and today's
// day number from the engine's "progress" store when they are set (the
// application's shared ones otherwise).

#include "platform/ImageCatalog.h"
#include "platform/Scheduler.h"
#include "ui/progress/DealerRoster.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

class QJSEngine;
class QQmlEngine;

namespace zv {
class ProgressStore;
}

namespace zv::progress {

class DealersObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dealers)
    QML_SINGLETON

public:
    // Pictures from `images` (the shared catalogue when null); today from
    // `progress` (the local day of the shared scheduler's clock when null).
    // Not default-constructible, so that QML builds it through create().
    DealersObject(const ImageCatalog* images, const ProgressStore* progress, QObject* parent = nullptr);
    // The engine's "images" and "progress" context objects, when set.
    static DealersObject* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // [{id, name}] of the dealers with artwork, in roster order.
    Q_INVOKABLE QVariantList available() const;
    // {id, name} of today's dealer.
    Q_INVOKABLE QVariantMap ofTheDay() const;
    // {id, name} of the dealer of a day number (whole numbers; others are
    // rounded and clamped to ±10^12).
    Q_INVOKABLE QVariantMap ofDay(double day) const;
    // {id, name} of the dealer a stored choice asks for.
    Q_INVOKABLE QVariantMap named(const QString& choice) const;
    // {id, name} of the roster member with that id whether or not it has
    // artwork; an empty map for an id outside the roster.
    Q_INVOKABLE QVariantMap rosterMember(const QString& id) const;
    // The stored choice "zvc.dealerWho" ("today" when unset).
    Q_INVOKABLE QString storedChoice() const;
    // The pose for a mood ("calm", "surprised", "happy") at time t.
    Q_INVOKABLE QString pose(const QString& mood, double t) const;
    // Seconds since 1 January 2001 on the shared scheduler's clock.
    Q_INVOKABLE double now() const;
    // The breathing's offset in points at time t (dealerLift).
    Q_INVOKABLE double lift(double t, double width, double pixelRatio) const;

    std::int64_t today() const;
    PictureExists pictureExists() const;

private:
    QPointer<const ImageCatalog> images_;
    QPointer<const ProgressStore> progress_;
};

class StandingObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Standing)
    QML_SINGLETON

public:
    explicit StandingObject(QObject* parent = nullptr) : QObject(parent) {}

    // The standing at an XP total: {level, nextLevel, into, need, intoText,
    // needText, belt (raw 0…7), beltName, beltColor, title}. Totals are
    // rounded and clamped into 64-bit range; negative ones count as 0.
    Q_INVOKABLE QVariantMap forXP(double xp) const;
    // A belt's badge colour and localised name, by raw value (white for a
    // value outside 0…7).
    Q_INVOKABLE QColor beltColor(int belt) const;
    Q_INVOKABLE QString beltName(int belt) const;
    // The raw value of the black belt.
    Q_INVOKABLE int blackBelt() const;
    // The belt worn at a level, as its raw value.
    Q_INVOKABLE int beltForLevel(int level) const;
    // The first level of a belt.
    Q_INVOKABLE int beltFirstLevel(int belt) const;
};

// The push of the dealer's hands. Every change of `tick` after the first
// value sets `kicked`; 0.07 s later a step on the shared scheduler clears it
// (never cancelled: the earliest pending clear ends the push).
class DealerPush : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int tick READ tick WRITE setTick NOTIFY tickChanged)
    Q_PROPERTY(bool kicked READ kicked NOTIFY kickedChanged)

public:
    static constexpr double kResetSeconds = 0.07;

    explicit DealerPush(QObject* parent = nullptr) : QObject(parent) {}

    int tick() const { return tick_; }
    void setTick(int tick);
    bool kicked() const { return kicked_; }

    void classBegin() override { building_ = true; }
    void componentComplete() override;

signals:
    void tickChanged();
    void kickedChanged();

private:
    void setKicked(bool kicked);

    int tick_ = 0;
    bool kicked_ = false;
    bool building_ = false;
    bool shown_ = false;  // the first value has been taken
};

// The clock of a dealer's portrait: while `running`, it reports the time
// (`stepped`, seconds since 1 January 2001 on the shared scheduler's clock)
// only at the moments the portrait of that mood and width looks different:
// a blink begins or ends, or the breathing moves by a device pixel on the
// rest beat counted from `beatOrigin` (nextDealerChange). Between them it
// asks for nothing. Starting, and any change of what it looks at, first
// catches up with a change it has missed.
class DealerMotion : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QString mood READ mood WRITE setMood NOTIFY inputChanged)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY inputChanged)
    Q_PROPERTY(double pixelRatio READ pixelRatio WRITE setPixelRatio NOTIFY inputChanged)
    Q_PROPERTY(double beatOrigin READ beatOrigin WRITE setBeatOrigin NOTIFY inputChanged)
    // The time of the latest step.
    Q_PROPERTY(double t READ t NOTIFY stepped)
    // Whether a step is pending.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    explicit DealerMotion(QObject* parent = nullptr);

    bool running() const { return running_; }
    void setRunning(bool running);
    QString mood() const { return mood_; }
    void setMood(const QString& mood);
    double size() const { return size_; }
    void setSize(double size);
    double pixelRatio() const { return pixelRatio_; }
    void setPixelRatio(double ratio);
    double beatOrigin() const { return beatOrigin_; }
    void setBeatOrigin(double origin);
    double t() const { return t_; }
    bool waiting() const { return task_.isPending(); }

    void classBegin() override { building_ = true; }
    void componentComplete() override;

signals:
    void runningChanged();
    void inputChanged();
    void stepped(double t);
    void waitingChanged();

private:
    void plan();
    void step();

    Scheduler& scheduler_;
    bool running_ = false;
    QString mood_ = QStringLiteral("calm");
    double size_ = 120;
    double pixelRatio_ = 1;
    double beatOrigin_ = 0;
    double t_ = 0;
    bool building_ = false;
    Task task_;
};

}  // namespace zv::progress

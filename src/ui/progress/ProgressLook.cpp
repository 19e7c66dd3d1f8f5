/*
 * Gives QML the dealer rules and the level arithmetic as maps, colours and texts, and runs two
 * timed states for the dealer's picture. The dealer lookups keep no results: each call asks for
 * pictures, day or stored choice afresh. The push and the portrait's clock both use the shared
 * scheduler. The push lets its timers run out, while the clock holds a single task that is
 * cancelled and planned anew when an input changes.
 */
#include "ui/progress/ProgressLook.h"

#include "core/Levels.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"
#include "stores/DayNumber.h"
#include "stores/PaletteObject.h"
#include "stores/ProgressStore.h"

#include <QLocale>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::progress {

namespace {

const QString kChoiceKey = QStringLiteral("zvc.dealerWho");
const QString kToday = QStringLiteral("today");

QVariantMap toVariant(const Dealer& dealer) {
    return {{QStringLiteral("id"), QString::fromStdString(dealer.id)},
            {QStringLiteral("name"), QString::fromStdString(dealer.name)}};
}

// A QML number as a whole 64-bit value: rounded, NaN as 0, clamped to ±limit.
std::int64_t wholeNumber(double value, double limit) {
    // The test comes before the clamp because NaN passes through std::clamp and has no defined
    // result in llround. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (std::isnan(value)) return 0;
    return static_cast<std::int64_t>(std::llround(std::clamp(value, -limit, limit)));
}

Belt beltOf(int raw) { return beltFromRaw(raw).value_or(Belt::white); }

}  // namespace

// ---- Dealers ------------------------------------------------------------------------------

DealersObject::DealersObject(const ImageCatalog* images, const ProgressStore* progress, QObject* parent)
    : QObject(parent), images_(images), progress_(progress) {}

DealersObject* DealersObject::create(QQmlEngine* qmlEngine, QJSEngine*) {
    // Both lookups happen once, when the singleton is created, so the context properties must be
    // set before then. An unset property or an object of another type casts to null, which the
    // constructor accepts.
    const ImageCatalog* images = nullptr;
    const ProgressStore* progress = nullptr;
    if (qmlEngine) {
        QQmlContext* context = qmlEngine->rootContext();
        images = qobject_cast<ImageCatalog*>(context->contextProperty(QStringLiteral("images")).value<QObject*>());
        progress = qobject_cast<ProgressStore*>(context->contextProperty(QStringLiteral("progress")).value<QObject*>());
    }
    return new DealersObject(images, progress);
}

PictureExists DealersObject::pictureExists() const {
    // A catalogue that has been destroyed reads as null here, so later calls turn to the shared
    // one. The callback keeps a plain pointer and is made anew for each call rather than stored.
    const ImageCatalog* images = images_ ? images_.data() : &ImageCatalog::shared();
    return [images](std::string_view name) {
        return images->has(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    };
}

std::int64_t DealersObject::today() const {
    if (progress_) return progress_->today();
    return dayNumber(Scheduler::shared().now());
}

QVariantList DealersObject::available() const {
    QVariantList out;
    for (const Dealer& dealer : availableDealers(pictureExists())) out << toVariant(dealer);
    return out;
}

QVariantMap DealersObject::ofTheDay() const { return toVariant(dealerOfTheDay(today(), pictureExists())); }

QVariantMap DealersObject::ofDay(double day) const {
    return toVariant(dealerOfTheDay(wholeNumber(day, 1e12), pictureExists()));
}

QVariantMap DealersObject::named(const QString& choice) const {
    return toVariant(dealerNamed(choice.toStdString(), today(), pictureExists()));
}

QVariantMap DealersObject::rosterMember(const QString& id) const {
    const std::optional<Dealer> dealer = rosterDealer(id.toStdString());
    return dealer ? toVariant(*dealer) : QVariantMap{};
}

QString DealersObject::storedChoice() const {
    // Only an unset choice is replaced here. A stored text that names no dealer is returned as it
    // is, and named() settles what it means.
    return Preferences::standard().string(kChoiceKey).value_or(kToday);
}

QString DealersObject::pose(const QString& mood, double t) const {
    const std::string_view pose = dealerPose(dealerMoodFromText(mood.toStdString()), t);
    return QString::fromUtf8(pose.data(), static_cast<qsizetype>(pose.size()));
}

double DealersObject::now() const { return Scheduler::shared().now(); }

double DealersObject::lift(double t, double width, double pixelRatio) const { return dealerLift(t, width, pixelRatio); }

// ---- Standing -----------------------------------------------------------------------------

QVariantMap StandingObject::forXP(double xp) const {
    // 2^63 is not representable exactly; stay just inside it.
    const std::int64_t total = std::max<std::int64_t>(0, wholeNumber(xp, 9.2e18));
    const LevelProgress progress = levelProgress(total);
    const Belt belt = zv::beltForLevel(progress.level);
    const QLocale locale;
    // QML numbers are doubles, exact for whole numbers only up to 2^53, so the two texts are made
    // from the 64-bit values instead. At the largest int the next level equals the level, as
    // adding one would overflow.
    return {
        {QStringLiteral("level"), progress.level},
        {QStringLiteral("nextLevel"), progress.level < std::numeric_limits<int>::max() ? progress.level + 1 : progress.level},
        {QStringLiteral("into"), static_cast<double>(progress.into)},
        {QStringLiteral("need"), static_cast<double>(progress.span)},
        {QStringLiteral("intoText"), locale.toString(static_cast<qint64>(progress.into))},
        {QStringLiteral("needText"), locale.toString(static_cast<qint64>(progress.span))},
        {QStringLiteral("belt"), beltRaw(belt)},
        {QStringLiteral("beltName"), QString::fromStdString(zv::beltName(belt))},
        {QStringLiteral("beltColor"), PaletteObject::toQColor(zv::beltColor(belt))},
        {QStringLiteral("title"), QString::fromStdString(levelTitleName(levelTitleIndex(progress.level)))},
    };
}

QColor StandingObject::beltColor(int belt) const { return PaletteObject::toQColor(zv::beltColor(beltOf(belt))); }

QString StandingObject::beltName(int belt) const { return QString::fromStdString(zv::beltName(beltOf(belt))); }

int StandingObject::blackBelt() const { return beltRaw(Belt::black); }

int StandingObject::beltForLevel(int level) const { return beltRaw(zv::beltForLevel(level)); }

int StandingObject::beltFirstLevel(int belt) const { return zv::beltFirstLevel(beltOf(belt)); }

// ---- Push of the hands --------------------------------------------------------------------

void DealerPush::componentComplete() {
    building_ = false;
    shown_ = true;
}

void DealerPush::setTick(int tick) {
    if (tick == tick_ && shown_) return;
    // Read before shown_ changes below, so that the first value taken does not count. Built in QML
    // with tick 5, the object only stores the 5; a later 6 is a push.
    const bool counts = shown_ && !building_;
    tick_ = tick;
    if (!building_) shown_ = true;
    emit tickChanged();
    if (!counts) return;
    setKicked(true);
    // The detached step can outlive this object; the weak pointer then reads as null and the step
    // does nothing. With ticks at 0, 0.05 and 0.08 s the push clears at 0.07, is set again at 0.08
    // and clears at 0.12, by the step of the second tick.
    QPointer<DealerPush> self(this);
    Scheduler::shared().detach(kResetSeconds, [self] {
        if (self) self->setKicked(false);
    });
}

void DealerPush::setKicked(bool kicked) {
    if (kicked == kicked_) return;
    kicked_ = kicked;
    emit kickedChanged();
}

// ---- The portrait's clock -------------------------------------------------------------

DealerMotion::DealerMotion(QObject* parent) : QObject(parent), scheduler_(Scheduler::shared()), t_(scheduler_.now()) {}

void DealerMotion::componentComplete() {
    building_ = false;
    // The setters call plan() during building too, but it schedules nothing until building_ is
    // false, so the first wait is worked out from the complete set of values.
    plan();
}

void DealerMotion::setRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    emit runningChanged();
    plan();
}

void DealerMotion::setMood(const QString& mood) {
    if (mood == mood_) return;
    mood_ = mood;
    emit inputChanged();
    plan();
}

void DealerMotion::setSize(double size) {
    if (size == size_ || !std::isfinite(size)) return;
    size_ = size;
    emit inputChanged();
    plan();
}

void DealerMotion::setPixelRatio(double ratio) {
    if (ratio == pixelRatio_ || !(ratio > 0) || !std::isfinite(ratio)) return;
    pixelRatio_ = ratio;
    emit inputChanged();
    plan();
}

void DealerMotion::setBeatOrigin(double origin) {
    if (origin == beatOrigin_ || !std::isfinite(origin)) return;
    beatOrigin_ = origin;
    emit inputChanged();
    plan();
}

void DealerMotion::plan() {
    // Compared at the end, so that replacing one wait by another emits nothing.
    const bool was = task_.isPending();
    task_.cancel();
    if (running_ && !building_) {
        // From the moment last shown: a change that fell due meanwhile (while
        // stopped, or under another mood or size) is shown at once.
        const double next = nextDealerChange(dealerMoodFromText(mood_.toStdString()), t_, size_, pixelRatio_, beatOrigin_);
        if (std::isfinite(next)) {
            QPointer<DealerMotion> self(this);
            // A moment already past gives a delay of 0: with t_ at 10, a change due at 10.4 and
            // the clock at 12, the step is due at once and brings t_ up to the present.
            task_ = scheduler_.after(std::max(0.0, next - scheduler_.now()), [self] {
                if (self) self->step();
            });
        }
    }
    if (was != task_.isPending()) emit waitingChanged();
}

void DealerMotion::step() {
    // The actual time is taken, not the planned one, so a late step skips the changes in between.
    // It is set before the signal, so handlers read the new t, and the plan after it covers
    // whatever they changed.
    t_ = scheduler_.now();
    emit stepped(t_);
    plan();
}

}  // namespace zv::progress

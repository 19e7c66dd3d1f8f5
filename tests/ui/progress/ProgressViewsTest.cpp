#include "ui/progress/ProgressLook.h"
#include "ui/progress/ProgressViews.h"

#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "ui/kit/PictureProvider.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/PaletteObject.h"
#include "stores/ProgressStore.h"
#include "stores/SettingsStore.h"
#include "ui/kit/KitInfo.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QString kChoiceKey = QStringLiteral("zvc.dealerWho");
// The manual clock starts on 1 January 2026, local day 9131 in UTC.
constexpr double kDay = 86400.0;
// One redraw of a portrait.
constexpr double kFrame = 1.0 / 12;

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

QString textOf(QQuickItem* root, const char* name) {
    QQuickItem* item = findItem(root, QString::fromUtf8(name));
    EXPECT_TRUE(item) << name;
    return item ? item->property("text").toString() : QString();
}

QString nameOf(const QVariant& dealer) { return dealer.toMap().value(QStringLiteral("name")).toString(); }

// The views on a manual clock, with stores on temporary preferences (the
// progress store counting days in UTC) and a picture folder holding only the
// dealers a test asks for.
class ProgressViews : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        zv::Scheduler::setShared(&clock);
        store = std::make_unique<zv::ProgressStore>(*progressPrefs, clock, QTimeZone::utc());
        settings = std::make_unique<zv::SettingsStore>(*settingsPrefs);
        zv::Preferences::standard().remove(kChoiceKey);
    }
    void TearDown() override {
        views.clear();
        owned.clear();
        engine.reset();
        store.reset();
        zv::Scheduler::setShared(nullptr);
    }

    // Starts the engine with the portraits of `dealers` (every pose) in the
    // picture catalogue.
    void startWith(std::initializer_list<const char*> dealers, const QStringList& missing = {}) {
        ASSERT_TRUE(pictures.isValid());
        for (const char* id : dealers) {
            for (const char* pose : {"calm", "pleased", "surprised", "blink"}) {
                const QString picture = QStringLiteral("Dealer_%1_%2").arg(QString::fromUtf8(id), QString::fromUtf8(pose));
                if (missing.contains(picture)) continue;
                const QString name = picture + QStringLiteral(".png");
                ASSERT_TRUE(QFile::copy(QStringLiteral(ZVC_SOURCE_DIR "/resources/images/") + name,
                                        QDir(pictures.path()).filePath(name)));
            }
        }
        images = std::make_unique<zv::ImageCatalog>(pictures.path());
        zv::ui::registerKit();
        zv::ui::registerProgress();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->setOutputWarningsToStandardError(false);
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("theme"), &palette);
        context->setContextProperty(QStringLiteral("images"), images.get());
        zv::ui::installPictures(*engine, *images, icons);
        context->setContextProperty(QStringLiteral("icons"), &icons);
        context->setContextProperty(QStringLiteral("progress"), store.get());
        context->setContextProperty(QStringLiteral("settings"), settings.get());
        // The same stores under names that a card's own properties do not hide.
        context->setContextProperty(QStringLiteral("progressStore"), store.get());
        context->setContextProperty(QStringLiteral("settingsStore"), settings.get());
        QObject::connect(engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }
    void startWithAllDealers() { startWith({"mei", "wei", "lan", "bao"}); }

    QQuickItem* load(const QString& body) {
        QQmlComponent component(engine.get());
        component.setData(("import QtQuick\nimport ZanvikCards.Progress\n" + body).toUtf8(),
                          QUrl(QStringLiteral("qrc:/progress-test/Test.qml")));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item) owned.emplace_back(item);
        return item;
    }

    // Shows the view in a window, for pointer input.
    QQuickView* show(const QString& body, QSize size) {
        auto view = std::make_unique<QQuickView>(engine.get(), nullptr);
        QQmlComponent component(engine.get());
        component.setData(("import QtQuick\nimport ZanvikCards.Progress\n" + body).toUtf8(),
                          QUrl(QStringLiteral("qrc:/progress-test/Shown.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (!root) return nullptr;
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setContent(QUrl(), &component, root);
        view->resize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        views.push_back(std::move(view));
        return views.back().get();
    }

    // What the portrait's twelve-a-second redraw does: read the clock.
    void redraw(QQuickItem* dealerView) { dealerView->setProperty("t", clock.now()); }

    std::string warningText() const { return warnings.join(QStringLiteral("\n")).toStdString(); }

    zv::ManualScheduler clock;
    std::unique_ptr<zv::Preferences> progressPrefs = zv::Preferences::temporary();
    std::unique_ptr<zv::Preferences> settingsPrefs = zv::Preferences::temporary();
    std::unique_ptr<zv::ProgressStore> store;
    std::unique_ptr<zv::SettingsStore> settings;
    zv::PaletteObject palette;
    QTemporaryDir pictures;
    std::unique_ptr<zv::ImageCatalog> images;
    zv::IconRegistry icons{QStringLiteral(ZVC_SOURCE_DIR "/resources/icons")};
    std::unique_ptr<QQmlEngine> engine;
    QStringList warnings;
    std::vector<std::unique_ptr<QQuickItem>> owned;
    std::vector<std::unique_ptr<QQuickView>> views;
};

// ---- Loading --------------------------------------------------------------------------------

TEST_F(ProgressViews, EveryViewLoadsWithoutWarnings) {
    startWithAllDealers();
    const char* bodies[] = {
        "DealerView { dealer: 'mei'; size: 120 }",
        "DealerView { size: 40; mood: 'surprised' }",
        "DealerView { dealer: 'nobody'; size: 90; mood: 'happy' }",
        "DealerView { dealer: 'wei'; size: 90; pose: 'blink' }",
        "DealerSpeech { text: 'Nice hand!'; unit: 90 }",
        "DealerSpeech { text: ''; unit: 20 }",
        "DealerHands { unit: 90 }",
        "DealerHands { unit: 60; shuffling: true; kick: Qt.vector2d(0.5, 1); kickTick: 3 }",
        "DealersOnDuty { d: 58 }",
        "BeltBadge { belt: 7; level: 40; size: 58 }",
        "BeltBadge { belt: 99; level: 1; size: 10 }",
        "XPBar { width: 200; into: 40; need: 150; tint: 'gold' }",
        "ProfileCard { width: 520; progress: progressStore; settings: settingsStore; clickable: false }",
        "ProfileCard { progress: null; settings: null }",
        "ProgressGallery { width: 1300; height: 980 }",
    };
    for (const char* body : bodies) {
        warnings.clear();
        QQuickItem* item = load(QString::fromUtf8(body));
        EXPECT_NE(item, nullptr) << body;
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.isEmpty()) << body << ": " << warningText();
    }
}

// ---- Dealers --------------------------------------------------------------------------------

TEST_F(ProgressViews, PortraitFollowsTheStoredChoiceAndTheDayAtTheNextRedraw) {
    startWithAllDealers();
    QQuickItem* view = load(QStringLiteral("DealerView { size: 120 }"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->property("choice").toString(), QStringLiteral("today"));
    EXPECT_EQ(nameOf(view->property("shown")), QStringLiteral("Bao"));  // day 9131 = 3 mod 4
    EXPECT_EQ(textOf(view, "namePlate"), QStringLiteral("Bao"));

    struct Step {
        const char* choice;  // nullptr: leave the preference unset
        double advance;      // seconds before the redraw
        const char* shown;
    };
    const Step steps[] = {
        {"wei", kFrame, "Wei"},   {"Wei", kFrame, "Bao"},  {"", kFrame, "Bao"},  {"lan", kDay, "Lan"},
        {"today", kFrame, "Mei"},  // the next day: 9132 = 0 mod 4
        {nullptr, kDay, "Wei"},
    };
    for (const Step& step : steps) {
        if (step.choice)
            zv::Preferences::standard().setString(kChoiceKey, QString::fromUtf8(step.choice));
        else
            zv::Preferences::standard().remove(kChoiceKey);
        clock.advance(step.advance);
        redraw(view);
        EXPECT_EQ(nameOf(view->property("shown")), QString::fromUtf8(step.shown)) << (step.choice ? step.choice : "unset");
        EXPECT_EQ(textOf(view, "namePlate"), QString::fromUtf8(step.shown));
    }
}

TEST_F(ProgressViews, PortraitPoseFollowsMoodAndBlinksInStepWithTheClock) {
    startWithAllDealers();
    QQuickItem* view = load(QStringLiteral("DealerView { dealer: 'lan'; size: 100 }"));
    ASSERT_TRUE(view);
    QQuickItem* portrait = findItem(view, QStringLiteral("portrait"));
    ASSERT_TRUE(portrait);
    // The clock's start, 788918400, is 1.5 s past the start of a blink; the
    // next begins 2.8 s later.
    struct Case {
        const char* mood;
        double t;
        const char* picture;
    };
    const double blinkAt = 788918400.0 + 2.8;
    const Case cases[] = {
        {"calm", 788918400.0, "Dealer_lan_calm"},           {"calm", blinkAt - 0.02, "Dealer_lan_calm"},
        {"calm", blinkAt + 0.02, "Dealer_lan_blink"},       {"calm", blinkAt + 0.10, "Dealer_lan_blink"},
        {"calm", blinkAt + 0.12, "Dealer_lan_calm"},        {"calm", blinkAt + 4.3 + 0.05, "Dealer_lan_blink"},
        {"surprised", blinkAt + 0.05, "Dealer_lan_surprised"}, {"happy", blinkAt + 0.05, "Dealer_lan_pleased"},
        {"grumpy", blinkAt + 0.05, "Dealer_lan_blink"},
    };
    for (const Case& c : cases) {
        view->setProperty("mood", QString::fromUtf8(c.mood));
        view->setProperty("t", c.t);
        EXPECT_EQ(portrait->property("source").toUrl(), images->source(QString::fromUtf8(c.picture)))
            << c.mood << " at " << c.t;
    }
}

TEST_F(ProgressViews, ChoiceOfADealerWithoutArtworkShowsTheDealerOfTheDay) {
    startWith({"lan", "bao"});
    zv::Preferences::standard().setString(kChoiceKey, QStringLiteral("mei"));
    QQuickItem* view = load(QStringLiteral("DealerView { size: 120 }"));
    ASSERT_TRUE(view);
    EXPECT_EQ(nameOf(view->property("shown")), QStringLiteral("Bao"));  // odd day
    clock.advance(kDay);
    redraw(view);
    EXPECT_EQ(nameOf(view->property("shown")), QStringLiteral("Lan"));  // even day

    QQuickItem* strip = load(QStringLiteral("DealersOnDuty { d: 58 }"));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(findItem(strip, QStringLiteral("dealerFrame_lan")));
    EXPECT_TRUE(findItem(strip, QStringLiteral("dealerFrame_bao")));
    EXPECT_FALSE(findItem(strip, QStringLiteral("dealerFrame_mei")));
}

TEST_F(ProgressViews, WithoutArtworkTheRosterStandsInButThePortraitIsEmpty) {
    startWith({});
    QQuickItem* view = load(QStringLiteral("DealerView { size: 120 }"));
    ASSERT_TRUE(view);
    EXPECT_EQ(textOf(view, "namePlate"), QStringLiteral("Bao"));
    EXPECT_TRUE(findItem(view, QStringLiteral("portrait"))->property("source").toUrl().isEmpty());
    QQuickItem* strip = load(QStringLiteral("DealersOnDuty { d: 58 }"));
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(strip->implicitWidth(), 0.0);
    EXPECT_EQ(strip->implicitHeight(), 0.0);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(ProgressViews, StripIsAbsentWhenOnlyOneDealerHasAllFourPoses) {
    // Wei is whole; Mei lacks only her blink, so she is not on duty.
    startWith({"wei", "mei"}, {QStringLiteral("Dealer_mei_blink")});
    QQuickItem* strip = load(QStringLiteral("DealersOnDuty { d: 58 }"));
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(strip->implicitHeight(), 0.0);
    zv::Preferences::standard().setString(kChoiceKey, QStringLiteral("mei"));
    QQuickItem* view = load(QStringLiteral("DealerView { size: 80 }"));
    ASSERT_TRUE(view);
    EXPECT_EQ(textOf(view, "namePlate"), QStringLiteral("Wei"));
}

TEST_F(ProgressViews, StripRingsOnlyTodaysDealerInGoldAndEnlargesIt) {
    startWithAllDealers();
    QQuickItem* strip = load(QStringLiteral("DealersOnDuty { d: 58 }"));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_GT(strip->implicitHeight(), 58.0);
    for (const char* id : {"mei", "wei", "lan", "bao"}) {
        QQuickItem* frame = findItem(strip, QStringLiteral("dealerFrame_") + QString::fromUtf8(id));
        ASSERT_TRUE(frame) << id;
        const bool today = QByteArray(id) == "bao";
        EXPECT_DOUBLE_EQ(frame->scale(), today ? 1.12 : 1.0) << id;
        EXPECT_DOUBLE_EQ(frame->opacity(), today ? 1.0 : 0.7) << id;
    }
}

TEST_F(ProgressViews, DealersSingletonReadsTheEnginesPicturesAndDay) {
    startWith({"mei", "lan"});
    QQuickItem* probe = load(QStringLiteral(
        "Item { property var available: Dealers.available(); property var today: Dealers.ofTheDay();"
        " property var minusOne: Dealers.ofDay(-1); property var fraction: Dealers.ofDay(2.4) }"));
    ASSERT_TRUE(probe);
    const QVariantList available = probe->property("available").toList();
    ASSERT_EQ(available.size(), 2);
    EXPECT_EQ(nameOf(available[0]), QStringLiteral("Mei"));
    EXPECT_EQ(nameOf(available[1]), QStringLiteral("Lan"));
    EXPECT_EQ(nameOf(probe->property("today")), QStringLiteral("Lan"));
    EXPECT_EQ(nameOf(probe->property("minusOne")), QStringLiteral("Lan"));
    EXPECT_EQ(nameOf(probe->property("fraction")), QStringLiteral("Mei"));
}

// ---- The hands ------------------------------------------------------------------------------

TEST_F(ProgressViews, TwoQuickTicksMakeOnePushThatEndsSeventyMillisecondsAfterTheFirst) {
    startWithAllDealers();
    QQuickItem* hands = load(QStringLiteral("DealerHands { unit: 90; kickTick: 5 }"));
    ASSERT_TRUE(hands);
    // The first value is no push.
    EXPECT_FALSE(hands->property("kicked").toBool());
    EXPECT_LT(clock.nextDueIn(), 0.0);

    hands->setProperty("kickTick", 6);
    EXPECT_TRUE(hands->property("kicked").toBool());
    clock.advance(0.03);
    hands->setProperty("kickTick", 7);
    EXPECT_TRUE(hands->property("kicked").toBool());
    clock.advance(0.039);
    EXPECT_TRUE(hands->property("kicked").toBool());
    clock.advance(0.002);  // 0.071 s after the first tick
    EXPECT_FALSE(hands->property("kicked").toBool());
    clock.advance(0.05);  // the second reset finds the push over
    EXPECT_FALSE(hands->property("kicked").toBool());
    EXPECT_LT(clock.nextDueIn(), 0.0);
}

TEST_F(ProgressViews, PushResetAfterTheHandsAreGoneChangesNothing) {
    startWithAllDealers();
    {
        QQuickItem* hands = load(QStringLiteral("DealerHands { unit: 90 }"));
        ASSERT_TRUE(hands);
        hands->setProperty("kickTick", 1);
        EXPECT_TRUE(hands->property("kicked").toBool());
        owned.clear();
    }
    clock.advance(0.1);  // the reset runs against a view that is gone
    SUCCEED();
}

TEST_F(ProgressViews, HandsStandInWhileShufflingWithTheRiffleBetweenThem) {
    startWithAllDealers();
    struct Case {
        bool shuffling;
        double spread;  // in units
    };
    for (Case c : {Case{false, 0.34}, Case{true, 0.2}}) {
        QQuickItem* hands = load(QStringLiteral("DealerHands { unit: 100; shuffling: %1 }")
                                           .arg(c.shuffling ? QStringLiteral("true") : QStringLiteral("false")));
        ASSERT_TRUE(hands);
        QQuickItem* left = findItem(hands, QStringLiteral("leftHand"));
        QQuickItem* right = findItem(hands, QStringLiteral("rightHand"));
        ASSERT_TRUE(left && right);
        EXPECT_NEAR(right->x() - left->x(), 2 * c.spread * 100, 1e-9) << c.shuffling;
        // Both palms sit 0.1 u below the middle and the hands are centred on it.
        EXPECT_NEAR(left->y(), right->y(), 1e-9);
        EXPECT_NEAR((left->x() + right->x() + left->width()) / 2, hands->width() / 2, 1e-9);
        EXPECT_EQ(findItem(hands, QStringLiteral("riffle"))->isVisible(), c.shuffling);
    }
}

// The dealer's breathing and the riffle run only while they show in the
// active window: a window left in the background, minimised or hidden draws
// nothing for them.
TEST_F(ProgressViews, TheDealerAndTheRiffleHoldStillUnlessShownInTheActiveWindow) {
    startWithAllDealers();
    const struct {
        const char* view;
        const char* motion;
    } rows[] = {
        {"DealerView { size: 120 }", "breathing"},
        {"DealerHands { unit: 100; shuffling: true }", "riffling"},
    };
    for (const auto& row : rows) {
        QQuickView* view = show(QString::fromLatin1(row.view), QSize(200, 200));
        ASSERT_TRUE(view);
        QObject* motion = view->rootObject()->findChild<QObject*>(QString::fromLatin1(row.motion));
        ASSERT_NE(motion, nullptr) << row.motion;
        view->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        EXPECT_TRUE(motion->property("running").toBool()) << row.motion << ": in the active window";

        QWindow other;
        other.resize(50, 50);
        other.show();
        other.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_FALSE(motion->property("running").toBool()) << row.motion << ": another window is active";

        view->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        EXPECT_TRUE(motion->property("running").toBool()) << row.motion << ": active again";
        view->rootObject()->setVisible(false);
        EXPECT_FALSE(motion->property("running").toBool()) << row.motion << ": hidden";
        view->hide();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The portrait's clock steps only when the portrait looks different: at the
// edges of each blink and when the breathing has moved a pixel, on whole
// seconds from the beat origin; nothing between them, nothing while it is
// stopped, and a change missed meanwhile is shown as soon as it runs again.
TEST_F(ProgressViews, ThePortraitIsDrawnOnlyWhenItLooksDifferent) {
    using zv::progress::dealerLift;
    using zv::progress::dealerPose;
    using zv::progress::DealerMood;
    const double origin = clock.now() + 0.4;
    zv::progress::DealerMotion motion;
    motion.setSize(120);
    motion.setBeatOrigin(origin);
    std::vector<double> steps;
    QObject::connect(&motion, &zv::progress::DealerMotion::stepped, [&](double t) { steps.push_back(t); });
    clock.advance(3);
    EXPECT_TRUE(steps.empty()) << "not running";
    EXPECT_FALSE(motion.waiting());

    motion.setRunning(true);
    // Something fell due while it stood still: shown at once.
    clock.runDue();
    ASSERT_EQ(steps.size(), 1u);
    steps.clear();
    double shownAt = clock.now();
    clock.advance(20);
    ASSERT_FALSE(steps.empty());
    int blinkEdges = 0;
    for (double t : steps) {
        const bool poseMoved = dealerPose(DealerMood::calm, t) != dealerPose(DealerMood::calm, shownAt);
        const bool breathMoved = dealerLift(t, 120, 1) != dealerLift(shownAt, 120, 1);
        EXPECT_TRUE(poseMoved || breathMoved) << t - origin;
        if (poseMoved) ++blinkEdges;
        else EXPECT_NEAR(t - origin, std::round(t - origin), 1e-6);
        shownAt = t;
    }
    EXPECT_GE(blinkEdges, 8);  // four or five blinks in 20 s, each begun and ended
    // Far fewer steps than seconds plus blink edges: about one a second at most.
    EXPECT_LE(steps.size(), 20u + blinkEdges);

    // Stopped: nothing is asked for; started in the middle of a blink that
    // began meanwhile, it shows it at once.
    motion.setRunning(false);
    EXPECT_FALSE(motion.waiting());
    steps.clear();
    double phase = std::fmod(clock.now(), zv::progress::kBlinkPeriodSeconds);
    clock.advance(zv::progress::kBlinkPeriodSeconds - phase + 0.05);
    EXPECT_TRUE(steps.empty());
    ASSERT_EQ(dealerPose(DealerMood::calm, clock.now()), "blink");
    motion.setRunning(true);
    clock.runDue();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(dealerPose(DealerMood::calm, motion.t()), "blink");
    // A happy portrait never blinks: only its breath moves it.
    motion.setMood(QStringLiteral("happy"));
    steps.clear();
    clock.advance(20);
    for (double t : steps) EXPECT_NEAR(t - origin, std::round(t - origin), 1e-6);
}

TEST_F(ProgressViews, PushMovesTheRightHandAlongTheKickAndDipsTheLeft) {
    startWithAllDealers();
    QQuickItem* hands = load(QStringLiteral("DealerHands { unit: 100; kick: Qt.vector2d(0.5, 1) }"));
    ASSERT_TRUE(hands);
    QQuickItem* left = findItem(hands, QStringLiteral("leftHand"));
    QQuickItem* right = findItem(hands, QStringLiteral("rightHand"));
    const QPointF restLeft = left->position();
    const QPointF restRight = right->position();
    // The full jab, as at the end of the push's ease-out.
    hands->setProperty("jab", 1.0);
    EXPECT_NEAR(right->x() - restRight.x(), 0.5 * 100 * 0.22, 1e-9);
    EXPECT_NEAR(right->y() - restRight.y(), 1 * 100 * 0.22, 1e-9);
    EXPECT_NEAR(left->x() - restLeft.x(), 0.0, 1e-9);
    EXPECT_NEAR(left->y() - restLeft.y(), 1 * 100 * 0.12, 1e-9);
}

// ---- The standing ---------------------------------------------------------------------------

TEST(Standing, FiguresOfAnXPTotal) {
    zv::progress::StandingObject standing;
    struct Case {
        double xp;
        int level;
        double into;
        double need;
        int belt;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, 0, 100, 0, "Novice"},           {99, 1, 99, 100, 0, "Novice"},
        {100, 2, 0, 150, 0, "Novice"},         {-50, 1, 0, 100, 0, "Novice"},
        {std::nan(""), 1, 0, 100, 0, "Novice"}, {38950, 39, 0, 2000, 6, "Master"},
        {40949, 39, 1999, 2000, 6, "Master"}, {40950, 40, 0, 2050, 7, "Grandmaster"},
        {8050, 17, 450, 900, 3, "Disciple"},
    };
    for (const Case& c : cases) {
        const QVariantMap s = standing.forXP(c.xp);
        EXPECT_EQ(s.value(QStringLiteral("level")).toInt(), c.level) << c.xp;
        EXPECT_EQ(s.value(QStringLiteral("nextLevel")).toInt(), c.level + 1) << c.xp;
        EXPECT_DOUBLE_EQ(s.value(QStringLiteral("into")).toDouble(), c.into) << c.xp;
        EXPECT_DOUBLE_EQ(s.value(QStringLiteral("need")).toDouble(), c.need) << c.xp;
        EXPECT_EQ(s.value(QStringLiteral("belt")).toInt(), c.belt) << c.xp;
        EXPECT_EQ(s.value(QStringLiteral("title")).toString(), QString::fromUtf8(c.title)) << c.xp;
    }
    // A corrupt huge total neither overflows nor hangs.
    const QVariantMap huge = standing.forXP(1e30);
    EXPECT_GT(huge.value(QStringLiteral("level")).toInt(), 40);
    EXPECT_EQ(huge.value(QStringLiteral("belt")).toInt(), 7);
}

TEST_F(ProgressViews, ProfileCardShowsLevelBeltTitleAndFigures) {
    startWithAllDealers();
    QQuickItem* card = load(QStringLiteral("ProfileCard { width: 520; progress: progressStore; settings: settingsStore; clickable: false }"));
    ASSERT_TRUE(card);
    const QColor goldLight = palette.goldLight();
    struct Case {
        std::int64_t xp;
        const char* level;
        const char* figures;
        const char* pill;
        bool black;
    };
    const Case cases[] = {
        {0, "1", "0 / 100 XP to level 2", "Novice · White belt", false},
        {100, "2", "0 / 150 XP to level 3", "Novice · White belt", false},
        {38950, "39", "0 / 2,000 XP to level 40", "Master · Red belt", false},
        {40950, "40", "0 / 2,050 XP to level 41", "Grandmaster · Black belt", true},
        {42000, "40", "1,050 / 2,050 XP to level 41", "Grandmaster · Black belt", true},
    };
    for (const Case& c : cases) {
        store->reset();
        store->addXP(c.xp);
        EXPECT_EQ(textOf(card, "levelText"), QString::fromUtf8(c.level)) << c.xp;
        EXPECT_EQ(textOf(card, "xpFigures"), QString::fromUtf8(c.figures)) << c.xp;
        EXPECT_EQ(textOf(card, "rankPill"), QString::fromUtf8(c.pill)) << c.xp;
        QQuickItem* ring = findItem(card, QStringLiteral("innerRing"));
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->opacity(), c.black ? 1.0 : 0.0) << c.xp;
        const QColor pillColor = findItem(card, QStringLiteral("rankPill"))->property("color").value<QColor>();
        EXPECT_EQ(pillColor.name(QColor::HexArgb) == goldLight.name(QColor::HexArgb), c.black) << c.xp;
    }
}

TEST_F(ProgressViews, ProfileCardFiguresAreWrittenAgainWhenTheLanguageChanges) {
    startWithAllDealers();
    QQuickItem* card = load(QStringLiteral("ProfileCard { width: 520; progress: progressStore; settings: settingsStore }"));
    ASSERT_TRUE(card);
    store->reset();
    store->addXP(42000);
    const struct {
        zv::AppLanguage language;
        const char* figures;
    } rows[] = {{zv::AppLanguage::en, "1,050 / 2,050"}, {zv::AppLanguage::de, "1.050 / 2.050"}, {zv::AppLanguage::en, "1,050 / 2,050"}};
    for (const auto& row : rows) {
        zv::Localization::shared().apply(row.language);
        EXPECT_TRUE(textOf(card, "xpFigures").startsWith(QString::fromUtf8(row.figures)))
            << textOf(card, "xpFigures").toStdString();
    }
    zv::Localization::shared().apply(zv::AppLanguage::system);
}

TEST_F(ProgressViews, NewPlayersBarShowsOnlyItsStub) {
    startWithAllDealers();
    struct Case {
        double width;
        double into;
        double need;
        double fill;
    };
    const Case cases[] = {
        {300, 0, 100, 6}, {300, 1, 100, 6}, {300, 50, 100, 150}, {300, 100, 100, 300}, {300, 5, 0, 1500}, {2, 0, 100, 6},
    };
    for (const Case& c : cases) {
        QQuickItem* bar = load(QStringLiteral("XPBar { width: %1; into: %2; need: %3 }").arg(c.width).arg(c.into).arg(c.need));
        ASSERT_TRUE(bar);
        EXPECT_DOUBLE_EQ(bar->height(), 8.0);
        EXPECT_DOUBLE_EQ(findItem(bar, QStringLiteral("fill"))->width(), c.fill) << c.into << "/" << c.need;
    }
}

TEST_F(ProgressViews, BonusBadgeGivesWayToTheChevronOnceClaimedAndReturnsOnAStoreChangeNextDay) {
    startWithAllDealers();
    QQuickItem* card = load(QStringLiteral("ProfileCard { width: 520; progress: progressStore; settings: settingsStore; clickable: false }"));
    ASSERT_TRUE(card);
    QQuickItem* badge = findItem(card, QStringLiteral("bonusBadge"));
    QQuickItem* chevron = findItem(card, QStringLiteral("chevron"));
    ASSERT_TRUE(badge && chevron);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FALSE(chevron->isVisible());
    EXPECT_EQ(textOf(card, "bonusAmount"), QStringLiteral("+30"));

    store->claimDailyBonus();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(chevron->isVisible());

    // Midnight alone does not redraw the card; the next store change does.
    clock.advance(kDay);
    EXPECT_TRUE(chevron->isVisible());
    store->addXP(1);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FALSE(chevron->isVisible());
    EXPECT_EQ(textOf(card, "bonusAmount"), QStringLiteral("+40"));  // a streak of one
}

TEST_F(ProgressViews, CardShowsTheDisplayNameAndYouWhenUnset) {
    startWithAllDealers();
    QQuickItem* card = load(QStringLiteral("ProfileCard { width: 520; progress: progressStore; settings: settingsStore }"));
    ASSERT_TRUE(card);
    const std::pair<const char*, const char*> cases[] = {{"", "You"}, {"  Mara Quill ", "Mara Quill"}, {"<b>x</b>", "<b>x</b>"}};
    for (auto [stored, shown] : cases) {
        settings->setPlayerName(QString::fromUtf8(stored));
        EXPECT_EQ(textOf(card, "playerName"), QString::fromUtf8(shown));
        EXPECT_EQ(findItem(card, QStringLiteral("playerName"))->property("textFormat").toInt(), int(Qt::PlainText));
    }
}

TEST_F(ProgressViews, CardIsOneButtonOnlyWhileClickable) {
    startWithAllDealers();
    for (bool clickable : {true, false}) {
        QQuickView* window = show(QStringLiteral("Item { property alias card: card\n"
                                                 "  ProfileCard { id: card; width: 500; progress: progressStore;"
                                                 " settings: settingsStore; clickable: %1 } }")
                                      .arg(clickable ? QStringLiteral("true") : QStringLiteral("false")),
                                  {520, 200});
        ASSERT_TRUE(window);
        auto* card = window->rootObject()->property("card").value<QQuickItem*>();
        ASSERT_TRUE(card);
        QSignalSpy opened(card, SIGNAL(openRequested()));
        // The empty middle of the card and the bonus badge both take the click.
        const QPointF points[] = {{card->width() * 0.6, 8}, {card->width() - 30, card->height() / 2}};
        for (QPointF point : points) QTest::mouseClick(window, Qt::LeftButton, {}, card->mapToScene(point).toPoint());
        EXPECT_EQ(opened.count(), clickable ? 2 : 0);
        EXPECT_EQ(store->canClaimDailyBonus(), true);  // the card itself claims nothing
    }
}

}  // namespace

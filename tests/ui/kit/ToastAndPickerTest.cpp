/*
 * Checks how progress notices are queued, timed and shown, and how the sheet for choosing a game
 * to watch behaves. Notices go into the progress store, ToastQueue shows the one at the front, and
 * a manual clock decides when it leaves, so no test waits for real seconds. The view tests build
 * on the same store and clock, load QML text into a window and click in it. The last test loads
 * the views without any of this context.
 */
#include "ui/kit/KitInfo.h"
#include "ui/kit/ToastQueue.h"

#include "platform/AppLanguage.h"
#include "platform/IconRegistry.h"
#include "platform/ManualScheduler.h"
#include "platform/Preferences.h"
#include "stores/ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Builds a notice with an id that no other notice of this run has, so two with the same title are
// still told apart. The counter runs on from test to test, so a test should read ids back from the
// store and not write them down.
zv::ProgressToast toast(const char* title, const char* subtitle = "") {
    static int next = 0;
    return zv::ProgressToast{QStringLiteral("ID-%1").arg(++next), zv::ProgressToast::Kind::achievement,
                             QStringLiteral("trophy.fill"), QString::fromUtf8(title), QString::fromUtf8(subtitle)};
}

// Searches the visual children depth first and gives nullptr if nothing has the name. The picker
// test relies on that to show that a row was never created.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// A progress store on temporary preferences and a manual clock, which the
// views' own timers use too.
struct ProgressFixture : ::testing::Test {
    // Declared first because the store is built on it and on the preferences; members are
    // destroyed in reverse order, so both outlive the store.
    zv::ManualScheduler clock;
    std::unique_ptr<zv::Preferences> preferences = zv::Preferences::temporary();
    std::unique_ptr<zv::ProgressStore> store;

    ProgressFixture() {
        // Comes before the store and before any view, so everything that asks for the shared
        // scheduler gets this clock.
        zv::Scheduler::setShared(&clock);
        store = std::make_unique<zv::ProgressStore>(*preferences, clock);
    }
    ~ProgressFixture() override {
        // The store goes while the clock is still the shared one. Members of a derived fixture,
        // such as the QML engine, are already gone when this runs, so no view outlives the store.
        store.reset();
        zv::Scheduler::setShared(nullptr);
    }
};

// ---- The queue's timing ---------------------------------------------------------

// One step of a timeline: at `at` seconds, push the notices named in `push`
// (or reset the store), then the notice shown must be `shown` ("" for none).
struct Step {
    // Counted from the start of the timeline, not from the step before. Steps must be in rising
    // order, because the clock is moved by the difference.
    double at;
    std::vector<const char*> push;
    // Carried out before the pushes of the same step, so a step with both would keep its new
    // notices.
    bool reset;
    const char* shown;
};

struct Timeline {
    const char* name;
    std::vector<Step> steps;
};

struct ToastTiming : ProgressFixture {};

TEST_F(ToastTiming, NoticesAreShownOneAfterAnotherForTheirOwnThreePointFourSeconds) {
    // Each notice has 3.4 seconds from the moment it is shown: A ends at 3.4, B at 6.8 and C at
    // 10.2. A notice pushed at 2.0 behind another starts at 3.4 and ends at 6.8, not at 5.4. The
    // steps at 3.39 and 24.39 fix the limit from below.
    const Timeline timelines[] = {
        {"three pushed in one step are shown in push order",
         {{0, {"A", "B", "C"}, false, "A"},
          {3.39, {}, false, "A"},
          {3.4, {}, false, "B"},
          {6.79, {}, false, "B"},
          {6.8, {}, false, "C"},
          {10.2, {}, false, ""}}},
        {"one pushed while another shows waits and then gets its full time",
         {{0, {"A"}, false, "A"},
          {2.0, {"B"}, false, "A"},
          {3.4, {}, false, "B"},
          {6.0, {}, false, "B"},
          {6.8, {}, false, ""}}},
        {"a reset takes the card away at once and the old queue never returns",
         {{0, {"A", "B"}, false, "A"},
          {1.0, {}, true, ""},
          {20.0, {}, false, ""},
          {21.0, {"C"}, false, "C"},
          {24.39, {}, false, "C"},
          {24.4, {}, false, ""}}},
        {"an empty queue shows nothing and starts no timer",
         {{0, {}, false, ""}, {50.0, {}, false, ""}}},
    };
    for (const Timeline& timeline : timelines) {
        // The timelines share one store, so leftovers go first; the queue itself is new each time.
        // The clock is never set back, which does no harm because only differences count.
        store->reset();
        zv::ui::ToastQueue queue(clock);
        queue.setProgress(store.get());
        double now = 0;
        for (const Step& step : timeline.steps) {
            // Timers that fall due within this span have run before the step's own reset or pushes
            // take place.
            clock.advance(step.at - now);
            now = step.at;
            if (step.reset) store->reset();
            for (const char* title : step.push) store->pushToast(toast(title));
            // Without a notice the map has no title and the text is empty, which matches the "" in
            // the table.
            const QString shown = queue.current().value(QStringLiteral("title")).toString();
            EXPECT_EQ(shown, QString::fromUtf8(step.shown)) << timeline.name << " at " << step.at;
            EXPECT_EQ(queue.showing(), *step.shown != '\0') << timeline.name << " at " << step.at;
            // Exactly one timer runs while a notice shows, none otherwise.
            EXPECT_EQ(queue.waiting(), queue.showing()) << timeline.name << " at " << step.at;
            if (queue.showing()) {
                // Stops here if the store is empty, since front() must not be called then. A shown
                // notice stays at the front of the store until its time is up.
                ASSERT_FALSE(store->toasts().empty()) << timeline.name;
                EXPECT_EQ(queue.currentId(), store->toasts().front().id) << timeline.name;
            }
        }
    }
}

TEST_F(ToastTiming, DismissingRemovesOnlyTheShownNoticeAndIgnoresOtherIds) {
    zv::ui::ToastQueue queue(clock);
    queue.setProgress(store.get());
    store->pushToast(toast("A"));
    store->pushToast(toast("B"));
    // Both ids are copied now, because dismissing changes the list they are read from.
    const QString first = store->toasts().front().id;
    const QString second = store->toasts().back().id;

    // An unknown id and an empty one leave both notices. The first id is sent twice: the second
    // time it is no longer in the queue, and it must not take B away in its place.
    const struct {
        QString id;
        std::size_t left;
    } rows[] = {{QStringLiteral("NOT-IN-THE-QUEUE"), 2}, {QString(), 2}, {first, 1}, {first, 1}, {second, 0}};
    for (const auto& row : rows) {
        queue.dismissToast(row.id);
        EXPECT_EQ(store->toasts().size(), row.left) << row.id.toStdString();
    }
    EXPECT_FALSE(queue.showing());
    // No timer may be left behind for a notice that was dismissed before its time.
    EXPECT_FALSE(queue.waiting());
}

// ---- The views -------------------------------------------------------------------

struct KitViews : ProgressFixture {
    QQmlEngine engine;
    // Read from the source tree, whose folder the build passes in as a macro.
    zv::IconRegistry icons{QStringLiteral(ZVC_SOURCE_DIR "/resources/icons")};
    QList<QQmlError> warnings;

    KitViews() {
        // Must come before any QML text is loaded, since each one imports the kit's module.
        zv::ui::registerKit();
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Messages are collected by the handler below instead of printed, so that a test can
        // expect none and list them if it fails.
        engine.setOutputWarningsToStandardError(false);
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), &icons);
        // The views look the store up under this name, so it has to be in the context before they
        // are created.
        engine.rootContext()->setContextProperty(QStringLiteral("progress"), store.get());
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& w) { warnings += w; });
    }

    // Puts the imports in front of `body`, creates it and returns the window that shows it,
    // already exposed and ready for clicks. If the text doesn't load, the test is marked as failed
    // and the result is nullptr, so callers check it before going on.
    std::unique_ptr<QQuickView> show(const QString& body, QSize size) {
        auto view = std::make_unique<QQuickView>(&engine, nullptr);
        QQmlComponent component(&engine);
        const QString source = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport ZanvikCards.Kit\n") + body;
        // The text comes from memory. The address only serves as its base and as the name in error
        // messages.
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/kit-test/ToastAndPicker.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        // A fatal assertion can't be used in a function that returns a value, so the way out is
        // written by hand.
        if (!root) return nullptr;
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setContent(QUrl(), &component, root);
        view->resize(size);
        // The root gets its size at once as well and doesn't have to wait for the window to report
        // the resize.
        root->setSize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    // Keeps a picture of the view when ZVC_SCREENSHOT_DIR names a folder.
    static void keepPicture(QQuickView& view, const char* name) {
        const QByteArray folder = qgetenv("ZVC_SCREENSHOT_DIR");
        // Without the variable nothing is drawn or written, so ordinary runs leave no files.
        if (folder.isEmpty()) return;
        view.grabWindow().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromUtf8(name)));
    }

    std::string warningText() const {
        std::string out;
        for (const QQmlError& e : warnings) out += e.toString().toStdString() + "\n";
        return out;
    }
};

// A mouse area fills the screen under the host and counts presses. Any press the host kept for
// itself would be missing from `clicks`.
constexpr const char* kHostOverButton =
    "Item {\n"
    "  property int clicks: 0\n"
    "  property alias host: toastHost\n"
    "  Rectangle { anchors.fill: parent; color: '#1b3a2c'\n"
    "    MouseArea { anchors.fill: parent; onPressed: parent.parent.clicks += 1 } }\n"
    "  ToastHost { id: toastHost; anchors.fill: parent }\n"
    "}";

TEST_F(KitViews, ToastHostShowsTheFirstNoticeAndLetsClicksThrough) {
    auto view = show(QString::fromUtf8(kHostOverButton), {600, 400});
    ASSERT_TRUE(view);
    QObject* host = view->rootObject()->property("host").value<QObject*>();
    ASSERT_TRUE(host);

    // Idle: no card, and a click anywhere reaches the screen beneath.
    EXPECT_EQ(host->property("card").value<QQuickItem*>(), nullptr);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(300, 30));
    EXPECT_EQ(view->rootObject()->property("clicks").toInt(), 1);

    // Two notices are pushed, but only the first gets a card; the second waits in the store.
    store->pushToast(toast("Level 4", "Unlocked: the Amethyst card back"));
    store->pushToast(toast("Second"));
    auto* card = host->property("card").value<QQuickItem*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->property("toastId").toString(), store->toasts().front().id);
    EXPECT_DOUBLE_EQ(card->width(), 420.0);
    // Centred in the window: (600 - 420) / 2 = 90.
    EXPECT_DOUBLE_EQ(card->x(), (600.0 - 420.0) / 2);
    auto* title = findItem(card, QStringLiteral("toastTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Level 4"));

    // A click on the card goes to the control beneath it.
    QMetaObject::invokeMethod(card, "settle");
    // Settling puts the card at its resting place at once. The click below is aimed at the card's
    // centre, so the card must not be on the move.
    EXPECT_DOUBLE_EQ(card->y(), 6.0);
    const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    // One press from the idle click and one through the card.
    EXPECT_EQ(view->rootObject()->property("clicks").toInt(), 2);

    keepPicture(*view, "toast-host.png");

    // Its time up, the next notice is a new card.
    clock.advance(zv::ui::kToastSeconds);
    auto* next = host->property("card").value<QQuickItem*>();
    ASSERT_TRUE(next);
    // Only the addresses are compared. The old card may be gone by now, so nothing may be read
    // from it.
    EXPECT_NE(next, card);
    EXPECT_EQ(findItem(next, QStringLiteral("toastTitle"))->property("text").toString(), QStringLiteral("Second"));
    // The second notice gets the same full time, after which both the card and the store's list
    // are empty.
    clock.advance(zv::ui::kToastSeconds);
    EXPECT_EQ(host->property("card").value<QQuickItem*>(), nullptr);
    EXPECT_TRUE(store->toasts().empty());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(KitViews, ToastCardNarrowsWithTheWindowAndKeepsLongTextsInBounds) {
    const struct {
        int windowWidth;
        // The card is 420 wide as long as the window leaves 16 on either side: 452 - 32 = 420
        // still fits, while 400 gives 368 and 300 gives 268.
        double cardWidth;
    } rows[] = {{800, 420}, {452, 420}, {400, 368}, {300, 268}};
    // Pushed once for all the windows. The clock isn't moved in this test, so the notice is still
    // at the front when the last one opens.
    store->pushToast(toast("Achievement unlocked: a title far too long to stand on one line of this card",
                           "A subtitle that goes on and on, long enough to need a second line and then more than "
                           "that, so that the rest must be cut short at the end of its second line."));
    for (const auto& row : rows) {
        auto view = show(QString::fromUtf8(kHostOverButton), {row.windowWidth, 300});
        ASSERT_TRUE(view);
        auto* card = view->rootObject()->property("host").value<QObject*>()->property("card").value<QQuickItem*>();
        ASSERT_TRUE(card) << row.windowWidth;
        EXPECT_DOUBLE_EQ(card->width(), row.cardWidth) << row.windowWidth;
        auto* title = findItem(card, QStringLiteral("toastTitle"));
        auto* subtitle = findItem(card, QStringLiteral("toastSubtitle"));
        ASSERT_TRUE(title && subtitle);
        // Both texts are too long even for the widest card. The title is cut on its one line, the
        // subtitle only at the end of its second.
        EXPECT_TRUE(title->property("truncated").toBool()) << row.windowWidth;
        EXPECT_LE(title->property("lineCount").toInt(), 1);
        EXPECT_TRUE(subtitle->property("truncated").toBool()) << row.windowWidth;
        EXPECT_EQ(subtitle->property("lineCount").toInt(), 2) << row.windowWidth;
        if (row.windowWidth == 400) {
            QMetaObject::invokeMethod(card, "settle");
            keepPicture(*view, "toast-host-narrow.png");
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// The transitions are switched off, so the sheet is fully open when the window shows and gone as
// soon as it is closed. Further properties go in at %1.
constexpr const char* kPicker =
    "Item {\n"
    "  property alias picker: watch\n"
    "  Rectangle { anchors.fill: parent; color: '#10201a' }\n"
    "  WatchPicker { id: watch; objectName: 'picker'; enter: null; exit: null; visible: true; %1 }\n"
    "}";

TEST_F(KitViews, WatchPickerOffersOnlyTheAvailableGamesAndReportsTheChoice) {
    const struct {
        const char* available;
        // Games whose row must exist and report its own name when clicked. `hidden` lists games
        // that must have no row and must be refused.
        std::vector<const char*> offered;
        std::vector<const char*> hidden;
    } rows[] = {
        {"['bigTwo']", {"bigTwo"}, {"shengji", "douDizhu", "sitAndGo", "cash", "blackjack", "spider"}},
        {"['bigTwo', 'sitAndGo', 'spider']", {"bigTwo", "sitAndGo", "spider"}, {"thirteen", "cash", "freecell"}},
        {"[]", {}, {"bigTwo", "solitaire"}},
    };
    for (const auto& row : rows) {
        warnings.clear();
        auto view = show(QString::fromUtf8(kPicker).arg(QStringLiteral("available: %1").arg(row.available)),
                         {640, 760});
        ASSERT_TRUE(view) << row.available;
        QObject* picker = view->rootObject()->property("picker").value<QObject*>();
        ASSERT_TRUE(picker);
        // The signal is found by its text signature at run time, since the picker is known here
        // only as a QObject.
        QSignalSpy chosen(picker, SIGNAL(chosen(QString)));
        auto* content = picker->property("contentItem").value<QQuickItem*>();
        for (const char* game : row.offered) {
            auto* item = findItem(content, QStringLiteral("watchRow_") + QLatin1String(game));
            ASSERT_TRUE(item) << row.available << " " << game;
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
            // Stops before takeFirst() if nothing arrived. Taking the entry out empties the spy,
            // so the next game starts from 0 and must again bring the count to 1.
            ASSERT_EQ(chosen.size(), 1) << game;
            EXPECT_EQ(chosen.takeFirst().at(0).toString(), QLatin1String(game));
            // Choosing never closes the sheet; its owner does.
            EXPECT_TRUE(picker->property("visible").toBool()) << game;
        }
        for (const char* game : row.hidden) {
            EXPECT_EQ(findItem(content, QStringLiteral("watchRow_") + QLatin1String(game)), nullptr) << game;
            // Asks for the game directly, past the missing row. The argument is wrapped in a
            // QVariant because that is the type QML functions take. The spy must still be empty
            // after the loop.
            QMetaObject::invokeMethod(picker, "choose", Q_ARG(QVariant, QString::fromLatin1(game)));
        }
        EXPECT_TRUE(chosen.isEmpty()) << row.available;
        // True for one row of the table, so the picture is written once.
        if (row.offered.size() == 3) keepPicture(*view, "watch-picker.png");

        // "Done" closes the sheet without a choice.
        QObject* chrome = picker->property("chrome").value<QObject*>();
        ASSERT_TRUE(chrome);
        // The button belongs to the sheet's frame and not to its content, so it is reached through
        // `chrome`.
        auto* done = chrome->property("doneButton").value<QQuickItem*>();
        ASSERT_TRUE(done);
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
                          done->mapToScene(QPointF(done->width() / 2, done->height() / 2)).toPoint());
        EXPECT_FALSE(picker->property("visible").toBool()) << row.available;
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_TRUE(warnings.isEmpty()) << row.available << ":\n" << warningText();
    }
}

TEST_F(KitViews, WatchPickerWritesTheChineseLinesForTheLanguage) {
    const struct {
        const char* language;
        const char* poker;
        const char* blackjack;
    } rows[] = {{"zh-Hans", "德州扑克", "二十一点"},
                {"zh-Hans-CN", "德州扑克", "二十一点"},
                {"zh-Hant", "德州撲克", "二十一點"},
                {"en", "德州撲克", "二十一點"},
                {"ja", "德州撲克", "二十一點"}};
    for (const auto& row : rows) {
        // The inner text is filled in with the language first, and the result then takes the place
        // of %1 in the picker.
        auto view = show(QString::fromUtf8(kPicker).arg(
                             QStringLiteral("languageCode: '%1'; available: ['sitAndGo', 'cash', 'blackjack', 'bigTwo']")
                                 .arg(QLatin1String(row.language))),
                         {640, 760});
        ASSERT_TRUE(view);
        QObject* picker = view->rootObject()->property("picker").value<QObject*>();
        const QVariantList sections = picker->property("sections").toList();
        // Big Two is named last in `available` but stands in the first section, so the sheet sets
        // the order of the sections itself.
        ASSERT_EQ(sections.size(), 2) << row.language;
        const QVariantList western = sections.at(1).toMap().value(QStringLiteral("rows")).toList();
        ASSERT_EQ(western.size(), 3) << row.language;
        // Poker rows keep the mode's own title below; Twenty-One comes last.
        const char* games[] = {"sitAndGo", "cash", "blackjack"};
        // Both poker rows share the same Chinese line, so only the second line tells them apart.
        // That second line doesn't depend on the language.
        const char* firsts[] = {row.poker, row.poker, row.blackjack};
        const char* seconds[] = {"Sit & Go · 6 players", "Cash Table · 6 seats", "Twenty-One"};
        for (int i = 0; i < 3; ++i) {
            const QVariantMap line = western.at(i).toMap();
            EXPECT_EQ(line.value(QStringLiteral("game")).toString(), QLatin1String(games[i]));
            EXPECT_EQ(line.value(QStringLiteral("first")).toString(), QString::fromUtf8(firsts[i])) << row.language;
            EXPECT_EQ(line.value(QStringLiteral("second")).toString(), QString::fromUtf8(seconds[i]));
        }
        const QVariantMap bigTwo = sections.at(0).toMap().value(QStringLiteral("rows")).toList().at(0).toMap();
        // Written the same in both scripts, so one text is expected in every row.
        EXPECT_EQ(bigTwo.value(QStringLiteral("first")).toString(), QStringLiteral("大老二"));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Without a code of its own the sheet takes the language in force, and
// follows it when it changes while the sheet shows.
TEST_F(KitViews, WatchPickerWritesTheChineseLinesOfTheLanguageInForce) {
    // Shared by the whole process, so the test has to put it back at its end.
    zv::Localization& l10n = zv::Localization::shared();
    auto view = show(QString::fromUtf8(kPicker).arg(QStringLiteral("available: ['blackjack', 'bigTwo']")), {640, 760});
    ASSERT_TRUE(view);
    QObject* picker = view->rootObject()->property("picker").value<QObject*>();
    ASSERT_TRUE(picker);
    // Simplified comes up twice, the second time after Japanese, so the sheet must be able to
    // change back and not only away from its first language.
    const struct {
        zv::AppLanguage language;
        const char* blackjack;
    } rows[] = {{zv::AppLanguage::zhHans, "二十一点"},
                {zv::AppLanguage::zhHant, "二十一點"},
                {zv::AppLanguage::ja, "二十一點"},
                {zv::AppLanguage::zhHans, "二十一点"},
                {zv::AppLanguage::en, "二十一點"}};
    for (const auto& row : rows) {
        l10n.apply(row.language);
        // Read anew after each change from the same open sheet; a list kept from before would
        // still hold the old texts.
        const QVariantList sections = picker->property("sections").toList();
        ASSERT_EQ(sections.size(), 2);
        // value(0) gives an empty entry if the section has no rows, so the text check fails
        // instead of reading past the end.
        const QVariantMap blackjack = sections.at(1).toMap().value(QStringLiteral("rows")).toList().value(0).toMap();
        EXPECT_EQ(blackjack.value(QStringLiteral("first")).toString(), QString::fromUtf8(row.blackjack))
            << zv::rawValue(row.language);
    }
    // Later tests in the same run would otherwise inherit the last language of the table.
    l10n.apply(zv::AppLanguage::system);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace

namespace {

// Outside the application (no `progress`, `icons` or `settings` in the
// context) both views still load quietly and show nothing of their own.
TEST(KitViewsAlone, LoadWithoutTheApplicationContextWithoutWarnings) {
    // This test doesn't use the fixture and may run alone, so it registers the module itself.
    zv::ui::registerKit();
    // The last body also leaves out `available`, so the picker has to manage with its own default.
    const char* bodies[] = {
        "Window { width: 600; height: 400; ToastHost { anchors.fill: parent } }",
        "Window { width: 640; height: 760; WatchPicker { visible: true; available: ['bigTwo'] } }",
        "Window { width: 300; height: 200; WatchPicker { visible: true } }",
    };
    for (const char* body : bodies) {
        // A new engine for each body, so nothing is carried over and each warning belongs to the
        // body under test.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setOutputWarningsToStandardError(false);
        QList<QQmlError> warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& w) { warnings += w; });
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport QtQuick.Controls\nimport ZanvikCards.Kit\n") + body,
                          QUrl(QStringLiteral("qrc:/kit-test/Alone.qml")));
        // Declared after the engine and the component, so it is destroyed before both of them.
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << body << component.errorString().toStdString();
        // Warnings may also come from work queued during loading, so it runs before they are
        // counted.
        QCoreApplication::processEvents();
        std::string text;
        for (const QQmlError& e : warnings) text += e.toString().toStdString() + "\n";
        EXPECT_TRUE(warnings.isEmpty()) << body << ":\n" << text;
    }
}

}  // namespace

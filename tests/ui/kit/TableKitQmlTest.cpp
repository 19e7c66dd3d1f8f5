/*
 * Builds card table widgets from short QML texts and checks them from outside: through their
 * properties, through child items found by objectName, and through mouse and key events sent to a
 * window. The fixture supplies `make`, whose result the test owns, and `warnings`, which several
 * tests expect to stay empty. HandInWindow adds an exposed window and turns card indexes into
 * points to click. Tests that install a manual scheduler as the shared one destroy their QML
 * objects before they take it back.
 */
#include "ui/kit/HandModel.h"
#include "KitQmlFixture.h"
#include "../../support/AccessibleTree.h"
#include "ui/kit/KitInfo.h"

#include "platform/ManualScheduler.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Searches depth first, starting with the item itself, and returns the first match. It follows
// visual children, not QObject children, so it sees what is placed inside an item. A null item or
// a name that isn't there gives nullptr.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

struct TableKitQml : KitQmlFixture {};

// Each type stands in a window with no property set, so a widget has to load quietly on its
// defaults alone. A new widget is covered by adding its name to the list.
TEST_F(TableKitQml, EveryTableWidgetLoadsWithoutWarnings) {
    const char* types[] = {"HandView",   "FeltPanel",    "GameTopBar",  "GameFrame",  "MiniCards",
                           "InfoPill",   "ScoreRow",     "BannerView",  "StatusLine", "AvatarDot",
                           "SeatPlate",  "TurnClockBar", "WatchDock",   "WatchTag",   "WatchBar",
                           "WatchInset", "WatchChip",    "ZVRoundButton", "KitSymbol", "TableKitGallery",
                           "StillLayer"};
    for (const char* type : types) {
        // Emptied for each type, so that a message is charged to the widget that caused it.
        warnings.clear();
        auto object = make(QStringLiteral("Window { width: 1300; height: 900; %1 { } }").arg(QLatin1String(type)));
        ASSERT_TRUE(object) << type;
        // Lets queued work run, so that warnings raised after construction count too.
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.isEmpty()) << type << ":\n" << warningText();
    }
}

// A hand in a real window, driven with the mouse as a person would.
struct HandInWindow : TableKitQml {
    // Owns the window and everything in it. The three pointers below only borrow from this tree
    // and are valid as long as it lives.
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* handView = nullptr;
    zv::ui::HandModel* hand = nullptr;

    // The text in `props` lands inside the braces of HandView, so a test can add any property to
    // the two fixed sizes. Fatal assertions need a function that returns void, which is why the
    // results go into members.
    void open(const QString& props) {
        root = make(QStringLiteral("Window { width: 420; height: 300; visible: true\n"
                                   "  property alias hand: h\n"
                                   "  HandView { id: h; objectName: \"hand\"; availableWidth: 400; cardWidth: 60; %1 }\n"
                                   "}").arg(props));
        ASSERT_TRUE(root);
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        // Mouse and key events are sent to the window later, so it must be on screen before the
        // test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        handView = root->property("hand").value<QQuickItem*>();
        ASSERT_TRUE(handView);
        hand = handView->property("model").value<zv::ui::HandModel*>();
        ASSERT_TRUE(hand);
    }
    // Gives a point on card `i` in window coordinates, a quarter of its width from the left and
    // 0.3 of its height down. It stays near the left edge because the next card in the row may
    // cover the rest. `dx` shifts the point sideways.
    QPoint at(int i, double dx = 0) const {
        const QRectF r = hand->restingRect(i);
        // The resting rectangle leaves out the lift of a picked card, so the lift is taken off y
        // here. The point therefore has to be worked out again after each click.
        const double lifted = hand->isPicked(i) ? hand->lift() : 0;
        return handView->mapToScene(QPointF(r.x() + 0.25 * r.width() + dx, r.y() - lifted + 0.3 * r.height())).toPoint();
    }
    // Sorted as text, so the order of picking doesn't matter. Expected lists with several ids must
    // be written in text order too, where "20-0" comes before "3-0".
    QStringList selected() const {
        QStringList ids = handView->property("selected").toStringList();
        ids.sort();
        return ids;
    }
};

// Thirteen cards of one suit in rising rank, so the card at index i has rank i + 2: index 0 is
// "2-0", index 6 is "8-0" and index 12 is "14-0".
constexpr const char* kThirteen =
    "cards: [{rank:2,suit:0},{rank:3,suit:0},{rank:4,suit:0},{rank:5,suit:0},{rank:6,suit:0},{rank:7,suit:0},"
    "{rank:8,suit:0},{rank:9,suit:0},{rank:10,suit:0},{rank:11,suit:0},{rank:12,suit:0},{rank:13,suit:0},"
    "{rank:14,suit:0}]";

TEST_F(HandInWindow, ClicksAndSweepsPickThroughTheView) {
    // Rank 4 stands at index 2, which is the card the blocked click and the sweep below run into.
    open(QString::fromLatin1(kThirteen) + QStringLiteral("; blocked: function (c) { return c.rank === 4 }"));
    // 20.4 + 84 + 50.4 = 154.8, so the second row adds only 0.6 of the 84 that the first one
    // takes.
    EXPECT_DOUBLE_EQ(handView->height(), 0.34 * 60 + 84 + 0.6 * 84);  // rows of 7 and 6
    QSignalSpy tapped(handView, SIGNAL(tapped()));

    // A click on the visible strip of each card picks exactly that card.
    const struct {
        // Both ends of the first row (0 and 6) and of the second (7 and 12), where an error in the
        // row layout would show first.
        int index;
        const char* id;
    } clicks[] = {{0, "2-0"}, {6, "8-0"}, {7, "9-0"}, {12, "14-0"}};
    for (const auto& click : clicks) {
        QTest::mouseClick(window, Qt::LeftButton, {}, at(click.index));
        EXPECT_EQ(selected(), QStringList{QString::fromLatin1(click.id)}) << click.index;
        QTest::mouseClick(window, Qt::LeftButton, {}, at(click.index));  // lifted now: still on it
        EXPECT_TRUE(selected().isEmpty()) << click.index;
    }
    // Four cards clicked twice each: putting a card back counts as a tap just as picking it does.
    EXPECT_EQ(tapped.count(), 8);
    // A blocked card ignores the click.
    QTest::mouseClick(window, Qt::LeftButton, {}, at(2));
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(tapped.count(), 8);

    // A sweep from the first card to the fifth picks all but the blocked one;
    // a small wobble before that is not a tap.
    QTest::mousePress(window, Qt::LeftButton, {}, at(0));
    // Four pixels to the side is still on the first card. Nothing may be picked yet, although the
    // button is down.
    QTest::mouseMove(window, at(0, 4));
    EXPECT_TRUE(selected().isEmpty());
    // The pointer reports only indexes 0, 2 and 4. Cards 1 and 3 never get an event of their own,
    // so finding them picked shows that a sweep also takes the cards it jumped over.
    QTest::mouseMove(window, at(2));
    QTest::mouseMove(window, at(4));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(4));
    EXPECT_EQ(selected(), (QStringList{"2-0", "3-0", "5-0", "6-0"}));
    // The whole sweep adds one tap to the eight before it, however many cards it picked.
    EXPECT_EQ(tapped.count(), 9);
}

TEST_F(HandInWindow, TheKeyboardMovesAndPicks) {
    open(QString::fromLatin1(kThirteen));
    // Key events go to the item with active focus, so the hand must have it before the first key
    // is sent.
    handView->forceActiveFocus();
    ASSERT_TRUE(handView->hasActiveFocus());
    // The keyboard position starts on the first card: two steps right lead to index 2, which is
    // rank 4.
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(selected(), QStringList{"4-0"});
    // One step left leads to index 1, rank 3. Return picks like Space does, and the card picked
    // earlier stays picked.
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(selected(), (QStringList{"3-0", "4-0"}));
}

TEST_F(HandInWindow, ADisabledHandIgnoresThePointer) {
    open(QString::fromLatin1(kThirteen) + QStringLiteral("; interactive: false"));
    QSignalSpy tapped(handView, SIGNAL(tapped()));
    QTest::mouseClick(window, Qt::LeftButton, {}, at(3));
    // After the plain click a full sweep is tried as well, since the two gestures are told apart
    // in the test above and either could slip through.
    QTest::mousePress(window, Qt::LeftButton, {}, at(0));
    QTest::mouseMove(window, at(5));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(5));
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(tapped.count(), 0);
    QQuickItem* first = findItem(handView, QStringLiteral("handCard0"));
    ASSERT_TRUE(first);
    // The item named handCard0 wraps the card, and the property is read from its first visual
    // child. Another child placed before the card would break this line.
    EXPECT_TRUE(first->childItems().first()->property("dimmed").toBool());
}

TEST_F(TableKitQml, ChromePiecesFollowTheirInputs) {
    // The frame hands its content at most maxWidth, centred.
    const std::pair<double, double> frames[] = {{1200, 900}, {700, 700}};
    // A width of 1200 grants 900 and leaves 300, so the content starts at x = 150. A width of 700
    // is below the limit, so all of it is granted and x is 0.
    for (const auto& [space, granted] : frames) {
        auto frame = make(QStringLiteral("GameFrame { width: %1; height: 500; maxWidth: 900 }").arg(space));
        ASSERT_TRUE(frame);
        EXPECT_DOUBLE_EQ(frame->property("contentWidth").toDouble(), granted);
        QQuickItem* inner = findItem(qobject_cast<QQuickItem*>(frame.get()), QStringLiteral("frameContent"));
        EXPECT_DOUBLE_EQ(inner->x(), (space - granted) / 2);
    }
    // Small cards take their natural width, none when empty.
    auto six = make(QStringLiteral("MiniCards { cardWidth: 28; overlap: 0.5; cards: [{rank:2,suit:0},{rank:3,suit:0},"
                                   "{rank:4,suit:0},{rank:5,suit:0},{rank:6,suit:0},{rank:7,suit:0}] }"));
    // The first card takes its full 28 and each of the other five adds the half that the overlap
    // leaves: 28 + 5 × 14 = 98.
    EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(six.get())->implicitWidth(), 98);
    auto none = make(QStringLiteral("MiniCards { cardWidth: 28 }"));
    EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(none.get())->implicitWidth(), 0);
    // The top bar leaves the title out when the Chinese name is the title.
    const struct {
        const char* chinese;
        bool titleShown;
        // Pixel size of the title's font. It is checked in every row, also where the title itself
        // is hidden.
        int titleSize;
    } bars[] = {{"锄大地", true, 12}, {"Big Two", false, 12}, {"", true, 14}};
    // The title is "Big Two" in every row. In the second row both names are equal, so the title
    // hides and the other line stays.
    for (const auto& bar : bars) {
        auto top = make(QStringLiteral("GameTopBar { width: 600; title: \"Big Two\"; subtitle: \"Round 1\"; chinese: \"%1\" }")
                            .arg(QString::fromUtf8(bar.chinese)));
        ASSERT_TRUE(top);
        auto* item = qobject_cast<QQuickItem*>(top.get());
        QQuickItem* title = findItem(item, QStringLiteral("titleLine"));
        EXPECT_EQ(title->isVisible(), bar.titleShown) << bar.chinese;
        EXPECT_EQ(title->property("font").value<QFont>().pixelSize(), bar.titleSize) << bar.chinese;
        EXPECT_EQ(findItem(item, QStringLiteral("chineseLine"))->isVisible(), QString::fromUtf8(bar.chinese) != "") << bar.chinese;
    }
    // Only the jade felt shows the picture, and the panel follows the setting.
    auto felt = make(QStringLiteral("Item { property alias panel: p; property alias prefs: s\n"
                                    "  QtObject { id: s; property string feltStyle: \"jade\" }\n"
                                    "  FeltPanel { id: p; width: 400; height: 300; store: s } }"));
    ASSERT_TRUE(felt);
    // The panel takes its setting from whatever object is given as `store`; here a plain QtObject
    // with a `feltStyle` property is enough.
    auto* panel = felt->property("panel").value<QQuickItem*>();
    EXPECT_TRUE(findItem(panel, QStringLiteral("feltPicture"))->isVisible());
    // Changed after loading, so the picture has to follow the setting while the panel is alive.
    // Reading the style once at the start would fail here.
    felt->property("prefs").value<QObject*>()->setProperty("feltStyle", QStringLiteral("midnight"));
    EXPECT_FALSE(findItem(panel, QStringLiteral("feltPicture"))->isVisible());
    // The clock strip keeps its height without a clock.
    auto strip = make(QStringLiteral("TurnClockBar { width: 300 }"));
    auto* stripItem = qobject_cast<QQuickItem*>(strip.get());
    EXPECT_DOUBLE_EQ(stripItem->height(), 26);
    // The bar has a model even without a clock; the model just reports that it isn't active.
    EXPECT_FALSE(strip->property("model").value<QObject*>()->property("active").toBool());
}

TEST_F(TableKitQml, TrackerAppliesTheGuideWhenItComesOnScreen) {
    zv::ManualScheduler scheduler;
    // Installed before the tracker is built, so that whatever asks for the shared scheduler from
    // here on gets the manual one, whose time moves only when a test advances it.
    zv::Scheduler::setShared(&scheduler);
    auto tracker = make(QStringLiteral(
        "PlayGuideTracker { key: \"t1\"; selected: [\"3-0\", \"43-0\"]\n"
        "  hand: [{rank:3,suit:0},{rank:5,suit:1},{rank:5,suit:1},{rank:13,suit:2}]\n"
        "  compute: function () { return { eligible: [{rank:13,suit:2,count:1},{rank:5,suit:1,count:2}],\n"
        "                                  forced: [{rank:5,suit:1,count:2}] } } }"));
    ASSERT_TRUE(tracker);
    // The ids fit 15 × suit + rank, then a copy number: rank 13 of suit 2 is "43-0", and the two
    // fives of suit 1 are "20-0" and "20-1". The guide drops "3-0", which isn't eligible, keeps
    // "43-0", and adds both forced fives.
    QStringList ids = tracker->property("selected").toStringList();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"20-0", "20-1", "43-0"}));
    EXPECT_TRUE(tracker->property("hasGuide").toBool());
    EXPECT_EQ(tracker->property("notice").toString(), QStringLiteral("These cards must be played. They are selected for you."));
    // The tracker must go first and the shared pointer next, since the scheduler is a local that
    // ends with this test.
    tracker.reset();
    zv::Scheduler::setShared(nullptr);
}

TEST_F(TableKitQml, WatchDockClosesWhenNoSeatIsLeft) {
    auto dock = make(QStringLiteral("WatchDock { width: 400; hasOptions: true; notice: \"<b>seat</b>\"; Rectangle { width: 10; height: 10 } }"));
    ASSERT_TRUE(dock);
    auto* item = qobject_cast<QQuickItem*>(dock.get());
    // An item also counts as not visible when one of its ancestors is hidden, so this tells what a
    // player could really see.
    auto shown = [&](const char* name) { return findItem(item, QString::fromLatin1(name))->isVisible(); };
    EXPECT_TRUE(shown("dockToggle"));
    EXPECT_FALSE(shown("dockNoSeat"));
    EXPECT_EQ(findItem(item, QStringLiteral("dockToggleText"))->property("text").toString(), QStringLiteral("Take a seat"));
    // The notice holds markup on purpose. Plain text format makes the tags appear as characters
    // instead of being obeyed.
    EXPECT_EQ(findItem(item, QStringLiteral("dockNotice"))->property("textFormat").toInt(), int(Qt::PlainText));
    // The function belongs to the QML type and has no C++ declaration here, so it is called by
    // name.
    QMetaObject::invokeMethod(dock.get(), "toggle");
    EXPECT_TRUE(dock->property("open").toBool());
    EXPECT_EQ(findItem(item, QStringLiteral("dockToggleText"))->property("text").toString(), QStringLiteral("Hide"));
    // Taking the options away while the dock is open must close it and put the no-seat line in
    // place of the toggle.
    dock->setProperty("hasOptions", false);
    EXPECT_FALSE(dock->property("open").toBool());
    EXPECT_FALSE(shown("dockToggle"));
    EXPECT_TRUE(shown("dockNoSeat"));
    // Options that come back must not open the dock by themselves; that takes another toggle.
    dock->setProperty("hasOptions", true);
    EXPECT_FALSE(dock->property("open").toBool());
}

TEST_F(TableKitQml, WatchBarCyclesSpeedAndTogglesHandsBeforeReporting) {
    auto root = make(QStringLiteral(
        "Item { property alias bar: b; property alias watch: w; property bool seenHands: true\n"
        "  QtObject { id: w; property bool paused: false; property int speed: 0; property bool showHands: true; property bool clean: false }\n"
        "  WatchBar { id: b; width: 500; watch: w; handsControl: true; onHandsChanged: parent.seenHands = w.showHands }\n"
        "}"));
    ASSERT_TRUE(root);
    QObject* bar = root->property("bar").value<QObject*>();
    QObject* watch = root->property("watch").value<QObject*>();
    // The speed is a position in a cycle and not the factor: 0 shows 1×, 1 shows 2× and 2 shows
    // 4×. Three steps from 0 therefore end at 0 again, which the check after the loop confirms.
    const char* texts[] = {"2\u00d7", "4\u00d7", "1\u00d7"};
    for (const char* text : texts) {
        QMetaObject::invokeMethod(bar, "nextSpeed");
        EXPECT_EQ(bar->property("speedText").toString(), QString::fromUtf8(text));
    }
    EXPECT_EQ(watch->property("speed").toInt(), 0);
    QMetaObject::invokeMethod(bar, "toggleHands");
    // The handler copies `showHands` at the moment the signal arrives, and `seenHands` starts as
    // true. It can be false only if the bar writes the new value before it emits the signal.
    EXPECT_FALSE(root->property("seenHands").toBool());
    QMetaObject::invokeMethod(bar, "togglePause");
    EXPECT_TRUE(watch->property("paused").toBool());
    auto* item = qobject_cast<QQuickItem*>(bar);
    // Neither was asked for when the bar was built, so both must stay hidden while the pause chip
    // shows its state.
    EXPECT_FALSE(findItem(item, QStringLiteral("cleanChip"))->isVisible());
    EXPECT_FALSE(findItem(item, QStringLiteral("takeSeatButton"))->isVisible());
    EXPECT_TRUE(findItem(item, QStringLiteral("pauseChip"))->property("highlighted").toBool());
}

TEST_F(TableKitQml, WatchInsetTakesNoSpaceWithoutAWatchOrInRecordingMode) {
    auto root = make(QStringLiteral(
        "Column { property alias inset: i; property alias watch: w\n"
        "  QtObject { id: w; property bool paused: false; property int speed: 0; property bool showHands: true; property bool clean: false }\n"
        "  WatchInset { id: i; width: 500 }\n"
        "}"));
    ASSERT_TRUE(root);
    auto* inset = root->property("inset").value<QQuickItem*>();
    QObject* watch = root->property("watch").value<QObject*>();
    // No watch has been given yet: the object in the column exists, but the inset doesn't know it.
    EXPECT_EQ(inset->implicitHeight(), 0);
    inset->setProperty("watch", QVariant::fromValue(watch));
    EXPECT_GT(inset->implicitHeight(), 0);
    // The watch is still set here. The flag alone must bring the height back to 0 and hide the
    // inset.
    watch->setProperty("clean", true);
    EXPECT_EQ(inset->implicitHeight(), 0);
    EXPECT_FALSE(inset->isVisible());
}

// A still layer's picture lies on whole pixels wherever the layer is put,
// and its content lies exactly where it would without the layer, also after
// the layer has moved.
TEST_F(TableKitQml, AStillLayerKeepsItsContentInPlaceAndItsPictureOnWholePixels) {
    auto root = make(QStringLiteral("Window { width: 300; height: 200; visible: true\n"
                                    "  property alias layer: l\n"
                                    "  property alias box: b\n"
                                    "  StillLayer { id: l; x: 10.5; y: 20.25; width: 100.5; height: 50; margin: 6\n"
                                    "    Rectangle { id: b; x: 3.25; y: 4; width: 20; height: 10 } } }"));
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    auto* layer = root->property("layer").value<QQuickItem*>();
    auto* box = root->property("box").value<QQuickItem*>();
    const struct {
        // Positions with different fractions, then a whole one, so the layer has to correct its
        // picture by a different amount after each move.
        double x, y;
    } places[] = {{10.5, 20.25}, {7.75, 3.5}, {40, 60}};
    for (const auto& place : places) {
        layer->setPosition(QPointF(place.x, place.y));
        // Asks for a frame, because the picture may settle only when the window is next drawn.
        window->requestUpdate();
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Looked up again at each poll, so no pointer is kept across the events that the wait
            // processes.
            QQuickItem* picture = findItem(layer, QStringLiteral("stillPicture"));
            const QPointF at = picture->mapToScene(QPointF(0, 0));
            return at.x() == std::floor(at.x()) && at.y() == std::floor(at.y());
        }, 2000)) << place.x << "," << place.y;
        QQuickItem* picture = findItem(layer, QStringLiteral("stillPicture"));
        // The box keeps its own offset to the last fraction: with the layer at (7.75, 3.5) it must
        // lie at (11, 7.5), even though the picture was moved to whole pixels.
        EXPECT_EQ(box->mapToScene(QPointF(0, 0)), QPointF(place.x + 3.25, place.y + 4)) << place.x << "," << place.y;
        // Room all round for what reaches out of the layer.
        const QRectF shown = picture->mapRectToScene(picture->boundingRect());
        // The margin of 6 counts from the layer's real edges. At x = 10.5 the picture must reach
        // from 4.5 or less to 117 or more; as its left edge is whole, that means 4 or less.
        EXPECT_LE(shown.left(), place.x - 6);
        EXPECT_LE(shown.top(), place.y - 6);
        EXPECT_GE(shown.right(), place.x + 100.5 + 6);
        EXPECT_GE(shown.bottom(), place.y + 50 + 6);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(TableKitQml, SeatPlateCountColoursAndBacks) {
    // The plate draws one back per card up to four, so 13 cards give 4 and 3 give 3. The count
    // turns red at two cards or fewer. Zero is still shown, while -1 hides the count altogether.
    const struct {
        int cards;
        int backs;
        bool red;
        bool shown;
    } rows[] = {{13, 4, false, true}, {3, 3, false, true}, {2, 2, true, true}, {0, 0, true, true}, {-1, 0, false, false}};
    for (const auto& row : rows) {
        auto plate = make(QStringLiteral("SeatPlate { name: \"Mei\"; cardsLeft: %1 }").arg(row.cards));
        ASSERT_TRUE(plate);
        auto* item = qobject_cast<QQuickItem*>(plate.get());
        QQuickItem* count = findItem(item, QStringLiteral("cardCount"));
        EXPECT_EQ(count->isVisible(), row.shown) << row.cards;
        EXPECT_EQ(count->property("backs").toInt(), row.backs) << row.cards;
        // A hidden count has no colour worth checking.
        if (!row.shown) continue;
        const QColor colour = findItem(item, QStringLiteral("countText"))->property("color").value<QColor>();
        // Red is tested as "not white", so the exact shade can change without touching this test.
        EXPECT_EQ(colour == QColor(Qt::white), !row.red) << row.cards;
    }
}

TEST_F(TableKitQml, ScoreRowSignsAndColoursTheRound) {
    const struct {
        int delta;
        const char* text;
    } rows[] = {{12, "+12"}, {-5, "-5"}, {0, "0"}};
    for (const auto& row : rows) {
        auto score = make(QStringLiteral("ScoreRow { width: 300; name: \"Mei\"; delta: %1; total: 7 }").arg(row.delta));
        ASSERT_TRUE(score);
        const QString text = score->property("deltaText").toString();
        // Only the last digit and a leading plus are compared, so the test holds whichever
        // character stands for the minus. Zero must carry no plus.
        EXPECT_EQ(text.right(1), QString::fromLatin1(row.text).right(1));
        EXPECT_EQ(text.startsWith(u'+'), row.delta > 0);
        const QColor colour = score->property("deltaColor").value<QColor>();
        // A round of zero is drawn partly transparent; gains and losses are fully opaque.
        EXPECT_EQ(colour.alphaF() < 1, row.delta == 0) << row.delta;
    }
}

// A screen reader finds a running turn clock as one element, "Time left",
// whose value is the seconds shown, and "More time" as a button of its own
// beside it; a bar without a clock shows it nothing.
TEST_F(TableKitQml, TheTurnClockReadsAsTimeLeftBesideItsMoreTimeButton) {
    zv::ManualScheduler scheduler;
    zv::Scheduler::setShared(&scheduler);
    auto root = make(QStringLiteral(
        "Window { width: 400; height: 60; visible: true\n"
        "  property alias clock: c\n"
        "  property alias bar: b\n"
        "  QtObject { id: c; property bool isRunning: true; property double deadline: 0; property double total: 60 }\n"
        "  TurnClockBar { id: b; width: 320; clock: c }\n"
        "}"));
    ASSERT_TRUE(root);
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    // Set in the manual scheduler's time, which stood still while the window opened, so exactly
    // 27.3 seconds are left. The clock rounds up, hence 28.
    root->property("clock").value<QObject*>()->setProperty("deadline", scheduler.now() + 27.3);
    QCoreApplication::processEvents();

    auto nodes = zv::testing::readAccessibleTree(window);
    const auto* clock = zv::testing::findAccessible(nodes, QAccessible::ProgressBar, QStringLiteral("Time left"));
    ASSERT_TRUE(clock) << zv::testing::listed(nodes);
    EXPECT_EQ(clock->value.toStdString(), "28 seconds");
    // The clock must be a single element: a child here would make a reader announce parts of the
    // bar separately.
    EXPECT_EQ(clock->iface->childCount(), 0);
    ASSERT_TRUE(clock->iface->valueInterface());
    EXPECT_EQ(clock->iface->valueInterface()->currentValue().toInt(), 28);
    EXPECT_EQ(clock->iface->valueInterface()->maximumValue().toInt(), 60);
    const auto* more = zv::testing::findAccessible(nodes, QAccessible::Button, QStringLiteral("More time"));
    ASSERT_TRUE(more);
    // The same parent means that the button is a sibling of the clock and not hidden inside it.
    EXPECT_EQ(more->iface->parent()->object(), clock->iface->parent()->object());
    EXPECT_TRUE(more->state.focusable);
    EXPECT_TRUE(zv::testing::accessibleProblems(nodes).empty()) << zv::testing::listed(nodes);
    // "More time" is reached with Tab.
    window->contentItem()->forceActiveFocus();
    // Focus was put on the window's root item just before, so a single Tab has to lead to the
    // button.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(window->activeFocusItem()->objectName(), "moreTime");

    // The value says the seconds in words, one second as one.
    scheduler.advance(26.5);
    // 27.3 - 26.5 leaves 0.8 seconds, which rounds up to 1 and needs the singular. The tree is
    // read again after the change, and the clock is looked up anew because its pointer came from
    // the old list.
    nodes = zv::testing::readAccessibleTree(window);
    clock = zv::testing::findAccessible(nodes, QAccessible::ProgressBar, QStringLiteral("Time left"));
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->value.toStdString(), "1 second");

    // Without "More time" the clock stands alone.
    root->property("bar").value<QObject*>()->setProperty("canExtend", false);
    nodes = zv::testing::readAccessibleTree(window);
    EXPECT_FALSE(zv::testing::findAccessible(nodes, QAccessible::Button, QStringLiteral("More time")));
    EXPECT_TRUE(zv::testing::accessibleProblems(nodes).empty()) << zv::testing::listed(nodes);
    // The first window goes before the second is made, and both go before the shared scheduler is
    // taken back.
    root.reset();

    // A bar without a clock has nothing to read.
    root = make(QStringLiteral("Window { width: 400; height: 60; visible: true; TurnClockBar { width: 320 } }"));
    window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    nodes = zv::testing::readAccessibleTree(window);
    // The list has one entry even for a bar with nothing to read, so 1 and not 0 is the number to
    // expect.
    EXPECT_EQ(nodes.size(), 1u) << zv::testing::listed(nodes);
    root.reset();
    zv::Scheduler::setShared(nullptr);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace

/*
 * Builds QML snippets from text through one fixture and checks the resulting items by their
 * properties, geometry and child items. SetUp registers the types and puts theme, images and icons
 * into the root context, which has to happen before the first load because bindings look those
 * names up while a view is created. Each test then calls load(), which hands back a borrowed
 * pointer to an item that the fixture keeps alive until the test ends. Warnings from the engine
 * gather in a shared list that the first test clears and reads for each snippet. Most expectations
 * sit in small tables of cases, and a check inside a view walks its items, usually with allItems.
 */
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/table/TableViews.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// Every item below `root` in the visual tree (Repeater delegates included).
QList<QQuickItem*> allItems(QQuickItem* root) {
    // Depth first, with each child ahead of its own descendants. The root itself is left out, so
    // an item without children gives an empty list.
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems()) {
        items << child << allItems(child);
    }
    return items;
}

// Collects every warning the engine reports while a view loads.
class TableViewsLoadTest : public ::testing::Test {
protected:
    // GoogleTest builds a fresh fixture for each test, so the two register calls may run many
    // times in one process and must tolerate that.
    void SetUp() override {
        zv::ui::registerKit();
        zv::ui::registerTable();
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine does not take ownership of a context object. palette, images and icons
        // therefore have to outlive it, which the order of the fields below ensures.
        engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
        // An empty picture folder: every backdrop falls back to its fill.
        ASSERT_TRUE(emptyFolder.isValid());
        images = std::make_unique<zv::ImageCatalog>(emptyFolder.path());
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        // The project's own icons, so symbol look-ups resolve.
        icons = std::make_unique<zv::IconRegistry>(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
        engine.rootContext()->setContextProperty(QStringLiteral("icons"), icons.get());
        // A binding that fails at run time does not make create() return null. It is reported only
        // through this signal, so the text is kept for a test to inspect.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) warnings << e.toString();
        });
    }

    // Compiles the snippet with the three imports put in front of it, creates its root item and
    // returns it, or null when compiling or creating fails or the root is not a QQuickItem.
    // Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
    // value, so callers check for null before they use the item.
    QQuickItem* load(const QString& qml) {
        QQmlComponent component(&engine);
        // The URL names the snippet in error messages and serves as the base for relative paths.
        // The data is handed over directly, so no resource of that name has to exist.
        component.setData(("import QtQuick\nimport ZanvikCards.Kit\nimport ZanvikCards.Table\n" + qml).toUtf8(), QUrl(QStringLiteral("qrc:/test.qml")));
        EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        // create() leaves ownership with the caller. Storing the item here lets it outlive the
        // local component and be deleted with the fixture.
        if (item) owned.emplace_back(item);
        // Runs work that was posted during creation, so that callers see its results and a warning
        // raised there still counts for this view.
        QCoreApplication::processEvents();
        return item;
    }

    // The order of these fields matters, since members are destroyed from last to first: the items
    // in owned go before the engine, and the engine before the icons, images and palette that its
    // context points to.
    zv::PaletteObject palette;
    QTemporaryDir emptyFolder;
    std::unique_ptr<zv::ImageCatalog> images;
    std::unique_ptr<zv::IconRegistry> icons;
    QQmlEngine engine;
    QStringList warnings;
    std::vector<std::unique_ptr<QQuickItem>> owned;
};

TEST_F(TableViewsLoadTest, EveryViewLoadsWithoutWarnings) {
    // Object literals are wrapped in parentheses because a bare brace after a property's colon
    // would start a block of script instead of an object. Several entries cover bare or empty
    // input, such as "SeatView {}", an empty name or an amount of 0.
    const char* views[] = {
        "Backdrop { width: 300; height: 200 }",
        "Backdrop { width: 300; height: 200; menu: true }",
        "Backdrop { width: 300; height: 200; hall: true; glow: true }",
        "SilkBackdrop { width: 300; height: 200 }",
        "GoldText { text: 'Jackpot'; size: 30; weight: Font.Black; design: 'serif' }",
        "WoodPanel { cornerRadius: 12; stroke: 'gold'; Text { x: 12; y: 12; text: 'in' } }",
        "WoodGroupBox { title: 'Seats'; Text { text: 'four' } }",
        "ChipView { value: 500; size: 40 }",
        "ChipStack { amount: 1234; size: 30; showAmount: true }",
        "ChipStack { amount: 0; size: 10; showAmount: true }",
        "CountingText { value: 1500; animate: true }",
        "NameAvatar { name: 'Mara Quill' }",
        "NameAvatar { name: 'Basil'; bot: true }",
        "NameAvatar { name: ''; hueIndex: 11 }",
        "PrimaryButton { text: 'Fold'; kind: PrimaryButton.Kind.Fold }",
        "PrimaryButton { text: 'Call'; kind: PrimaryButton.Kind.Call; selected: true }",
        "PrimaryButton { text: 'Raise'; kind: PrimaryButton.Kind.Raise }",
        "PrimaryButton { text: 'Sit out'; kind: PrimaryButton.Kind.Quiet }",
        "EquityBar { width: 200; height: 8; value: 0.02 }",
        "Item { transform: Slide { dx: 40; dy: -10 } }",
        "LookGallery { width: 1300; height: 900 }",
        "DealIn { dx: -40; dy: -100; active: true; Rectangle { width: 40; height: 56 } }",
        "DealFlightCard { cardWidth: 40; origin: Qt.point(500, 100); target: Qt.point(300, 500); angle: 7 }",
        "DeckPile { cardWidth: 36; shown: true }",
        "TipChipFlight { amount: 40; size: 20; origin: Qt.point(300, 500); target: Qt.point(500, 120) }",
        "AllInStamp { size: 36 }",
        "EmoteBubble { text: 'Nice hand!'; phrase: true; unit: 92 }",
        "EmoteBubble { text: 'x'; unit: 40; seatOnLeft: false }",
        "EmoteTray { width: 360; tipAmount: 1500; canTip: true }",
        "EmoteTray { width: 300; tipAmount: 0 }",
        "TableEffectsLayer { width: 1000; height: 700 }",
        "TableBannerView { banner: ({ icon: 'arrow.up.circle.fill', title: 'BLINDS UP', subtitle: '100 / 200' }) }",
        "TableBannerView {}",
        "TableCentre { centre: ({ banner: ['You win 1,200'], pot: 0, board: [] }) }",
        "TableCentre { centre: ({ banner: [], pot: 300, board: [{ rank: 14, suit: 2, highlighted: true, dimmed: false }] }) }",
        "SeatView { look: ({ name: 'Mara', stack: 900, isTurn: true, turnMark: 'glow', badge: 'check', badgeText: 'CHECK', cardsShown: true, cards: [{ faceDown: true }, { faceDown: true }] }) }",
        "SeatView { look: ({ name: 'Otto', out: true, chipLine: 'place', place: '4th', isWinner: true, badge: 'winner', turnMark: 'winner' }) }",
        "SeatView {}",
        "SeatAvatar { width: 57; look: ({ name: 'Basil', isBot: true, dealerButton: true }) }",
        "TableStage { width: 1000; height: 700 }",
        "TableStage { width: 560; height: 720; showDealer: false; state: ({ mode: 1 }) }",
        "PokerSceneGallery { width: 1100; height: 780; seats: 9 }",
        "PokerSceneGallery { width: 560; height: 720; seats: 2 }",
    };
    for (const char* view : views) {
        // Starting from an empty list ties a warning to the view being loaded. Views from earlier
        // rounds stay alive in owned.
        warnings.clear();
        QQuickItem* item = load(QString::fromUtf8(view));
        // EXPECT rather than ASSERT, so one broken view does not keep the rest of the list from
        // being tried.
        EXPECT_NE(item, nullptr) << view;
        EXPECT_TRUE(warnings.isEmpty()) << view << ": " << warnings.join(QStringLiteral("\n")).toStdString();
    }
}

TEST_F(TableViewsLoadTest, DealtCardStartsTurnedFurtherAndLandsAtItsAngle) {
    // Pairs of final angle and start angle. They fit 40 + 3 * angle: 7 gives 61, -7 gives 19 and 0
    // gives 40.
    const std::tuple<double, double> cases[] = {{7, 61}, {-7, 19}, {0, 40}};
    for (auto [angle, start] : cases) {
        QQuickItem* card = load(QStringLiteral("DealFlightCard { cardWidth: 40; angle: %1 }").arg(angle));
        ASSERT_NE(card, nullptr);
        EXPECT_DOUBLE_EQ(card->property("startAngle").toDouble(), start);
        // A landed value of 1 is the end of the flight, where the extra turn must be gone and the
        // card back at its plain scale.
        card->setProperty("landed", 1.0);
        EXPECT_DOUBLE_EQ(card->rotation(), angle);
        EXPECT_DOUBLE_EQ(card->scale(), 1);
    }
}

TEST_F(TableViewsLoadTest, EffectsLayerMakesOneItemPerEffectAndKeepsTheOnesThatStay) {
    // A plain QtObject stands in for the effects state, so the test can drive the layer by setting
    // properties. It starts with no flights, an all-in at seat 2 and bubbles for seats 1 and 9, of
    // which only seat 1 exists at a table of six.
    QQuickItem* layer = load(QStringLiteral(
        "TableEffectsLayer { width: 1000; height: 700; seatCount: 6; mySeat: 0\n"
        "  fx: QtObject { property var flights: []; property int launched: 0; property var unlocked: []\n"
        "    property bool dealing: true; property int allInSeat: 2; property int allInTick: 1\n"
        "    property var tipFlights: []; property var bubbles: ({ '1': 8, '9': 0 }); property var celebration: ({}) } }"));
    ASSERT_NE(layer, nullptr);
    QObject* fx = layer->property("fx").value<QObject*>();
    ASSERT_NE(fx, nullptr);
    // Finds items by the start of their class name, because a type defined in QML gets a generated
    // suffix after its name. The tree is walked again on each call, so the result reflects the
    // items present at that moment.
    auto named = [&](const char* type) {
        QList<QQuickItem*> found;
        for (QQuickItem* item : allItems(layer))
            if (QString::fromUtf8(item->metaObject()->className()).startsWith(QString::fromUtf8(type))) found << item;
        return found;
    };
    EXPECT_EQ(named("AllInStamp").size(), 1);
    EXPECT_EQ(named("EmoteBubble").size(), 1) << "seat 9 is not at a six-seat table";

    QVariantList flights;
    // Ids 0 to 3 get seats 0, 1, 0, 1 and rounds 0, 0, 1, 1, which is two cards for each of two
    // seats.
    for (int id = 0; id < 4; ++id)
        flights << QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("seat"), id % 2}, {QStringLiteral("round"), id / 2}};
    fx->setProperty("flights", flights);
    // launched limits how many flights have a card: four are listed, but a value of 1 makes one
    // item and a value of 3 makes three.
    fx->setProperty("launched", 1);
    const QList<QQuickItem*> one = named("DealFlightCard");
    ASSERT_EQ(one.size(), 1);
    fx->setProperty("launched", 3);
    const QList<QQuickItem*> three = named("DealFlightCard");
    EXPECT_EQ(three.size(), 3);
    EXPECT_TRUE(three.contains(one[0])) << "a card in the air is not made again";
    // Seat 0's cards leave (fading) once the seat is unlocked.
    fx->setProperty("unlocked", QVariantList{0});
    // Of the three launched flights, ids 0 and 2 belong to seat 0 and drop out, leaving id 1. The
    // list is counted instead of the items because a leaving card may still be there while it
    // fades.
    EXPECT_EQ(layer->property("flightList").toList().size(), 1);
    // A new tick makes a new stamp.
    const QPointer<QQuickItem> old = named("AllInStamp").value(0);
    // The QPointer becomes null when its item is destroyed. Without this check, a stamp that was
    // never found would make the later null check pass for the wrong reason.
    ASSERT_FALSE(old.isNull());
    fx->setProperty("allInTick", 2);
    // An item released with deleteLater() is destroyed only when its DeferredDelete event is
    // delivered. Sending those events here settles the matter before the pointer is checked,
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(named("AllInStamp").size(), 1);
}

TEST_F(TableViewsLoadTest, EmoteTrayTipButtonFollowsTheAmountAndTheRule) {
    struct Case {
        int amount;
        bool canTip;
        bool shown;
        const char* label;
    };
    // The amount decides whether the button is shown, and canTip decides its label and whether it
    // is enabled. With an amount of 0 and canTip true, the button is hidden yet still enabled.
    const Case cases[] = {
        {1500, true, true, "Tip the dealer \u00b7 1,500"},
        {1500, false, true, "Tip the dealer between hands"},
        {0, true, false, ""},
    };
    for (const auto& c : cases) {
        QQuickItem* tray = load(QStringLiteral("EmoteTray { width: 360; tipAmount: %1; canTip: %2 }")
                                    .arg(c.amount)
                                    .arg(c.canTip ? QStringLiteral("true") : QStringLiteral("false")));
        ASSERT_NE(tray, nullptr);
        QQuickItem* button = nullptr;
        int pictures = 0;
        int phrases = 0;
        for (QQuickItem* item : allItems(tray)) {
            // The tip button is recognised by its ink property. If several items had one, the last
            // in tree order would be taken.
            if (item->property("ink").isValid()) button = item;
            const QVariant data = item->property("modelData");
            // The conditional picks which counter to increment. An entry whose phrase flag is
            // absent or false counts as a picture.
            if (data.isValid()) (data.toMap().value(QStringLiteral("phrase")).toBool() ? phrases : pictures)++;
        }
        EXPECT_EQ(pictures, 8);
        EXPECT_EQ(phrases, 6);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), c.shown) << c.amount;
        EXPECT_EQ(button->isEnabled(), c.canTip) << c.amount;
        if (c.shown) {
            bool found = false;
            for (QQuickItem* item : allItems(button))
                found = found || item->property("text").toString() == QString::fromUtf8(c.label);
            EXPECT_TRUE(found) << c.label;
        }
    }
}

TEST_F(TableViewsLoadTest, ChipViewIsAsWideAsItsSizeAndFlatterThanTall) {
    // The height is 0.72 of the size, so 40 gives 28.8. That factor has no exact binary form,
    // hence the small tolerance on the height.
    const std::pair<double, double> cases[] = {{40, 28.8}, {10, 7.2}, {100, 72}};
    for (auto [size, height] : cases) {
        QQuickItem* chip = load(QStringLiteral("ChipView { value: 25; size: %1 }").arg(size));
        ASSERT_NE(chip, nullptr);
        EXPECT_DOUBLE_EQ(chip->width(), size);
        EXPECT_NEAR(chip->height(), height, 1e-9);
    }
}

TEST_F(TableViewsLoadTest, ChipStackLabelHasAFloorOfTenPoints) {
    // Pairs of chip size and label size, which fit 0.6 * size with a minimum of 10: 30 gives 18
    // and 20 gives 12, while 16 would give 9.6 and is raised to 10.
    const std::pair<double, double> cases[] = {{10, 10}, {30, 18}, {16, 10}, {20, 12}};
    for (auto [size, fontSize] : cases) {
        QQuickItem* stack = load(QStringLiteral("ChipStack { amount: 1234; size: %1; showAmount: true }").arg(size));
        ASSERT_NE(stack, nullptr);
        // Guards the loop below, which would otherwise pass without checking anything if no label
        // matched.
        bool found = false;
        for (QQuickItem* text : stack->findChildren<QQuickItem*>()) {
            if (text->property("text").toString() == QStringLiteral("1,234")) {
                EXPECT_DOUBLE_EQ(text->property("font").value<QFont>().pixelSize(), fontSize) << size;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "the amount is written with digit grouping";
    }
}

TEST_F(TableViewsLoadTest, ChipStackColumnsStandOnOneBaseLine) {
    QQuickItem* stack = load(QStringLiteral("ChipStack { amount: 1234; size: 30 }"));
    ASSERT_NE(stack, nullptr);
    // Columns: one 1000 chip, two 100 chips, one 25 chip.
    std::vector<std::pair<qreal, qreal>> columns;  // (height, bottom)
    for (QQuickItem* child : allItems(stack)) {
        // A column is recognised by the modelData its delegate receives. Single chips are excluded
        // by class so that they are not counted as columns.
        if (child->property("modelData").isValid() && !child->inherits("zv::table::ChipView")) {
            columns.push_back({child->height(), child->y() + child->height()});
        }
    }
    // The chips named above add up to 1225, so the 9 left over from 1234 must not produce a fourth
    // column.
    ASSERT_EQ(columns.size(), 3u);
    std::vector<qreal> heights;
    for (auto [h, bottom] : columns) {
        heights.push_back(h);
        EXPECT_DOUBLE_EQ(bottom, columns.front().second);
    }
    std::sort(heights.begin(), heights.end());
    // The shortest column holds one chip, 0.72 * 30 = 21.6 high. The tallest holds two, and the
    // second chip adds only 0.14 * 30 = 4.2, for 25.8 in all.
    EXPECT_NEAR(heights[0], 0.72 * 30, 1e-9);
    EXPECT_NEAR(heights[2], 0.72 * 30 + 0.14 * 30, 1e-9);
}

TEST_F(TableViewsLoadTest, EquityFillHasASixPointFloorAndTheChanceColour) {
    struct Case {
        double value;
        double width;
        QColor color;
    };
    // On a bar 200 wide the fill is value * 200 but at least 6: 0.02 would give 4 and becomes 6,
    // and 0.3 gives 60. The fill has no upper limit, so 1.2 gives 240. Exactly 0.5 has a colour of
    // its own, and 0.51 already counts as good.
    const Case cases[] = {
        {0.02, 6, palette.bad()}, {0.3, 60, palette.bad()}, {0.5, 100, palette.gold()},
        {0.51, 102, palette.good()}, {0.0, 6, palette.bad()}, {1.2, 240, palette.good()},
    };
    for (const auto& c : cases) {
        QQuickItem* bar = load(QStringLiteral("EquityBar { width: 200; height: 8; value: %1 }").arg(c.value));
        ASSERT_NE(bar, nullptr);
        const QList<QQuickItem*> parts = bar->childItems();
        // The indexing below relies on there being exactly two children, with the fill second.
        ASSERT_EQ(parts.size(), 2);
        EXPECT_DOUBLE_EQ(parts[1]->width(), c.width) << c.value;
        EXPECT_EQ(parts[1]->property("color").value<QColor>(), c.color) << c.value;
    }
}

TEST_F(TableViewsLoadTest, BackdropPicksItsPictureAndGradeFromTheFlags) {
    struct Case {
        const char* flags;
        const char* image;
        QList<double> grade;
    };
    // hall takes precedence over menu when the picture is chosen. Within hall, glow takes
    // precedence over menu for the grade, so hall with glow gives the same three numbers with or
    // without menu, while hall with menu alone has its own.
    const Case cases[] = {
        {"", "BgTable", {0.6, 0.4, 0.66}},
        {"glow: true", "BgTable", {0.6, 0.4, 0.66}},  // glow acts only with hall
        {"menu: true", "BgMenu", {0.55, 0.4, 0.7}},
        {"menu: true; glow: true", "BgMenu", {0.55, 0.4, 0.7}},
        {"hall: true; glow: true", "BgMacau", {0.6, 0.42, 0.74}},
        {"hall: true; glow: true; menu: true", "BgMacau", {0.6, 0.42, 0.74}},
        {"hall: true; menu: true", "BgMacau", {0.35, 0.55, 0.82}},
        {"hall: true", "BgMacau", {0.35, 0.78, 0.92}},
    };
    for (const auto& c : cases) {
        QQuickItem* backdrop = load(QStringLiteral("Backdrop { %1 }").arg(QString::fromUtf8(c.flags)));
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->property("imageName").toString(), QString::fromUtf8(c.image)) << c.flags;
        const QVariantList grade = backdrop->property("grade").toList();
        ASSERT_EQ(grade.size(), 3) << c.flags;
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(grade[i].toDouble(), c.grade[i]) << c.flags << " " << i;
    }
}

}  // namespace



namespace {

// Unwraps a colour held in a script value. A value that cannot be converted gives a default,
// invalid QColor rather than an error.
QColor jsColor(const QJSValue& value) { return value.toVariant().value<QColor>(); }

// Channels run from 0 to 1, and alpha is opaque unless given. The values in the tables can so be
// written as they appear in QML.
QColor rgb(double r, double g, double b, double a = 1) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// Colours compare within one step of 8 bits (QML rgba values round-trip through floats).
void expectColor(const QColor& actual, const QColor& expected, const std::string& where) {
    EXPECT_NEAR(actual.redF(), expected.redF(), 1.0 / 255) << where;
    EXPECT_NEAR(actual.greenF(), expected.greenF(), 1.0 / 255) << where;
    EXPECT_NEAR(actual.blueF(), expected.blueF(), 1.0 / 255) << where;
    EXPECT_NEAR(actual.alphaF(), expected.alphaF(), 1.0 / 255) << where;
}

TEST_F(TableViewsLoadTest, PrimaryButtonKindsFollowTheirRows) {
    const QColor ivory = palette.ivory();
    const QColor goldLight = palette.goldLight();
    const QColor gold = palette.gold();
    struct Case {
        const char* kind;
        bool selected;
        QList<QColor> fill;
        QColor text, border;
        double width;
    };
    // Shared by the Gold kind and by the selected rows, which all expect the same three stops.
    const QList<QColor> lacquer = {rgb(0.9, 0.22, 0.16), palette.lacquer(), palette.lacquerDeep()};
    const Case cases[] = {
        {"Fold", false, {palette.wood(), palette.woodDark()}, rgb(1.0, 0.62, 0.55), rgb(0.95, 0.4, 0.34), 1.8},
        {"Call", false, {rgb(0.12, 0.45, 0.34), rgb(0.04, 0.22, 0.17)}, ivory, rgb(0.45, 0.92, 0.72), 1.8},
        {"Raise", false, {goldLight, gold, palette.goldDeep()}, rgb(0.24, 0.12, 0.02), goldLight, 1.8},
        {"Gold", false, lacquer, ivory, goldLight, 1.8},
        {"Quiet", false,
         {rgb(0.27, 0.15, 0.07, 0.7), rgb(0.13, 0.07, 0.04, 0.8)}, ivory, rgb(0.97, 0.79, 0.34, 0.55), 1.2},
        // Selected: red lacquer and ivory text, the kind's own border.
        {"Fold", true, lacquer, ivory, rgb(0.95, 0.4, 0.34), 1.8},
        {"Call", true, lacquer, ivory, rgb(0.45, 0.92, 0.72), 1.8},
        {"Quiet", true, lacquer, ivory, rgb(0.97, 0.79, 0.34, 0.55), 1.2},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.kind) + (c.selected ? " selected" : "");
        QQuickItem* button = load(QStringLiteral("PrimaryButton { text: 'Go'; kind: PrimaryButton.Kind.%1; selected: %2 }")
                                      .arg(QString::fromLatin1(c.kind), c.selected ? "true" : "false"));
        ASSERT_NE(button, nullptr) << where;
        // look is a script object with a fill array, text and border colours, and a border width.
        // Reading it checks the chosen style directly, without sampling pixels.
        const QJSValue look = button->property("look").value<QJSValue>();
        const QJSValue fill = look.property("fill");
        // Checked before the loop because the number of stops differs by kind: two for Fold, Call
        // and Quiet, three for Raise, Gold and the selected looks.
        ASSERT_EQ(fill.property("length").toInt(), c.fill.size()) << where;
        for (int i = 0; i < c.fill.size(); ++i) {
            // The cast to quint32 selects the overload that reads an array element by index rather
            // than by property name.
            expectColor(jsColor(fill.property(quint32(i))), c.fill[i], where + " fill " + std::to_string(i));
        }
        expectColor(jsColor(look.property("text")), c.text, where + " text");
        expectColor(jsColor(look.property("border")), c.border, where + " border");
        EXPECT_DOUBLE_EQ(look.property("width").toNumber(), c.width) << where;
        EXPECT_GE(button->height(), 48) << where;
    }
}

TEST_F(TableViewsLoadTest, PrimaryButtonShrinksAndDimsOnlyWhilePressed) {
    // Behaviours do not animate while a view is created, so these are the resting looks.
    const std::tuple<bool, double, double> cases[] = {{true, 0.97, 0.88}, {false, 1.0, 1.0}};
    for (auto [down, scale, opacity] : cases) {
        // down is part of the snippet instead of being set afterwards, since a later change could
        // start the animations and leave the values part way when they are read.
        QQuickItem* button =
            load(QStringLiteral("PrimaryButton { text: 'Fold'; down: %1 }").arg(down ? "true" : "false"));
        ASSERT_NE(button, nullptr);
        EXPECT_DOUBLE_EQ(button->scale(), scale) << down;
        EXPECT_NEAR(button->opacity(), opacity, 1e-9) << down;
    }
}

TEST_F(TableViewsLoadTest, WoodPanelFollowsItsInsetContent) {
    QQuickItem* panel = load(QStringLiteral("WoodPanel { cornerRadius: 12; stroke: 'white'; "
                                            "Item { x: 12; y: 12; width: 100; height: 40 } }"));
    ASSERT_NE(panel, nullptr);
    // The content starts at 12, 12 and the same inset is kept on the far sides: 12 + 100 + 12 =
    // 124 wide and 12 + 40 + 12 = 64 high.
    EXPECT_DOUBLE_EQ(panel->implicitWidth(), 124);
    EXPECT_DOUBLE_EQ(panel->implicitHeight(), 64);
    // The border is the last layer, in front of the content, and fills the panel exactly.
    const QList<QQuickItem*> layers = panel->childItems();
    ASSERT_FALSE(layers.isEmpty());
    QQuickItem* border = layers.last();
    EXPECT_DOUBLE_EQ(border->width(), panel->width());
    EXPECT_DOUBLE_EQ(border->height(), panel->height());
    EXPECT_DOUBLE_EQ(border->property("radius").toDouble(), 12);
}

TEST_F(TableViewsLoadTest, TextsFromOutsideAreShownCharacterForCharacter) {
    struct Case {
        QString qml;
    };
    const Case cases[] = {
        {QStringLiteral("GoldText { text: %1 }")},
        {QStringLiteral("NameAvatar { name: %1 }")},
        {QStringLiteral("WoodGroupBox { title: %1 }")},
    };
    for (const auto& c : cases) {
        // The sample mixes tags, an entity and an image. A text item that interpreted markup would
        // hide the tags, turn the entity into a plain ampersand and try to load the picture.
        QQuickItem* view = load(c.qml.arg(QStringLiteral("\"<b>Quit</b> &amp; <img src=x>\"")));
        ASSERT_NE(view, nullptr);
        bool shown = false;
        for (QQuickItem* item : allItems(view)) {
            if (!item->inherits("QQuickText")) continue;
            // Checked on each text item in the view, because the default format guesses from the
            // content and would treat this sample as rich text.
            EXPECT_EQ(item->property("textFormat").toInt(), 0 /* Text.PlainText */) << c.qml.toStdString();
            shown = shown || item->property("text").toString().contains(QStringLiteral("<b>Quit</b>"));
        }
        // An avatar shows initials instead of the whole name, so only its text format can be
        // checked here.
        if (!c.qml.startsWith(QStringLiteral("NameAvatar"))) {
            EXPECT_TRUE(shown) << c.qml.toStdString();
        }
    }
}

TEST_F(TableViewsLoadTest, NameAvatarShowsInitialsOrTheBotSymbol) {
    QQuickItem* person = load(QStringLiteral("NameAvatar { name: 'red sky blue' }"));
    ASSERT_NE(person, nullptr);
    bool initialsShown = false;
    for (QQuickItem* item : allItems(person)) {
        // The initials come from the first two words in upper case, so "red sky blue" gives RS and
        // the third word is ignored.
        if (item->inherits("QQuickText") && item->isVisible() && item->property("text").toString() == "RS") {
            initialsShown = true;
        }
    }
    EXPECT_TRUE(initialsShown);

    QQuickItem* bot = load(QStringLiteral("NameAvatar { name: 'abc'; bot: true }"));
    ASSERT_NE(bot, nullptr);
    // The icon must resolve first. With an empty source, the comparison below would also match an
    // image that has no source at all.
    ASSERT_FALSE(icons->source(QStringLiteral("ladybug.fill")).isEmpty());
    bool symbolAsked = false;
    for (QQuickItem* item : allItems(bot)) {
        if (item->inherits("QQuickImage") &&
            item->property("source").toUrl() == icons->source(QStringLiteral("ladybug.fill"))) {
            symbolAsked = true;
        }
    }
    EXPECT_TRUE(symbolAsked);
}

TEST_F(TableViewsLoadTest, SlideShiftsByItsOffsetAndIdentityLeavesInPlace) {
    const std::pair<double, double> cases[] = {{0, 0}, {40, -12}, {-300, 36}};
    for (auto [dx, dy] : cases) {
        QQuickItem* item = load(QStringLiteral("Item { x: 5; y: 7; transform: Slide { dx: %1; dy: %2 } }").arg(dx).arg(dy));
        ASSERT_NE(item, nullptr);
        // Mapping to a null item gives scene coordinates, which include the item's transform as
        // well as its position. An offset of 40, -12 therefore moves the origin from 5, 7 to 45,
        // -5 while x stays 5.
        const QPointF mapped = item->mapToItem(nullptr, QPointF(0, 0));
        EXPECT_DOUBLE_EQ(mapped.x(), 5 + dx);
        EXPECT_DOUBLE_EQ(mapped.y(), 7 + dy);
        EXPECT_DOUBLE_EQ(item->x(), 5) << "the layout position stays";
    }
}

}  // namespace

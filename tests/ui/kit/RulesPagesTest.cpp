/*
 * Builds the rules screens from short QML snippets and checks them from C++ through object names,
 * dynamic properties and invoked signals. A table of expected pages drives the tests that load
 * every page, step through the sheet and use the gallery's picker, so a changed page has one place
 * to be updated. The other tests pin down sizes, the reading of card codes and the styling of
 * paragraphs. Several tests load more than one page or object, so they clear the collected
 * warnings before each step that they want to blame by itself.
 */
#include "ui/kit/KitInfo.h"
#include "KitQmlFixture.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every item under `root` (itself included) with the object name `name`, in
// the order of the visual tree.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
    // The cast in itemsNamed gives null for an object that is not a visual item, and the search
    // then ends with an empty list.
    if (!root) return;
    if (root->objectName() == name) out.append(root);
    for (QQuickItem* child : root->childItems()) collect(child, name, out);
}

// Takes a plain QObject so that both a freshly made root and an object read from a property can be
// passed. A Window is no QQuickItem, so searching from one finds nothing; start from an item
// inside it.
QList<QQuickItem*> itemsNamed(QObject* root, const QString& name) {
    QList<QQuickItem*> out;
    collect(qobject_cast<QQuickItem*>(root), name, out);
    return out;
}

// What one example row must show. With described false the row must have an empty description and
// its description item must be hidden, as for the Single of Dou Dizhu.
struct ExampleCase {
    const char* name;
    int cards;
    bool described;
};

// One page as the view should present it. The kind that selects a page need not resemble the
// page's name: "blackjack" opens twentyOnePage and "solitaire" opens klondikePage.
struct PageCase {
    const char* kind;
    const char* page;
    const char* title;
    // Compared as a list, so the order on the page counts as well as the wording.
    std::vector<const char*> headings;
    // Left empty for a page that must have no example rows.
    std::vector<ExampleCase> examples;
};

// The order of the cases matters: the gallery test uses a case's position as the index it hands to
// the picker. The table is built on the first call and lives until the program ends, so references
// into it stay valid.
const std::vector<PageCase>& pageCases() {
    static const std::vector<PageCase> cases{
        {"bigTwo", "bigTwoPage", "Big Two",
         {"The goal", "Card order", "Plays", "How a round goes"},
         {{"Single", 1, true}, {"Pair", 2, true}, {"Three of a kind", 3, true}, {"Straight", 5, true},
          {"Flush", 5, true}, {"Full house", 5, true}, {"Four of a kind", 5, true}, {"Straight flush", 5, true}}},
        {"douDizhu", "douDizhuPage", "Dou Dizhu",
         {"The goal", "Bidding", "Card order", "Plays", "Playing"},
         {{"Single", 1, false}, {"Pair", 2, false}, {"Triple", 3, true}, {"Straight", 5, true},
          {"Pair straight", 6, true}, {"Plane", 6, true}, {"Four with two", 6, true}, {"Bomb", 4, true},
          {"Rocket", 2, true}}},
        {"shengji", "shengjiPage", "Shengji",
         {"The goal", "A deal", "What is trump", "Leading and following", "Points and levels"},
         {{"Tractor", 4, true}}},
        {"blackjack", "twentyOnePage", "Twenty-One",
         {"The goal", "A round", "Insurance and the peek", "Splitting", "Hint", "Chips"},
         {}},
        {"thirteen", "thirteenPage", "Thirteen", {"The goal", "Scoring", "Special hands", "Playing"}, {}},
        {"pineapple", "pineapplePage", "Pineapple",
         {"The goal", "A hand", "Royalties", "Fantasyland", "Playing"},
         {}},
        {"solitaire", "klondikePage", "Solitaire",
         {"The goal", "The seven piles", "The stock", "Tap or drag", "Scoring", "Winnable deals"},
         {}},
        {"freecell", "freeCellPage", "FreeCell",
         {"The goal", "The columns and the free cells", "Moving several cards", "Winning"},
         {}},
        {"spider", "spiderPage", "Spider", {"The goal", "The columns", "Dealing", "Suits", "Scoring"}, {}},
    };
    return cases;
}

// Adds nothing to the base fixture and gives these tests a suite name of their own.
struct RulesPages : KitQmlFixture {};

TEST_F(RulesPages, EveryPageLoadsWithoutWarningsWithItsSectionsAndExamples) {
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.kind);
        warnings.clear();
        auto view = make(QStringLiteral("RulesView { width: 560; height: 700; kind: \"%1\" }")
                             .arg(QLatin1String(c.kind)));
        ASSERT_TRUE(view);
        // Lets posted events run before the warnings are read, so that complaints from delayed
        // work count against this page too.
        QCoreApplication::processEvents();
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
        EXPECT_EQ(view->property("pageName").toString(), QLatin1String(c.page));
        EXPECT_EQ(view->property("title").toString(), QLatin1String(c.title));

        QStringList headings;
        // The search visits a parent before its children and siblings in child order, which is the
        // order in which the headings are expected.
        for (QQuickItem* section : itemsNamed(view.get(), QStringLiteral("rulesSection")))
            headings << section->property("heading").toString();
        QStringList expected;
        for (const char* h : c.headings) expected << QLatin1String(h);
        EXPECT_EQ(headings, expected);

        const QList<QQuickItem*> rows = itemsNamed(view.get(), QStringLiteral("exampleRow"));
        // Has to stop the test on a mismatch, because the loop below uses the row's index to read
        // the expected examples and would run past their end.
        ASSERT_EQ(rows.size(), static_cast<qsizetype>(c.examples.size()));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const ExampleCase& e = c.examples[static_cast<std::size_t>(i)];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(rows[i]->property("name").toString(), QLatin1String(e.name));
            EXPECT_EQ(rows[i]->property("cardCount").toInt(), e.cards);
            // Checks whether there is a description, not what it says, so rewording one leaves
            // this test alone.
            EXPECT_EQ(!rows[i]->property("description").toString().isEmpty(), e.described);
            // A row without a description shows its name only.
            const QList<QQuickItem*> descriptions = itemsNamed(rows[i], QStringLiteral("exampleDescription"));
            // The description item exists in a row without text as well. isVisible also turns
            // false when a parent is hidden, so a described row must itself be showing.
            ASSERT_EQ(descriptions.size(), 1);
            EXPECT_EQ(descriptions[0]->isVisible(), e.described);
        }
    }
}

// Kinds have to match exactly. "BigTwo" differs from a real kind by one capital, and "klondike" is
// part of a page's name while its kind is "solitaire". Such a kind leaves the view without
// sections and must not raise a warning.
TEST_F(RulesPages, AKindThatIsNoGameShowsNoPage) {
    for (const char* kind : {"", "poker", "BigTwo", "klondike"}) {
        warnings.clear();
        auto view = make(QStringLiteral("RulesView { width: 560; height: 700; kind: \"%1\" }").arg(QLatin1String(kind)));
        ASSERT_TRUE(view);
        EXPECT_TRUE(warnings.isEmpty()) << kind << ":\n" << warningText();
        EXPECT_EQ(view->property("pageName").toString(), QString()) << kind;
        EXPECT_TRUE(itemsNamed(view.get(), QStringLiteral("rulesSection")).isEmpty()) << kind;
    }
}

// One sheet serves all the kinds in turn. The view and its button are fetched once, before the
// loop, so changing the kind must update these same objects.
TEST_F(RulesPages, SheetOpensThePageOfEachGameAndItsDoneButtonDismissesIt) {
    // An id in QML cannot be reached from C++, so the alias exposes the sheet as a property of the
    // window.
    auto window = make(QStringLiteral(
        "Window { width: 900; height: 800; property alias sheet: s\n"
        "  RulesSheet { id: s } }"));
    ASSERT_TRUE(window);
    QObject* sheet = window->property("sheet").value<QObject*>();
    ASSERT_NE(sheet, nullptr);
    QObject* view = sheet->property("view").value<QObject*>();
    ASSERT_NE(view, nullptr);
    QObject* done = view->property("doneButton").value<QObject*>();
    ASSERT_NE(done, nullptr);
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.kind);
        warnings.clear();
        // The kind is set on the sheet while the checks read the view, so this also covers the
        // sheet passing its kind on.
        sheet->setProperty("kind", QString::fromLatin1(c.kind));
        QMetaObject::invokeMethod(sheet, "open");
        // Either flag is enough, so the check also holds while the sheet is still on its way in.
        EXPECT_TRUE(sheet->property("opened").toBool() || sheet->property("visible").toBool());
        EXPECT_EQ(view->property("pageName").toString(), QLatin1String(c.page));
        EXPECT_EQ(view->property("title").toString(), QLatin1String(c.title));
        EXPECT_EQ(done->property("text").toString(), QStringLiteral("Done"));
        // Emits the button's signal directly, so no mouse event or position is involved.
        QMetaObject::invokeMethod(done, "clicked");
        // Closing runs an exit transition; the sheet is no longer meant to be open.
        EXPECT_FALSE(sheet->property("opened").toBool());
        EXPECT_TRUE(warnings.isEmpty()) << warningText();
    }
}

TEST_F(RulesPages, SheetIsNeverSmallerThan520By640) {
    // The rows fit the window's size less 48, held between 520 and 720 in width and between 640
    // and 900 in height. A width of 560 leaves 512, raised to 520; a height of 1000 leaves 952,
    // cut to 900. The minimum wins over the window: one 600 high still gets a sheet of 640.
    const struct {
        int windowWidth, windowHeight;
        double width, height;
    } rows[] = {{560, 720, 520, 672}, {600, 600, 552, 640}, {1400, 1000, 720, 900}, {800, 800, 720, 752}};
    for (const auto& r : rows) {
        // The sheet is never opened here, so its size must already be right while it is closed.
        auto window = make(QStringLiteral("Item { width: %1; height: %2; property alias sheet: s\n"
                                          "  RulesSheet { id: s; kind: \"spider\" } }")
                               .arg(r.windowWidth)
                               .arg(r.windowHeight));
        ASSERT_TRUE(window);
        QObject* sheet = window->property("sheet").value<QObject*>();
        EXPECT_DOUBLE_EQ(sheet->property("width").toDouble(), r.width) << r.windowWidth;
        EXPECT_DOUBLE_EQ(sheet->property("height").toDouble(), r.height) << r.windowHeight;
    }
}

TEST_F(RulesPages, PageColumnIsAtMost640WideCentredAndScrollsOnlyVertically) {
    // The text takes the smaller of the view's width and 640, less 20 on each side, and the column
    // is centred. At 700 that is 600 wide, starting at 30 + 20 = 50; at 1000 it starts at 180 + 20
    // = 200.
    const struct {
        double width;
        double textWidth;
        double textX;
    } rows[] = {{520, 480, 20}, {640, 600, 20}, {700, 600, 50}, {1000, 600, 200}};
    for (const auto& r : rows) {
        auto view = make(QStringLiteral("RulesView { width: %1; height: 640; kind: \"shengji\" }").arg(r.width));
        ASSERT_TRUE(view);
        auto* page = qobject_cast<QQuickItem*>(view->property("page").value<QObject*>());
        ASSERT_NE(page, nullptr);
        EXPECT_DOUBLE_EQ(page->width(), r.textWidth) << r.width;
        auto* flick = qobject_cast<QQuickItem*>(view->property("flickable").value<QObject*>());
        ASSERT_NE(flick, nullptr);
        EXPECT_DOUBLE_EQ(page->mapToItem(flick, QPointF(0, 0)).x(), r.textX) << r.width;
        // Content exactly as wide as the flickable leaves nothing to scroll sideways.
        EXPECT_DOUBLE_EQ(flick->property("contentWidth").toDouble(), flick->width()) << r.width;
        // The long page is taller than the sheet, so it scrolls.
        EXPECT_GT(flick->property("contentHeight").toDouble(), flick->height()) << r.width;
        for (QQuickItem* paragraph : itemsNamed(page, QStringLiteral("rulesSection")))
            EXPECT_DOUBLE_EQ(paragraph->width(), r.textWidth);
    }
}

TEST_F(RulesPages, ExampleRowReadsCardCodesAndSkipsThoseItCannotRead) {
    // A code is a rank followed by a suit letter, with c, d, h and s read as 0 to 3 and J to A as
    // 11 to 14. In the fourth row just 2c and 3d survive: the others lack a suit or have a rank or
    // suit that does not exist. Letter case matters, as "ah" shows.
    const struct {
        const char* codes;
        QList<QPair<int, int>> cards;  // rank, suit
    } rows[] = {
        {"7h", {{7, 2}}},
        {"7s 7s 8s 8s", {{7, 3}, {7, 3}, {8, 3}, {8, 3}}},
        {"10d Jc Qh Ks As", {{10, 1}, {11, 0}, {12, 2}, {13, 3}, {14, 3}}},
        {"2c Zz 9 1h 11s 9x 3d", {{2, 0}, {3, 1}}},
        {"", {}},
        {"ah 10", {}},
    };
    for (const auto& r : rows) {
        auto row = make(QStringLiteral("RulesExampleRow { name: \"N\"; codes: \"%1\" }").arg(QLatin1String(r.codes)));
        ASSERT_TRUE(row);
        const QVariantList hand = row->property("hand").toList();
        ASSERT_EQ(hand.size(), r.cards.size()) << r.codes;
        for (qsizetype i = 0; i < hand.size(); ++i) {
            const QVariantMap card = hand[i].toMap();
            EXPECT_EQ(card.value(QStringLiteral("rank")).toInt(), r.cards[i].first) << r.codes;
            EXPECT_EQ(card.value(QStringLiteral("suit")).toInt(), r.cards[i].second) << r.codes;
        }
        // Every card is drawn, each 28 wide and 1.4 times as high.
        const QList<QQuickItem*> drawn = itemsNamed(row.get(), QString());
        int cards = 0;
        // A type defined in QML gets a class name with a generated ending, so only the beginning
        // can be compared.
        for (QQuickItem* item : drawn)
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("CardView"))) {
                ++cards;
                EXPECT_DOUBLE_EQ(item->width(), 28);
                EXPECT_DOUBLE_EQ(item->height(), 28 * 1.4);
            }
        // Counts the drawn cards as well as the parsed ones, so a skipped code may not leave a
        // blank card behind.
        EXPECT_EQ(cards, r.cards.size()) << r.codes;
    }
    // Cards given directly are used as they are: the rocket's two jokers.
    auto rocket = make(QStringLiteral(
        "RulesExampleRow { codes: \"7h\"; cards: [{ rank: 15, suit: 0 }, { rank: 16, suit: 0 }] }"));
    ASSERT_TRUE(rocket);
    const QVariantList hand = rocket->property("hand").toList();
    // Codes are given too, so a size of 2 shows that the cards replace them; adding both would
    // give 3.
    ASSERT_EQ(hand.size(), 2);
    EXPECT_EQ(hand[0].toMap().value(QStringLiteral("rank")).toInt(), 15);
    EXPECT_EQ(hand[1].toMap().value(QStringLiteral("rank")).toInt(), 16);
}

TEST_F(RulesPages, ParagraphShowsDoubleAsteriskTermsInBoldAndEverythingElseAsWritten) {
    // Markup characters in the source must come out as entities, or the text would be read as tags
    // of its own. A pair of asterisks without a partner is kept as typed.
    const struct {
        const char* source;
        const char* styled;
    } rows[] = {
        {"**3** is lowest, and **2 is the highest**.", "<b>3</b> is lowest, and <b>2 is the highest</b>."},
        {"1. Bet with chips (5 to 500).", "1. Bet with chips (5 to 500)."},
        {"**Throws (甩牌):** lead A♠ K♠", "<b>Throws (甩牌):</b> lead A♠ K♠"},
        {"♣ clubs < ♦ diamonds & more", "♣ clubs &lt; ♦ diamonds &amp; more"},
        {"<i>not markup</i>", "&lt;i&gt;not markup&lt;/i&gt;"},
        {"a lone ** stays", "a lone ** stays"},
    };
    for (const auto& r : rows) {
        auto paragraph = make(QStringLiteral("RulesParagraph { width: 400 }"));
        ASSERT_TRUE(paragraph);
        // Set as a property and not written into the QML snippet, so the text needs no quoting. It
        // is decoded as UTF-8 because of the suit signs and Chinese characters.
        paragraph->setProperty("source", QString::fromUtf8(r.source));
        EXPECT_EQ(paragraph->property("text").toString(), QString::fromUtf8(r.styled)) << r.source;
    }
}

TEST_F(RulesPages, GalleryOpensEveryPageFromItsPicker) {
    warnings.clear();
    auto window = make(QStringLiteral(
        "Window { width: 1100; height: 800; property alias gallery: g\n"
        "  RulesGallery { id: g; anchors.fill: parent } }"));
    ASSERT_TRUE(window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
    QObject* gallery = window->property("gallery").value<QObject*>();
    QObject* sheet = gallery->property("sheet").value<QObject*>();
    QObject* view = sheet->property("view").value<QObject*>();
    const QList<QQuickItem*> pickers = itemsNamed(gallery, QStringLiteral("rulesPicker"));
    ASSERT_EQ(pickers.size(), 1);
    // The picker's choices must be in the order of pageCases, since i serves as the index for
    // both.
    for (int i = 0; i < static_cast<int>(pageCases().size()); ++i) {
        // Closes what the pass before opened, so that the sheet seen below is the result of this
        // choice.
        QMetaObject::invokeMethod(view->property("doneButton").value<QObject*>(), "clicked");
        EXPECT_FALSE(sheet->property("opened").toBool());
        // A QML function without typed parameters takes QVariant arguments, and invokeMethod finds
        // it only if the argument is passed as one.
        QMetaObject::invokeMethod(pickers[0], "choose", Q_ARG(QVariant, i));
        EXPECT_TRUE(sheet->property("visible").toBool()) << i;
        EXPECT_EQ(view->property("pageName").toString(), QLatin1String(pageCases()[static_cast<std::size_t>(i)].page));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace

// The screen tour's checks: text cut short in a window's item tree, and a
// picture of a window that shows nothing.

#include "app/ScreenTour.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds small QML windows from source strings, runs zv::textsCutShort over their item trees and
// compares the kind and wording of what it reports. findingsIn does the building for both text
// tests, and the window it makes belongs to a holder in the calling test. The last test needs no
// QML: it paints plain images and asks zv::looksEmpty whether they show anything. The tables pair
// each positive case with near misses, so a check that reports too much fails as surely as one
// that reports too little.
struct CutCase {
    const char* name;
    // Where a row contains %1, the test puts kLong there. That phrase carries its own quotation
    // marks, so it lands as a complete QML string literal.
    const char* items;     // QML inside a 600 x 200 window
    const char* expected;  // the kind of the one finding, or "" for none
};

// A phrase far wider than 60 pixels at any font size.
constexpr const char* kLong = "\"A phrase much too long for a narrow box\"";

// The caller passes in the holder so that the window outlives this call. An empty result can also
// mean that the QML failed to load, but the expectation on the holder has then already failed the
// test.
std::vector<zv::ScreenFinding> findingsIn(QQmlEngine& engine, const QString& items, std::unique_ptr<QObject>& holder) {
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nWindow { width: 600; height: 200; visible: true\n%1\n}").arg(items).toUtf8(),
                      QUrl(QStringLiteral("qrc:/screen-tour-test/Case.qml")));
    // create() hands its object to the caller, so the holder takes ownership and destroys whatever
    // it held before.
    holder.reset(component.create());
    EXPECT_TRUE(holder) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(holder.get());
    if (!window) return {};
    return zv::textsCutShort(window->contentItem());
}

// The rows mark the borders between kinds. A text at x 550 in the 600 wide window has 50 pixels
// left and is "clipped", while one at x 700 lies wholly outside and gives no finding.
TEST(ScreenTourTest, FindsTextCutShortAndNothingElse) {
    const QString t = QString::fromLatin1(kLong);
    const CutCase cases[] = {
        {"fits", "Text { text: \"Fits\" }", ""},
        {"elided", "Text { width: 60; elide: Text.ElideRight; text: %1 }", "elided"},
        {"elided in the middle", "Text { width: 60; elide: Text.ElideMiddle; text: %1 }", "elided"},
        {"lines left out", "Text { width: 60; wrapMode: Text.Wrap; maximumLineCount: 1; text: %1 }", "elided"},
        {"elision allowed on the text",
         "Text { property bool elisionAllowed: true; width: 60; elide: Text.ElideRight; text: %1 }", ""},
        {"elision allowed on an item it lies in",
         "Item { property bool elisionAllowed: true; Row { Text { width: 60; elide: Text.ElideRight; text: %1 } } }", ""},
        {"elision allowed elsewhere",
         "Item { property bool elisionAllowed: true } Text { width: 60; elide: Text.ElideRight; text: %1 }", "elided"},
        {"elided but hidden", "Text { visible: false; width: 60; elide: Text.ElideRight; text: %1 }", ""},
        {"elided in a hidden item", "Item { visible: false; Text { width: 60; elide: Text.ElideRight; text: %1 } }", ""},
        {"elided but transparent", "Item { opacity: 0; Text { width: 60; elide: Text.ElideRight; text: %1 } }", ""},
        {"wider than its box", "Text { width: 60; text: %1 }", "overflow"},
        {"a word wider than its wrapped box", "Text { width: 20; wrapMode: Text.WordWrap; text: \"Unbreakable\" }",
         "overflow"},
        {"wrapped and taller than its box", "Text { width: 60; height: 16; wrapMode: Text.WordWrap; text: %1 }",
         "overflow"},
        {"wrapped within its box", "Text { width: 60; wrapMode: Text.WordWrap; text: %1 }", ""},
        {"cut by a clipping item", "Item { width: 60; height: 40; clip: true; Text { text: %1 } }", "clipped"},
        {"wholly outside a clipping item",
         "Item { width: 60; height: 40; clip: true; Text { y: 50; text: %1 } }", ""},
        {"clipped item that does not cut", "Item { width: 290; height: 40; clip: true; Text { text: \"Fits\" } }", ""},
        {"cut by the window's edge", "Text { x: 550; text: %1 }", "clipped"},
        {"wholly outside the window", "Text { x: 700; text: %1 }", ""},
        {"scrolled partly out of a scrolling list",
         "Flickable { y: 50; width: 200; height: 100; clip: true; contentHeight: 400; contentY: 10\n"
         "  Column { Text { text: \"First\" } Text { text: \"Second\" } } }",
         ""},
        {"scrolled partly out of a list that something outside it clips",
         "Item { y: 50; width: 200; height: 100; clip: true\n"
         "  Flickable { anchors.fill: parent; contentHeight: 400; contentY: 10\n"
         "    Column { Text { text: \"First\" } Text { text: \"Second\" } } } }",
         ""},
        {"a piece of a text checked elsewhere",
         "Item { width: 60; height: 8; clip: true; Text { property bool checkedElsewhere: true; text: %1 } }", ""},
        {"cut across a list that scrolls only up and down",
         "Flickable { width: 60; height: 100; clip: true; contentHeight: 400\n"
         "  Column { Text { text: %1 } } }",
         "clipped"},
    };
    // Declared outside the loop so that it outlives the window of each case, which goes with its
    // holder at the end of every pass.
    QQmlEngine engine;
    for (const CutCase& c : cases) {
        std::unique_ptr<QObject> holder;
        // The phrase goes in before findingsIn wraps the items in a window, because the wrapping
        // fills only its own place marker and would leave a %1 inside the items as it is.
        const auto found = findingsIn(engine, QString::fromLatin1(c.items).replace(QLatin1String("%1"), t), holder);
        // An empty expected kind means no finding at all. The message reads found.front() only
        // when the expectation fails, which is when the list has an entry.
        if (*c.expected == '\0') {
            EXPECT_TRUE(found.empty()) << c.name << ": " << found.front().kind.toStdString() << " "
                                       << found.front().detail.toStdString();
        } else {
            // Must be fatal, since front() on an empty list is undefined. A wrong count therefore
            // ends the whole test, and later rows do not run.
            ASSERT_EQ(found.size(), 1u) << c.name;
            EXPECT_EQ(found.front().kind.toStdString(), c.expected) << c.name;
        }
    }
}

// The detail gives type, id and text first, then the enclosing items from the innermost outwards,
// with an object name in square brackets.
TEST(ScreenTourTest, NamesTheTextItsIdObjectNameAndTheItemsItLiesIn) {
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    const auto found = findingsIn(engine,
                                  QStringLiteral("Item { id: panel; objectName: \"seatPanel\"\n"
                                                 "  Row { Text { id: playerName; width: 50; elide: Text.ElideRight\n"
                                                 "    text: \"Somebody with a very long name indeed\" } } }"),
                                  holder);
    ASSERT_EQ(found.size(), 1u);
    const std::string detail = found.front().detail.toStdString();
    EXPECT_NE(detail.find("Text#playerName \"Somebody with a very long name indeed\""), std::string::npos) << detail;
    // The closing " <" also demands that the chain goes on beyond the panel. Row has neither id
    // nor object name and so appears by its type alone.
    EXPECT_NE(detail.find("in Row < Item#panel[seatPanel] <"), std::string::npos) << detail;
}

// A new QImage of this size has undefined pixels, so the fill is needed before anything is drawn
// or compared.
QImage filled(QColor colour) {
    QImage image(560, 720, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ScreenTourTest, APictureWithoutDetailShowsNothing) {
    struct PictureCase {
        const char* name;
        // Paints over a picture already filled with one dark colour, so a function that does
        // nothing leaves that colour alone.
        std::function<void(QPainter&)> draw;
        bool empty;
    };
    const PictureCase cases[] = {
        {"one colour", [](QPainter&) {}, true},
        {"a gradient",
         [](QPainter& p) {
             // The colour changes down the full height without a sharp edge, so differing colours
             // alone must not count as content. The dot below makes the same point for size: 16 of
             // 403,200 pixels.
             QLinearGradient g(0, 0, 0, 720);
             g.setColorAt(0, QColor(0x10, 0x15, 0x12));
             g.setColorAt(1, QColor(0x60, 0x70, 0x50));
             p.fillRect(0, 0, 560, 720, g);
         },
         true},
        {"a dot", [](QPainter& p) { p.fillRect(200, 200, 4, 4, Qt::white); }, true},
        {"panels and lines of text",
         [](QPainter& p) {
             p.setPen(Qt::white);
             // Twelve rows 56 apart stay inside the picture: the last panel starts at 20 + 11 * 56
             // = 636 and ends at 680 of 720.
             for (int row = 0; row < 12; ++row) {
                 p.fillRect(20, 20 + row * 56, 520, 44, QColor(0x2a, 0x34, 0x2e));
                 p.drawText(30, 48 + row * 56, QStringLiteral("Line %1 of a screen full of text").arg(row));
             }
         },
         false},
    };
    for (const PictureCase& c : cases) {
        QImage image = filled(QColor(0x10, 0x15, 0x12));
        {
            // The inner scope ends the painter before the image is read, so that all drawing has
            // reached it.
            QPainter painter(&image);
            c.draw(painter);
        }
        EXPECT_EQ(zv::looksEmpty(image), c.empty) << c.name;
    }
    // A null image has no pixels to judge and counts as empty.
    EXPECT_TRUE(zv::looksEmpty(QImage()));
}

}  // namespace

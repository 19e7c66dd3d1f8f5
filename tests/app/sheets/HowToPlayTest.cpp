/*
 * Checks the how-to-play examples twice: as plain data run through the hand evaluator, and as
 * rendered QML in a real window. The window test registers the QML modules, gives an engine its
 * context properties, loads an inline window that opens the sheet, then searches the item tree by
 * object name to count rows and cards. QML warnings are collected along the way and must be empty
 * at the end.
 */
#include "app/sheets/HowToPlay.h"
#include "app/sheets/SheetsViews.h"
#include "holdem/HandValue.h"
#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/kit/PictureProvider.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Walks the visual children depth first and appends each match to `out`, including matches nested
// inside other matches. `out` must start empty for the returned pointer to be the first match of
// this search.
QQuickItem* findHowToItem(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    if (!item) return nullptr;
    if (item->objectName() == name) out.append(item);
    for (QQuickItem* child : item->childItems()) findHowToItem(child, name, out);
    return out.isEmpty() ? nullptr : out.first();
}

// Each example is dealt as five cards and ranks as its own category, best first.
TEST(HowToPlayExamples, EveryCategoryFromTheStraightFlushDownWithItsOwnCards) {
    const auto& examples = zv::howToPlayExamples();
    ASSERT_EQ(examples.size(), 9u);
    // Starts one above the first expected category, so nine examples must step through 8, 7, ...
    // 0; a gap, a duplicate or a swapped pair fails.
    int previous = 9;
    for (const zv::HowToPlayExample& example : examples) {
        const std::vector<zv::Card> cards = zv::Card::parseList(example.cards);
        ASSERT_EQ(cards.size(), 5u) << example.cards;
        const auto category = static_cast<int>(example.category);
        EXPECT_EQ(category, previous - 1) << example.cards;
        previous = category;
        EXPECT_EQ(zv::HandValue::evaluate(cards).category(), example.category) << example.cards;
    }
}

TEST(HowToPlaySheet, ShowsNineRowsOfFiveCardsInAWindow) {
    zv::ui::registerKit();
    zv::ui::registerTable();
    zv::ui::registerSheets();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QStringList warnings;
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& list) {
        for (const QQmlError& e : list) warnings << e.toString();
    });
    zv::PaletteObject palette;
    QTemporaryDir pictures;
    zv::ImageCatalog images(pictures.path());
    zv::IconRegistry icons(QStringLiteral(ZVC_SOURCE_DIR "/resources/icons"));
    // Context properties are set before the component is created, so bindings that name them can
    // resolve on their first evaluation.
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &images);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &icons);
    zv::ui::installPictures(engine, images, icons);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport QtQuick.Controls\nimport ZanvikCards.Sheets\n"
                      "ApplicationWindow { width: 560; height: 720; visible: true\n"
                      "  property alias sheet: s\n"
                      "  HowToPlaySheet { id: s; Component.onCompleted: open() }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/howto-test/Window.qml")));
    // Declared after the engine and the context objects, so the window is destroyed before the
    // things its bindings may still refer to.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    QObject* sheet = root->property("sheet").value<QObject*>();
    ASSERT_TRUE(sheet);
    // The sheet is held as a plain QObject, so the search for items has to begin at its
    // `contentItem`.
    QQuickItem* content = sheet->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    QList<QQuickItem*> rows;
    findHowToItem(content, QStringLiteral("exampleRow"), rows);
    ASSERT_EQ(rows.size(), 9) << warnings.join(QChar(10)).toStdString();
    QList<QQuickItem*> strips;
    findHowToItem(content, QStringLiteral("exampleCards"), strips);
    ASSERT_EQ(strips.size(), 9);
    // Cards are recognised by their width of 30 among the strip's direct children; a child of
    // another width is not counted.
    for (QQuickItem* strip : strips) {
        int cards = 0;
        for (QQuickItem* child : strip->childItems())
            if (child->width() == 30) ++cards;
        EXPECT_EQ(cards, 5);
    }
    // The column stays within 640 points and inside a narrow window.
    QList<QQuickItem*> columns;
    findHowToItem(content, QStringLiteral("howToPlayColumn"), columns);
    ASSERT_EQ(columns.size(), 1);
    EXPECT_LE(columns.first()->width(), 640);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}  // namespace

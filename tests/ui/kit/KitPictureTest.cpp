/*
 * Checks how large a picture is decoded, when a popup takes and drops its source, and when a
 * resize changes the decoded size. The fixture writes one image into a temporary folder, offers a
 * catalogue of that folder to QML, and builds a window and a popup that ask for the same name and
 * box. The tests then open the popup or resize the window and read the results back as QML
 * properties.
 */
#include "KitQmlFixture.h"

#include "platform/ImageCatalog.h"

#include <QImage>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A window with a picture filling it and a closed sheet with the same
// picture behind its content, both decoded for the window.
struct KitPictureTest : KitQmlFixture {
    // Members are destroyed in reverse order, so the window goes before the catalogue its context
    // refers to, and the folder goes last.
    QTemporaryDir folder;
    std::unique_ptr<zv::ImageCatalog> images;
    std::unique_ptr<QObject> window;
    // These three point at objects inside the window's QML tree and are valid only while it lives.
    QObject* screen = nullptr;
    QObject* sheet = nullptr;
    QObject* sheetPicture = nullptr;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QImage wide(2400, 1500, QImage::Format_RGB32);
        wide.fill(Qt::darkRed);
        ASSERT_TRUE(wide.save(folder.filePath(QStringLiteral("Wide.jpg"))));
        images = std::make_unique<zv::ImageCatalog>(folder.path());
        // The context keeps a plain pointer and takes no ownership. It is set before the window is
        // made so that bindings find the name when first evaluated.
        engine.rootContext()->setContextProperty(QStringLiteral("images"), images.get());
        window = make(QStringLiteral(R"(
            Window {
                width: 1100; height: 780; visible: true
                property alias screen: screen
                property alias sheet: sheet
                property alias sheetPicture: sheetPicture
                KitPicture { id: screen; anchors.fill: parent; name: "Wide"; box: Qt.size(Window.width, Window.height) }
                Popup {
                    id: sheet
                    width: 300; height: 400
                    KitPicture { id: sheetPicture; anchors.fill: parent; name: "Wide"; box: Qt.size(Window.width, Window.height) }
                }
            })"));
        ASSERT_TRUE(window);
        screen = window->property("screen").value<QObject*>();
        sheet = window->property("sheet").value<QObject*>();
        sheetPicture = window->property("sheetPicture").value<QObject*>();
        ASSERT_TRUE(screen && sheet && sheetPicture);
    }

    static bool ready(QObject* picture) { return picture->property("status").toInt() == 1; }  // Image.Ready
};

TEST_F(KitPictureTest, APictureIsDecodedAtTheSizeThatCoversItsBoxNotAtTheSizeOfItsFile) {
    // Covering 1100 x 780 with a 2400 x 1500 picture takes the larger scale, 780 / 1500 = 0.52,
    // which gives 1248 x 780. The expected size is a little above that, in the same 8:5 shape.
    EXPECT_EQ(screen->property("sourceSize").toSize(), QSize(1280, 800));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ready(screen); }));
    EXPECT_EQ(screen->property("implicitWidth").toInt(), 1280);
    EXPECT_EQ(screen->property("implicitHeight").toInt(), 800);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(KitPictureTest, AClosedSheetDecodesNothingAndAnOpenOneSharesTheScreensDecoding) {
    EXPECT_TRUE(sheetPicture->property("source").toUrl().isEmpty());
    EXPECT_EQ(sheetPicture->property("status").toInt(), 0);  // Image.Null
    QMetaObject::invokeMethod(sheet, "open");
    QCoreApplication::processEvents();
    // The same file at the same size: one entry of the picture cache.
    EXPECT_EQ(sheetPicture->property("source").toUrl(), screen->property("source").toUrl());
    EXPECT_EQ(sheetPicture->property("sourceSize").toSize(), screen->property("sourceSize").toSize());
    QMetaObject::invokeMethod(sheet, "close");
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheetPicture->property("source").toUrl().isEmpty()) << "let go when the sheet closes";
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(KitPictureTest, ResizingTheWindowKeepsThePictureShownAndDecodesAgainOnlyPastAStep) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return ready(screen); }));
    auto* quickWindow = qobject_cast<QQuickWindow*>(window.get());
    ASSERT_NE(quickWindow, nullptr);
    // At 1120 wide the height still decides: the width needs a scale of only 0.467, so the cover
    // stays 1248 x 780.
    quickWindow->setWidth(1120);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->property("sourceSize").toSize(), QSize(1280, 800));
    EXPECT_TRUE(ready(screen));
    // Now the width decides: 1400 / 2400 gives 1400 x 875, more than 1280 x 800 can cover.
    quickWindow->setWidth(1400);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->property("sourceSize").toSize(), QSize(1408, 880));
    // Decoded again at once, so the window never shows it missing.
    EXPECT_TRUE(ready(screen));
    EXPECT_EQ(screen->property("implicitWidth").toInt(), 1408);
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

}  // namespace

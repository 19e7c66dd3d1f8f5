#include "platform/ImageCatalog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(ImageCatalogTest, NamesResolveToTheirBitmapAndNothingElseResolves) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* file : {"AppLogo.svg", "AppLogo.png", "BgTable.jpg", "Dealer_mei_calm.png", "notes.txt"})
        touch(dir.filePath(QString::fromLatin1(file)));
    zv::ImageCatalog catalog(dir.path());

    EXPECT_EQ(catalog.names(),
              (QStringList{QStringLiteral("AppLogo"), QStringLiteral("BgTable"), QStringLiteral("Dealer_mei_calm")}));
    EXPECT_EQ(catalog.source(QStringLiteral("AppLogo")), QUrl::fromLocalFile(dir.filePath(QStringLiteral("AppLogo.png"))));
    EXPECT_EQ(catalog.source(QStringLiteral("BgTable")), QUrl::fromLocalFile(dir.filePath(QStringLiteral("BgTable.jpg"))));
    for (const char* unknown : {"notes", "dealer_mei_calm", "BgTable.jpg", "../BgTable", "", "/etc/passwd"}) {
        EXPECT_FALSE(catalog.has(QString::fromLatin1(unknown))) << unknown;
        EXPECT_TRUE(catalog.source(QString::fromLatin1(unknown)).isEmpty()) << unknown;
    }
}

}  // namespace

#include "app/FontSet.h"

#include "platform/AppLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFont>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// (width, weight) of each face of one family.
using FontFaceSet = std::multiset<std::pair<double, double>>;

// The faces a configuration lists, by each face's first family name: the
// (width, weight) pairs of that family.
std::map<std::string, FontFaceSet> facesListedBy(FcConfig* config) {
    std::map<std::string, FontFaceSet> faces;
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_WIDTH, FC_WEIGHT, nullptr);
    FcFontSet* listed = FcFontList(config, any, fields);
    for (int i = 0; listed && i < listed->nfont; ++i) {
        FcChar8* family = nullptr;
        double width = 0;
        double weight = 0;
        // A variable face gives ranges, which no rule here names: it is left
        // out of the comparison.
        if (FcPatternGetString(listed->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetDouble(listed->fonts[i], FC_WIDTH, 0, &width) != FcResultMatch ||
            FcPatternGetDouble(listed->fonts[i], FC_WEIGHT, 0, &weight) != FcResultMatch)
            continue;
        faces[reinterpret_cast<const char*>(family)].emplace(width, weight);
    }
    if (listed) FcFontSetDestroy(listed);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(any);
    return faces;
}

TEST(NarrowedFonts, LeaveOutCondensedAndLightFacesOnly) {
    FcConfig* system = FcInitLoadConfigAndFonts();
    FcConfig* narrowed = zv::narrowedFontConfig();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(narrowed, nullptr);
    const auto before = facesListedBy(system);
    const auto after = facesListedBy(narrowed);

    for (const auto& [family, faces] : after) {
        for (const auto& [width, weight] : faces) {
            EXPECT_EQ(width, FC_WIDTH_NORMAL) << family;
            EXPECT_GT(weight, FC_WEIGHT_LIGHT) << family;
        }
    }
    // Every face the views can be given (regular width, from the regular
    // weight up) is still there, in every family.
    for (const auto& [family, faces] : before) {
        FontFaceSet kept;
        for (const auto& face : faces)
            if (face.first == FC_WIDTH_NORMAL && face.second > FC_WEIGHT_LIGHT) kept.insert(face);
        const auto found = after.find(family);
        EXPECT_EQ(found == after.end() ? FontFaceSet{} : found->second, kept) << family;
    }

    FcConfigDestroy(narrowed);
    FcConfigDestroy(system);
}

// The families whose glyphs draw a text in a font, in order of the runs.
QStringList familiesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList out;
    for (const QGlyphRun& run : layout.glyphRuns()) out << run.rawFont().familyName();
    return out;
}

struct HanFaceTest : ::testing::Test {
    void TearDown() override {
        zv::Localization::shared().setSystemLanguagesForTesting({QStringLiteral("en-US")});
        zv::Localization::shared().apply(zv::AppLanguage::system);
    }
};

// After each switch of the language, a Han text in the views' families is
// drawn with the language's face of Noto CJK (the Latin letter stays in the
// family itself); switching back and forth shows no face of an earlier one.
TEST_F(HanFaceTest, HanTextTakesTheFaceOfEachLanguageInTurn) {
    zv::followInterfaceLanguageWithHanFace();
    struct Case {
        zv::AppLanguage language;
        const char* face;
    };
    const Case cases[] = {
        {zv::AppLanguage::ja, "JP"}, {zv::AppLanguage::zhHans, "SC"}, {zv::AppLanguage::zhHant, "TC"},
        {zv::AppLanguage::ko, "KR"}, {zv::AppLanguage::ja, "JP"},     {zv::AppLanguage::de, "TC"},
        {zv::AppLanguage::zhHans, "SC"}, {zv::AppLanguage::en, "TC"},
    };
    const QString text = QStringLiteral("A 直骨");
    for (const Case& c : cases) {
        zv::Localization::shared().apply(c.language);
        const std::string language(zv::rawValue(c.language));
        for (const char* kind : {"Serif", "Sans"}) {
            QFont font(QStringLiteral("Noto ") + QLatin1String(kind));
            font.setPixelSize(16);
            const QStringList families = familiesDrawing(text, font);
            const QString expected = QStringLiteral("Noto %1 CJK %2").arg(QLatin1String(kind), QLatin1String(c.face));
            EXPECT_TRUE(families.contains(expected)) << language << ": " << families.join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(families.contains(font.family())) << language << ": " << families.join(QLatin1Char(',')).toStdString();
            EXPECT_EQ(families.size(), 2) << language << ": " << families.join(QLatin1Char(',')).toStdString();
        }
    }
}

// Latin text and its punctuation stay in a Latin face whatever the language:
// the generic families and the application's own font lead to Noto, not to
// the CJK face (whose apostrophe is a full-width one).
TEST_F(HanFaceTest, LatinTextStaysInTheLatinFace) {
    zv::followInterfaceLanguageWithHanFace();
    for (const auto language : {zv::AppLanguage::fr, zv::AppLanguage::ja, zv::AppLanguage::zhHans}) {
        zv::Localization::shared().apply(language);
        for (const QString& family : {QString(), QStringLiteral("Noto Sans"), QStringLiteral("sans-serif"),
                                      QStringLiteral("Noto Serif"), QStringLiteral("serif")}) {
            QFont font = family.isEmpty() ? QGuiApplication::font() : QFont(family);
            font.setPixelSize(11);
            const QStringList families = familiesDrawing(QStringLiteral("n\u2019en \u00ab oui \u00bb ; s\u2019il"), font);
            SCOPED_TRACE(family.toStdString() + " in " + std::string(zv::rawValue(language)));
            ASSERT_EQ(families.size(), 1) << families.join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(families.first().startsWith(QLatin1String("Noto S"), Qt::CaseInsensitive))
                << families.first().toStdString();
            EXPECT_FALSE(families.first().contains(QLatin1String("CJK"), Qt::CaseInsensitive))
                << families.first().toStdString();
            // Han characters in the same font still take the language's face.
            const QStringList han = familiesDrawing(QStringLiteral("\u76f4"), font);
            const QString face = zv::hanFace(QString::fromLatin1(zv::rawValue(language).data()));
            ASSERT_EQ(han.size(), 1) << han.join(QLatin1Char(',')).toStdString();
            EXPECT_TRUE(han.first().contains(QLatin1String("CJK ") + face, Qt::CaseInsensitive))
                << han.first().toStdString();
        }
    }
}

// A Han text already on screen is drawn again in the face of a newly chosen
// language, as a window opened after the change draws it.
TEST_F(HanFaceTest, HanTextOnScreenTakesTheFaceOfTheNewLanguage) {
    zv::followInterfaceLanguageWithHanFace();
    QQmlEngine engine;
    const auto open = [&engine] {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nWindow { width: 160; height: 90; visible: true; color: 'white'\n"
                          "Text { text: '\u76f4\u9aa8'; font.family: 'Noto Sans'; font.pixelSize: 64 } }",
                          QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        return window;
    };
    zv::Localization::shared().apply(zv::AppLanguage::ja);
    const auto shown = open();
    ASSERT_TRUE(shown);
    const QImage japanese = shown->grabWindow();
    for (const auto language : {zv::AppLanguage::zhHans, zv::AppLanguage::ja}) {
        zv::Localization::shared().apply(language);
        QCoreApplication::processEvents();
        const auto fresh = open();
        ASSERT_TRUE(fresh);
        const QImage expected = fresh->grabWindow();
        EXPECT_EQ(shown->grabWindow(), expected) << zv::rawValue(language);
        EXPECT_EQ(expected == japanese, language == zv::AppLanguage::ja) << zv::rawValue(language);
    }
}

}  // namespace

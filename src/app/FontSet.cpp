#include "app/FontSet.h"

#include "platform/AppLanguage.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace zv {

namespace {

// Fontconfig's own rule language: faces matching a rejected pattern are
// never listed.
constexpr char kRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="width"><const>ultracondensed</const></patelt></pattern>
      <pattern><patelt name="width"><const>extracondensed</const></patelt></pattern>
      <pattern><patelt name="width"><const>condensed</const></patelt></pattern>
      <pattern><patelt name="width"><const>semicondensed</const></patelt></pattern>
      <pattern><patelt name="weight"><const>thin</const></patelt></pattern>
      <pattern><patelt name="weight"><const>extralight</const></patelt></pattern>
      <pattern><patelt name="weight"><const>light</const></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

}  // namespace

FcConfig* narrowedFontConfig() {
    FcConfig* config = FcInitLoadConfig();
    if (!config) return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRules), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool useNarrowedFonts() {
    FcConfig* config = narrowedFontConfig();
    if (!config) return false;
    // The current configuration holds a reference of its own.
    const bool set = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return set;
}

namespace {

// A font file the configuration lists (the serif the views use), registered
// and removed again to make Qt drop its font engines: each keeps the
// substitutes it was made with, and Qt offers no other public way to drop
// them. Empty when fontconfig finds none.
QString anyFontFile() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Serif"));
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString out;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        out = QString::fromUtf8(reinterpret_cast<const char*>(file));
    if (match) FcPatternDestroy(match);
    return out;
}

void dropFontEngines() {
    static const QString file = anyFontFile();
    if (file.isEmpty()) return;
    const int id = QFontDatabase::addApplicationFont(file);
    if (id >= 0) QFontDatabase::removeApplicationFont(id);
}

}  // namespace

void useHanFace(const QString& face) {
    static QString inUse;
    if (face == inUse) return;
    const QString serif = QStringLiteral("Noto Serif CJK ") + face;
    const QString sans = QStringLiteral("Noto Sans CJK ") + face;
    // Noto itself falls back on the face for Han characters. A generic name
    // (and the application's font, which is one) has no family of its own
    // to try first: it is given Noto before the face, else the face would
    // draw the Latin text too (with its full-width apostrophe).
    const QString notoSans = QStringLiteral("Noto Sans");
    const QString notoSerif = QStringLiteral("Noto Serif");
    QStringList sansGenerics = {QStringLiteral("sans-serif")};
    if (qGuiApp) {
        const QStringList defaults = QGuiApplication::font().families();
        if (!defaults.isEmpty() && defaults.first() != notoSans && !sansGenerics.contains(defaults.first()))
            sansGenerics << defaults.first();
    }
    QFont::removeSubstitutions(notoSerif);
    QFont::insertSubstitution(notoSerif, serif);
    QFont::removeSubstitutions(notoSans);
    QFont::insertSubstitution(notoSans, sans);
    QFont::removeSubstitutions(QStringLiteral("serif"));
    QFont::insertSubstitutions(QStringLiteral("serif"), {notoSerif, serif});
    for (const QString& family : sansGenerics) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, {notoSans, sans});
    }
    // Nothing was laid out with an earlier face before the first.
    if (!inUse.isEmpty() && qGuiApp) dropFontEngines();
    inUse = face;
}

void followInterfaceLanguageWithHanFace() {
    Localization& localization = Localization::shared();
    useHanFace(hanFace(localization.currentLanguageCode()));
    static const QMetaObject::Connection connection =
        QObject::connect(&localization, &Localization::languageChanged, &localization,
                         [&localization] { useHanFace(hanFace(localization.currentLanguageCode())); });
    Q_UNUSED(connection);
}

}  // namespace zv

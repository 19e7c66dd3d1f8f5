#include "platform/AppLanguage.h"

#include "platform/base/Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <limits>

namespace zv {

namespace {

struct LanguageRow {
    AppLanguage language;
    std::string_view raw;
    const char* displayName;  // UTF-8, nullptr for system
};

constexpr LanguageRow kRows[] = {
    {AppLanguage::system, "system", nullptr},
    {AppLanguage::en, "en", "English"},
    {AppLanguage::zhHans, "zh-Hans", "简体中文"},
    {AppLanguage::zhHant, "zh-Hant", "繁體中文"},
    {AppLanguage::ja, "ja", "日本語"},
    {AppLanguage::fr, "fr", "Français"},
    {AppLanguage::de, "de", "Deutsch"},
    {AppLanguage::ko, "ko", "한국어"},
    {AppLanguage::es, "es", "Español"},
};

const LanguageRow& row(AppLanguage language) {
    for (const LanguageRow& r : kRows)
        if (r.language == language) return r;
    return kRows[0];
}

// A table ("zh-Hans" → zvc_zh_Hans.qm) sits in the resources under /i18n.
QString tablePath(const QString& code) {
    QString file = code;
    file.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral(":/i18n/zvc_") + file + QStringLiteral(".qm");
}

// Maps one of the user's interface languages ("zh-Hant-TW", "ja_JP", "fr")
// to one of our codes, or an empty string.
QString ourCode(QString tag) {
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = tag.split(QLatin1Char('-'));
    const QString lang = parts.value(0).toLower();
    if (lang == QLatin1String("zh")) {
        for (const QString& p : parts.mid(1)) {
            const QString s = p.toLower();
            if (s == QLatin1String("hant") || s == QLatin1String("tw") || s == QLatin1String("hk") ||
                s == QLatin1String("mo"))
                return QStringLiteral("zh-Hant");
        }
        return QStringLiteral("zh-Hans");
    }
    for (const char* code : {"en", "ja", "fr", "de", "ko", "es"})
        if (lang == QLatin1String(code)) return QString::fromLatin1(code);
    return {};
}

// Looks a text up in the table by its English text, whatever context the
// caller's file gives it.
class TableTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString out = QTranslator::translate(kTranslationContext, sourceText, disambiguation, n);
        if (out.isEmpty() && context && qstrcmp(context, kTranslationContext) != 0)
            out = QTranslator::translate(context, sourceText, disambiguation, n);
        return out;
    }
};

// The English for one of a counted text. English has no table: a text with
// a count is written with its form for every other count as the key and its
// form for one as the comment (qsTr("%n rounds", "1 round", n) in QML), so
// for a count of one this hands back the comment. Installed beneath every
// table, it also gives the English for one where a table lacks the text.
class EnglishCountTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char*, const char* disambiguation, int n) const override {
        if (n != 1 || !disambiguation || !*disambiguation) return {};
        return QString::fromUtf8(disambiguation);
    }
};

}  // namespace

std::string_view rawValue(AppLanguage language) { return row(language).raw; }

std::optional<AppLanguage> appLanguageFromRaw(std::string_view raw) {
    for (const LanguageRow& r : kRows)
        if (r.raw == raw) return r.language;
    return std::nullopt;
}

std::optional<QString> displayName(AppLanguage language) {
    const char* name = row(language).displayName;
    if (!name) return std::nullopt;
    return QString::fromUtf8(name);
}

QLocale appLanguageLocale(AppLanguage language) {
    if (language == AppLanguage::system) return QLocale::system();
    switch (language) {
    case AppLanguage::zhHans:
        return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    case AppLanguage::zhHant:
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    default:
        return QLocale(QString::fromLatin1(rawValue(language).data(), static_cast<qsizetype>(rawValue(language).size())));
    }
}

HanForms chineseTitleForms(const QString& code) {
    return code.startsWith(QLatin1String("zh-Hans")) ? HanForms::simplified : HanForms::traditional;
}

QString hanFace(const QString& code, HanForms textForms) {
    if (code.startsWith(QLatin1String("zh-Hans"))) return QStringLiteral("SC");
    if (code.startsWith(QLatin1String("zh-Hant"))) return QStringLiteral("TC");
    if (code == QLatin1String("ja")) return QStringLiteral("JP");
    if (code == QLatin1String("ko")) return QStringLiteral("KR");
    return textForms == HanForms::simplified ? QStringLiteral("SC") : QStringLiteral("TC");
}

QString hanFace(const QString& code) { return hanFace(code, chineseTitleForms(code)); }

Localization::Localization() {
    currentCode_ = systemLanguageCode();
    installEnglishCounts();
    // Code without Qt looks its texts up through the same tables.
    setTextLookup([](std::string_view english) {
        const std::string key(english);
        return QCoreApplication::translate(kTranslationContext, key.c_str()).toStdString();
    });
    setPluralLookup([](std::string_view other, std::string_view one, std::int64_t count) -> std::string {
        if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max()) return {};
        const int n = static_cast<int>(count);
        const std::string key(other);
        const std::string comment(one);
        const QString out = QCoreApplication::translate(kTranslationContext, key.c_str(), comment.c_str(), n);
        // Without a translation Qt hands back the key with the count filled
        // in; English then picks its own form for one.
        QString untranslated = QString::fromStdString(key);
        untranslated.replace(QStringLiteral("%n"), QString::number(n));
        return out == untranslated ? std::string() : out.toStdString();
    });
}

Localization::~Localization() {
    setTextLookup({});
    setPluralLookup({});
}

Localization& Localization::shared() {
    static Localization* localization = new Localization();
    return *localization;
}

QString Localization::systemLanguageCode() const {
    const QStringList languages = systemLanguages_ ? *systemLanguages_ : QLocale::system().uiLanguages();
    for (const QString& tag : languages) {
        const QString code = ourCode(tag);
        if (!code.isEmpty() && (code == QLatin1String("en") || hasTable(code))) return code;
    }
    return QStringLiteral("en");
}

void Localization::setSystemLanguagesForTesting(const QStringList& languages) { systemLanguages_ = languages; }

bool Localization::hasTable(const QString& code) { return QFile::exists(tablePath(code)); }

QString Localization::currentLanguageCode() const { return currentCode_; }

void Localization::installEnglishCounts() {
    if (englishCounts_ || !QCoreApplication::instance()) return;
    englishCounts_ = std::make_unique<EnglishCountTranslator>();
    QCoreApplication::installTranslator(englishCounts_.get());
}

void Localization::installTable(const QString& code) {
    // The table goes in after (and so is asked before) the English counts.
    installEnglishCounts();
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    bundleCode_.reset();
    if (code == QLatin1String("en")) return;
    auto translator = std::make_unique<TableTranslator>();
    if (!translator->load(tablePath(code))) return;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    bundleCode_ = code;
}

void Localization::apply(AppLanguage language) {
    const QString code = language == AppLanguage::system
                             ? systemLanguageCode()
                             : QString::fromLatin1(rawValue(language).data(),
                                                   static_cast<qsizetype>(rawValue(language).size()));
    currentCode_ = code;
    // The system's choice is always one we have a table for (or English); a
    // chosen language without a table keeps its code and shows English.
    installTable(code);
    // Numbers, dates and QML's Qt.locale() follow the interface language
    // (the system's own formats for the system setting).
    QLocale::setDefault(appLanguageLocale(language));
    emit languageChanged();
}

QString Localization::text(const char* english) const {
    return QCoreApplication::translate(kTranslationContext, english);
}

QString localized(const char* english) { return QCoreApplication::translate(kTranslationContext, english); }

QString localizedPlural(const char* other, const char* one, std::int64_t count) {
    return QString::fromStdString(trPlural(other, one, count));
}

}  // namespace zv

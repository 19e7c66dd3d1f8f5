#pragma once
// The interface language: the system's own or one of eight chosen languages,
// and the process-wide switch that makes a language current.
//
// Every text is looked up by its English text in the translation table of
// the current language (one context, "ZanvikCards", for the whole program);
// a text without a translation shows the English text.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class QTranslator;

namespace zv {

enum class AppLanguage { system, en, zhHans, zhHant, ja, fr, de, ko, es };

inline constexpr std::array<AppLanguage, 9> kAllAppLanguages = {
    AppLanguage::system, AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja,
    AppLanguage::fr,     AppLanguage::de, AppLanguage::ko,     AppLanguage::es};

// "system", "en", "zh-Hans", "zh-Hant", "ja", "fr", "de", "ko", "es".
std::string_view rawValue(AppLanguage language);
// Exact match of a raw value, letter case included; nothing for any other text.
std::optional<AppLanguage> appLanguageFromRaw(std::string_view raw);
// The language's own name for itself; nothing for `system`.
std::optional<QString> displayName(AppLanguage language);
// The locale the views use: the system's for `system`, else the language's.
QLocale appLanguageLocale(AppLanguage language);

// The forms a text's Han characters are written in.
enum class HanForms { simplified, traditional };

// The forms of the Chinese titles of the games in the interface language
// `code`: simplified when it begins with "zh-Hans", traditional otherwise.
HanForms chineseTitleForms(const QString& code);

// The face of Noto CJK ("SC", "TC", "JP" or "KR") that draws Han characters
// in the interface language `code`: the language's own for Chinese, Japanese
// and Korean, so that no Chinese text shows Japanese forms nor the reverse;
// for the other languages, the face of the forms the text is written in.
QString hanFace(const QString& code, HanForms textForms);
// The same for a text in the forms of the language's Chinese titles.
QString hanFace(const QString& code);

// The translation context every table uses.
inline constexpr char kTranslationContext[] = "ZanvikCards";

class Localization : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentLanguageCode READ currentLanguageCode NOTIFY languageChanged)
public:
    static Localization& shared();

    // Makes the language current for every later text lookup and its locale
    // the default one (QLocale(), Qt.locale() and Number.toLocaleString in
    // QML), then tells languageChanged, through which the views retranslate.
    void apply(AppLanguage language);

    // Always one of "en", "zh-Hans", "zh-Hant", "ja", "fr", "de", "ko", "es".
    QString currentLanguageCode() const;
    // The language whose table is in use, or nothing when English (the
    // built-in texts) is in use.
    std::optional<QString> bundleCode() const { return bundleCode_; }

    // The translation of an English text in the current language.
    QString text(const char* english) const;

    // Which of our languages the system prefers, in order: the first of the
    // user's interface languages that we have a table for, else "en".
    QString systemLanguageCode() const;
    // Tests set the system's preferred languages ("ja-JP", "fr", …).
    void setSystemLanguagesForTesting(const QStringList& languages);

    // Whether a translation table ships for the code.
    static bool hasTable(const QString& code);

signals:
    void languageChanged();

private:
    Localization();
    ~Localization() override;
    void installTable(const QString& code);
    // Gives the English for one of a counted text (see AppLanguage.cpp).
    void installEnglishCounts();

    QString currentCode_;
    std::optional<QString> bundleCode_;
    std::optional<QStringList> systemLanguages_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> englishCounts_;
};

// Shorthand for C++ code: the current language's text for an English text.
QString localized(const char* english);
// The current language's text with a count in it (see trPlural in
// platform/base/Text.h): "%n" stands for the count.
QString localizedPlural(const char* other, const char* one, std::int64_t count);

}  // namespace zv

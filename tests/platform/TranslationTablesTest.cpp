// The translation tables against the program's own texts: lupdate lists
// every text the sources hand to a translating call, and every table must
// hold a finished translation of each, with the same inserted values.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The calls through which the program translates a text, besides tr() and
// qsTr(): lupdate reads them as tr(text, comment, count), and the marker of
// texts kept in tables of constants as QT_TR_NOOP(text).
const QStringList kTranslatingCalls = {
    QStringLiteral("tr+=localized"), QStringLiteral("tr+=localizedPlural"), QStringLiteral("tr+=trPlural"),
    QStringLiteral("tr+=text"),      QStringLiteral("tr+=trq"),             QStringLiteral("tr+=fill"),
    QStringLiteral("tr+=filled"),    QStringLiteral("QT_TR_NOOP+=englishText")};

// The developer's reference pages (the galleries and the contact sheet of
// pictures) are not screens of the program and keep their English.
bool isReferencePage(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1String("Gallery")) || name == QLatin1String("ContactSheet.qml");
}

struct Message {
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = true;
    QString type;              // of its translation: "", "unfinished", "obsolete" or "vanished"
    QStringList translations;  // one, or one per plural form
    QString where;             // the first place the sources use it
    int sourceCount = 0;       // <source> elements: exactly one in a sound message
    int translationCount = 0;  // <translation> elements: exactly one
};

using Key = std::pair<QString, QString>;  // the text and its comment

// Every message of a .ts file, in file order.
std::vector<Message> readMessages(const QString& path) {
    std::vector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return out;
    }
    // lupdate names the files relative to the table it writes.
    const QDir tableFolder = QFileInfo(path).absoluteDir();
    const QDir sources(QStringLiteral(ZVC_SOURCE_DIR));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("message")) {
            out.emplace_back();
            out.back().numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            continue;
        }
        if (out.empty()) continue;
        Message& message = out.back();
        if (name == QLatin1String("source")) {
            ++message.sourceCount;
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("location") && message.where.isEmpty()) {
            const QString file = xml.attributes().value(QLatin1String("filename")).toString();
            message.where = sources.relativeFilePath(QDir::cleanPath(tableFolder.absoluteFilePath(file))) +
                            QLatin1Char(':') + xml.attributes().value(QLatin1String("line")).toString();
        } else if (name == QLatin1String("translation")) {
            ++message.translationCount;
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = message.type.isEmpty();
            message.translations.clear();
            if (message.numerus) {
                while (xml.readNextStartElement()) message.translations << xml.readElementText();
            } else {
                message.translations << xml.readElementText();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

std::map<Key, Message> readTable(const QString& path) {
    std::map<Key, Message> out;
    for (Message& message : readMessages(path)) out[{message.source, message.comment}] = std::move(message);
    return out;
}

// The texts of the program, as lupdate finds them in the sources.
std::map<Key, Message> findProgramTexts(const QTemporaryDir& scratch) {
    QStringList files;
    QDirIterator it(QStringLiteral(ZVC_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isReferencePage(path)) files << path;
    }
    const QString list = scratch.filePath(QStringLiteral("sources.lst"));
    const QString found = scratch.filePath(QStringLiteral("found.ts"));
    QFile listFile(list);
    EXPECT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write(files.join(QLatin1Char('\n')).toUtf8());
    listFile.close();

    QProcess lupdate;
    lupdate.start(QStringLiteral(ZVC_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                QStringLiteral("absolute"), QStringLiteral("-tr-function-alias"),
                                                kTranslatingCalls.join(QLatin1Char(',')), QLatin1Char('@') + list,
                                                QStringLiteral("-ts"), found});
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return readTable(found);
}

// lupdate reads every source: once for all the cases.
const std::map<Key, Message>& programTexts() {
    static const std::map<Key, Message> texts = [] {
        const QTemporaryDir scratch;
        EXPECT_TRUE(scratch.isValid());
        return findProgramTexts(scratch);
    }();
    return texts;
}

bool hasWords(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))); }

// The inserted values of a text: %1 … %99 and %n, each also in its
// localized form (%L1, %Ln), which formats the number for the language.
std::multiset<QString> insertions(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    std::multiset<QString> out;
    for (auto match = pattern.globalMatch(text); match.hasNext();) out.insert(match.next().captured());
    return out;
}

// How many plural forms each language's table gives.
int pluralForms(const QString& language) {
    if (language == QLatin1String("ja") || language == QLatin1String("ko") || language.startsWith(QLatin1String("zh")))
        return 1;
    return 2;
}

QStringList tablePaths() {
    QStringList out;
    QDirIterator it(QStringLiteral(ZVC_SOURCE_DIR "/resources/translations"), {QStringLiteral("zvc_*.ts")},
                    QDir::Files);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

QString languageOf(const QString& tablePath) { return QFileInfo(tablePath).completeBaseName().mid(4); }

// Two branches that add texts at the same place of a table can leave one
// message holding two texts (the tables merge line by line): lrelease then
// keeps only one of them, and the other shows in English.
TEST(TranslationTables, HoldEachTextOnceInAMessageOfItsOwn) {
    for (const QString& path : tablePaths()) {
        std::set<Key> seen;
        for (const Message& message : readMessages(path)) {
            const std::string what = languageOf(path).toStdString() + ": \"" + message.source.toStdString() + "\"";
            EXPECT_EQ(message.sourceCount, 1) << "a message with several texts: " << what;
            EXPECT_EQ(message.translationCount, 1) << "a message with several translations: " << what;
            EXPECT_TRUE(seen.insert({message.source, message.comment}).second) << "a text twice: " << what;
        }
    }
}

TEST(TranslationTables, HoldEveryTextTheProgramShows) {
    const std::map<Key, Message>& texts = programTexts();
    // lupdate read the sources: a text of the venue and one kept in a table of constants.
    ASSERT_TRUE(texts.count({QStringLiteral("Play money only. No real-money gambling."), QString()}));
    ASSERT_TRUE(texts.count({QStringLiteral("Win 3 hands"), QString()}));
    ASSERT_EQ(tablePaths().size(), 7);
    for (const QString& path : tablePaths()) {
        const QString language = languageOf(path);
        const std::map<Key, Message> table = readTable(path);
        for (const auto& [key, text] : texts) {
            if (!hasWords(text.source)) continue;
            // A table may hold a text without its comment; Qt looks it up both ways.
            auto found = table.find(key);
            if (found == table.end()) found = table.find({key.first, QString()});
            const std::string what = language.toStdString() + ": \"" + text.source.toStdString() + "\" (" +
                                     text.where.toStdString() + ")";
            if (found == table.end()) {
                ADD_FAILURE() << "no translation: " << what;
                continue;
            }
            const Message& entry = found->second;
            EXPECT_TRUE(entry.finished) << "unfinished: " << what;
            EXPECT_EQ(entry.numerus, text.numerus) << "plural forms differ: " << what;
            if (text.numerus) {
                EXPECT_EQ(entry.translations.size(), pluralForms(language)) << "plural forms: " << what;
            }
            for (const QString& translation : entry.translations)
                EXPECT_FALSE(translation.trimmed().isEmpty()) << "empty translation: " << what;
        }
    }
}

TEST(TranslationTables, KeepTheInsertedValuesOfEveryText) {
    for (const QString& path : tablePaths()) {
        for (const auto& [key, entry] : readTable(path)) {
            for (const QString& translation : entry.translations)
                EXPECT_EQ(insertions(translation), insertions(key.first))
                    << languageOf(path).toStdString() << ": \"" << key.first.toStdString() << "\" → \""
                    << translation.toStdString() << "\"";
        }
    }
}

// A table keeps only the texts the program still shows: a message whose
// text no source hands to a translating call any more (the reference pages
// count as no source) is dead weight every translator has to read past, and
// lupdate's own marks (unfinished, obsolete, vanished) mean the table was
// left half updated.
TEST(TranslationTables, KeepNoObsoleteEntry) {
    const std::map<Key, Message>& texts = programTexts();
    ASSERT_FALSE(texts.empty());
    std::set<QString> sources;
    for (const auto& [key, text] : texts) sources.insert(key.first);
    for (const QString& path : tablePaths()) {
        const std::string language = languageOf(path).toStdString();
        for (const Message& message : readMessages(path)) {
            const std::string what = language + ": \"" + message.source.toStdString() + "\"";
            EXPECT_TRUE(message.type.isEmpty())
                << "a message marked type=\"" << message.type.toStdString() << "\": " << what;
            // A message without a comment serves the text with any comment.
            const bool used = texts.count({message.source, message.comment}) ||
                              (message.comment.isEmpty() && sources.count(message.source));
            EXPECT_TRUE(used) << "obsolete: " << what
                              << (message.comment.isEmpty() ? std::string()
                                                            : " (comment \"" + message.comment.toStdString() + "\")")
                              << " is handed to no translating call in src (reference pages left out); remove it";
        }
    }
}

// Markup in a text: a tag (<b>, <br/>, <font color=…>, </i>) or an entity
// left over after the XML's own escaping is undone (&nbsp;, &#160;, &amp;).
bool hasMarkup(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*[A-Za-z][A-Za-z0-9]*(\\s[^<>]*)?/?\\s*>"));
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);"));
    return text.contains(tag) || text.contains(entity);
}

TEST(TranslationTables, MarkupIsReadAsMarkup) {
    for (const char* text : {"<b>Win</b>", "Line<br>", "Line<br/>", "<font color=\"red\">Bust</font>", "</i>",
                             "Deal&nbsp;again", "&#160;", "&#xA0;", "Bed &amp; board"})
        EXPECT_TRUE(hasMarkup(QString::fromUtf8(text))) << text;
    for (const char* text : {"< Back", "3 < 5 > 2", "Hold & draw", "A&B", "%1 · %2", "Q & A"})
        EXPECT_FALSE(hasMarkup(QString::fromUtf8(text))) << text;
}

// Every text is shown as plain text: a tag or an entity would show as it
// stands, in every language.
TEST(TranslationTables, HoldNoMarkup) {
    for (const auto& [key, text] : programTexts())
        EXPECT_FALSE(hasMarkup(key.first)) << "markup in a text of the program: \"" << key.first.toStdString()
                                           << "\" (" << text.where.toStdString() << ")";
    for (const QString& path : tablePaths()) {
        const std::string language = languageOf(path).toStdString();
        for (const Message& message : readMessages(path)) {
            EXPECT_FALSE(hasMarkup(message.source)) << "markup in a text: " << language << ": \""
                                                    << message.source.toStdString() << "\"";
            for (const QString& translation : message.translations)
                EXPECT_FALSE(hasMarkup(translation)) << "markup in a translation: " << language << ": \""
                                                     << message.source.toStdString() << "\" → \""
                                                     << translation.toStdString() << "\"";
        }
    }
}

// The inserted values are compared as they are written: a translation that
// drops the locale's number format (%L1 → %1) or a count (%n) differs.
TEST(TranslationTables, InsertedValuesIncludeCountsAndLocalizedNumbers) {
    struct Case {
        const char* source;
        const char* translation;
        bool same;
    };
    const Case cases[] = {
        {"%n rounds", "%n Runden", true},       {"%n rounds", "Runden", false},
        {"%L1 chips", "%L1 Chips", true},       {"%L1 chips", "%1 Chips", false},
        {"%Ln hands", "%n Hände", false},       {"%1 of %2", "%2 sur %1", true},
        {"%1 of %2", "%1 sur %1", false},       {"Seat %10", "Platz %10", true},
        {"Seat %10", "Platz %1", false},        {"100% sure", "100 % sûr", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(insertions(QString::fromUtf8(c.source)) == insertions(QString::fromUtf8(c.translation)), c.same)
            << c.source << " → " << c.translation;
}

}  // namespace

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
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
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
std::map<Key, Message> programTexts(const QTemporaryDir& scratch) {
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

bool hasWords(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))); }

// The inserted values of a text: %1 … %9, and %n.
std::multiset<QString> insertions(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%[1-9n]"));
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
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::map<Key, Message> texts = programTexts(scratch);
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

}  // namespace

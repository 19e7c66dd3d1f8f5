/*
 * Checks how stored settings are converted, saved to a JSON file and read back. The table-driven
 * part feeds single values to the static conversions; the other tests write through a Preferences
 * object and often build another one on the same path, so that the values have to pass through the
 * file. Several tests plant a broken or oversized file, or a folder, at that path first and follow
 * where its content goes. Files live in temporary folders or in Preferences::temporary(); the test
 * that replaces the shared standard object has to put it back itself.
 */
#include "platform/AppData.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using zv::Preferences;

namespace {

// One stored value with the result expected from each of the three conversions.
struct Conversion {
    const char* name;
    QVariant stored;
    qint64 integer;
    bool boolean;
    // nullopt means the value has no reading as text, as for absent, bytes and list values. It
    // differs from a text such as "0", which is what a stored false gives.
    std::optional<QString> string;
};

class PreferenceConversions : public ::testing::TestWithParam<Conversion> {};

// The three readings are independent: "YES" is 0 as an integer and still true as a boolean, so
// neither can be derived from the other.
TEST_P(PreferenceConversions, ReadAsTheStoredSettingsExpect) {
    const Conversion& c = GetParam();
    EXPECT_EQ(Preferences::integerValue(c.stored), c.integer);
    EXPECT_EQ(Preferences::booleanValue(c.stored), c.boolean);
    EXPECT_EQ(Preferences::stringValue(c.stored), c.string);
}

// Text gives the number it starts with, after leading spaces: "  -12abc" is -12 and therefore
// true, while "abc" is 0 and false. Reals lose their fraction toward zero, so -2.5 becomes -2 and
// not -3. Numbers beyond 64 bits stop at the largest qint64 instead of wrapping, whether they come
// from a real or from text.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferenceConversions,
    ::testing::Values(
        Conversion{"absent", QVariant(), 0, false, std::nullopt},
        Conversion{"true", QVariant(true), 1, true, QStringLiteral("1")},
        Conversion{"false", QVariant(false), 0, false, QStringLiteral("0")},
        Conversion{"integer", QVariant(qlonglong(45)), 45, true, QStringLiteral("45")},
        Conversion{"zero", QVariant(qlonglong(0)), 0, false, QStringLiteral("0")},
        Conversion{"negative", QVariant(qlonglong(-7)), -7, true, QStringLiteral("-7")},
        Conversion{"real truncates", QVariant(3.75), 3, true, QStringLiteral("3.75")},
        Conversion{"negative real truncates toward zero", QVariant(-2.5), -2, true, QStringLiteral("-2.5")},
        Conversion{"huge real saturates", QVariant(1e300), std::numeric_limits<qint64>::max(), true,
                   QStringLiteral("1e+300")},
        Conversion{"text yes", QVariant(QStringLiteral("YES")), 0, true, QStringLiteral("YES")},
        Conversion{"text true", QVariant(QStringLiteral("true")), 0, true, QStringLiteral("true")},
        Conversion{"text no", QVariant(QStringLiteral("no")), 0, false, QStringLiteral("no")},
        Conversion{"text number", QVariant(QStringLiteral("12")), 12, true, QStringLiteral("12")},
        Conversion{"text leading number", QVariant(QStringLiteral("  -12abc")), -12, true,
                   QStringLiteral("  -12abc")},
        Conversion{"text zero", QVariant(QStringLiteral("0")), 0, false, QStringLiteral("0")},
        Conversion{"text word", QVariant(QStringLiteral("abc")), 0, false, QStringLiteral("abc")},
        Conversion{"text overflow saturates", QVariant(QStringLiteral("99999999999999999999999")),
                   std::numeric_limits<qint64>::max(), true, QStringLiteral("99999999999999999999999")},
        Conversion{"data", QVariant(QByteArray("xyz")), 0, false, std::nullopt},
        Conversion{"list", QVariant(QVariantList{1, 2}), 0, false, std::nullopt}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "real truncates"
        // becomes "real_truncates". The results must stay unique: two names that differ only in
        // punctuation would clash.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    {
        // The inner scope ends this object before the second one opens the same file.
        Preferences p(path);
        p.setInteger(QStringLiteral("zvc.soloClock"), 45);
        p.setBoolean(QStringLiteral("zvc.sound"), false);
        // Text that looks like a number must come back as text, not as the integer 12.
        p.setString(QStringLiteral("zvc.name"), QStringLiteral("12"));
        p.setReal(QStringLiteral("zvc.volume"), 0.25);
        p.setData(QStringLiteral("zvc.stats.v1"), QByteArray("{\"hands\":3}"));
        p.setObject(QStringLiteral("zvc.list"), QVariantList{QStringLiteral("a"), 2});
        // A map that merely uses the key "@data" has to stay a map and not be taken for stored
        // bytes.
        p.setObject(QStringLiteral("zvc.map"), QVariantMap{{QStringLiteral("@data"), QStringLiteral("not data")}});
    }
    Preferences p(path);
    // The type is checked as well as the value, since integer() converts: a real 45 or the text
    // "45" would also read as 45.
    EXPECT_EQ(p.object(QStringLiteral("zvc.soloClock")).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(p.integer(QStringLiteral("zvc.soloClock")), 45);
    // A missing key reads as false too, so only contains() shows that the stored false survived.
    EXPECT_TRUE(p.contains(QStringLiteral("zvc.sound")));
    EXPECT_EQ(p.object(QStringLiteral("zvc.sound")).metaType().id(), QMetaType::Bool);
    EXPECT_FALSE(p.boolean(QStringLiteral("zvc.sound")));
    EXPECT_EQ(p.object(QStringLiteral("zvc.name")).metaType().id(), QMetaType::QString);
    EXPECT_DOUBLE_EQ(p.real(QStringLiteral("zvc.volume")), 0.25);
    EXPECT_EQ(p.data(QStringLiteral("zvc.stats.v1")), QByteArray("{\"hands\":3}"));
    // Asking for bytes does not convert: a stored text yields no value.
    EXPECT_FALSE(p.data(QStringLiteral("zvc.name")).has_value());
    EXPECT_EQ(p.object(QStringLiteral("zvc.list")).toList(), (QVariantList{QStringLiteral("a"), qlonglong(2)}));
    EXPECT_EQ(p.object(QStringLiteral("zvc.map")).metaType().id(), QMetaType::QVariantMap);
}

TEST(PreferencesTest, RemovingAKeyAndSettingNoObjectBothForgetTheValue) {
    auto p = Preferences::temporary();
    p->setString(QStringLiteral("zvc.avatarSymbol"), QStringLiteral("star"));
    // Setting an invalid QVariant acts as a removal; the key does not stay behind with an empty
    // value.
    p->setObject(QStringLiteral("zvc.avatarSymbol"), QVariant());
    EXPECT_FALSE(p->contains(QStringLiteral("zvc.avatarSymbol")));
    p->setInteger(QStringLiteral("zvc.a"), 1);
    p->remove(QStringLiteral("zvc.a"));
    // Read while p is still alive, so the removal must already be in the file when remove()
    // returns, not only once p is destroyed.
    Preferences reread(p->filePath());
    EXPECT_FALSE(reread.contains(QStringLiteral("zvc.a")));
}

TEST(PreferencesTest, AnUnreadableFileIsKeptAsideBeforeItIsOverwritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    const QByteArray garbage("{ this is not json");
    ASSERT_TRUE(zv::appdata::writeAtomically(path, garbage));
    {
        Preferences p(path);
        // Content that does not parse counts as no settings at all; construction still succeeds.
        EXPECT_FALSE(p.contains(QStringLiteral("zvc.sound")));
        p.setBoolean(QStringLiteral("zvc.sound"), true);
    }
    // The copy must hold the original bytes exactly, so that nothing of the old file is lost when
    // the new settings take its place.
    EXPECT_EQ(zv::appdata::readFile(path + QStringLiteral(".unreadable")), garbage);
    EXPECT_TRUE(Preferences(path).boolean(QStringLiteral("zvc.sound")));
}

// Fills every name a copy of `path` could take with other bytes; returns the last.
QString takeEveryAsideName(const QString& path) {
    QString last = path + QStringLiteral(".unreadable");
    EXPECT_TRUE(zv::appdata::writeAtomically(last, "other"));
    // The first name has no number, so counting starts at 2: ".unreadable" and ".unreadable.2" to
    // ".unreadable.100" make 100 names. The bound has to match the names Preferences tries; were
    // it to try more, it would find a free one and overwrite the file that the caller expects
    // untouched.
    for (int n = 2; n <= 100; ++n) {
        last = path + QStringLiteral(".unreadable.") + QString::number(n);
        EXPECT_TRUE(zv::appdata::writeAtomically(last, "other"));
    }
    return last;
}

TEST(PreferencesTest, AnUnreadableFileIsNotOverwrittenWhileNoCopyOfItCanBeMade) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    const QByteArray garbage("{ this is not json");
    ASSERT_TRUE(zv::appdata::writeAtomically(path, garbage));
    const QString last = takeEveryAsideName(path);
    {
        Preferences p(path);
        p.setBoolean(QStringLiteral("zvc.sound"), true);
        EXPECT_TRUE(p.boolean(QStringLiteral("zvc.sound"))) << "the change lives on in memory";
        // With no name free, the write to disk is given up and the old bytes stay, although the
        // setter has already changed the value in memory.
        EXPECT_EQ(zv::appdata::readFile(path), garbage);

        // Once a name is free, the next write keeps the file there first.
        ASSERT_TRUE(QFile::remove(last));
        p.setInteger(QStringLiteral("zvc.soloClock"), 30);
        EXPECT_EQ(zv::appdata::readFile(last), garbage);
    }
    // The boolean was set while the file could not be written, yet it is found here: the later
    // write saves the whole state, not just the integer that triggered it.
    Preferences reread(path);
    EXPECT_TRUE(reread.boolean(QStringLiteral("zvc.sound")));
    EXPECT_EQ(reread.integer(QStringLiteral("zvc.soloClock")), 30);
}

// A file beyond the size limit, or something at the path that does not open
// as a file, is moved aside unread; the preferences start empty and are
// written afresh.
TEST(PreferencesTest, AFileTooLargeOrThatDoesNotOpenIsMovedAsideUnread) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    struct Case {
        const char* name;
        // Returns void because the ASSERT macros inside leave the function with a plain return.
        std::function<void()> plant;
    };
    // The cases share one path and run in order, so each relies on the cleanup at the end of the
    // loop. The folder is given a subfolder, so it has to be moved with its content.
    const Case cases[] = {
        {"too large",
         [&] {
             // Well-formed JSON that would be read whole without the limit.
             QByteArray big = "{\"zvc.name\": \"";
             // The filler alone reaches the limit; the 14 bytes before it and the 2 after it bring
             // the file to 16 bytes over.
             big += QByteArray(Preferences::kMaxFileBytes, 'a');
             big += "\"}";
             ASSERT_TRUE(zv::appdata::writeAtomically(path, big));
         }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString aside = path + QStringLiteral(".unreadable");
        // A failed ASSERT in plant() leaves only the lambda; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(c.plant());
        // Noted before Preferences runs, because afterwards the path names the newly written file.
        const bool wasFolder = QFileInfo(path).isDir();
        const qint64 size = QFileInfo(path).size();
        {
            Preferences p(path);
            EXPECT_FALSE(p.contains(QStringLiteral("zvc.name")));
            p.setBoolean(QStringLiteral("zvc.sound"), true);
        }
        const QFileInfo moved(aside);
        EXPECT_TRUE(moved.exists());
        EXPECT_EQ(moved.isDir(), wasFolder);
        EXPECT_EQ(moved.size(), size);
        EXPECT_TRUE(Preferences(path).boolean(QStringLiteral("zvc.sound")));
        // QFile::remove() does not delete folders, hence the two ways. Both names must be free
        // again: the next case expects the same aside name, and mkpath() could not create a folder
        // where the settings file still lies.
        if (moved.isDir()) QDir(aside).removeRecursively();
        else QFile::remove(aside);
        QFile::remove(path);
    }
}

TEST(PreferencesTest, ABatchWritesTheFileOnceWhenItEnds) {
    auto p = Preferences::temporary();
    {
        // Holds back writing for as long as it lives. Batches nest: the end of the inner one
        // writes nothing, and the outermost one saves both changes in a single write.
        const Preferences::Batch batch(*p);
        p->setInteger(QStringLiteral("zvc.a"), 1);
        {
            const Preferences::Batch inner(*p);
            p->setBoolean(QStringLiteral("zvc.b"), true);
        }
        EXPECT_EQ(p->integer(QStringLiteral("zvc.a")), 1);  // visible at once in this process
        EXPECT_FALSE(QFile::exists(p->filePath()));
        EXPECT_EQ(p->fileWrites(), 0);
    }
    EXPECT_TRUE(QFile::exists(p->filePath()));
    EXPECT_EQ(p->fileWrites(), 1);
    Preferences reread(p->filePath());
    EXPECT_EQ(reread.integer(QStringLiteral("zvc.a")), 1);
    EXPECT_TRUE(reread.boolean(QStringLiteral("zvc.b")));
    p->setInteger(QStringLiteral("zvc.a"), 2);  // outside a batch: at once
    EXPECT_EQ(p->fileWrites(), 2);
}

TEST(PreferencesTest, KeepAsideCopiesAValueBesideItsKeyOnce) {
    auto p = Preferences::temporary();
    // With no value under the key there is nothing to copy, and the empty name says so.
    EXPECT_TRUE(p->keepAside(QStringLiteral("zvc.missing")).isEmpty());
    p->setData(QStringLiteral("zvc.progress.v1"), QByteArray("broken"));
    EXPECT_EQ(p->keepAside(QStringLiteral("zvc.progress.v1")), QStringLiteral("zvc.progress.v1.unreadable"));
    // The value is unchanged, so the existing copy is named again and no second one is made.
    EXPECT_EQ(p->keepAside(QStringLiteral("zvc.progress.v1")), QStringLiteral("zvc.progress.v1.unreadable"));
    p->setData(QStringLiteral("zvc.progress.v1"), QByteArray("broken again"));
    // A different value gets the next free name; the earlier copy keeps its own content.
    EXPECT_EQ(p->keepAside(QStringLiteral("zvc.progress.v1")), QStringLiteral("zvc.progress.v1.unreadable.2"));
    EXPECT_EQ(p->data(QStringLiteral("zvc.progress.v1.unreadable")), QByteArray("broken"));
}

TEST(PreferencesTest, ANamedDomainIsASeparateFileBesideTheStandardOne) {
    auto standard = Preferences::temporary();
    // Takes a raw pointer while this test keeps ownership, so it must be reset before `standard`
    // is destroyed. The checks in between are EXPECTs, which do not leave the test early.
    Preferences::setStandardForTesting(standard.get());
    Preferences& scratch = Preferences::named(QStringLiteral("watchstack"));
    scratch.setInteger(QStringLiteral("stack"), 500);
    EXPECT_FALSE(Preferences::standard().contains(QStringLiteral("stack")));
    EXPECT_NE(scratch.filePath(), standard->filePath());
    // Empties the named domain, so that its value does not linger after the test.
    scratch.clear();
    EXPECT_FALSE(scratch.contains(QStringLiteral("stack")));
    Preferences::setStandardForTesting(nullptr);
}

}  // namespace

#pragma once
// The user's preferences: typed values by key ("zvc.…"), kept in a JSON file
// through QSettings and written at once after every change.
//
// Reads follow the conversion rules that the stored settings were written
// for: a Boolean read of the text "no" is false, an integer read of the
// text "12abc" is 12, a string read of the number 12 is "12".
//
// The file is outside data. It is read only when it is at most kMaxFileBytes
// long; a larger one, or one that is there but cannot be opened, is moved
// aside (as "<file>.unreadable") unread, and one that is not a JSON object is
// copied there. Either way the preferences start empty, and nothing is written
// over the file until it is safe beside it: while every copy name is taken
// (or the folder refuses the move) changes stay in memory and each later
// write tries again. A value that a store cannot read is kept under
// "<key>.unreadable" with keepAside(), and UnreadableValue holds it until
// that worked.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSettings;
class QTemporaryDir;

namespace zv {

class Preferences {
public:
    // The largest preferences file that is read. What the program keeps here
    // stays below 1 MiB: the settings, statistics, progress and records take
    // a few kilobytes, and the three saved solitaire deals with their undo
    // trails of 60 positions about 270 KB (Spider), 100 KB (Klondike) and
    // less (FreeCell) as base64 data. The limit leaves room for dozens of
    // copies kept under side keys as well.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    // Preferences kept in the given file (created on the first write).
    explicit Preferences(const QString& filePath);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The standard domain of the application, shared by every store.
    static Preferences& standard();
    // A second named domain beside the standard one (for example "watchstack").
    static Preferences& named(const QString& domain);
    // Tests point the standard domain somewhere else; nullptr restores it.
    static void setStandardForTesting(Preferences* preferences);
    // Preferences in a new temporary file, removed with the object.
    static std::unique_ptr<Preferences> temporary();

    QString filePath() const;

    bool contains(const QString& key) const;
    QVariant object(const QString& key) const;  // invalid when absent
    qint64 integer(const QString& key) const;   // 0 when absent or not convertible
    bool boolean(const QString& key) const;     // false when absent or not convertible
    double real(const QString& key) const;      // 0 when absent or not convertible
    std::optional<QString> string(const QString& key) const;  // texts and numbers
    std::optional<QByteArray> data(const QString& key) const;   // data values only

    void setInteger(const QString& key, qint64 value);
    void setBoolean(const QString& key, bool value);
    void setReal(const QString& key, double value);
    void setString(const QString& key, const QString& value);
    void setData(const QString& key, const QByteArray& value);
    // Any value the file can hold (numbers, texts, data, lists, maps); an
    // invalid QVariant removes the key.
    void setObject(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Removes every key of this domain.
    void clear();

    // Groups several writes into one write of the file: while a Batch lives,
    // changes stay in memory; the file is written when the last Batch ends.
    class Batch {
    public:
        explicit Batch(Preferences& preferences);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& preferences_;
    };

    // How many times this object has written its file: once per change
    // outside a batch, once per outermost batch.
    int fileWrites() const { return fileWrites_; }

    // Keeps the current value of `key` under "<key>.unreadable" (or
    // ".unreadable.2", … when that is taken) so a later write to `key` loses
    // nothing. Returns the key it was kept under, or an empty string when
    // there was nothing to keep or every side key holds another value.
    QString keepAside(const QString& key);
    // The same for a value read from `key` earlier.
    QString keepAside(const QString& key, const QVariant& value);

    // The integer, Boolean, real and string conversions on their own.
    static qint64 integerValue(const QVariant& value);
    static bool booleanValue(const QVariant& value);
    static double realValue(const QVariant& value);
    static std::optional<QString> stringValue(const QVariant& value);
    // Whether the value is stored as a number (integer or real, not a Boolean).
    static bool holdsNumber(const QVariant& value);

    // The file's format on its own: the values of a file's bytes (blank bytes
    // hold none), nothing when they are not one JSON object; and the bytes
    // written for the values.
    static std::optional<QVariantMap> readFileBytes(const QByteArray& bytes);
    static QByteArray fileBytes(const QVariantMap& values);

private:
    void write(const QString& key, const QVariant& value);
    void sync();

    int batchDepth_ = 0;
    int fileWrites_ = 0;

    std::unique_ptr<QTemporaryDir> tempDir_;
    std::unique_ptr<QSettings> settings_;
};

// The stored value of a key that a store could not read, held until a copy
// of it is safe under a side key of that key. The store writes or removes
// the key only once keptAside() is true: while every side key holds another
// value, the unread value stays where it is and the store's changes stay in
// memory.
class UnreadableValue {
public:
    // Holds the value of `key` and tries to keep it aside now. Nothing when
    // the key holds no value.
    void hold(Preferences& preferences, const QString& key);
    // True when nothing is waiting to be kept aside; otherwise tries again
    // and tells whether that worked.
    bool keptAside();

private:
    Preferences* preferences_ = nullptr;
    QString key_;
    QVariant value_;  // invalid when nothing waits
};

}  // namespace zv

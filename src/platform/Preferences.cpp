/*
 * Converts QVariant values to JSON and back, and registers that conversion as a QSettings format,
 * so QSettings does the caching and file handling. Changes go to settings_ and then through
 * sync(), which does nothing while a Batch lives; the typed getters fetch the raw value with
 * object() and convert it. The format callbacks are free functions with no Preferences at hand, so
 * they share one locked table of unreadable files: the read callback enters a file there, and the
 * write callback refuses to replace it until its copy exists. UnreadableValue applies the same
 * rule to a single key.
 */
#include "platform/Preferences.h"

#include "platform/AppData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <map>
#include <mutex>

namespace zv {

namespace {

// In the file every value is plain JSON, except data and maps, which are
// wrapped so that each reads back as what was written.
constexpr auto kDataTag = "@data";
constexpr auto kMapTag = "@dict";

// Lists and maps are converted recursively, element by element. A type without a case here is
// stored as its text, or as null when it has none, and null reads back as an invalid QVariant.
QJsonValue toJson(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return QJsonValue(static_cast<qint64>(v.toLongLong()));
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const qulonglong u = v.toULongLong();
        // Up to 2^63-1 the value stays an exact integer. Above that only a double can hold it,
        // rounded: 18446744073709551615 becomes about 1.8446744073709552e19.
        if (u <= static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
            return QJsonValue(static_cast<qint64>(u));
        return QJsonValue(static_cast<double>(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // JSON has no infinity or NaN; storing 0 keeps the value a number.
        return std::isfinite(d) ? QJsonValue(d) : QJsonValue(0.0);
    }
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QByteArray:
        return QJsonObject{{kDataTag, QString::fromLatin1(v.toByteArray().toBase64())}};
    // Both list types become a plain array, so a QStringList reads back from the file as a
    // QVariantList of strings.
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant& item : v.toList()) array.append(toJson(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject members;
        const QVariantMap map = v.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) members.insert(it.key(), toJson(it.value()));
        // The wrapper keeps a map's own keys apart from the tags: a bare map {"@data": "abc"}
        // would read back as bytes, while inside "@dict" it stays a map.
        return QJsonObject{{kMapTag, members}};
    }
    default:
        return v.canConvert<QString>() ? QJsonValue(v.toString()) : QJsonValue();
    }
}

QVariant fromJson(const QJsonValue& j) {
    switch (j.type()) {
    case QJsonValue::Bool:
        return j.toBool();
    case QJsonValue::Double: {
        // The bound below is 2^53, under which a double holds every whole number exactly. A real
        // 3.0 therefore comes back from the file as the integer 3, so readers should not depend on
        // the stored type being Double.
        const double d = j.toDouble();
        // Whole numbers read back as integers.
        if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) return QVariant(static_cast<qlonglong>(d));
        return d;
    }
    case QJsonValue::String:
        return j.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue& item : j.toArray()) list.append(fromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject o = j.toObject();
        // Only a lone "@data" member holding a string is data; {"@data": 5} or an object with
        // further members is read as an ordinary map.
        if (o.size() == 1 && o.contains(kDataTag) && o.value(kDataTag).isString())
            return QByteArray::fromBase64(o.value(kDataTag).toString().toLatin1());
        // An object without the wrapper, such as one typed in by hand, is taken as a map as it
        // stands.
        const QJsonObject members = (o.size() == 1 && o.value(kMapTag).isObject()) ? o.value(kMapTag).toObject() : o;
        QVariantMap map;
        for (auto it = members.begin(); it != members.end(); ++it) map.insert(it.key(), fromJson(it.value()));
        return map;
    }
    default:
        return {};
    }
}

// Preferences files that could not be read and are not yet safe beside
// themselves, by absolute path: the reader holds them, and the writer
// replaces none of them until it is.
struct HeldFiles {
    // Held for every access to files, because Preferences objects for different paths all use this
    // one table.
    std::mutex mutex;
    std::map<QString, appdata::UnreadableFile> files;
};

HeldFiles& heldFiles() {
    static HeldFiles held;
    return held;
}

// The bytes of a file that is not a JSON object.
void holdUnreadableBytes(const QString& path, const QByteArray& bytes) {
    HeldFiles& held = heldFiles();
    const std::lock_guard lock(held.mutex);
    // The absolute path is the key, so that a relative and an absolute spelling of the same file
    // meet in one entry.
    held.files[QFileInfo(path).absoluteFilePath()].hold(path, bytes);
}

// A file that is not read at all: too large, or it does not open.
void holdUnreadableFile(const QString& path) {
    HeldFiles& held = heldFiles();
    const std::lock_guard lock(held.mutex);
    held.files[QFileInfo(path).absoluteFilePath()].holdFile(path);
}

// Whether the file at `path` may be written: true unless it could not be
// read and still has no copy beside it (which is tried again now).
bool mayReplace(const QString& path) {
    HeldFiles& held = heldFiles();
    const std::lock_guard lock(held.mutex);
    const auto it = held.files.find(QFileInfo(path).absoluteFilePath());
    if (it == held.files.end()) return true;
    // The retry runs under the lock. Once it succeeds the entry goes, and later writes pass at the
    // lookup above without another attempt.
    if (!it->second.keptAside()) return false;
    held.files.erase(it);
    return true;
}

// Something is at `path`, but it cannot be opened as a file.
bool presentButUnopenable(const QString& path) {
    const QFileInfo info(path);
    // A missing file is no problem, since the first write creates it. A folder at this path does
    // count as unopenable.
    if (!info.exists()) return false;
    QFile file(path);
    return !info.isFile() || !file.open(QIODevice::ReadOnly);
}

// An unreadable file leaves the map empty: the preferences start from their
// defaults, and the file waits in the held files until it is kept aside.
bool readJsonFormat(QIODevice& device, QSettings::SettingsMap& map) {
    // Without a file behind the device there is no path to hold, and unreadable content then just
    // gives an empty map.
    const auto* file = qobject_cast<QFileDevice*>(&device);
    const QString path = file ? file->fileName() : QString();
    // Size before trust; the read stops past the limit in case the file grows.
    QByteArray bytes;
    if (device.size() <= Preferences::kMaxFileBytes) bytes = appdata::readAtMost(device, Preferences::kMaxFileBytes);
    // The size is asked again after the read, so a file that grew past the limit meanwhile is held
    // as too large instead of being parsed from a cut-off piece.
    if (device.size() > Preferences::kMaxFileBytes || bytes.size() > Preferences::kMaxFileBytes) {
        if (!path.isEmpty()) holdUnreadableFile(path);
        // Returning true although nothing was read keeps QSettings out of its format error state.
        return true;
    }
    if (auto values = Preferences::readFileBytes(bytes)) {
        map = std::move(*values);
        return true;
    }
    if (!path.isEmpty()) holdUnreadableBytes(path, bytes);
    return true;
}

// Refuses (and QSettings keeps the changes for its next write) while the
// file it would replace could not be read and is not yet kept aside.
bool writeJsonFormat(QIODevice& device, const QSettings::SettingsMap& map) {
    // QFileDevice is the common base of QFile and QSaveFile. For a QSaveFile, fileName() is the
    // final target and not the temporary file, so the lookup finds the entry that the reader made.
    if (const auto* file = qobject_cast<QFileDevice*>(&device); file && !mayReplace(file->fileName())) return false;
    return device.write(Preferences::fileBytes(map)) >= 0;
}

QSettings::Format jsonFormat() {
    // Registered once per process, because every registerFormat() call takes up another of the few
    // custom formats QSettings allows.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("json"), readJsonFormat, writeJsonFormat, Qt::CaseSensitive);
    return format;
}

// Not owned: the caller keeps the object alive until it sets another one or nullptr.
Preferences* gStandardOverride = nullptr;

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ZanvikCards");
}

// Leading-number parse in the manner of the stored settings' text conversions:
// leading white space, an optional sign, then digits up to the first other
// character; saturates instead of overflowing.
qint64 leadingInteger(const QString& text) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && text.at(i).isSpace()) ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) negative = text.at(i++) == u'-';
    qint64 value = 0;
    bool saturated = false;
    for (; i < n && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        const int digit = text.at(i).unicode() - u'0';
        // Tested before multiplying, since signed overflow is undefined. With value
        // 922337203685477580 the digit 7 still fits and gives exactly the maximum, while 8
        // saturates.
        if (!saturated && value > (std::numeric_limits<qint64>::max() - digit) / 10) saturated = true;
        if (!saturated) value = value * 10 + digit;
    }
    // The text "-9223372036854775808" also comes through here: its magnitude is one above the
    // maximum, and the minimum is its exact value.
    if (saturated) return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return negative ? -value : value;
}

qint64 integerFromDouble(double d) {
    if (!std::isfinite(d)) return 0;
    // The bounds are ±2^63, because a double cannot hold 2^63-1. Casting a value outside the range
    // of qint64 would be undefined, so both ends are clamped first.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<qint64>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);  // toward zero
}

// Bool is not in the list, so the conversions below handle it on its own.
bool isNumberValue(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant& v) {
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

}  // namespace

Preferences::Preferences(const QString& filePath) {
    // QSettings would neither read nor ever write a file that does not open;
    // it is unreadable, so it goes aside and the preferences start afresh.
    if (presentButUnopenable(filePath)) holdUnreadableFile(filePath);
    settings_ = std::make_unique<QSettings>(filePath, jsonFormat());
}

Preferences::~Preferences() {
    // Goes to QSettings directly, so pending changes are written even if a batch is open, and
    // fileWrites_ does not count it.
    if (settings_) settings_->sync();
}

Preferences& Preferences::standard() {
    if (gStandardOverride) return *gStandardOverride;
    // Never deleted, so stores may still use it while the program's static objects are destroyed.
    // Its destructor does not run, but each change outside a batch has already been synced.
    static Preferences* shared = new Preferences(configFolder() + QStringLiteral("/preferences.json"));
    return *shared;
}

Preferences& Preferences::named(const QString& domain) {
    static std::map<QString, std::unique_ptr<Preferences>> domains;
    // One object per domain name, made on first request. Its folder is chosen then, and a later
    // setStandardForTesting() does not move it.
    std::unique_ptr<Preferences>& p = domains[domain];
    if (!p) {
        QString safe = domain;
        // A separator in the name would otherwise lead into another folder: "a/b" gives
        // preferences.a_b.json.
        safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
        QString base = gStandardOverride ? QFileInfo(gStandardOverride->filePath()).absolutePath() : configFolder();
        p = std::make_unique<Preferences>(base + QStringLiteral("/preferences.") + safe + QStringLiteral(".json"));
    }
    return *p;
}

void Preferences::setStandardForTesting(Preferences* preferences) { gStandardOverride = preferences; }

std::unique_ptr<Preferences> Preferences::temporary() {
    auto dir = std::make_unique<QTemporaryDir>();
    auto prefs = std::make_unique<Preferences>(dir->filePath(QStringLiteral("preferences.json")));
    // The object now owns the folder. tempDir_ is declared before settings_ and so destroyed after
    // it, which lets the last write finish before the folder is removed.
    prefs->tempDir_ = std::move(dir);
    return prefs;
}

QString Preferences::filePath() const { return settings_->fileName(); }

bool Preferences::contains(const QString& key) const { return settings_->contains(key); }

QVariant Preferences::object(const QString& key) const { return settings_->value(key); }

qint64 Preferences::integer(const QString& key) const { return integerValue(object(key)); }
bool Preferences::boolean(const QString& key) const { return booleanValue(object(key)); }
double Preferences::real(const QString& key) const { return realValue(object(key)); }
std::optional<QString> Preferences::string(const QString& key) const { return stringValue(object(key)); }

std::optional<QByteArray> Preferences::data(const QString& key) const {
    const QVariant v = object(key);
    // No conversion here: a text or number under the key gives nothing, not its bytes.
    if (v.metaType().id() == QMetaType::QByteArray) return v.toByteArray();
    return std::nullopt;
}

bool Preferences::holdsNumber(const QVariant& value) { return isNumberValue(value); }

std::optional<QVariantMap> Preferences::readFileBytes(const QByteArray& bytes) {
    // A blank file is a valid empty one. It must not return nullopt, or the reader would hold it
    // as unreadable.
    if (bytes.trimmed().isEmpty()) return QVariantMap();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject root = doc.object();
    QVariantMap values;
    for (auto it = root.begin(); it != root.end(); ++it) values.insert(it.key(), fromJson(it.value()));
    return values;
}

QByteArray Preferences::fileBytes(const QVariantMap& values) {
    // The top level carries no "@dict" wrapper, since readFileBytes() takes the root's members
    // directly as keys.
    QJsonObject root;
    for (auto it = values.begin(); it != values.end(); ++it) root.insert(it.key(), toJson(it.value()));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

qint64 Preferences::integerValue(const QVariant& v) {
    if (!v.isValid()) return 0;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (isFloating(v)) return integerFromDouble(v.toDouble());
    if (v.metaType().id() == QMetaType::ULongLong || v.metaType().id() == QMetaType::ULong) {
        const qulonglong u = v.toULongLong();
        return u > static_cast<qulonglong>(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                               : static_cast<qint64>(u);
    }
    if (isNumberValue(v)) return v.toLongLong();
    if (v.metaType().id() == QMetaType::QString) return leadingInteger(v.toString());
    return 0;
}

bool Preferences::booleanValue(const QVariant& v) {
    if (!v.isValid()) return false;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    // Compared as a real, so 0.5 is true although integerValue() gives 0 for it.
    if (isNumberValue(v)) return v.toDouble() != 0.0;
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QStringLiteral("no"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
        // Other texts count by their leading number: "2" and "-1" are true, "0" and "on" are
        // false.
        return leadingInteger(t) != 0;
    }
    return false;
}

double Preferences::realValue(const QVariant& v) {
    if (!v.isValid()) return 0;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (isNumberValue(v)) {
        const double d = v.toDouble();
        return std::isfinite(d) ? d : 0;
    }
    if (v.metaType().id() == QMetaType::QString) {
        // The longest leading run that reads as a number.
        const QString t = v.toString().trimmed();
        // The exponent counts only when complete: "3.5kg" gives 3.5, "1e5x" gives 100000 and "1e"
        // gives 1.
        static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
        const auto match = number.match(t);
        if (!match.hasMatch()) return 0;
        const double d = match.captured(0).toDouble();
        // A text such as "1e999" overflows to infinity and is read as 0.
        return std::isfinite(d) ? d : 0;
    }
    return 0;
}

std::optional<QString> Preferences::stringValue(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    if (v.metaType().id() == QMetaType::QString) return v.toString();
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // The fewest digits that still read back as the same double: 0.1 gives "0.1", not
    // "0.10000000000000001".
    if (isFloating(v)) return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (isNumberValue(v)) return QString::number(v.toLongLong());
    return std::nullopt;
}

void Preferences::sync() {
    // Inside a batch the change stays in QSettings' memory, and the end of the outermost batch
    // calls here again.
    if (batchDepth_ != 0) return;
    settings_->sync();
    ++fileWrites_;
}

void Preferences::write(const QString& key, const QVariant& value) {
    settings_->setValue(key, value);
    sync();
}

// Batches nest by counting. Only a reference is kept, so the preferences must outlive the batch.
Preferences::Batch::Batch(Preferences& preferences) : preferences_(preferences) { ++preferences_.batchDepth_; }

Preferences::Batch::~Batch() {
    // Lowered before sync(), which would otherwise return at once. With two nested batches the
    // inner one takes the depth from 2 to 1 and writes nothing; the outer one reaches 0 and
    // writes.
    --preferences_.batchDepth_;
    preferences_.sync();
}

void Preferences::setInteger(const QString& key, qint64 value) { write(key, QVariant(static_cast<qlonglong>(value))); }
void Preferences::setBoolean(const QString& key, bool value) { write(key, QVariant(value)); }
void Preferences::setReal(const QString& key, double value) { write(key, QVariant(value)); }
void Preferences::setString(const QString& key, const QString& value) { write(key, QVariant(value)); }
void Preferences::setData(const QString& key, const QByteArray& value) { write(key, QVariant(value)); }

void Preferences::setObject(const QString& key, const QVariant& value) {
    if (!value.isValid()) {
        remove(key);
        return;
    }
    write(key, value);
}

void Preferences::remove(const QString& key) {
    settings_->remove(key);
    sync();
}

void Preferences::clear() {
    settings_->clear();
    sync();
}

QString Preferences::keepAside(const QString& key) {
    if (!contains(key)) return {};
    return keepAside(key, object(key));
}

QString Preferences::keepAside(const QString& key, const QVariant& value) {
    if (!value.isValid()) return {};
    QString aside = key + QStringLiteral(".unreadable");
    // At n = 2 the plain ".unreadable" key is tested, at n = 3 ".unreadable.2", and so on up to
    // ".unreadable.100" at n = 101.
    for (int n = 2; contains(aside); ++n) {
        // Compared before the limit is checked, so a copy under the last side key is still found.
        // Keeping the same value again takes up no further key.
        if (object(aside) == value) return aside;  // already kept
        if (n > 100) return {};
        aside = key + QStringLiteral(".unreadable.") + QString::number(n);
    }
    write(aside, value);
    return aside;
}

void UnreadableValue::hold(Preferences& preferences, const QString& key) {
    if (!preferences.contains(key)) return;
    preferences_ = &preferences;
    key_ = key;
    // A copy is held here, so it survives whatever happens to the key. The preferences are held by
    // pointer and must outlive this object's use of them.
    value_ = preferences.object(key);
    // The result can be ignored: on failure value_ stays set, and the next keptAside() call tries
    // again.
    keptAside();
}

bool UnreadableValue::keptAside() {
    if (!value_.isValid() || !preferences_) return true;
    // The value is valid at this point, so an empty result means that every side key holds another
    // value.
    if (preferences_->keepAside(key_, value_).isEmpty()) return false;
    // An invalid value marks that nothing waits, so later calls return true without copying again.
    value_ = QVariant();
    return true;
}

}  // namespace zv

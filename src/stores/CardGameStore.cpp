/*
 * Holds the card game records in memory and mirrors them to one preferences key. The constructor
 * loads the map once; after that recordGame changes a copy, publishes it through setRecords and
 * writes it with save. Both save and reset first ask unreadable_ whether a value that failed to
 * load has been kept aside, and leave the key alone if not.
 */
#include "stores/CardGameStore.h"

#include "platform/Preferences.h"
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zv {

namespace {

QVariantMap recordForViews(const CardGameRecord& record) {
    return QVariantMap{{QStringLiteral("played"), QVariant::fromValue<qint64>(record.played)},
                       {QStringLiteral("won"), QVariant::fromValue<qint64>(record.won)},
                       {QStringLiteral("points"), QVariant::fromValue<qint64>(record.points)},
                       {QStringLiteral("bestPoints"), QVariant::fromValue<qint64>(record.bestPoints)}};
}

}  // namespace

CardGameStore::CardGameStore(Preferences& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences) {
    load();
}

CardGameStore& CardGameStore::shared() {
    // Allocated once and never deleted, so no destructor runs at exit while other code may still
    // use the store.
    static CardGameStore* store = new CardGameStore(Preferences::standard());
    return *store;
}

void CardGameStore::load() {
    const QString k = key();
    // A missing key is an ordinary first start, not an unreadable value, so nothing is held.
    if (!preferences_.contains(k)) return;
    const std::optional<QByteArray> data = preferences_.data(k);
    if (data) {
        const auto parsed = json::parse(std::string_view(data->constData(), static_cast<std::size_t>(data->size())));
        if (parsed) {
            try {
                records_ = decodeCardGameRecords(*parsed);
                return;
            } catch (const json::DecodeError&) {
            } catch (const nlohmann::json::exception&) {
            }
        }
    }
    // Not data, not JSON, or not a map of records: start empty and keep the
    // stored value where the next save cannot destroy it.
    records_.clear();
    unreadable_.hold(preferences_, k);
}

void CardGameStore::setRecords(CardGameRecords records) {
    // An equal map emits no signal, so views are not refreshed for nothing.
    if (records == records_) return;
    records_ = std::move(records);
    emit recordsChanged();
}

CardGameRecord CardGameStore::record(CardGameKind kind) const {
    const auto it = records_.find(rawValue(kind));
    return it == records_.end() ? CardGameRecord{} : it->second;
}

void CardGameStore::save() {
    if (!unreadable_.keptAside()) return;
    std::string text;
    try {
        // The text is complete before the preferences are touched, so a failed encoding leaves the
        // stored value as it was.
        text = encodeCardGameRecords(records_).dump();
    } catch (const nlohmann::json::exception&) {
        return;  // a name that is not valid UTF-8: keep the change in memory only
    }
    preferences_.setData(key(), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void CardGameStore::recordGame(CardGameKind kind, bool localPlayerWon, std::int64_t result) {
    // Works on a copy because setRecords compares with records_; changing that in place would make
    // both equal and suppress the signal.
    CardGameRecords next = records_;
    next[std::string(rawValue(kind))] = record(kind).adding(localPlayerWon, result);
    setRecords(std::move(next));
    save();
}

void CardGameStore::reset() {
    setRecords({});
    // The map is already empty and published by now, even when the key has to stay.
    if (unreadable_.keptAside()) preferences_.remove(key());
}

QVariantMap CardGameStore::recordsForViews() const {
    QVariantMap out;
    for (const auto& [name, record] : records_) out.insert(QString::fromStdString(name), recordForViews(record));
    return out;
}

QVariantMap CardGameStore::recordFor(const QString& raw) const {
    const auto it = records_.find(raw.toStdString());
    return recordForViews(it == records_.end() ? CardGameRecord{} : it->second);
}

}  // namespace zv

/*
 * Keeps a list of hand ids in step with a store and turns each row into text when a view asks.
 * Only the ids are held: data() looks the record up in the store again, so a changed star or
 * summary needs no more than a dataChanged signal. The store's change signal runs update(), which
 * edits the rows in place, while setStore() rebuilds them through reset(). Changes of language,
 * locale or time zone leave the rows alone and only make the views read them again.
 */
#include "records/view/HandHistoryModel.h"

#include "records/view/GameHistoryModel.h"

#include "platform/AppLanguage.h"
#include "platform/base/Dates.h"

#include <QDateTime>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <set>

namespace zv::ui {

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

HandHistoryModel::HandHistoryModel(QObject* parent) : QAbstractListModel(parent) {
    // The texts are made in data(), so nothing has to be rebuilt here. Without rows there is no
    // valid index to name, hence the test before dataChanged.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        emit emptyChanged();
        if (!ids_.empty()) emit dataChanged(index(0), index(count() - 1));
    });
    setStore(nullptr);
}

HandHistoryStore& HandHistoryModel::history() const {
    // A null pointer, an object of another type and a store already destroyed (QPointer then reads
    // null) all lead to the shared store.
    if (auto* own = qobject_cast<HandHistoryStore*>(store_.data())) return *own;
    return HandHistoryStore::shared();
}

void HandHistoryModel::setStore(QObject* store) {
    // The connection is tested as well because the constructor passes null while store_ is null
    // already; without that test the shared store would never be connected.
    if (storeConnection_ && store_ == store) return;
    store_ = store;
    // The old link has to go before its handle is overwritten, or the former store would keep
    // driving update(). store_ is set earlier because history() below reads it.
    disconnect(storeConnection_);
    storeConnection_ = connect(&history(), &HandHistoryStore::changed, this, &HandHistoryModel::update);
    reset();
    emit storeChanged();
}

void HandHistoryModel::setStarredOnly(bool on) {
    if (starredOnly_ == on) return;
    // Set before update(), since shownIds() filters by this flag.
    starredOnly_ = on;
    update();
    emit starredOnlyChanged();
    // The empty text and symbol depend on the flag alone, so they change even when the rows do
    // not.
    emit emptyChanged();
}

void HandHistoryModel::setLocale(const QLocale& locale) {
    locale_ = locale;
    if (!ids_.empty()) emit dataChanged(index(0), index(count() - 1));
}

void HandHistoryModel::setTimeZone(const QTimeZone& zone) {
    zone_ = zone;
    if (!ids_.empty()) emit dataChanged(index(0), index(count() - 1));
}

QString HandHistoryModel::emptyText() const {
    return starredOnly_ ? localized("No starred hands yet. Open a hand and tap the star.")
                        : localized("The hands you play are kept here. Tap one to replay it.");
}

QString HandHistoryModel::emptySymbol() const {
    return starredOnly_ ? QStringLiteral("star") : QStringLiteral("suit.spade.fill");
}

std::vector<std::string> HandHistoryModel::shownIds() const {
    std::vector<std::string> ids;
    for (const HandRecord& record : history().records())
        if (!starredOnly_ || record.favorite) ids.push_back(record.id);
    return ids;
}

void HandHistoryModel::reset() {
    const int before = count();
    beginResetModel();
    ids_ = shownIds();
    endResetModel();
    if (count() != before) emit countChanged();
}

void HandHistoryModel::update() {
    const std::vector<std::string> fresh = shownIds();
    const int before = count();
    // The store adds in front, trims the oldest and flips stars; it never
    // reorders. So the rows that stay keep their order: take out the rows
    // that went, then put in the new ones where they stand.
    const std::set<std::string> keep(fresh.begin(), fresh.end());
    // Runs from the end so that a removal does not shift the rows still to be visited. Rows A B C
    // D against fresh N A C lose D at 3 and B at 1, leaving A C; the loop below then puts N at 0.
    for (int i = count() - 1; i >= 0; --i) {
        if (keep.contains(ids_[static_cast<std::size_t>(i)])) continue;
        beginRemoveRows(QModelIndex(), i, i);
        ids_.erase(ids_.begin() + i);
        endRemoveRows();
    }
    // Taken after the removals, so it holds just the rows that stayed; the ids missing from it are
    // the new ones.
    const std::set<std::string> had(ids_.begin(), ids_.end());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (had.contains(fresh[i])) continue;
        // Inserting past the end would be undefined. A repeated id can lead here: with row A and
        // fresh A A B, the loop reaches B at i = 2 while there is only one row.
        if (i > ids_.size()) break;  // not in step: the reset below mends it
        const int row = static_cast<int>(i);
        beginInsertRows(QModelIndex(), row, row);
        ids_.insert(ids_.begin() + row, fresh[i]);
        endInsertRows();
    }
    if (ids_ != fresh) {
        // Another order (the whole history replaced): start the list afresh.
        beginResetModel();
        ids_ = fresh;
        endResetModel();
    } else if (!ids_.empty()) {
        // Stars and summaries may have changed on rows that stayed.
        emit dataChanged(index(0), index(count() - 1));
    }
    if (count() != before) emit countChanged();
}

// No row is touched here; the star changes on screen once the store's changed signal has run
// update().
void HandHistoryModel::toggleFavorite(const QString& id) { history().toggleFavorite(id.toStdString()); }

QString HandHistoryModel::amountText(std::int64_t amount, const QLocale& locale) {
    return amount < 0 ? locale.toString(static_cast<qlonglong>(amount)) : locale.toString(static_cast<qulonglong>(amount));
}

QString HandHistoryModel::netText(std::int64_t net, const QLocale& locale) {
    if (net == 0) return QStringLiteral("0");
    if (net > 0) return localized("+%1").arg(amountText(net, locale));
    // The magnitude as an unsigned number: the smallest 64-bit value has no
    // positive counterpart.
    const auto magnitude = static_cast<qulonglong>(0) - static_cast<qulonglong>(net);
    // The conversion to unsigned works modulo 2^64: −40 becomes 2^64 − 40, and subtracting that
    // from 0 wraps round to 40. The smallest value, −2^63, gives 2^63, which still fits.
    return localized("−%1").arg(locale.toString(magnitude));
}

QString HandHistoryModel::netTone(std::int64_t net) {
    if (net > 0) return QStringLiteral("positive");
    if (net < 0) return QStringLiteral("negative");
    return QStringLiteral("zero");
}

QString HandHistoryModel::timeText(double date, const QLocale& locale, const QTimeZone& zone) {
    const double unix = unixSecondsFromReference(date);
    // A date from the file is any finite number; one that no clock shows
    // stands at the epoch rather than overflowing.
    constexpr double kLimit = 253402300799.0;  // the end of the year 9999
    // The finite test must come first: NaN passes through clamp unchanged, and casting it to an
    // integer is undefined. Only a non-finite value becomes 0; a finite one out of range, such as
    // 1e300, is held at the limit.
    const auto seconds = static_cast<qint64>(std::isfinite(unix) ? std::clamp(unix, -kLimit, kLimit) : 0.0);
    return shortTimeText(QDateTime::fromSecsSinceEpoch(seconds, zone).time(), locale);
}

QString HandHistoryModel::titleText(const HandRecord& record, const QLocale& locale, const QTimeZone& zone) {
    // The blinds are written without the locale's grouping, unlike the net and the pot. One arg()
    // call with all four values fills the places in a single pass, so a value is never searched
    // for place markers.
    return localized("Hand %1 · %2/%3 · %4")
        .arg(QString::number(record.handNumber), QString::number(record.smallBlind), QString::number(record.bigBlind),
             timeText(record.date, locale, zone));
}

// A flat list: a valid parent is a row, and rows have no children.
int HandHistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant HandHistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const std::string& id = ids_[static_cast<std::size_t>(index.row())];
    const HandRecord* record = history().record(id);
    // Answered before the record is tested, so a row whose hand the store no longer holds still
    // gives its id while its other roles are empty.
    if (role == recordIdRole) return qt(id);
    if (!record) return {};
    switch (role) {
        case titleTextRole: return titleText(*record, locale_, zone_);
        case summaryRole: return qt(record->summary);
        case holeCardsRole: {
            QVariantList cards;
            for (const Card& card : record->holeCards)
                cards.append(QVariantMap{{QStringLiteral("rank"), static_cast<int>(card.rank)},
                                         {QStringLiteral("suit"), static_cast<int>(card.suit)}});
            return cards;
        }
        case netTextRole: return netText(record->net, locale_);
        case netToneRole: return netTone(record->net);
        case potTextRole: return localized("pot %1").arg(amountText(record->pot, locale_));
        case favoriteRole: return record->favorite;
        default: return {};
    }
}

QHash<int, QByteArray> HandHistoryModel::roleNames() const {
    // QML delegates bind to these names, so a rename here has to be made there too.
    return {
        {recordIdRole, "recordId"}, {titleTextRole, "titleText"}, {summaryRole, "summary"},
        {holeCardsRole, "holeCards"}, {netTextRole, "netText"},   {netToneRole, "netTone"},
        {potTextRole, "potText"},   {favoriteRole, "favorite"},
    };
}

}  // namespace zv::ui

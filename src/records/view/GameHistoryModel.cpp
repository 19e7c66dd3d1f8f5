/*
 * Turns stored replays into rows for a list view. reload() copies them out of the store, passes
 * each log through its game's reader and keeps log and result together in rows_, from which data()
 * answers. Because the log stays beside its row, a language change can make the texts again
 * without going back to the store. Changing the store, the kinds or a reader leaves rows_ alone,
 * so the caller has to call reload() afterwards. Opening and deleting go to the store itself,
 * while notices share the single text in copied_.
 */
#include "records/view/GameHistoryModel.h"

#include "platform/AppLanguage.h"
#include "platform/Scheduler.h"
#include "platform/base/Dates.h"
#include "platform/base/Text.h"
#include "records/view/ReplayGames.h"
#include "records/view/TextExport.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <mutex>

namespace zv::ui {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// An interface language with no AppLanguage value falls back to English formats.
QLocale currentLocale() {
    const QString code = Localization::shared().currentLanguageCode();
    const auto language = appLanguageFromRaw(code.toStdString());
    return appLanguageLocale(language.value_or(AppLanguage::en));
}

// The locale's long date pattern without the weekday and with short month
// names: "MMM d, yyyy", "d. MMM yyyy", "yyyy年M月d日", …
QString abbreviatedDatePattern(const QLocale& locale) {
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    // The commas and spaces around the weekday go with it: "dddd, MMMM d, yyyy" becomes "MMMM d,
    // yyyy", then "MMM d, yyyy" below. A pattern with the weekday last, such as "yyyy年M月d日dddd",
    // just loses its end, and its single "M" is not touched by the month step.
    static const QRegularExpression weekday(QStringLiteral("[,،]?\\s*dddd\\s*[,،]?\\s*"));
    pattern.remove(weekday);
    pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return pattern.trimmed();
}

}  // namespace

GameHistoryModel::GameHistoryModel(QObject* parent) : QAbstractListModel(parent) {
    for (const ReplayGame* game : registeredReplayGames())
        if (game->describeRow) readers_[game->kind] = Reader{game->describeRow, game->watchable()};
    // Naming this model as the receiver ends the connection when the model is destroyed.
    connect(&Localization::shared(), &Localization::languageChanged, this, &GameHistoryModel::retranslate);
}

GameHistoryModel::~GameHistoryModel() = default;

void GameHistoryModel::setStore(ReplayStoreObject* store) {
    if (store_ == store) return;
    store_ = store;
    emit storeChanged();
}

bool GameHistoryModel::sharedStore() const { return !store_ || store_->isShared(); }

// store_ is a QPointer and turns null when its object is destroyed, so from then on calls reach
// the shared store instead of a dangling one.
ReplayStore& GameHistoryModel::replayStore() const { return store_ ? store_->store() : ReplayStore::shared(); }

void GameHistoryModel::setKinds(const QStringList& kinds) {
    if (kinds_ == kinds) return;
    kinds_ = kinds;
    emit kindsChanged();
}

// The default depends on the list given, not on the result: a list holding only unknown names
// yields an empty set, and reload() then shows no rows.
std::set<CardGameKind> GameHistoryModel::chosenKinds() const {
    std::set<CardGameKind> chosen;
    for (const QString& raw : kinds_) {
        const auto kind = cardGameKindFromRaw(raw.toStdString());
        if (kind && replayFilePrefix(*kind)) chosen.insert(*kind);
    }
    // An empty list lists all four; names of other games are ignored.
    if (kinds_.isEmpty()) chosen.insert(kReplayKinds.begin(), kReplayKinds.end());
    return chosen;
}

void GameHistoryModel::setRowReader(CardGameKind kind, RowReader reader, bool watchable) {
    if (!reader) {
        readers_.erase(kind);
        return;
    }
    readers_[kind] = Reader{std::move(reader), watchable};
}

void GameHistoryModel::reload() {
    std::vector<StoredReplay> stored;
    {
        // The lock covers only the copying. The readers below work on the copies, so the store is
        // not held while logs are being parsed.
        ReplayStore& store = replayStore();
        std::lock_guard guard(store.lock());
        stored = store.all();
    }
    const std::set<CardGameKind> chosen = chosenKinds();
    std::vector<Row> rows;
    for (StoredReplay& replay : stored) {
        if (!chosen.contains(replay.kind)) continue;
        const auto reader = readers_.find(replay.kind);
        if (reader == readers_.end()) continue;
        // The reader must run before the log is moved into the Row below.
        auto row = reader->second.read(replay.log);
        if (!row) continue;
        rows.push_back(Row{replay.kind, std::move(replay.log), std::move(*row)});
    }
    const int before = count();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (count() != before) emit countChanged();
}

void GameHistoryModel::retranslate() {
    for (Row& row : rows_) {
        const auto reader = readers_.find(row.kind);
        if (reader == readers_.end()) continue;
        // A log the reader now refuses keeps its earlier texts, so the number of rows cannot
        // change here and dataChanged is enough.
        if (auto fresh = reader->second.read(row.log)) row.row = std::move(*fresh);
    }
    // No roles are named, which tells views to fetch all of them again; titles and dates also
    // follow the language, not just the reader's texts. With no rows there would be no valid last
    // index.
    if (!rows_.empty()) emit dataChanged(index(0), index(count() - 1));
}

bool GameHistoryModel::remove(const QString& id) {
    // The store needs the kind as well as the id, so the kind is taken from the listed row. An id
    // that is not listed returns before the store is touched.
    const std::string key = id.toStdString();
    std::optional<CardGameKind> kind;
    for (const Row& row : rows_) {
        if (row.row.id == key) {
            kind = row.kind;
            break;
        }
    }
    if (!kind) return false;
    // A replay whose file is still there would come back at the next visit:
    // its row stays, and the person is told.
    if (!replayStore().remove(*kind, key)) {
        flash(localized("The replay could not be deleted."));
        return false;
    }
    // Going from the back keeps the indexes still to be visited valid after an erase.
    for (int i = count() - 1; i >= 0; --i) {
        if (rows_[static_cast<std::size_t>(i)].row.id != key) continue;
        beginRemoveRows(QModelIndex(), i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    emit countChanged();
    return true;
}

void GameHistoryModel::setCopied(const QString& text) {
    if (copied_ == text) return;
    copied_ = text;
    emit copiedChanged();
}

void GameHistoryModel::copyLog(const QString& text) {
    copyToClipboard(text);
    flash(localized("Log copied"));
}

void GameHistoryModel::flash(const QString& text) {
    setCopied(text);
    // The step can run after the model is gone; the QPointer is then null and nothing happens.
    // With flashes at 0 s and 1 s, the first step clears the second text at 1.6 s, after 0.6 s on
    // show.
    QPointer<GameHistoryModel> self(this);
    Scheduler::shared().detach(1.6, [self] {
        if (self) self->setCopied(QString());
    });
}

bool GameHistoryModel::saveLog(const QUrl& url, const QString& text) const { return saveTextFile(url, text); }

QUrl GameHistoryModel::suggestedFile(const QString& fileName) const { return suggestedFileUrl(fileName); }

QString GameHistoryModel::replayScreen(const QString& kind) const {
    const auto parsed = cardGameKindFromRaw(kind.toStdString());
    const ReplayGame* game = parsed ? registeredReplayGame(*parsed) : nullptr;
    return game && game->watchable() ? game->screen : QString();
}

bool GameHistoryModel::openReplay(QObject* replayModel, const QString& id) const {
    ReplayStore& store = replayStore();
    // The id alone does not say which game it belongs to, so the games with a replay screen are
    // tried in registration order. The first that holds the id decides the result: if its open()
    // fails, no later game is tried.
    for (const ReplayGame* game : registeredReplayGames()) {
        if (!game->watchable()) continue;
        std::optional<StoredReplay> stored;
        {
            std::lock_guard guard(store.lock());
            stored = store.load(game->kind, id.toStdString());
        }
        if (stored) return game->open(replayModel, stored->log);
    }
    return false;
}

QString GameHistoryModel::startedText(double referenceSeconds, const QLocale& locale, const QTimeZone& zone) {
    const QDateTime when = QDateTime::fromSecsSinceEpoch(
        static_cast<qint64>(unixSecondsFromReference(referenceSeconds)), zone);
    const QString date = locale.toString(when.date(), abbreviatedDatePattern(locale));
    // A date that ends in a Han or Hangul character ("日", "일") is followed by
    // a space, not a comma.
    const bool endsInIdeograph = !date.isEmpty() && date.back().unicode() >= 0x2E80;
    // For example, "日" is U+65E5 and gets a space, while a date ending in the digit "4" (U+0034)
    // gets a comma.
    return date + (endsInIdeograph ? QStringLiteral(" ") : QStringLiteral(", ")) + shortTimeText(when.time(), locale);
}

int GameHistoryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant GameHistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const Row& entry = rows_[static_cast<std::size_t>(index.row())];
    const history::HistoryRow& row = entry.row;
    switch (role) {
        case replayIdRole: return qt(row.id);
        case kindRole: return qt(rawValue(entry.kind));
        case chineseTitleRole:
            return qt(chineseTitle(entry.kind, Localization::shared().currentLanguageCode().toStdString()));
        case startedRole: return startedText(row.started, currentLocale());
        case resultRole: return qt(row.result.text);
        case resultToneRole: return qt(history::toneName(row.result.tone));
        case summaryRole: return qt(row.summary);
        case playersRole: return qt(row.players);
        case logTextRole: return qt(row.logText);
        case canWatchRole: {
            // Looked up at each call, so a row whose game has lost its reader since the last
            // reload answers false.
            const auto reader = readers_.find(entry.kind);
            return reader != readers_.end() && reader->second.watchable;
        }
        case gameTitleRole: return qt(title(entry.kind));
        case shareSubjectRole: return qt(fillIn(zv::tr("%1 log"), {title(entry.kind)}));
        case fileNameRole: {
            QString name = qt(fillIn(zv::tr("%1 log"), {title(entry.kind)})) + QLatin1Char(' ') + qt(row.id) +
                           QStringLiteral(".json");
            // A slash in the title or the id would otherwise be read as a folder separator.
            return name.replace(QLatin1Char('/'), QLatin1Char('-'));
        }
        default: return {};
    }
}

QHash<int, QByteArray> GameHistoryModel::roleNames() const {
    return {
        {replayIdRole, "replayId"},     {kindRole, "kind"},           {chineseTitleRole, "chineseTitle"},
        {startedRole, "started"},       {resultRole, "result"},       {resultToneRole, "resultTone"},
        {summaryRole, "summary"},       {playersRole, "players"},     {logTextRole, "logText"},
        {canWatchRole, "canWatch"},     {shareSubjectRole, "shareSubject"}, {fileNameRole, "fileName"},
        {gameTitleRole, "gameTitle"},
    };
}

QString shortTimeText(const QTime& time, const QLocale& locale) {
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    QString format;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // The toggle comes before the test, so a "B" inside quoted text is copied as it is. A
        // doubled quote toggles twice and leaves the state unchanged.
        if (c == u'\'') quoted = !quoted;
        if (quoted || c != u'B') {
            format += c;
            continue;
        }
        while (i + 1 < pattern.size() && pattern.at(i + 1) == u'B') ++i;
        // A whole run of "B" gives one "AP". "Bh:mm" becomes "APh:mm", and with "AP" present Qt
        // counts "h" from 1 to 12, so 15:05 shows the afternoon word and 3:05.
        format += QStringLiteral("AP");
    }
    return locale.toString(time, format);
}

}  // namespace zv::ui

#pragma once
// The rows of the game history screen: the stored replays of the chosen
// games, newest first, as the replay store lists them.
//
// - reload() reads the store once (under its lock) and keeps the replays of
//   the games in `kinds` (all four when empty). Nothing else reloads: a
//   delete removes its row and leaves the others as they were.
// - remove() deletes a replay's files; when one of them is still there
//   afterwards its row stays and "The replay could not be deleted." flashes
//   instead (a file that was already gone counts as deleted).
// - Each game turns its stored log into a row through its own reader: a model
//   starts with the readers of the registered games (ReplayGames.h), and
//   setRowReader replaces one. A game without a reader has no rows, and a
//   log its reader refuses is left out.
// - `canWatch` is true for the games that have a replay screen; replayScreen
//   names it and openReplay puts a stored log into it.
// - copyLog puts a log on the clipboard and flashes "Log copied": `copied`
//   holds the flashed text, and 1.6 seconds after each flash a step clears it
//   (a later flash does not put off an earlier clear).
// - saveLog writes a log's text to a file the person chose (the share item).

#include "core/CardGames.h"
#include "records/ReplayStore.h"
#include "records/view/HistoryRows.h"
#include "records/view/ReplayStoreObject.h"

#include <nlohmann/json.hpp>

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QLocale;
class QTime;

namespace zv::ui {

class GameHistoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The store listed; the application's shared store when not set.
    Q_PROPERTY(zv::ui::ReplayStoreObject* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(bool sharedStore READ sharedStore NOTIFY storeChanged)
    // The games listed, by raw value; empty lists all four.
    Q_PROPERTY(QStringList kinds READ kinds WRITE setKinds NOTIFY kindsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int cap READ cap CONSTANT)
    // The flashed notice ("Log copied", or that a delete failed); empty when
    // none is shown.
    Q_PROPERTY(QString copied READ copied NOTIFY copiedChanged)

public:
    enum Role {
        replayIdRole = Qt::UserRole + 1,
        kindRole,
        chineseTitleRole,
        startedRole,
        resultRole,
        resultToneRole,
        summaryRole,
        playersRole,
        logTextRole,
        canWatchRole,
        shareSubjectRole,
        fileNameRole,
        gameTitleRole,
    };

    using RowReader = history::RowReader;

    explicit GameHistoryModel(QObject* parent = nullptr);
    ~GameHistoryModel() override;

    ReplayStoreObject* store() const { return store_; }
    void setStore(ReplayStoreObject* store);
    bool sharedStore() const;
    QStringList kinds() const { return kinds_; }
    void setKinds(const QStringList& kinds);
    int count() const { return static_cast<int>(rows_.size()); }
    static int cap() { return ReplayStoreObject::limit(); }
    QString copied() const { return copied_; }

    // Installs the reader of one game's logs (an empty one removes it), and
    // whether that game has a replay screen. Takes effect at the next reload.
    void setRowReader(CardGameKind kind, RowReader reader, bool watchable);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the store again.
    Q_INVOKABLE void reload();
    // Removes the replay with that id from the store and its rows from the
    // list; when the store could not remove it, the rows stay and the failure
    // flashes. False when it stays listed (also for an id not listed).
    Q_INVOKABLE bool remove(const QString& id);
    // Puts the text on the clipboard and flashes "Log copied".
    Q_INVOKABLE void copyLog(const QString& text);
    // Writes the text to the local file at `url`; false when it cannot.
    Q_INVOKABLE bool saveLog(const QUrl& url, const QString& text) const;
    // Where the save dialog proposes to put a log: the file name in the
    // documents folder (the home folder without one).
    Q_INVOKABLE QUrl suggestedFile(const QString& fileName) const;
    // The URL of the replay screen of the game with that raw kind; empty
    // when it has none.
    Q_INVOKABLE QString replayScreen(const QString& kind) const;
    // Opens the stored replay with that id in a replay screen's `model`
    // through its game's registration; false when no game with a replay
    // screen holds it, or its game refuses the model or the log.
    Q_INVOKABLE bool openReplay(QObject* replayModel, const QString& id) const;

    // A start date as rows show it: the abbreviated date and the short time
    // in the locale, in `zone`.
    static QString startedText(double referenceSeconds, const QLocale& locale,
                               const QTimeZone& zone = QTimeZone::systemTimeZone());

signals:
    void storeChanged();
    void kindsChanged();
    void countChanged();
    void copiedChanged();

private:
    struct Row {
        CardGameKind kind = CardGameKind::bigTwo;
        nlohmann::json log;  // kept so the texts can be made again in another language
        history::HistoryRow row;
    };
    struct Reader {
        RowReader read;
        bool watchable = false;
    };

    ReplayStore& replayStore() const;
    std::set<CardGameKind> chosenKinds() const;
    void setCopied(const QString& text);
    // Shows `text` as the notice and clears it 1.6 seconds later.
    void flash(const QString& text);
    void retranslate();

    QPointer<ReplayStoreObject> store_;
    QStringList kinds_;
    std::map<CardGameKind, Reader> readers_;
    std::vector<Row> rows_;
    QString copied_;
};

// A time of day as the locale writes it briefly. Qt does not read the day-period
// field ("B") of some locales' patterns (Chinese in Taiwan writes "Bh:mm"); it is
// written as the locale's morning or afternoon word instead of a stray letter.
QString shortTimeText(const QTime& time, const QLocale& locale);

}  // namespace zv::ui

/*
 * Browses for nearby tables, joins one as player or watcher, and finds the table again after a
 * lost connection. The browser's list feeds the rows of tablesOf, joinTable turns a row's id into
 * a join, and join makes a poker or a card lobby from the link and stops browsing. For a lost
 * seat, startSearch browses until rejoinIfFound meets the same table or the time runs out, and
 * checkRejoin starts over when the new lobby is not connected. Scheduled calls hold a QPointer to
 * the model, so they do nothing once it is gone.
 */
#include "ui/lobby/JoinModel.h"

#include "platform/AppEvents.h"
#include "platform/AppLanguage.h"
#include "platform/Preferences.h"
#include "stores/SettingsStore.h"
#include "ui/lobby/FoundTableText.h"

#include <QVariantMap>

namespace zv {

JoinModel::JoinModel(bool startSearching, JoinModelServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    browser_ = services_.makeBrowser ? services_.makeBrowser() : makeNearbyBrowser(Preferences::standard());
    // Connected before start(), so that no change made while starting is missed.
    connect(browser_.get(), &MultipeerBrowser::tablesChanged, this, &JoinModel::tablesChanged);
    connect(browser_.get(), &MultipeerBrowser::errorChanged, this, &JoinModel::errorChanged);
    if (startSearching) browser_->start();
    connect(&AppEvents::shared(), &AppEvents::appBecameActive, this, &JoinModel::appBecameActive);
    // The rows and the error are worded when read: a new language words them again.
    connect(&Localization::shared(), &Localization::languageChanged, this, [this] {
        emit tablesChanged();
        emit errorChanged();
    });
}

JoinModel::~JoinModel() {
    QObject::disconnect(tablesSub_);
    giveUp_.cancel();
}

Scheduler& JoinModel::scheduler() const {
    return services_.scheduler ? *services_.scheduler : Scheduler::shared();
}

std::string JoinModel::playerName() const {
    if (services_.playerName) return services_.playerName();
    return SettingsStore::shared().multiplayerDisplayName().toStdString();
}

void JoinModel::setSearch(bool reconnecting, bool gaveUp) {
    // The pair takes three states here: true/false while searching, false/true after giving up,
    // false/false otherwise. An unchanged pair emits nothing.
    if (reconnecting_ == reconnecting && gaveUp_ == gaveUp) return;
    reconnecting_ = reconnecting;
    gaveUp_ = gaveUp;
    emit searchChanged();
}

void JoinModel::join(const FoundTable& table, bool watch) {
    const std::string name = playerName();
    auto link = browser_->join(table);
    // Without a link the present lobbies, joinedTable_ and the browsing stay as they were.
    if (!link) return;
    // A watcher has no seat to come back to: with this empty, startSearch returns at once.
    joinedTable_ = watch ? std::nullopt : std::optional<FoundTable>(table);
    if (!table.game) {
        if (lobby_) lobby_->deleteLater();
        RemoteTableServices poker = services_.poker;
        // The model's own scheduler is passed on only where the lobby's services name none.
        if (!poker.scheduler) poker.scheduler = services_.scheduler;
        lobby_ = new GuestLobby(link, table.id, name, watch, poker, this);
    } else {
        if (cardLobby_) cardLobby_->deleteLater();
        CardGuestServices cards = services_.cards;
        if (!cards.scheduler) cards.scheduler = services_.scheduler;
        cardLobby_ = new CardGuestLobby(link, table.id, name, watch, CardTableHint{*table.game, table.goal}, cards,
                                        this);
    }
    emit lobbyChanged();
    browser_->stop();
}

bool JoinModel::joinTable(const QString& id, bool watch) {
    const std::string wanted = id.toStdString();
    for (const FoundTable& table : browser_->tables()) {
        if (table.id != wanted) continue;
        const FoundTable chosen = table;  // the list may change while joining
        join(chosen, watch);
        return lobby_ || cardLobby_;
    }
    return false;
}

void JoinModel::leaveLobbies() {
    if (lobby_) lobby_->leave();
    if (cardLobby_) cardLobby_->leave();
}

void JoinModel::dropLobbies() {
    leaveLobbies();
    const bool had = lobby_ || cardLobby_;
    if (lobby_) lobby_->deleteLater();
    if (cardLobby_) cardLobby_->deleteLater();
    // Both are cleared before the signal, so listeners find no lobby; deleteLater leaves the
    // objects alive until control is back in the event loop.
    lobby_ = nullptr;
    cardLobby_ = nullptr;
    if (had) emit lobbyChanged();
}

void JoinModel::leave() {
    dropLobbies();
    browser_->stop();
}

void JoinModel::backToTables() {
    dropLobbies();
    browser_->start();
}

void JoinModel::startSearch() {
    if (!joinedTable_ || reconnecting_) return;
    setSearch(true, false);
    browser_->start();
    QObject::disconnect(tablesSub_);
    tablesSub_ = connect(browser_.get(), &MultipeerBrowser::tablesChanged, this, &JoinModel::rejoinIfFound);
    // Set before the direct call below, since a table already in the list ends the search at once
    // and has to cancel this timer.
    giveUp_ = scheduler().after(kSearchSeconds, [self = QPointer<JoinModel>(this)] {
        if (self) self->stopSearch();
    });
    // The list may hold the table already, and then no tablesChanged need follow.
    rejoinIfFound();
}

void JoinModel::rejoinIfFound() {
    if (!reconnecting_ || !joinedTable_) return;
    const std::vector<FoundTable>& tables = browser_->tables();
    auto found = std::find_if(tables.begin(), tables.end(),
                              [&](const FoundTable& table) { return isSameTable(*joinedTable_, table); });
    if (found == tables.end()) return;
    // A copy, because leaving and joining below may change the browser's list, which `found`
    // points into.
    const FoundTable table = *found;
    setSearch(false, false);
    QObject::disconnect(tablesSub_);
    giveUp_.cancel();
    leaveLobbies();
    join(table, false);
    // The lobbies are captured after join(), so the check judges this attempt alone: if another
    // lobby has taken its place by then, checkRejoin leaves that one be.
    scheduler().detach(kRejoinCheckSeconds, [self = QPointer<JoinModel>(this), card = cardLobby_, poker = lobby_] {
        if (self) self->checkRejoin(card, poker);
    });
}

void JoinModel::stopSearch() {
    if (!reconnecting_) return;
    setSearch(false, true);
    QObject::disconnect(tablesSub_);
    browser_->stop();
}

void JoinModel::checkRejoin(QPointer<CardGuestLobby> card, QPointer<GuestLobby> poker) {
    // An older check neither disturbs a search under way nor revives one that was given up.
    if (reconnecting_ || gaveUp_) return;
    if (card) {
        if (cardLobby_ != card || card->connected()) return;
        card->leave();
        if (poker) poker->leave();
        startSearch();
    } else if (poker) {
        if (lobby_ != poker || poker->connected()) return;
        poker->leave();
        startSearch();
    }
}

void JoinModel::appBecameActive() {
    scheduler().detach(0, [self = QPointer<JoinModel>(this)] {
        // Browsing restarts only during a search for the lost table; otherwise becoming active
        // changes nothing here.
        if (self && self->reconnecting_) self->browser_->start();
    });
}

QString JoinModel::errorText() const {
    const auto& error = browser_->error();
    return error ? QString::fromStdString(*error) : QString();
}

QVariantList JoinModel::tablesOf(const QString& room) const {
    QVariantList rows;
    for (const FoundTable& table : browser_->tables()) {
        const bool western = belongsToWesternHall(table);
        // A room name other than these two filters nothing, so the rows then cover every table.
        if (room == QLatin1String("westernHall") && !western) continue;
        if (room == QLatin1String("cardRoom") && western) continue;
        QVariantMap row;
        row[QStringLiteral("id")] = QString::fromStdString(table.id);
        row[QStringLiteral("tableName")] = QString::fromStdString(table.tableName);
        row[QStringLiteral("hostName")] = QString::fromStdString(table.hostName);
        row[QStringLiteral("detail")] = QString::fromStdString(detailText(table));
        row[QStringLiteral("joinTitle")] = QString::fromStdString(joinTitle(table));
        row[QStringLiteral("symbol")] = QString::fromStdString(tableSymbol(table));
        row[QStringLiteral("canJoin")] = offersSeat(table);
        row[QStringLiteral("canWatch")] = offersWatch(table);
        row[QStringLiteral("differentVersion")] = !speaksOurVersion(table);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace zv

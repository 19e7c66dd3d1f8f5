#pragma once
// The reference pages of nearby play, over real hosts and lobbies joined in
// this process through a loopback hub: a card table's host lobby with a
// guest, a computer player and an open seat ("host"); the list of tables
// nearby in their different states ("join"); a guest's Big Two table
// once the host has dealt ("guest"); a watcher at a running Big Two table
// ("watch"); a poker table's host lobby with a guest ("poker-host"); and
// the lobby of a poker table hosted for friends online, two of them seated
// and no countdown ("online-host").

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace zv {

class LoopbackHub;
class CardTableHost;
class CardGuestLobby;
class JoinModel;
class TableHost;
class GuestLobby;

class LobbyGallery : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* host READ hostObject CONSTANT)
    Q_PROPERTY(QObject* guest READ guestObject CONSTANT)
    Q_PROPERTY(QObject* joinModel READ joinObject CONSTANT)
    Q_PROPERTY(QObject* pokerHost READ pokerHostObject CONSTANT)

public:
    explicit LobbyGallery(const QString& scene, QObject* parent = nullptr);
    ~LobbyGallery() override;

    QObject* hostObject() const;
    QObject* guestObject() const;
    QObject* joinObject() const;
    QObject* pokerHostObject() const;

private:
    std::shared_ptr<LoopbackHub> hub_;
    std::unique_ptr<CardTableHost> host_;
    std::unique_ptr<CardGuestLobby> guest_;
    std::unique_ptr<JoinModel> join_;
    std::unique_ptr<TableHost> pokerHost_;
    std::unique_ptr<GuestLobby> pokerGuest_;
    std::unique_ptr<GuestLobby> secondGuest_;
};

}  // namespace zv

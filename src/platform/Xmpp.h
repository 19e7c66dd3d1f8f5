#pragma once
// The online account over XMPP (gloox). The account lives in the online
// module (Modules.h): the program makes it with makeXmppAccount, which loads
// the module at its first call; the module's tests link the account itself.
// The client runs on a thread of its own, the platform thread; every call below only queues work for it, and
// every account report is queued to the main thread (the thread that made
// the account). Match reports go to the match's delegate on the platform
// thread (OnlineMatch.h).
//
// TLS is required and the server's certificate is checked against the
// system's trusted authorities, or the authority file of the settings; a
// certificate that does not check out ends the connection with a clear
// message, never with checks switched off.
//
// A match is a members-only, non-anonymous, non-persistent multi-user room
// the host creates on a room service: the one the settings name, or the one
// the server lists in service discovery (an item whose identity is
// conference/text). Guests are invited with mediated room invitations. An
// invitation counts only when the stanza itself comes from a room (no nick)
// of a trusted room service (this account's own, or the one the inviting
// friend's server lists) and names a roster friend: the room writes the
// inviter's address, so only then is it the friend's. Matches are joined
// only in rooms of trusted services, the only places whose occupants' real
// addresses are the room service's word. Sends are private room messages; a
// destroyed room, a kick or a lost stream fails the match.

#include "platform/OnlineMatch.h"
#include "platform/base/Text.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zv {

struct XmppSettings {
    std::string address;  // bare address, user@domain
    std::string password;
    std::string server;   // host name or address to connect to; empty: the address's domain
    int port = -1;        // -1: the default (SRV records or 5222)
    std::string caFile;   // extra trusted authority (PEM); empty: the system's only
    std::string roomService;  // multi-user room service; empty: found by service discovery
};

// The largest message a match sends; larger ones are refused before sending.
// Well under the servers' usual stanza limit (256 KiB by default).
inline constexpr std::size_t kOnlineMessageLimit = 128 * 1024;
// The most players of one online table.
inline constexpr int kOnlineMatchPlayers = 8;

class ModuleLoader;

// The account of the online module, by the program's module loader or the
// one given. Where the module cannot be loaded, the account's connect()
// fails with kOnlineUnavailableText (on a later main-thread step) and it
// does nothing else.
std::shared_ptr<OnlineAccount> makeXmppAccount(const XmppSettings& settings);
std::shared_ptr<OnlineAccount> makeXmppAccount(ModuleLoader& loader, const XmppSettings& settings);

class XmppAccount final : public OnlineAccount, public std::enable_shared_from_this<XmppAccount> {
public:
    static std::shared_ptr<XmppAccount> make(XmppSettings settings);
    ~XmppAccount() override;
    XmppAccount(const XmppAccount&) = delete;
    XmppAccount& operator=(const XmppAccount&) = delete;

    void connect() override;
    void drop() override;
    void close() override;

    // Creates a new room for a match; `ready` runs once the room is
    // configured (members only, real addresses shown, not kept).
    void hostMatch(MatchReady ready) override;
    // Makes the friend a member of the room, then invites them; where the
    // friend is on another server, asks that server for its information, so
    // that a server that cannot be reached comes back as an error.
    void invite(const std::shared_ptr<OnlineMatch>& match, const std::string& friendAddress,
                const std::string& text) override;
    // The friend is a member of the room no longer.
    void withdraw(const std::shared_ptr<OnlineMatch>& match, const std::string& friendAddress) override;
    void accept(const OnlineInvitation& invitation, MatchReady ready) override;
    void decline(const OnlineInvitation& invitation, const std::string& reason) override;
    void loadPhoto(const std::string& friendAddress, PhotoReady done) override;

    const std::string& address() const override;
    int roomLimit() const override;

    struct Impl;

private:
    XmppAccount();
    std::unique_ptr<Impl> impl_;
};

// The texts of the account's failures, in English (the keys of their translations).
inline constexpr std::string_view kOnlineWrongPasswordText =
    englishText("The online account refused the address or password. Check them in Settings.");
inline constexpr std::string_view kOnlineUntrustedCertificateText =
    englishText("The server's certificate could not be trusted, so the connection was not made.");
inline constexpr std::string_view kOnlineUnreachableText =
    englishText("Could not reach the server of the online account.");
inline constexpr std::string_view kOnlineLostText = englishText("The connection to the online account was lost.");
inline constexpr std::string_view kOnlineTooLargeText = englishText("The message is too large to send.");
inline constexpr std::string_view kOnlineUnavailableText =
    englishText("Online play is not available: a part of this program is missing. Installing it again may help.");
inline constexpr std::string_view kOnlineRoomFailedText = englishText("Could not set up the online table.");
inline constexpr std::string_view kOnlineNoRoomServiceText =
    englishText("Your server offers no room service, so tables can be joined but not hosted from this account.");
// Why an invitation did not reach a friend; %1 is the friend's address.
inline constexpr std::string_view kOnlineInviteUnreachableText =
    englishText("The invitation to %1 could not be delivered: their server could not be reached.");
inline constexpr std::string_view kOnlineInviteRefusedText =
    englishText("The invitation to %1 could not be delivered.");

}  // namespace zv

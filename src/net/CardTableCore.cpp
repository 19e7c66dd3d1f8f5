/*
 * Keeps the host's seating by seat index and answers from it who plays, who watches and which
 * computer seats can be given away. When a guest leaves, the seat turns into a computer's and a
 * vacated entry remembers the guest; freeSeats holds that seat back for a while, and reclaimSeat
 * finds it again by peer. Vacated entries stay after a seat is taken again, so the queries check
 * the current seat kind before they trust one. Changes to seats or watchers end in changed(),
 * which tells the owner. Without a table the queries come back empty.
 */
#include "net/CardTableCore.h"

#include "stores/SettingsStore.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

// The seat index as a list position, or nothing when it lies outside a list of
// `size` entries.
std::optional<std::size_t> slot(std::int64_t seat, std::size_t size) {
    // In a list of four entries, 0 to 3 pass, while -1 and 4 give nothing.
    if (seat < 0 || static_cast<std::uint64_t>(seat) >= size) return std::nullopt;
    return static_cast<std::size_t>(seat);
}

}  // namespace

// The clock receives a function that reads the solo-clock setting, not a value fixed at
// construction. Both desk callbacks capture this object, which is sound because the core can be
// neither copied nor moved.
CardTableCore::CardTableCore(std::optional<CardTableSetup> table, std::shared_ptr<CardGuestPort> port,
                             Scheduler& scheduler)
    : scheduler_(scheduler),
      table_(std::move(table)),
      port_(std::move(port)),
      remoteClock_(std::make_unique<TurnClock>(scheduler, [] { return SettingsStore::shared().soloClock(); })),
      desk_(scheduler) {
    // The core owns the desk, so these die with the core.
    desk_.holderOf = [this](std::int64_t seat) -> SeatHolder {
        if (!table_) return SeatHolder::none();
        const auto index = slot(seat, table_->kinds.size());
        if (!index) return SeatHolder::none();
        const CardSeatKind& kind = table_->kinds[*index];
        if (const std::string* peer = kind.peer()) return SeatHolder::guest(*peer);
        if (kind.isBot()) return SeatHolder::bot();
        return SeatHolder::none();  // the host's own seat is never handed over here
    };
    // The callback is copied before it is called, so it stays alive even if the delivery leads to
    // a change of the table.
    desk_.send = [this](const NetMessage& message, const std::string& peer) {
        if (!table_ || !table_->message) return;
        const auto deliver = table_->message;
        deliver(peer, message);
    };
}

// MARK: derived values

std::optional<std::int64_t> CardTableCore::seatOf(const std::string& peer) const {
    // A linear search is enough for a unique answer, because seatGuest refuses a peer that already
    // has a seat.
    if (!table_) return std::nullopt;
    const auto& kinds = table_->kinds;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::string* held = kinds[i].peer();
        if (held && *held == peer) return static_cast<std::int64_t>(i);
    }
    return std::nullopt;
}

std::vector<std::int64_t> CardTableCore::remoteSeats() const {
    std::vector<std::int64_t> seats;
    if (!table_) return seats;
    for (std::size_t i = 0; i < table_->kinds.size(); ++i)
        if (table_->kinds[i].isRemote()) seats.push_back(static_cast<std::int64_t>(i));
    return seats;
}

std::vector<std::int64_t> CardTableCore::botSeats() const {
    std::vector<std::int64_t> seats;
    if (!table_) return seats;
    for (std::size_t i = 0; i < table_->kinds.size(); ++i)
        if (table_->kinds[i].isBot()) seats.push_back(static_cast<std::int64_t>(i));
    return seats;
}

int CardTableCore::humanSeatCount() const {
    if (!table_) return 0;
    return static_cast<int>(std::count_if(table_->kinds.begin(), table_->kinds.end(),
                                          [](const CardSeatKind& kind) { return !kind.isBot(); }));
}

std::vector<bool> CardTableCore::seatIsBotFlags() const {
    std::vector<bool> flags;
    if (!table_) return flags;
    flags.reserve(table_->kinds.size());
    for (const CardSeatKind& kind : table_->kinds) flags.push_back(kind.isBot());
    return flags;
}

std::vector<std::int64_t> CardTableCore::freeSeats() const {
    // Read once, so that one instant decides for all seats. A seat left at 100 is still held back
    // at 190 and is free at 190.5; a computer seat with no vacated entry is free at once.
    const double now = scheduler_.now();
    std::vector<std::int64_t> seats;
    for (const std::int64_t seat : botSeats()) {
        const auto it = vacated_.find(seat);
        // Reserved while the leaver's 90 seconds last, the last instant included.
        const bool reserved = it != vacated_.end() && now - it->second.at <= kSeatReservedSeconds;
        if (!reserved) seats.push_back(seat);
    }
    return seats;
}

std::map<std::int64_t, std::string> CardTableCore::remoteSeatNames() const {
    std::map<std::int64_t, std::string> names;
    if (!table_) return names;
    const auto& kinds = table_->kinds;
    auto nameAt = [this](std::size_t i) {
        return i < table_->names.size() ? table_->names[i] : std::string();
    };
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].isRemote()) names[static_cast<std::int64_t>(i)] = nameAt(i);
    // Whoever plays a remote seat now is named for it; a seat a computer took
    // over keeps the name of the player who left it last.
    for (const auto& [seat, entry] : vacated_) {
        // Entries are checked against the current table, since setVacated and earlier departures
        // can leave one for a seat that is remote again.
        const auto index = slot(seat, kinds.size());
        if (!index || kinds[*index].isRemote()) continue;
        names[seat] = entry.name;
    }
    return names;
}

std::map<std::int64_t, std::string> CardTableCore::remoteSeatPeers() const {
    std::map<std::int64_t, std::string> peers;
    if (!table_) return peers;
    const auto& kinds = table_->kinds;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (const std::string* peer = kinds[i].peer()) peers[static_cast<std::int64_t>(i)] = *peer;
    // Same precedence as for the names: a present guest wins over a former one. A former player
    // without a known peer gets no entry at all, rather than an empty one.
    for (const auto& [seat, entry] : vacated_) {
        const auto index = slot(seat, kinds.size());
        if (!index || kinds[*index].isRemote() || entry.peer.empty()) continue;
        peers[seat] = entry.peer;
    }
    return peers;
}

// MARK: operations

void CardTableCore::seatGuest(std::int64_t seat, const std::string& peer) {
    if (!table_ || peer.empty()) return;
    const auto index = slot(seat, table_->kinds.size());
    // A peer that already holds a seat, this one or another, is left where it is, so nobody plays
    // two seats.
    if (!index || seatOf(peer)) return;
    CardSeatKind& kind = table_->kinds[*index];
    if (kind.isLocal()) return;  // the host's own seat stays the host's

    // Copied, because kind is a reference into the seat list and the next line overwrites it. The
    // old holder is needed below.
    const CardSeatKind previous = kind;
    kind = CardSeatKind::remote(peer);
    // A peer is either seated or watching, so taking a seat ends its place among the watchers.
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), peer), watchers_.end());
    if (const std::string* displaced = previous.peer()) {
        // The displaced player goes on watching.
        if (std::find(watchers_.begin(), watchers_.end(), *displaced) == watchers_.end())
            watchers_.push_back(*displaced);
    }
    // The stored banner was meant for the seat's previous viewer.
    viewerBanners_.erase(seat);
    changed();
}

// The bound is the name list, which is a separate vector from the seat kinds. Renaming alone does
// not call onChange.
void CardTableCore::setSeatName(const std::string& name, std::int64_t seat) {
    if (!table_) return;
    const auto index = slot(seat, table_->names.size());
    if (!index) return;
    table_->names[*index] = name;
}

void CardTableCore::addWatcher(const std::string& peer) {
    if (!table_ || peer.empty()) return;
    if (std::find(watchers_.begin(), watchers_.end(), peer) != watchers_.end()) return;
    if (seatOf(peer)) return;
    watchers_.push_back(peer);
    changed();
}

void CardTableCore::removeWatcher(const std::string& peer) {
    // std::remove moves the remaining entries forward and returns the new end. If that is still
    // the old end, the peer was not watching, and no change is reported.
    const auto kept = std::remove(watchers_.begin(), watchers_.end(), peer);
    if (kept == watchers_.end()) return;
    watchers_.erase(kept, watchers_.end());
    changed();
}

std::optional<std::int64_t> CardTableCore::peerLeft(const std::string& peer) {
    if (peer.empty()) return std::nullopt;
    // The desk learns of the departure first, while the seat list still shows the peer in its
    // seat. Watchers and strangers are dropped there too.
    desk_.dropPeer(peer);
    if (std::find(watchers_.begin(), watchers_.end(), peer) != watchers_.end()) {
        removeWatcher(peer);
        return std::nullopt;
    }
    const auto seat = seatOf(peer);
    if (!seat) return std::nullopt;
    const auto index = static_cast<std::size_t>(*seat);
    const std::string name = index < table_->names.size() ? table_->names[index] : std::string();
    // The entry is stored before changed() runs, so a listener that asks for freeSeats already
    // finds the seat reserved. It replaces the entry of an earlier player of the same seat.
    vacated_[*seat] = VacatedSeat{name, scheduler_.now(), peer};
    table_->kinds[index] = CardSeatKind::bot();
    viewerBanners_.erase(*seat);
    changed();
    return seat;
}

// No age is checked here, unlike in freeSeats. If the peer left several seats, the lowest one
// still held by a computer is returned, because the map is ordered by seat.
std::optional<std::int64_t> CardTableCore::reclaimSeat(const std::string& peer) const {
    if (!table_ || peer.empty()) return std::nullopt;
    for (const auto& [seat, entry] : vacated_) {
        const auto index = slot(seat, table_->kinds.size());
        if (!index || !table_->kinds[*index].isBot()) continue;
        if (entry.peer == peer) return seat;
    }
    return std::nullopt;
}

void CardTableCore::setViewerBanner(const std::optional<BannerInfo>& banner,
                                    const std::optional<std::vector<std::int64_t>>& seats) {
    if (!table_) return;
    const std::size_t count = table_->kinds.size();
    std::vector<std::int64_t> chosen;
    // A missing list means the whole table, but a list that is present and empty touches no seat.
    if (seats) {
        chosen = *seats;
    } else {
        for (std::size_t i = 0; i < count; ++i) chosen.push_back(static_cast<std::int64_t>(i));
    }
    for (const std::int64_t seat : chosen) {
        if (!slot(seat, count)) continue;
        if (banner)
            viewerBanners_[seat] = *banner;
        else
            viewerBanners_.erase(seat);
    }
}

// The caller supplies the time from which the reservation runs. Nothing is reported through
// onChange, and the entry has an effect only while a computer holds the seat.
void CardTableCore::setVacated(std::int64_t seat, VacatedSeat entry) {
    if (!table_ || !slot(seat, table_->kinds.size())) return;
    vacated_[seat] = std::move(entry);
}

void CardTableCore::shutdown() {
    remoteClock_->stop();
    // The loop walks a copy of the open requests, so closing one cannot disturb the iteration.
    const std::vector<SeatDesk::Request> open = desk_.open();
    for (const SeatDesk::Request& request : open) desk_.close(request);
}

void CardTableCore::changed() {
    // Called through a copy, so a listener may replace or clear onChange while it runs.
    const auto report = onChange;
    if (report) report();
}

}  // namespace zv

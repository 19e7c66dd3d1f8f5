// What a watcher at a card table is offered: sitting in for a computer
// player, and the seats it may ask for, as the host numbers them.
#include "ui/lobby/LobbyViews.h"

#include <gtest/gtest.h>

namespace {

using zv::CardWatchSeat;

// A watched table as the guest's session shows it; `shift` turns a shown
// seat into the host's numbering.
class WatchedTable : public zv::CardGuestable {
public:
    WatchedTable(std::vector<std::string> names, std::vector<bool> bots, int hostSeat, int shift = 0)
        : names_(std::move(names)), bots_(std::move(bots)), hostSeat_(hostSeat), shift_(shift) {}
    void applySnapshot(const zv::Bytes&) override {}
    void stop() override {}
    bool isWatching() const override { return true; }
    std::vector<std::string> names() const override { return names_; }
    std::vector<bool> seatIsBot() const override { return bots_; }
    int hostSeat() const override { return hostSeat_; }
    int tableSeat(int shownSeat) const override {
        const int count = static_cast<int>(names_.size());
        return count > 0 ? (shownSeat + shift_) % count : shownSeat;
    }

private:
    std::vector<std::string> names_;
    std::vector<bool> bots_;
    int hostSeat_;
    int shift_;
};

struct WatchCase {
    const char* what;
    WatchedTable table;
    bool canSitIn;
    std::vector<CardWatchSeat> askable;
};

TEST(CardWatchOptions, OffersComputerSeatsAndAsksForPeopleButNeverTheHost) {
    const std::vector<WatchCase> cases{
        {"host, guest and two computers", WatchedTable({"Ann", "Bo", "Cy", "Di"}, {false, false, true, true}, 0), true,
         {{1, "Bo"}}},
        {"the host shown at another seat", WatchedTable({"Bo", "Cy", "Ann", "Di"}, {false, false, false, false}, 2), false,
         {{0, "Bo"}, {1, "Cy"}, {3, "Di"}}},
        {"flags shorter than the names", WatchedTable({"Ann", "Bo", "Cy"}, {false}, 0), false, {{1, "Bo"}, {2, "Cy"}}},
        {"only the host and computers", WatchedTable({"Ann", "Cy", "Di"}, {false, true, true}, 0), true, {}},
        {"nobody to ask, nobody to replace", WatchedTable({"Ann"}, {false}, 0), false, {}},
        {"seats sent as the host numbers them", WatchedTable({"Ann", "Bo", "Cy"}, {false, false, false}, 0, 1), false,
         {{2, "Bo"}, {0, "Cy"}}},
        {"an empty table", WatchedTable({}, {}, 0), false, {}},
    };
    for (const WatchCase& c : cases) {
        const zv::CardWatchOptions options = zv::cardWatchOptions(c.table);
        EXPECT_EQ(options.canSitIn, c.canSitIn) << c.what;
        EXPECT_EQ(options.askable, c.askable) << c.what;
    }
}

}  // namespace

// Hosted Shengji tables end to end over the loopback hub, through the
// card-table host and the guest lobbies, each device with its own stores.

#include "ShengjiTableHarness.h"

namespace zv::testing {
namespace shengji_table_test {

using namespace shengji_table_harness;

struct ShengjiTableTest : ShengjiTableHarness {};

TEST_F(ShengjiTableTest, TwoGuestsJoinTheLobbyAndGetTheirTablesWhenItStarts) {
    dealFirst(hostDeal(), isPlainNoSpade);
    ASSERT_NO_FATAL_FAILURE(startWith({{"bo", "Bo"}, {"cy", "Cy"}}));
    EXPECT_EQ(seatOf("bo"), 1);
    EXPECT_EQ(seatOf("cy"), 2);
    EXPECT_EQ(hostTable().names()[0], "Ann");
    EXPECT_TRUE(hostTable().net().seatIsBotFlags()[3]);
    ASSERT_TRUE(driveUntil([&] { return hostTable().game().dealt >= 8; }));
    expectEveryoneAgrees();
    EXPECT_EQ(guestTable("bo")->names()[0], "Bo");
    EXPECT_EQ(guestTable("bo")->game().hands[0].size(), 2u);
    EXPECT_EQ(hostTable().game().hands[0], cards("2h 2h"));
    EXPECT_EQ(guestTable("cy")->game().hands[0].front(), card("As"));
}

}  // namespace shengji_table_test
}  // namespace zv::testing

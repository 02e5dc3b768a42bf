/*
 * Checks that the player has no context until EnsureInitialized runs and stays initialised after a
 * repeat call; nothing may have initialised it before this test.
 */
#include "event/EventScriptPlayer.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PlayerInitialisationTest, EnsureInitializedBindsTheServicesAndSetsTheFlag) {
  auto player = EventScriptPlayer::Instance();
  EXPECT_FALSE(player->IsInitialized());
  EXPECT_EQ(player->Context(), nullptr);
  player->EnsureInitialized();
  EXPECT_TRUE(player->IsInitialized());
  EXPECT_NE(player->Context(), nullptr);
  player->EnsureInitialized();
  EXPECT_TRUE(player->IsInitialized());
}

}  // namespace
}  // namespace orvane

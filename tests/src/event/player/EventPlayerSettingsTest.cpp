// The event player's settings asset: its constructor values and the per-scene lookup.
#include "event/player/EventPlayerSettings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace orvane {
namespace event_player_settings_test {

TEST(EventPlayerSettingsTest, ANewAssetHoldsItsFixedValuesAndAnEmptyLookup) {
    const auto settings = engine::Object::New<EventPlayerSettings>();
    EXPECT_EQ(settings->ValueA, -1.0f);
    // Bits are compared here and below, so a value that is merely close fails; 0xBECCCCCD is
    // -0.4f, the answer a lookup gives when no entry matches.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(settings->ValueB), 0xBE8F5C29u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(settings->DefaultValue), 0xBECCCCCDu);
    EXPECT_EQ(settings->ValueC, 0.0f);
    EXPECT_FALSE(settings->Reference2 || settings->Reference3 || settings->Reference4);
    EXPECT_TRUE(settings->SecondList.empty());
    ASSERT_TRUE(settings->MilestoneFlags);
    EXPECT_EQ(settings->Lookup("Field01"), -0.4f);
    EXPECT_EQ(settings->Lookup(""), -0.4f);
}

TEST(EventPlayerSettingsTest, LookupAnswersTheFirstEntryWithTheExactKey) {
    const auto settings = engine::Object::New<EventPlayerSettings>();
    // Field01 stands twice, -0.1f first and 0.5f last, so the answer shows that the search stops
    // at the first match.
    settings->Entries = {{"Field01", -0.1f}, {"Town", 0.2f}, {"Field01", 0.5f}};
    EXPECT_EQ(settings->Lookup("Field01"), -0.1f);
    EXPECT_EQ(settings->Lookup("Town"), 0.2f);
    // Another case and a mere prefix both count as no match.
    EXPECT_EQ(settings->Lookup("town"), -0.4f);
    EXPECT_EQ(settings->Lookup("Field0"), -0.4f);
    // The fallback is read at each lookup, so a changed DefaultValue shows in the next answer.
    settings->DefaultValue = 0.3f;
    EXPECT_EQ(settings->Lookup("Dungeon"), 0.3f);
}

}  // namespace event_player_settings_test
}  // namespace orvane

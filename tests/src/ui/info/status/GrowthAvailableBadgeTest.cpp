// The growth badge: shown while the points buy the next step of either growth line.
#include "ui/info/status/GrowthAvailableBadge.h"

#include "foundation/state/GameState.h"
#include "masterdata/tables/SoulStrengthGrowthData.h"
#include "masterdata/tables/SoulTrunkGrowthData.h"

#include "src/masterdata/tables10/Fixture.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace growth_badge_test {

using namespace engine;
using namespace orvane;

// Builds a badge component over two small growth tables, puts the points and the current steps
// into GameState's shared statics, calls Refresh and reads back the copied points, the two growth
// answers and the badge object's active flag. The base SetUp runs first and the tables are hosted
// before the badge exists, so each test starts from the same state.
class GrowthAvailableBadgeTest : public gstest::FreshGameState {
protected:
    void SetUp() override {
        gstest::FreshGameState::SetUp();
        const auto dir = mdtest::DataFolder();
        // Strength: step 2 costs 10, step 3 costs 0; no step 4. Trunk: step 2 costs 30.
        masterdata::SoulStrengthGrowthDataT s2, s3;
        s2.Id = 1, s2.Level = 2, s2.Cost = 10;
        s3.Id = 2, s3.Level = 3, s3.Cost = 0;
        masterdata::SoulTrunkGrowthDataT t2;
        t2.Id = 1, t2.Level = 2, t2.Cost = 30;
        host_ = t10::Host({t10::Table<SoulStrengthGrowthData>(dir, {s2, s3}), t10::Table<SoulTrunkGrowthData>(dir, {t2})});
        badge_ = GameObject::Create("Page")->AddComponent<GrowthAvailableBadge>();
        badge_->badge = GameObject::Create("Badge");
    }

    Ref<MasterDataHost> host_;
    Ref<GrowthAvailableBadge> badge_;
};

TEST_F(GrowthAvailableBadgeTest, ShowsWhileEitherLineCanBuyItsNextStep) {
    struct Case {
        const char* what;
        int32_t points, strength, trunk;
        bool strengthOk, trunkOk, shown;
    };
    // The steps are those already reached, so the cost compared is that of the step after:
    // strength 1 looks at step 2 and its 10 points, while strength 4 finds no row at all. The row
    // with 0 points shows that an affordable step is not enough for the badge.
    const Case cases[] = {
        {"exactly the strength cost", 10, 1, 1, true, false, true},
        {"one point short of both", 9, 1, 1, false, false, false},
        {"the trunk cost only", 30, 4, 1, false, true, true},
        {"strength complete, trunk short", 29, 4, 1, false, false, false},
        {"both lines complete", 500, 4, 2, false, false, false},
        {"no points, though the next strength step costs 0", 0, 2, 1, true, false, false},
        {"negative points afford nothing", -5, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        GameState::GrowthPoints = c.points, GameState::StrengthStep = c.strength, GameState::TrunkStep = c.trunk;
        // Starts from the opposite flag, so a Refresh that leaves the object alone fails.
        badge_->badge->SetActive(!c.shown);
        badge_->Refresh();
        EXPECT_EQ(badge_->points, c.points) << c.what;
        EXPECT_EQ(badge_->CanGrowStrength(), c.strengthOk) << c.what;
        EXPECT_EQ(badge_->CanGrowTrunk(), c.trunkOk) << c.what;
        EXPECT_EQ(badge_->badge->activeSelf(), c.shown) << c.what;
    }
}

TEST_F(GrowthAvailableBadgeTest, WithoutABadgeObjectARefreshOnlyReadsThePoints) {
    // An empty reference must skip the activation without stopping the points from being copied.
    badge_->badge = {};
    GameState::GrowthPoints = 10;
    badge_->Refresh();
    EXPECT_EQ(badge_->points, 10);
}

}  // namespace growth_badge_test

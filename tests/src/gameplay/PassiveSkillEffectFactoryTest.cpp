/*
 * Runs PassiveSkillEffectFactory over the kinds 1 to 32 against a hosted PassiveSkill table and
 * one character rig. Each created effect is initialised on the rig's character and then checked
 * for its own row, its owner and the bonus entries it left on the strength and trunk stats. Kinds
 * just outside the range and a list with a repeated kind follow at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gameplay/stats/CharacterStats.h"
#include "gameplay/PassiveSkillEffectFactory.h"
#include "gameplay/PassiveSkillEffects.h"
#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/tables9/Fixture.h"

namespace {

using namespace orvane;

TEST(PassiveSkillEffectFactory, CreatesAnEffectOfEachKindThatReadsItsOwnRowAndRegistersItsEntries) {
    t9::Tables tables;
    std::string rows = "[";
    // Param1 is ten times the Id, so kind 7 gets 70 and an effect that read another kind's row
    // would return a wrong value.
    for (int32_t kind = 1; kind <= 32; ++kind)
        rows += (kind > 1 ? ", " : "") + std::string(R"({"Id": )") + std::to_string(kind) + R"(, "Param1": )" +
                std::to_string(kind * 10) + "}";
    tables.Add("PassiveSkill", rows + "]");
    tables.Host();
    chartest::CharacterRig rig{"Body", engine::Vector3(0, 0, 0)};
    auto strength = std::make_shared<StrengthStat>(1, 999999, 10);
    auto trunk = std::make_shared<TrunkStat>(1, 999999, 10);
    rig.component->Strength = strength;
    rig.component->Trunk = trunk;

    const PassiveSkillEffectFactory factory;
    // Kinds with entries on the strength (key 2) and trunk (key 3) lists.
    const std::vector<int32_t> strengthKinds = {1, 2, 6, 9, 10, 11, 13, 14, 15, 16, 17, 20, 22};
    const std::vector<int32_t> trunkKinds = {2, 12, 13};
    for (int32_t kind = 1; kind <= 32; ++kind) {
        SCOPED_TRACE(kind);
        // Both stats are shared by all 32 effects, so entries left by the previous kind must go
        // before the exact list comparison below.
        strength->Bonuses().clear();
        trunk->Bonuses().clear();
        auto effect = std::dynamic_pointer_cast<PassiveSkillEffect>(factory.Create(kind));
        ASSERT_TRUE(effect);
        effect->Init(rig.character);
        EXPECT_EQ(effect->Row->Id(), kind);
        EXPECT_EQ(effect->GetValue(), kind * 10);
        EXPECT_EQ(effect->Owner, rig.character);
        EXPECT_EQ(effect->StatusSet, rig.component);
        const bool onStrength = std::count(strengthKinds.begin(), strengthKinds.end(), kind) > 0;
        const bool onTrunk = std::count(trunkKinds.begin(), trunkKinds.end(), kind) > 0;
        EXPECT_EQ(strength->Bonuses(), onStrength ? std::vector<int32_t>{0} : std::vector<int32_t>{});
        EXPECT_EQ(trunk->Bonuses(), onTrunk ? std::vector<int32_t>{0} : std::vector<int32_t>{});
        // Kind 2 adds to both stats and holds two indices, kind 12 adds to trunk alone and holds
        // one, kind 3 holds none.
        EXPECT_EQ(effect->BonusEntryIndex.size(), static_cast<size_t>(onStrength) + static_cast<size_t>(onTrunk));
        if (onStrength) {
            // Init has already taken the strength key, and an effect refuses a second entry under
            // the same key.
            EXPECT_THROW(effect->AddBonusEntry(PassiveSkillEffect::StrengthKey, *strength), std::invalid_argument);
        }
    }
    for (int32_t bad : {0, 33, -1}) EXPECT_THROW(factory.Create(bad), std::out_of_range) << bad;

    const auto all = factory.CreateAll({30, 5, 30});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(dynamic_cast<PassiveSkillEffect30*>(all[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PassiveSkillEffect5*>(all[1].get()), nullptr);
    EXPECT_NE(all[0], all[2]);  // a new effect each time
    EXPECT_THROW(factory.CreateAll({5, 0}), std::out_of_range);
}

}  // namespace

/*
 * Checks how a body's stats, passives and stored status are built from master data rows, and how a
 * soul component shares its values with that body and with GameState. The fixture fills the tables
 * and resets GameState; Body() and Soul() then create wired characters. A body has no stats until
 * SetUp is called with a body id, which also files its CharacterStatus in the registry, while a
 * soul is built by its own start during one player step. State passes between the objects through
 * static GameState fields and the registry, so values must be written there before the call that
 * reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "character/status/StatusSetup.h"
#include "character/status/StatusSetup2.h"
#include "engine/math/Random.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/PassiveSkillEffect.h"
#include "presentation/localization/TextTables.h"
#include "save/AchievementService.h"
#include "save/SteamStatsService.h"
#include "src/foundation/CharacterFixture.h"
#include "src/masterdata/tables9/Fixture.h"
#include "states/kindd/KindDCharacter.h"
#include "support/CharacterStubs.h"
#include "support/Expectations.h"
#include "support/TestPaths.h"

namespace {

using namespace orvane;

using engine::Ref;
using SoulCharacter = chartest::TestCharacterOf<KindDCharacter>;

// Each effect of the set as "row id:main number", "?" for one of no kind's class, "!" for one not
// attached to the set's owner.
std::vector<std::string> PassiveRows(const EffectKindSet& set) {
    std::vector<std::string> rows;
    for (const auto& effect : set.Effects()) {
        // Owner and Row are read only after the cast has succeeded, and Row only once the owner
        // matches, so an entry that fails a check becomes a marker in the list and is not
        // dereferenced.
        const auto passive = std::dynamic_pointer_cast<PassiveSkillEffect>(effect);
        if (!passive) rows.push_back("?");
        else if (passive->Owner != set.Owner()) rows.push_back("!");
        else rows.push_back(std::to_string(passive->Row->Id()) + ":" + std::to_string(passive->GetValue()));
    }
    return rows;
}

// Body 100: weapon 5 (rarity 1, passives 5 and 11), parameter group 1 (life bonus 10, strength
// bonus 5; rates 1000, 200, 50, 30), correction ranges [90, 100), [40, 50), [95, 96), [0, 1).
// Body 200: weapon 6 (rarity 2, no passives), a group without rows and no correction row.
// Soul levels 1..4 needing 0, 100, 200, 300 experience; life 100 x level, stamina 10 x level.
class StatusSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each weapon has a single rarity row and the chances are 0 or 100, so the passives come
        // out the same for any seed. Of the correction ranges, [95, 96) and [0, 1) hold one whole
        // number each, which leaves chance to the first two values alone.
        tables
            .Add("BodyData", R"([{"Id": 100, "WeaponId": 5, "ParameterGroupId": 1, "TagId": 1},
                                 {"Id": 200, "WeaponId": 6, "ParameterGroupId": 2}])")
            .Add("WeaponData", R"([{"Id": 5, "Kind": 1, "KindVariant": 1, "Param5": 7, "Param23": 2.5},
                                   {"Id": 6, "Kind": 1, "KindVariant": 1}])")
            .Add("KindWeapon", R"([{"Id": 1, "WeaponKind": 1, "WeaponGroup": 1, "HitVariant": "Primary"}])")
            .Add("ParamaterGroup", R"([{"Id": 1, "GroupId": 1, "Stage": 0, "BasicParamaterId": 1,
                                       "SubParamaterId": 1, "SoulParamaterId": 1}])")
            .Add("BodyBasicParamater", R"([{"Id": 1, "Life": 10, "Strength": 5}])")
            .Add("BodySubParamater", R"([{"Id": 1, "GaugeMax": 80, "StatusValueA": 2.5, "StatusValueB": 3}])")
            .Add("SoulParamater", R"([{"Id": 1, "LifeRate": 1000, "StaminaRate": 200, "StrengthRate": 50,
                                      "TrunkRate": 30}])")
            .Add("WeaponCorrectionValueGroup", R"([{"Id": 1, "GroupId": 1, "MilestoneLevel": 0,
                "RangeAMin": 90, "RangeAMax": 100, "RangeBMin": 40, "RangeBMax": 50,
                "RangeCMin": 95, "RangeCMax": 96, "RangeDMin": 0, "RangeDMax": 1}])")
            .Add("RarityLottery", R"([{"Id": 1, "WeaponId": 5, "Rarity": 1, "Weight": 1},
                                     {"Id": 2, "WeaponId": 6, "Rarity": 2, "Weight": 1}])")
            .Add("PassiveSkillNumberLottery", R"([
                {"Id": 1, "Rarity": 1, "Chance1": 100, "Chance2": 100, "Chance3": 0, "Weight": 1, "SkillGroupId": 4},
                {"Id": 2, "Rarity": 2, "Chance1": 0, "Chance2": 0, "Chance3": 0, "Weight": 1, "SkillGroupId": 4}])")
            .Add("PassiveSkillLottery", R"([{"Id": 1, "GroupId": 4, "Position": 1, "SkillId": 5, "Weight": 1},
                                           {"Id": 2, "GroupId": 4, "Position": 2, "SkillId": 11, "Weight": 1}])")
            .Add("PassiveSkill", R"([{"Id": 5, "Param1": 15}, {"Id": 11, "Param1": 25}])")
            .Add("SoulLevelGrowthData", R"([
                {"Id": 1, "Level": 1, "RequiredExperience": 0, "GrowthPoints": 0},
                {"Id": 2, "Level": 2, "RequiredExperience": 100, "GrowthPoints": 1},
                {"Id": 3, "Level": 3, "RequiredExperience": 200, "GrowthPoints": 2},
                {"Id": 4, "Level": 4, "RequiredExperience": 300, "GrowthPoints": 3}])")
            .Add("SoulLifeGrowthData", R"([{"Id": 1, "Level": 1, "Value": 100}, {"Id": 2, "Level": 2, "Value": 200},
                {"Id": 3, "Level": 3, "Value": 300}, {"Id": 4, "Level": 4, "Value": 400}])")
            .Add("SoulStaminaGrowthData", R"([{"Id": 1, "Level": 1, "Value": 10}, {"Id": 2, "Level": 2, "Value": 20},
                {"Id": 3, "Level": 3, "Value": 30}, {"Id": 4, "Level": 4, "Value": 40}])")
            .Add("SoulPurifiGrowthData", R"([{"Id": 1, "Level": 1, "Value": 1}, {"Id": 2, "Level": 2, "Value": 2},
                {"Id": 3, "Level": 3, "Value": 3}, {"Id": 4, "Level": 4, "Value": 4}])")
            .Add("SoulStrengthGrowthData", R"([{"Id": 1, "Level": 1, "Value": 7}])")
            .Add("SoulTrunkGrowthData", R"([{"Id": 1, "Level": 1, "Value": 9}])");
        tables.Host();
        // The fixed seed makes the two values with a real range repeat from run to run.
        engine::Random::InitState(46);
        // These fields are static and outlive a test, so a quest flag, multiplier or level written
        // by an earlier test would carry over without this reset.
        GameState::MilestoneLevel = 0;
        GameState::IsQuestActive = false;
        GameState::StatMultiplier = 1.0f;
        GameState::SoulLevel = 1;
        GameState::SoulExperience = 0;
    }

    // A body character with its status component; tagged as the player's when player.
    Ref<StatusSetup> Body(bool player, const std::string& name = "Body") {
        // Status and character are linked in both directions: the status gets its Owner, and the
        // character gets the status through its component bundle. The soul tests hand over just
        // body->Owner as the driven body, so the way back from the character matters. The stats
        // stay unset until the caller runs SetUp.
        auto object = engine::GameObject::Create(name);
        if (player) object->set_tag(CharacterBase::kPlayerSideTag);
        auto character = object->AddComponent<chartest::TestCharacter>();
        auto status = object->AddComponent<StatusSetup>();
        status->Owner = character;
        character->Components = std::make_shared<CharacterComponentBundle>();
        character->Components->Component = status;
        return status;
    }

    // Level and experience go into GameState before the component exists, because its start, run
    // by the step below, builds the stats from them. Without that step the returned soul would
    // have no stats to read.
    Ref<StatusSetup2> Soul(int32_t level, int32_t experience) {
        GameState::SoulLevel = level;
        GameState::SoulExperience = experience;
        auto object = engine::GameObject::Create("Soul");
        soulCharacter = object->AddComponent<SoulCharacter>();
        auto soul = object->AddComponent<StatusSetup2>();
        soul->Owner = soulCharacter;
        engine::Player::Step(1);  // its start registers it
        return soul;
    }

    static std::vector<std::string> QueuedAchievements() {
        const auto& pending = AchievementService::Instance()->Steam()->Queue()->Pending();
        return {pending.begin(), pending.end()};
    }

    t9::Tables tables;
    // Set by Soul() and empty before that; tests assign DrivenBody through it.
    Ref<SoulCharacter> soulCharacter;
};

TEST_F(StatusSetupTest, AFirstSetUpRollsAndRegistersTheValuesASecondKeepsThem) {
    auto first = Body(false);
    first->SetUp(100, 0);
    std::shared_ptr<CharacterStatus> stored;
    ASSERT_TRUE(CharacterStatusRegistry::Instance()->TryGetStatus(100, stored));
    // The registry and the component share one object, so a later change through either pointer is
    // seen by both.
    ASSERT_EQ(stored, first->StatusRecord);
    // The upper end of a range is exclusive: the roll gives 90 to 99, and a range such as [95, 96)
    // can give 95 alone.
    EXPECT_GE(stored->IndividualValue1, 90);
    EXPECT_LT(stored->IndividualValue1, 100);
    EXPECT_GE(stored->IndividualValue2, 40);
    EXPECT_LT(stored->IndividualValue2, 50);
    EXPECT_EQ(stored->IndividualValue3, 95);
    EXPECT_EQ(stored->IndividualValue4, 0);
    EXPECT_EQ((std::vector<int32_t>{stored->PassiveSkillId1, stored->PassiveSkillId2, stored->PassiveSkillId3}),
              (std::vector<int32_t>{5, 11, 0}));
    EXPECT_EQ(stored->WeaponCorrectionKey, 1);
    EXPECT_EQ(stored->SubParameter1, 2.5f);
    EXPECT_EQ(stored->SubParameter2, 3.0f);
    EXPECT_EQ(stored->SubParameter3, 2.5f);
    // Life (iv1 + 10)% of 1000, strength 100% of 50, trunk 0% of 30 held at 1.
    EXPECT_EQ(first->Status->Maximum(), (stored->IndividualValue1 + 10) * 10);
    // A roll of 94, for example, gives 104 % of 1000 = 1040, which is (94 + 10) x 10, and the life
    // starts full.
    EXPECT_EQ(first->Status->Value(), first->Status->Maximum());
    // The third value carries the strength: 95 + 5 from the basic parameter row = 100 %, so the
    // rate of 50 passes unchanged.
    EXPECT_EQ(first->Strength->Value(), 50);
    EXPECT_EQ(first->Trunk->Value(), 1);
    EXPECT_EQ(first->BodyGauge->Maximum(), 80);
    ASSERT_TRUE(first->GetLifeStat() && first->GetStaminaStat() && first->GetStrengthStat() && first->GetTrunkStat() &&
                first->GetBodyGaugeStat());
    EXPECT_EQ(first->PassiveSet, first->PassiveEffects);
    EXPECT_EQ(PassiveRows(*first->PassiveSet), (std::vector<std::string>{"5:15", "11:25"}));

    // Copied by value on purpose: stored points at the very object the second set-up works on, so
    // comparing against it afterwards would compare the object with itself.
    const CharacterStatus rolled = *stored;
    auto second = Body(false, "Again");
    // A new game object with the same body id finds the filed status, so neither the individual
    // values nor the passives change.
    second->SetUp(100, 0);
    EXPECT_EQ(second->StatusRecord, stored);
    EXPECT_EQ(stored->IndividualValue1, rolled.IndividualValue1);
    EXPECT_EQ(stored->IndividualValue2, rolled.IndividualValue2);
    EXPECT_EQ(second->PassiveSet->Kinds(), (std::vector<int32_t>{5, 11, 0}));
    EXPECT_EQ(second->Calculator->RarityId(), 1);
    EXPECT_EQ(second->Status->Maximum(), first->Status->Maximum());
}

TEST_F(StatusSetupTest, TheSetUpCopiesTheBodysWeaponRowIntoTheViewsBlock) {
    auto status = Body(false);
    auto view = status->gameObject()->AddComponent<ActorView>();
    auto block = engine::GameObject::Create("Block")->AddComponent<CharacterParams>();
    // The block must hang on the view before SetUp runs, since SetUp is what writes the weapon row
    // into it.
    view->Params = block;
    status->SetUp(100, 0);
    EXPECT_EQ(block->WeaponRow->Id(), 5);
    // Param5 of weapon 5 arrives at index 0, and Param23 becomes the sprint cost.
    EXPECT_EQ(block->WeaponValues[0], 7);
    EXPECT_EQ(block->SprintCostPerFrame, 2.5f);
}

TEST_F(StatusSetupTest, ARestoredPassiveKindWithoutACreatorIsSkippedAndTheSetStillAssigned) {
    auto first = Body(false);
    first->SetUp(100, 0);
    // The record is shared with the registry, so this edit is what the next SetUp of body 100
    // reads back.
    first->StatusRecord->PassiveSkillId1 = 99;  // a save from another version
    // Cleared here so that the single warning counted at the end belongs to the restore.
    engine::Debug::ClearCaptured();
    auto restored = Body(false, "Restored");
    ASSERT_NO_THROW(restored->SetUp(100, 0));
    ASSERT_TRUE(restored->PassiveSet);
    EXPECT_EQ(restored->PassiveSet, restored->PassiveEffects);
    // The unknown kind becomes 0 in its own slot and 11 stays in the second; the slots are not
    // closed up.
    EXPECT_EQ(restored->PassiveSet->Kinds(), (std::vector<int32_t>{0, 11, 0}));
    EXPECT_EQ(PassiveRows(*restored->PassiveSet), (std::vector<std::string>{"11:25"}));
    EXPECT_EQ(restored->StatusRecord->PassiveSkillId1, 99) << "the stored status keeps its kind";
    EXPECT_EQ(support::CountLogged(engine::LogType::Warning, EffectKindSet::UnknownKindLog), 1u);
}

TEST_F(StatusSetupTest, EmptyRowsGiveZeroStatsWithStrengthAndTrunkHeldAtOne) {
    auto body = Body(false);
    body->SetUp(200, 0);
    // Without a correction row there is no range to roll in, so the individual value is 0, and
    // with no parameter rows the rates are 0 as well. Life and stamina may end at 0, but strength
    // and trunk have a lower bound of 1.
    EXPECT_EQ(body->StatusRecord->IndividualValue1, 0);
    EXPECT_EQ(body->Status->Maximum(), 0);
    EXPECT_EQ(body->Stamina->Maximum(), 0.0f);
    EXPECT_EQ(body->Strength->Value(), 1);
    EXPECT_EQ(body->Trunk->Value(), 1);
    EXPECT_EQ(PassiveRows(*body->PassiveSet), (std::vector<std::string>{}));
}

TEST_F(StatusSetupTest, ScaledValuesRoundHalvesToEven) {
    auto body = Body(false);
    body->SetUp(100, 0);
    // Written after SetUp, because the scaling functions read the record at the time of the call.
    body->StatusRecord->IndividualValue1 = 40;   // + life bonus 10: 50%
    body->StatusRecord->IndividualValue3 = 145;  // + strength bonus 5: 150%
    struct Case {
        int32_t base;
        int32_t life;
        int32_t strength;
    };
    // At 50 % and 150 %, odd bases land exactly on a half: 1 gives 0.5 -> 0 and 1.5 -> 2, 3 gives
    // 1.5 -> 2 and 4.5 -> 4, 5 gives 2.5 -> 2 and 7.5 -> 8, 7 gives 3.5 -> 4 and 10.5 -> 10.
    // Rounding halves up would give 1, 5, 3 and 11 in four of these places.
    for (const Case& c : {Case{1, 0, 2}, Case{3, 2, 4}, Case{5, 2, 8}, Case{7, 4, 10}, Case{0, 0, 0}}) {
        EXPECT_EQ(body->ScaleLife(c.base), c.life) << c.base;
        EXPECT_EQ(body->ScaleStrength(c.base), c.strength) << c.base;
    }
}

TEST_F(StatusSetupTest, MealModifiersApplyOnlyToThePlayersBodyOutsideAQuest) {
    struct Case {
        bool player;
        bool quest;
        bool meal;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        auto registry = CharacterStatusRegistry::Instance();
        // Every pass sets up body 100 again, so the registry is emptied first to keep the previous
        // pass's status out; the meal rates are entered after that.
        registry->Clear();
        registry->MealModifier(4).Rate = 0.5f;  // life +50%
        registry->MealModifier(6).Rate = 1.0f;  // strength +100%
        GameState::IsQuestActive = c.quest;
        auto body = Body(c.player);
        body->SetUp(100, 0);
        const int32_t life = (body->StatusRecord->IndividualValue1 + 10) * 10;
        // The rate is added to 1, so 0.5 means x 1.5: a life of 1040 becomes 1560. Life is a
        // multiple of 10 here, so the integer half is exact.
        EXPECT_EQ(body->Status->Maximum(), c.meal ? life + life / 2 : life) << c.player << c.quest;
        EXPECT_EQ(body->Strength->Value(), c.meal ? 100 : 50) << c.player << c.quest;
        // The object outlives its pass, and without this a later pass would run beside another
        // object with the player-side tag.
        body->gameObject()->set_tag("Untagged");
    }
}

TEST_F(StatusSetupTest, ReduceToThirdWorksOnce) {
    auto body = Body(false);
    body->SetUp(100, 0);
    // Round numbers replace the rolled stats, so the expected thirds don't depend on the seed.
    body->Status = std::make_shared<LifeStat>(0, 300, 300);
    body->Stamina = std::make_shared<StaminaStat>(0.0f, 90.0f, 90.0f);
    body->Strength = std::make_shared<StrengthStat>(1, 999999, 50);
    body->ReduceToThird();
    EXPECT_EQ(body->Status->Value(), 100);  // nearest(300 x 0.333) = nearest(99.9)
    EXPECT_EQ(body->GetLifeStat()->Cap(), 100);
    EXPECT_EQ(body->Stamina->Value(), 30.0f);
    EXPECT_EQ(body->Strength->Value(), 17);  // nearest(16.65)
    // The cap of 100 left by the reduction already holds this store at 100. A second reduction
    // would then show as 33 life (33.3) and 6 strength (5.66), so the unchanged 100 and 17 prove
    // that the repeated call did nothing.
    body->Status->SetValue(300);
    body->ReduceToThird();
    EXPECT_EQ(body->Status->Value(), 100);
    EXPECT_EQ(body->Strength->Value(), 17);
}

TEST_F(StatusSetupTest, RescalingKeepsTheLifeRatio) {
    auto body = Body(false);
    body->SetUp(100, 0);
    body->StatusRecord->IndividualValue1 = 2;  // + 10: 12% of 1000
    // Half full before the rescale: the new maximum is 120, and half of it is the 60 expected
    // below.
    body->Status = std::make_shared<LifeStat>(0, 100, 50);
    body->RescaleParameters(false);
    EXPECT_EQ(body->Status->Value(), 60);
    EXPECT_EQ(body->Status->Maximum(), 120);

    // The x part scales life: 120 x 2 = 240, and the ratio of one half puts the value at 120.
    TextTables::GrowthMultipliers() = engine::Vector3(2.0f, 1.0f, 1.0f);
    body->RescaleParameters(true);
    EXPECT_EQ(body->Status->Value(), 120);
    EXPECT_EQ(body->Status->Maximum(), 240);
    // The multipliers are global, so they are set to 1 again for the tests that follow.
    TextTables::GrowthMultipliers() = engine::Vector3(1.0f, 1.0f, 1.0f);
}

TEST_F(StatusSetupTest, AZeroLifeMaximumLeavesTheMultiplierAndLifeFinite) {
    auto body = Body(true);
    // Body 200 has a life maximum of 0, so a plain value / maximum would be 0 / 0, which is NaN.
    // The 0.5 written next is a marker that both StoreStatus and SyncDrivenBody must leave alone.
    body->SetUp(200, 0);
    GameState::StatMultiplier = 0.5f;
    EXPECT_TRUE(body->StoreStatus());
    EXPECT_EQ(GameState::StatMultiplier, 0.5f);
    body->RescaleParameters(false);
    EXPECT_EQ(body->Status->Value(), 0);

    auto soul = Soul(1, 0);
    soulCharacter->DrivenBody = body->Owner;
    EXPECT_TRUE(soul->SyncDrivenBody());
    EXPECT_EQ(GameState::StatMultiplier, 0.5f);
    EXPECT_FALSE(std::isnan(GameState::StatMultiplier));
}

TEST_F(StatusSetupTest, StoreStatusTakesTheRegistryFlagsThePositionAndThePlayersLifeRatio) {
    auto body = Body(true);
    body->SetUp(100, 0);
    // A separate copy with its flags set takes the registry slot, so the body's own record and the
    // filed one now differ. StoreStatus has to carry the flags over to the body's record and file
    // that record again.
    auto replacement = std::make_shared<CharacterStatus>(*body->StatusRecord);
    replacement->KeepsPosition = true;
    replacement->HasBeenUsed = true;
    ASSERT_TRUE(CharacterStatusRegistry::Instance()->ReplaceStatus(100, replacement));
    body->transform()->set_position(engine::Vector3(3, 0, 4));
    // The maximum is a multiple of 10, so the integer half is exact and the stored ratio is
    // exactly 0.5.
    body->Status->SetValue(body->Status->Maximum() / 2);
    EXPECT_TRUE(body->StoreStatus());
    std::shared_ptr<CharacterStatus> stored;
    CharacterStatusRegistry::Instance()->TryGetStatus(100, stored);
    EXPECT_EQ(stored, body->StatusRecord);
    EXPECT_TRUE(stored->HasBeenUsed);
    EXPECT_EQ(stored->RememberedPosition, engine::Vector3(3, 0, 4));
    EXPECT_EQ(GameState::StatMultiplier, 0.5f);
}

TEST_F(StatusSetupTest, TheSoulIsBuiltFromTheGameStateAndWrittenBack) {
    // Both must be in GameState before Soul(), whose step builds the points and the gauge from
    // them.
    GameState::GrowthPoints = 3;
    GameState::SoulPercent = 40;
    auto soul = Soul(2, 150);
    EXPECT_EQ(GlobalGameState::StatusSetup(), soul);
    EXPECT_EQ(soul->Status->Value(), 200);
    EXPECT_EQ(soul->Stamina->Value(), 20.0f);
    // The strength and trunk tables have a row for level 1 only, yet the soul at level 2 gets
    // their values, so these two are not looked up by the soul level.
    EXPECT_EQ(soul->Strength->Value(), 7);
    EXPECT_EQ(soul->Trunk->Value(), 9);
    // The highest level in the growth table is the cap.
    EXPECT_EQ(soul->Level->Maximum(), 4);
    // A player's hit is graded by the soul's purification (without it every hit of the player threw).
    ASSERT_TRUE(soul->WearStat);
    EXPECT_EQ(soul->WearStat, soul->Purification);
    EXPECT_EQ(soul->GetGaugeStat()->Value(), 40);
    soul->Experience->SetValue(170);
    soul->Gauge->SetValue(55);
    soul->StoreToGameState();
    EXPECT_EQ(GameState::SoulExperience, 170);
    EXPECT_EQ(GameState::SoulPercent, 55);
    EXPECT_EQ(GameState::GrowthPoints, 3);
    EXPECT_EQ(GameState::SoulLevel, 2);
}

TEST_F(StatusSetupTest, ExperienceExactlyAtTheThresholdGainsALevel) {
    // Level 2 needs 100, so reaching the requirement is enough. Level 3 needs 200, so the run
    // gains one level and completes without a frame passing.
    auto soul = Soul(1, 100);
    auto run = soul->RunAsync();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(soul->Level->Value(), 2);
    EXPECT_EQ(soul->Points->Value(), 1);
    EXPECT_EQ(soul->Status->Value(), 200);
    EXPECT_EQ(soul->Purification->Value(), 2);
    EXPECT_TRUE(QueuedAchievements().empty());
}

TEST_F(StatusSetupTest, ThreeLevelsComeTwelveFramesApartAndTheCapUnlocksTheAchievementOnce) {
    std::vector<int32_t> published;
    // The callback writes to a local vector while the event is static, so the subscription has to
    // be disposed before the test returns.
    auto subscription = GameState::SoulLevelChanged.Subscribe([&](int32_t level) { published.push_back(level); });
    auto soul = Soul(1, 300);
    // 300 experience covers levels 2, 3 and 4. The first gain happens inside the call, the next
    // ones at frames 12 and 24, and the run ends with the last gain without a further wait.
    auto run = soul->RunAsync();
    EXPECT_EQ(soul->Level->Value(), 2);
    engine::Player::Step(11);
    EXPECT_EQ(soul->Level->Value(), 2);
    engine::Player::Step(1);
    EXPECT_EQ(soul->Level->Value(), 3);
    EXPECT_TRUE(QueuedAchievements().empty());
    engine::Player::Step(12);
    EXPECT_EQ(soul->Level->Value(), 4);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(published, (std::vector<int32_t>{2, 3, 4}));
    // The growth points of the three rows add up: 1 + 2 + 3.
    EXPECT_EQ(soul->Points->Value(), 6);
    EXPECT_EQ(QueuedAchievements(), std::vector<std::string>{AchievementName(49)});

    auto again = soul->RunAsync();  // at the cap: nothing, and no second unlock
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(published.size(), 3u);
    EXPECT_EQ(QueuedAchievements().size(), 1u);
    subscription.Dispose();
}

TEST_F(StatusSetupTest, SyncDrivenBodyNeedsALiveKindDBody) {
    auto soul = Soul(3, 200);
    EXPECT_FALSE(soul->SyncDrivenBody()) << "no driven body";

    auto body = Body(false);
    body->SetUp(100, 0);
    soulCharacter->DrivenBody = body->Owner;
    body->Status->SetValue(body->Status->Maximum() / 2);
    ASSERT_TRUE(soul->SyncDrivenBody());
    EXPECT_EQ(GameState::StatMultiplier, 0.5f);
    const int32_t lifePercent = body->StatusRecord->IndividualValue1 + 10;
    // The base is now the soul's life at level 3, 300, in place of the body's own rate of 1000;
    // only the percentage stays the body's. A roll of 94 gives 104 % of 300 = 312.
    EXPECT_EQ(body->Status->Maximum(), engine::Mathf::RoundToInt(lifePercent * 0.01f * 300));
    EXPECT_EQ(body->Strength->Value(), engine::Mathf::RoundToInt(100 * 0.01f * 7));
    // 0 % of the soul's trunk is 0, which the lower bound lifts to 1.
    EXPECT_EQ(body->Trunk->Value(), 1);

    // DrivenBody still refers to the destroyed character, so the sync must notice that the object
    // is dead and not just test for an unset reference.
    engine::Object::DestroyImmediate(body->gameObject().get());
    EXPECT_FALSE(soul->SyncDrivenBody()) << "the body is gone";

    auto plain = engine::GameObject::Create("PlainSoul");
    auto other = plain->AddComponent<StatusSetup2>();
    // The owner is a plain test character, so the sync has no driven body to ask for and must
    // answer false.
    other->Owner = plain->AddComponent<chartest::TestCharacter>();
    engine::Player::Step(1);
    EXPECT_FALSE(other->SyncDrivenBody()) << "not kind D";
}

TEST_F(StatusSetupTest, OneExhaustionCountsOnceHoweverOftenTheSoulIsApplied) {
    auto body = Body(true);
    body->SetUp(100, 0);
    auto soul = Soul(1, 0);
    for (int i = 0; i < 3; ++i) body->ApplySoulStatus(*soul);
    // Read as a starting point because the play record is global and may already hold a count.
    const int32_t before = GameState::PlayRecords.Record()->IntValue14;
    // Storing the minimum marks the stamina as depleted. If each of the three ApplySoulStatus
    // calls left an observer of its own on this stat, the counter would rise by 3 and not by 1.
    body->Stamina->SetValue(0.0f);
    EXPECT_EQ(GameState::PlayRecords.Record()->IntValue14, before + 1);
}

}  // namespace

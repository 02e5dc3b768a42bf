// The Moss Hound as the forest places it: the bundled prefab, its body row and the bundled kind-C
// controller. Hits reach it through its hit log, as an attack collider delivers them.
#include "KindCFixture.h"
#include "src/masterdata/Catalogs.h"

#include "foundation/hits/AttackSpec.h"
#include "field/stage/StageBuilder.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/character/HitDefinition.h"
#include "presentation/time/TimerManager.h"

#include "engine/audio/MediaAssets.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/serialization/PrefabFile.h"

#include <fstream>
#include <iterator>

namespace kindctest {
namespace hound_prefab_test {

constexpr int64_t HoundId = 20000000001;
// A delayed hit takes its life when its timer has run out (10 s at 60 frames a second).
constexpr int DelayedHitFrames = 601;

class HoundPrefabTest : public KindCTest {
protected:
    void SetUp() override {
        KindCTest::SetUp();
        engine::MediaAssets::RegisterKinds();  // the model's sprite, as the boot registers it
        host = mdtest::BundledHost();
        settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
        GameSettingsAsset::SetInstance(settings);
        GlobalGameState::SetTimers(std::make_shared<TimerManager>());
    }
    void TearDown() override {
        if (hound) Object::DestroyImmediate(hound.get());
        GameSettingsAsset::SetInstance({});
        GlobalGameState::SetTimers(nullptr);
    }
    // The prefab's copy at x 4, its status set up by its body id and its machine built as the stage
    // builds a placed character's; one frame run.
    void SpawnHound() {
        std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/content/field/MossHound.json");
        ASSERT_TRUE(file);
        auto parsed = PrefabFile::Parse(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "MossHound.json");
        ASSERT_TRUE(parsed.prefab && parsed.report.ok())
            << (parsed.report.errors.empty() ? std::string("no prefab") : parsed.report.errors.front());
        EXPECT_TRUE(parsed.report.warnings.empty()) << parsed.report.warnings.front();
        prefab = parsed.prefab;
        hound = Object::Instantiate(Ref<GameObject>(prefab.get()));
        hound->transform()->set_position(Vector3(4.0f, 0.0f, 0.0f));
        Physics::SyncTransforms();
        StageBuilder::BindStatusComponent(hound);
        hound->GetComponent<StatusSetup>()->SetUp(HoundId, 0);
        StageBuilder::SetUpPlacedMachine(hound);
        Player::Step();
    }
    int32_t Life() const { return hound->GetComponent<StatusSetup>()->Status->CurrentValue(); }

    Ref<MasterDataHost> host;
    Ref<GameSettingsAsset> settings;
    std::shared_ptr<GameObject> prefab;
    Ref<GameObject> hound;
};

// A hit that takes the damage from the life once its delay has run out.
std::shared_ptr<AttackSpec> Strike(float damage) {
    auto definition = std::make_shared<HitDefinition>();
    definition->Amount = damage;
    definition->Flag24 = true;
    return std::make_shared<AttackSpec>(definition, 0, 30, 1.0f, Ref<CharacterBase>(), nullptr);
}

TEST_F(HoundPrefabTest, TheHoundStandsInTheMainIdleWithTheLifeOfItsRows) {
    SpawnHound();
    const Ref<KindCCharacter> character = hound->GetComponent<KindCCharacter>();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->KindCode, 3);
    EXPECT_EQ(character->CurrentStateName().value_or(""), "KindCMainIdleState");
    ASSERT_TRUE(character->Components && character->Components->Component) << "the battle code reaches its status";
    EXPECT_GT(Life(), 0);
    RecordProperty("HoundLife", Life());
    // Set up once more (as a second placement would), the machine stays the one it has.
    const auto* machine = character->GetMachine();
    StageBuilder::SetUpPlacedMachine(hound);
    EXPECT_EQ(character->GetMachine(), machine);
}

TEST_F(HoundPrefabTest, EveryDrawOfItsPassiveSkillsSetsItUp) {
    // The set-up draws the body's passive skills; a stat passive reaches the status through the
    // character's bundle, which a prefab's character has only once the stage has bound it.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(static_cast<int32_t>(seed));
        CharacterStatusRegistry::Instance()->Clear();
        const auto before = Player::exceptionsCaught();
        EXPECT_NO_THROW(SpawnHound());
        EXPECT_EQ(Player::exceptionsCaught(), before);
        EXPECT_EQ(hound->GetComponent<KindCCharacter>()->CurrentStateId(), 9);
        Object::DestroyImmediate(hound.get());
        hound = {};
    }
}

TEST_F(HoundPrefabTest, HitsThroughItsLogLowerItsLifeAndEnoughOfThemDownIt) {
    SpawnHound();
    const Ref<KindCCharacter> character = hound->GetComponent<KindCCharacter>();
    const Ref<HitTargetLog> log = hound->GetComponent<HitTargetLog>();
    const auto claw = GameObject::Create("Claw");
    claw->transform()->set_position(Vector3(3.0f, 1.0f, 0.0f));
    const int32_t start = Life();
    constexpr int32_t damage = 20;
    const int needed = (start + damage - 1) / damage;
    for (int hit = 1; hit <= needed; ++hit) {
        SCOPED_TRACE(hit);
        log->RecordHit(Strike(static_cast<float>(damage)), claw);
        log->Clear(claw);  // the next swing is a new hit
        Player::Step(DelayedHitFrames);
        EXPECT_EQ(Life(), std::max(0, start - hit * damage));
        if (hit < needed) {
            EXPECT_NE(character->CurrentStateId(), 77) << "still standing";
        }
    }
    Player::Step(240);
    EXPECT_EQ(character->CurrentStateId(), 77) << character->CurrentStateName().value_or("");
    EXPECT_LT(Life(), 1);
    Object::DestroyImmediate(claw.get());
}

}  // namespace hound_prefab_test
}  // namespace kindctest

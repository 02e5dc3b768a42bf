// The Lantern Keeper as a field places it: the bundled kind-B prefab, its body row and the bundled
// kind-B controller, its machine built by the stage builder as a placed character's.
#include "KindBFixture.h"
#include "src/masterdata/Catalogs.h"

#include "field/stage/StageBuilder.h"
#include "flow/battle/GameSettingsAsset.h"
#include "presentation/time/TimerManager.h"
#include "support/GameStateFixture.h"

#include "engine/audio/MediaAssets.h"
#include "engine/physics/Physics.h"
#include "engine/serialization/PrefabFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kindbtest {
namespace keeper_prefab_test {

// The id exceeds the 32-bit range (10000000002 against a maximum of 2147483647), so it has to stay
// an int64_t wherever it is passed on.
constexpr int64_t KeeperId = 10000000002;

class KeeperPrefabTest : public ::testing::Test {
protected:
    // The registry, the frame rate, the settings instance and the timers are shared by the whole
    // process, so each is cleared or set here rather than taken over from an earlier test.
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        gstest::ResetGameState();
        CharacterStatusRegistry::Instance()->Clear();
        Player::SetFrameRate(60);
        ground = MakeGround(0.0f);
        engine::MediaAssets::RegisterKinds();
        KindBController();  // the asset catalog, as the boot loads it
        host = mdtest::BundledHost();
        settings = ScriptableObject::CreateInstance<GameSettingsAsset>();
        GameSettingsAsset::SetInstance(settings);
        GlobalGameState::SetTimers(std::make_shared<TimerManager>());
    }
    // The keeper is still empty if an assertion stopped the test before instantiation, hence the
    // check. Clearing the settings and the timers keeps the next test from inheriting them.
    void TearDown() override {
        if (keeper) Object::DestroyImmediate(keeper.get());
        Object::DestroyImmediate(ground.get());
        GameSettingsAsset::SetInstance({});
        GlobalGameState::SetTimers(nullptr);
    }

    Ref<GameObject> ground;
    Ref<MasterDataHost> host;
    Ref<GameSettingsAsset> settings;
    // Instantiate is handed only the raw pointer, so this member keeps the template alive until
    // after TearDown has destroyed the copy.
    std::shared_ptr<GameObject> prefab;
    Ref<GameObject> keeper;
};

TEST_F(KeeperPrefabTest, ThePlacedKeeperGetsItsMachineInTheIdleItsStatusAsksForOnce) {
    std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/content/field/LanternKeeper.json");
    ASSERT_TRUE(file);
    auto parsed = PrefabFile::Parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
                                    "LanternKeeper.json");
    ASSERT_TRUE(parsed.prefab && parsed.report.ok())
        << (parsed.report.errors.empty() ? std::string("no prefab") : parsed.report.errors.front());
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(parsed.report.warnings.empty()) << parsed.report.warnings.front();
    prefab = parsed.prefab;
    keeper = Object::Instantiate(Ref<GameObject>(prefab.get()));
    Physics::SyncTransforms();
    // The order matters: the status component is bound first, its StatusSetup then receives the
    // id, and the machine is built last, on a body that has its status.
    StageBuilder::BindStatusComponent(keeper);
    keeper->GetComponent<StatusSetup>()->SetUp(KeeperId, 0);
    StageBuilder::SetUpPlacedMachine(keeper);
    // The counter runs on across tests, so only its change over the three frames tells whether the
    // keeper threw.
    const auto before = Player::exceptionsCaught();
    Player::Step(3);
    EXPECT_EQ(Player::exceptionsCaught(), before);

    const Ref<KindBCharacter> character = keeper->GetComponent<KindBCharacter>();
    ASSERT_TRUE(character && character->GetMachine()) << "the placed kind-B body has its machine";
    EXPECT_EQ(character->KindCode, 2);
    EXPECT_EQ(character->Link->Motor.get(), keeper->GetComponent<RootMotionBridge>().get()) << "the link names its motor";
    EXPECT_TRUE(character->CurrentStateName().has_value());
    const auto* machine = character->GetMachine();
    StageBuilder::SetUpPlacedMachine(keeper);
    EXPECT_EQ(character->GetMachine(), machine) << "set up once";
}

}  // namespace keeper_prefab_test
}  // namespace kindbtest

// The start-up entry and the boot object: what the engine's start-up creates, which component boots,
// the booted flag and the milliseconds of the boot's lines.
#include "src/boot/BootFixture.h"

#include "boot/BootComponent.h"
#include "boot/BootSequence.h"
#include "field/stage/RenderSettingsAdjuster.h"

namespace {

using namespace engine;
using orvane::BootComponent;
using boottest::BootTest;

std::vector<Ref<BootComponent>> BootComponents() { return Object::FindObjectsOfType<BootComponent>(true); }

// Counts exact name matches among the roots of the kept scene; a child object or one in a normal
// scene adds nothing, so a count of 1 also shows that the object was marked to survive loads.
size_t KeptRootsNamed(const std::string& name) {
    size_t count = 0;
    for (const auto& root : SceneManager::DontDestroyOnLoadScene().GetRootGameObjects()) count += root->name() == name;
    return count;
}

TEST_F(BootTest, TheStartUpMakesOneHiddenBootObjectAndOneKeptPrefabCloneThatOutliveSceneLoads) {
    StartEngine();  // the start scene's single load replaces the scene the entry ran in
    // StartEngine has already loaded this scene once; the second load shows that both objects also
    // live through a scene change after the start.
    SceneManager::LoadScene("Start");
    const auto components = BootComponents();
    ASSERT_EQ(components.size(), 1u);
    const Ref<GameObject> hidden = components.front()->gameObject();
    EXPECT_EQ(hidden->name(), BootComponent::HiddenObjectName);
    EXPECT_EQ(static_cast<int>(hidden->hideFlags()), 61);
    EXPECT_EQ(KeptRootsNamed("BootRoot(Clone)"), 1u);
    EXPECT_TRUE(RuntimeInitialize::HasRun("orvane::BootComponent::Bootstrap"));
    EXPECT_EQ(KeptRootsNamed(std::string(orvane::RenderSettingsAdjuster::ObjectName)), 1u);

    // The hook runs the entry once per process.
    RuntimeInitialize::RunBeforeFirstScene();
    EXPECT_EQ(BootComponents().size(), 1u);
    EXPECT_EQ(KeptRootsNamed("BootRoot(Clone)"), 1u);
    EXPECT_EQ(KeptRootsNamed(std::string(orvane::RenderSettingsAdjuster::ObjectName)), 1u);
}

TEST_F(BootTest, AnExistingComponentRunsTheBootAndNoHiddenObjectIsMade) {
    auto placed = GameObject::Create("Placed");
    // StartEngine loads a scene, which would destroy the object before the boot could use it.
    Object::DontDestroyOnLoad(placed.get());
    placed->AddComponent<BootComponent>();
    ASSERT_TRUE(placed);  // it woke before the boot and stays

    StartEngine();
    ASSERT_TRUE(StepUntilBootEnds());
    EXPECT_TRUE(BootComponent::IsBooted());
    const auto components = BootComponents();
    ASSERT_EQ(components.size(), 1u);
    // With one component in total and that one on the placed object, no hidden object can carry
    // another.
    EXPECT_EQ(components.front()->gameObject().get(), placed.get());
    EXPECT_EQ(Logged(std::string(BootComponent::StartBootLog)), 1u);
}

TEST_F(BootTest, AComponentAddedAfterTheBootDestroysItsObjectAndStartsNoSecondBoot) {
    Boot();
    auto late = GameObject::Create("Late");
    late->AddComponent<BootComponent>();
    Step();
    EXPECT_FALSE(late) << "destroyed at the end of the frame it woke in";
    Player::Step(3);
    EXPECT_EQ(Logged(std::string(BootComponent::StartBootLog)), 1u);
    EXPECT_EQ(BootComponents().size(), 1u);
}

TEST_F(BootTest, TheBootedFlagIsFalseDuringEveryStepAndTrueFromTheLastOnAcrossSceneLoads) {
    StartEngine();
    EXPECT_FALSE(BootComponent::IsBooted());
    size_t lines = 0;
    bool sawBootedLine = false;
    for (int frame = 0; frame < 1000 && !sawBootedLine; ++frame) {
        Step();
        // A failed boot never logs the last line, so stop here rather than run through all 1000
        // frames.
        ASSERT_FALSE(Failed());
        const auto now = BootLines();
        sawBootedLine = !now.empty() && now.back().starts_with("Boot: booted at");
        // Every frame that logged steps but not the last one leaves the flag false.
        if (!sawBootedLine) {
            EXPECT_FALSE(BootComponent::IsBooted()) << (now.empty() ? "" : now.back());
        }
        lines = now.size();
    }
    ASSERT_TRUE(sawBootedLine);
    // The count includes the last line; more than 20 lines shows that the flag was checked against
    // a boot that logged its steps.
    EXPECT_GT(lines, 20u);
    EXPECT_TRUE(BootComponent::IsBooted());
    SceneManager::LoadScene("Start");
    Player::Step();
    SceneManager::LoadScene("Start");
    Player::Step();
    EXPECT_TRUE(BootComponent::IsBooted());
    EXPECT_EQ(BootComponents().size(), 1u);
}

TEST(BootElapsed, RealTimeIsTruncatedToWholeMilliseconds) {
    Player::SetFrameStep(1.2345);
    Player::Step();
    // The expected value needs a clock that stood at zero before the single step, which this
    // assertion checks. 1.2345 s is 1234.5 ms, and truncation gives 1234 where rounding half up
    // would give 1235.
    ASSERT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 1.2345);
    EXPECT_EQ(BootComponent::ElapsedMilliseconds(), 1234);
}

TEST_F(BootTest, AMissingBootPrefabStopsTheEntryBeforeTheBootObject) {
    const auto content = folder_ / "content";
    // The prefab is removed from a copy inside the test's own folder, so the bundled content stays
    // whole for other tests and TearDown deletes the copy. The new data path has to be set before
    // StartEngine, since the entry looks for the prefab there.
    std::filesystem::copy(ORVANE_TEST_CONTENT, content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "resources" / "Boot" / "BootPrefab.json");
    Application::SetDataPath(content);
    StartEngine();
    Player::Step(5);
    EXPECT_TRUE(BootComponents().empty());
    EXPECT_FALSE(orvane::BootSequence::State().Started);
    EXPECT_EQ(Logged("no boot prefab at resources path 'Boot/BootPrefab'", LogType::Exception), 1u);
}

}  // namespace

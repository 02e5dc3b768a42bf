// The boss intro on a small battle scene on the virtual clock: the player and the boss, the overlay
// camera and the grey volume registered by name, a camera service, the HUD with its window loader,
// the input actions, and the boss's body row naming its intro clip.
#include "src/character/ai/AiFixture.h"
#include "src/masterdata/tables10/Fixture.h"

#include "character/animation/CharacterAnimation.h"
#include "field/objects/PrefabRegistry.h"
#include "flow/battle/BattleCameraDirector.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "input/InputHub.h"
#include "masterdata/tables/BodyData.h"
#include "support/NullCameraService.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/gauges/AutoHudPanel.h"
#include "ui/hud/windows/UiWindowLoader.h"

#include "addressables/Addressables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/ScriptableObject.h"
#include "engine/rendering/Camera.h"
#include "inputsys/InputActionAsset.h"
#include "render/Volume.h"
#include "render/VolumeComponent.h"
#include "render/VolumeProfile.h"
#include "ui/Canvas.h"

namespace battle_camera_director_test {

using namespace aitest;
using namespace engine;
using namespace orvane;

// A camera service that the test can steer and read. Its position is the focus field, and changes
// to the field of view land at once without a blend, so the last value the director asked for can
// be checked directly.
class FocusCamera : public MonoBehaviour, public NullCameraService {
public:
    Vector3 focus;
    bool detachedReturn = false;
    float fieldOfView = 30.0f;
    task::Task<void> ReturnFromDetachedAsync(float, task::CancellationToken) override {
        detachedReturn = true;
        // The task is already complete, so a director that awaits the return is not held up by it.
        return task::CompletedTask();
    }
    void SetView(float degrees, const Vector3&) override { fieldOfView = degrees; }
    void TweenFieldOfView(float target, float) override { fieldOfView = target; }
    Vector3 GetCameraPosition() const override { return focus; }
    float GetFieldOfView() const override { return fieldOfView; }
};

// Counts matching warnings among the captured log entries instead of just finding one, so a test
// can demand exactly one or none. Entries stay until Debug::ClearCaptured, so a test that repeats
// the intro has to clear them between runs.
size_t Warnings(const std::string& text) {
    size_t count = 0;
    for (const auto& entry : Debug::Captured())
        if (entry.type == LogType::Warning && entry.message.find(text) != std::string::npos) ++count;
    return count;
}

// Builds the whole scene the director works on and leaves each part in the state opposite to the
// one the intro should end in or switch to, so that a check cannot pass just because nothing
// happened. The tests then change single parts before they create a director.
class BattleCameraDirectorTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        InputHub::Initialize("");
        battle = MakeBattle();
        player = std::make_unique<Npc>("Player", Vector3(0, 0, 0), 900, false);
        // The boss stands at x 5 and the player at x 0, so the boss is on the right and the player
        // has to face towards positive x.
        boss = std::make_unique<Npc>("Boss", Vector3(5, 0, 0), 910, false);
        battle->SetPlayerCharacter(player->character);
        battle->GetUnitRegistry().SecondUnit = boss->character;
        // One phase is the default here; a test that wants the walk sets a higher count before it
        // calls Initialize.
        battle->SetPhaseCount(1);

        overlay = GameObject::Create("OverlayCamera")->AddComponent<Camera>();
        Registry().RegisterObject(overlay, PrefabRegistry::OverlayCameraName);
        // Starts inactive, so that both the switch to active at the start and the switch back at
        // the end can be seen.
        overlay->gameObject()->SetActive(false);
        profile = ScriptableObject::CreateInstance<render::VolumeProfile>();
        profile->Add<render::ColorAdjustments>();
        volume = GameObject::Create("BattleVolume")->AddComponent<render::Volume>();
        volume->set_sharedProfile(profile.get());
        Registry().RegisterObject(volume, PrefabRegistry::BattleVolumeName);

        camera = GameObject::Create("FieldCamera")->AddComponent<FocusCamera>();
        GlobalGameState::SetCameraService(Ref<ICameraService>(camera));

        hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
        GlobalGameState::SetHud(hud);
        hud->hudPanel = GameObject::Create("Panel")->AddComponent<AutoHudPanel>();
        // Starts hidden, so the panel can only be visible afterwards if the intro's end showed it.
        hud->hudPanel->hidden = true;
        auto canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<ui::Canvas>();
        canvas->set_planeDistance(5.0f);
        hud->windowLoader = canvasObject->AddComponent<UiWindowLoader>();
        hud->windowLoader->canvas = canvas;

        // Body 910 opens with intro 9, whose clip is bundled; 911 with intro 10, whose clip is not.
        masterdata::BodyDataT first, second;
        // PartKey2 is the column that names the intro here.
        first.Id = 910, first.Name = "Boss", first.PartKey2 = 9;
        second.Id = 911, second.Name = "Other", second.PartKey2 = 10;
        host = t10::Host({t10::Table<BodyData>(mdtest::DataFolder(), {first, second})});
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        controller = addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Character")
                         .WaitForCompletion();
        const auto model = GameObject::Create("BossModel");
        model->transform()->SetParent(boss->object->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        animation = boss->object->AddComponent<CharacterAnimation>();
        animation->TargetAnimator = animator;
        // The 5 in this entry is the number the select call on the next line asks for; the two
        // have to stay equal.
        animation->OverrideEntries = {{controller, {}, 5}};
        animation->SelectOverrideController(5, false, 0, false);
        // A step of zero seconds lets the animator take up the selected controller without moving
        // time on.
        animator->Update(0.0f);
        // As the character's set-up leaves it: the bundle holds the engine animator.
        boss->character->Components->ModelAnimator = animator;
    }
    void TearDown() override {
        // The global state outlives the test, so the HUD and camera references are cleared before
        // the base fixture takes the scene down.
        GlobalGameState::SetHud({});
        GlobalGameState::SetCameraService({});
        AiTest::TearDown();
    }
    bool InputOn() const { return InputHub::Actions()->Asset()->enabled(); }
    float Saturation() {
        render::ColorAdjustments* adjustments = nullptr;
        // A profile without colour adjustments reads as 0, the same number as restored colour.
        return volume->profile()->TryGet(adjustments) ? adjustments->saturation.value() : 0.0f;
    }
    // Frames until the director stops (at most limit); command 5 puts the boss into the override
    // state its clip plays in, as the boss's own clip state would.
    int RunUntilStopped(BattleCameraDirector& director, int limit) {
        int frames = 0;
        bool clipStarted = false;
        // The loop also ends at the limit, so the returned count alone does not say that the
        // director stopped; callers check IsStopped as well.
        while (!director.IsStopped() && frames < limit) {
            const auto& commands = boss->character->commands;
            // Commands stay in the list once given, so the flag is needed to start the clip a
            // single time and not again on every later frame.
            if (!clipStarted && std::find(commands.begin(), commands.end(), 5) != commands.end()) {
                clipStarted = true;
                // The override clips alternate between two slots, and the toggle tells which of
                // the two states holds the current one. The fade is requested before the frame
                // runs, so that frame already sees the clip state.
                animation->CrossFade(animation->SlotToggle() ? CharacterAnimation::AlternateSlotStateA
                                                             : CharacterAnimation::AlternateSlotStateB,
                                     0.0f);
            }
            Frame();
            ++frames;
        }
        return frames;
    }

    Ref<BattleContext> battle;
    std::unique_ptr<Npc> player;
    std::unique_ptr<Npc> boss;
    Ref<Camera> overlay;
    Ref<render::VolumeProfile> profile;
    Ref<render::Volume> volume;
    Ref<FocusCamera> camera;
    Ref<HudRoot> hud;
    Ref<ui::Canvas> canvas;
    Ref<MasterDataHost> host;
    Ref<RuntimeAnimatorController> controller;
    Ref<Animator> animator;
    Ref<CharacterAnimation> animation;
};

TEST_F(BattleCameraDirectorTest, WithOnePhaseTheIntroRunsWithoutTheWalkAndGivesInputBack) {
    BattleCameraDirector director;
    director.Initialize();
    // No frame has run yet: input, colour, overlay and facing are all changed inside Initialize
    // itself.
    EXPECT_FALSE(InputOn());
    EXPECT_FLOAT_EQ(Saturation(), -100.0f);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_TRUE(director.OpponentOnRight);
    // This has to be an assertion that stops the test, because front() on an empty list is
    // undefined.
    ASSERT_FALSE(player->character->moves.empty());
    EXPECT_FLOAT_EQ(player->character->moves.front().x, 1.0f) << "the player faces the boss";

    const int frames = RunUntilStopped(director, 600);
    ASSERT_TRUE(director.IsStopped());
    // The cut-in alone plays 0.5 s, a 1.8 s sequence and a 3 s hold.
    EXPECT_LT(frames, 450) << "clip, banner and zoom-out";
    EXPECT_FLOAT_EQ(boss->Position().x, 5.0f) << "one phase: no placement, no walk";
    EXPECT_TRUE(InputOn());
    EXPECT_FLOAT_EQ(Saturation(), 0.0f);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(hud->hudPanel->hidden);
    EXPECT_FLOAT_EQ(canvas->planeDistance(), UiWindowLoader::PlaneDistance);
    EXPECT_FALSE(hud->windowLoader->cutInPanel) << "the banner closed";
    EXPECT_TRUE(camera->detachedReturn);
    EXPECT_FLOAT_EQ(camera->fieldOfView, BattleCameraDirector::WideFieldOfView);
    // The intro's end first ends the clip state command 5 started (no clip state leaves by 9), then 9.
    const std::vector<int> tail(boss->character->commands.end() - 2, boss->character->commands.end());
    // Only the last two commands are compared, because the list also holds the earlier ones, such
    // as the 5 that started the clip.
    EXPECT_EQ(tail, (std::vector<int>{0, 9}));
    EXPECT_EQ(Warnings("BattleCameraDirector"), 0u);
}

// With a second phase the boss's place depends on the camera focus and no longer on where he
// stood. The focus is moved to x 1 so that offsets from the focus and offsets from the origin give
// different results.
TEST_F(BattleCameraDirectorTest, WithMorePhasesTheBossIsPlacedBesideTheFocusAndWalksIn) {
    battle->SetPhaseCount(2);
    camera->focus = Vector3(1, 0, 0);
    BattleCameraDirector director;
    director.Initialize();
    // Stops at the first frame that shows the boss beyond x 8.5, starting from 5, so the placement
    // is measured before the walk has carried him far from it. Ten frames without a placement end
    // the loop, and the next check then fails.
    for (int i = 0; i < 10 && boss->Position().x < 8.5f; ++i) Frame();
    EXPECT_NEAR(boss->Position().x, 1.0f + BattleCameraDirector::PlacementOffset, 0.2f);
    // The limit is higher than in the other tests to leave time for the walk. The count is not
    // used; the assertion below tells whether the intro ended.
    RunUntilStopped(director, 900);
    ASSERT_TRUE(director.IsStopped());
    EXPECT_NEAR(boss->Position().x, 1.0f + BattleCameraDirector::StandOffset, 0.15f);
    EXPECT_TRUE(InputOn());
}

TEST_F(BattleCameraDirectorTest, AMissingClipOrColourEndsTheIntroCleanly) {
    struct Case {
        int64_t bodyId;
        bool withAdjustments;
        const char* warning;
        bool runsToTheEnd;
    };
    // 912 has no body row, so the intro id comes out as 0; 911 has a row whose clip is not
    // bundled; 910 has everything but the colour adjustments and still plays through. The case
    // without adjustments has to stay last, since the loop does not put them back into the
    // profile.
    for (const Case& k : {Case{912, true, "no intro clip for id 0", false},
                          Case{911, true, "did not load", false},
                          Case{910, false, "no colour adjustments", true}}) {
        // Each case expects exactly one warning of its own, so the entries of the case before it
        // must go.
        Debug::ClearCaptured();
        boss->unit->Calculator->SetCharacterId(k.bodyId);
        if (!k.withAdjustments) {
            profile->Remove<render::ColorAdjustments>();
            // The volume also drops the profile it holds for itself; otherwise profile() could
            // still hand out adjustments that were removed from the shared one.
            volume->set_profile(nullptr);
        }
        InputHub::Actions()->Asset()->Enable();
        hud->hudPanel->hidden = true;
        // A 5 left over from an earlier case would make RunUntilStopped start the clip on its
        // first frame.
        boss->character->commands.clear();
        BattleCameraDirector director;
        director.Initialize();
        const int frames = RunUntilStopped(director, 600);
        EXPECT_TRUE(director.IsStopped()) << k.warning;
        // Compares two truths, so it works both ways: a case that ends early must take fewer than
        // 10 frames, and the one that runs to the end must take at least 10.
        EXPECT_EQ(frames < 10, !k.runsToTheEnd) << k.warning;
        EXPECT_EQ(Warnings(k.warning), 1u) << k.warning;
        EXPECT_TRUE(InputOn()) << k.warning;
        EXPECT_FALSE(hud->hudPanel->hidden) << k.warning;
        EXPECT_FALSE(overlay->gameObject()->activeSelf()) << k.warning;
        EXPECT_FLOAT_EQ(Saturation(), 0.0f) << k.warning;
    }
}

}  // namespace battle_camera_director_test

// The video command plays its preloaded clip through the context's video service with the line's
// arguments and releases the clip once; the result command stores its service's value once the
// service's step is done.
#include "event/commands/services/ServiceResultCommand.h"
#include "event/commands/services/VideoClipLoader.h"

#include "foundation/scripting/StepHandle.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "engine/video/VideoClip.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvane {
namespace {

using addressables::Addressables;
using engine::Player;

// Notes the plays it is asked for.
class FakeVideo : public engine::MonoBehaviour, public IEventVideoService {
public:
    // Keeps the playback arguments of one Play call. The clip is left out because Play checks it
    // on the spot.
    struct Call {
        bool Loop, WaitForEnd;
        float Speed;
        engine::Vector3 Position;
        engine::Vector2 Size;
    };
    // Empty until the first Play, so the tests assert that it holds a value before they read
    // through it.
    std::optional<Call> Last;
    int Calls = 0;
    std::shared_ptr<IEventStep> Play(const engine::Ref<engine::VideoClip>& clip, bool loop, bool waitForEnd,
                                     float speed, engine::Vector3 position, engine::Vector2 size) override {
        // A non-fatal check inside the fake, so each test that reaches Play also proves that a
        // clip was passed, without repeating the check itself.
        EXPECT_TRUE(clip) << "the service is never handed a missing clip";
        ++Calls;
        Last = Call{loop, waitForEnd, speed, position, size};
        return EmptyEventStep::Instance();
    }
};

// Gives each test a fresh fake service with Calls at 0, registered in the context from which Make
// builds the command's view.
class VideoClipLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        // Video clips load as clips once the runner's media kinds are registered.
        engine::MediaAssets::RegisterKinds();
        // Blocks until the asset catalogue is ready, so the loads that the tests start do not race
        // with initialization.
        Addressables::InitializeAsync().WaitForCompletion();
        // The same object is held twice: as FakeVideo, so tests can read Calls and Last, and as
        // the interface that the command plays through.
        video = engine::GameObject::Create("Video")->AddComponent<FakeVideo>();
        context.WithVideoService(engine::Ref<IEventVideoService>(video));
    }
    // The context is built on each call, so the video service has to be registered first, which
    // SetUp does.
    void Make(VideoClipLoader& command, std::vector<std::string> args) {
        command.Init("Script", 0, ScriptLine("", "VideoClipLoader", std::move(args)), context.BuildContext());
    }
    // Runs the player until the load completes, with a limit of 10. A fatal assertion here leaves
    // only this helper, and the calling test carries on.
    static void Load(VideoClipLoader& command) {
        const auto load = command.LoadAsync();
        ASSERT_TRUE(Player::RunUntil([&] { return load.IsCompleted(); }, 10));
    }

    engine::Ref<FakeVideo> video;
    EventHandlerSet context;
};

TEST_F(VideoClipLoaderTest, ANameOnlyLinePlaysAtTheDefaultsAndThePixelSize) {
    VideoClipLoader command;
    Make(command, {"Intro"});
    // The line has one argument, so there is no fourth one to read and the flag falls back to
    // false.
    EXPECT_FALSE(command.AuxFlag());
    Load(command);
    command.Execute(PlayMode::Normal);
    ASSERT_TRUE(video->Last);
    EXPECT_FALSE(video->Last->Loop);
    EXPECT_TRUE(video->Last->WaitForEnd);
    EXPECT_EQ(video->Last->Speed, 1.0f);
    EXPECT_EQ(video->Last->Position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(video->Last->Size, engine::Vector2(1920, 1080));
    ASSERT_TRUE(command.Steps());
    // The step returned by the service is kept by the command, so one Play gives exactly one step.
    EXPECT_EQ(command.Steps()->size(), 1u);
    command.OnScriptEnd();
}

TEST_F(VideoClipLoaderTest, ALoopingLineStillPassesWaitForEndAndTheRestOfItsArguments) {
    VideoClipLoader command;
    // By position: name, loop, a blank third argument, preload flag, speed 2, position 1, 2, 3 and
    // size 640 by 360. WaitForEnd is still true although the third argument is blank and the clip
    // loops.
    Make(command, {"Intro", "true", "", "true", "2", "1", "2", "3", "640", "360"});
    EXPECT_TRUE(command.AuxFlag()) << "the fourth argument is the preload flag";
    // Reading the flag must not move the cursor. Otherwise Execute would start in the middle of
    // the line and take the wrong values for loop, speed and the rest.
    EXPECT_EQ(command.Args.Cursor(), 0u);
    Load(command);
    command.Execute(PlayMode::Normal);
    ASSERT_TRUE(video->Last);
    EXPECT_TRUE(video->Last->Loop);
    EXPECT_TRUE(video->Last->WaitForEnd);
    EXPECT_EQ(video->Last->Speed, 2.0f);
    EXPECT_EQ(video->Last->Position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(video->Last->Size, engine::Vector2(640, 360));
    command.OnScriptEnd();
}

TEST_F(VideoClipLoaderTest, NoStepWithoutALoadedClipAndASecondReleaseDoesNothing) {
    VideoClipLoader command;
    Make(command, {"Intro"});
    command.Execute(PlayMode::Normal);
    EXPECT_EQ(video->Calls, 0) << "not preloaded";
    EXPECT_FALSE(command.Steps());

    Load(command);
    // A second holder of the same clip shows that each release drops one reference only.
    const auto other = Addressables::LoadAssetAsync<engine::VideoClip>("Presentation/Asset/Intro");
    other.WaitForCompletion();
    // A copy of the handle taken before the release, so that its validity can still be checked
    // after the command has let go of the clip.
    const auto held = command.ClipHandle();
    ASSERT_TRUE(held.IsValid());
    command.OnScriptEnd();
    EXPECT_FALSE(held.IsValid());
    command.OnScriptEnd();
    EXPECT_TRUE(other.IsValid()) << "the second release does not release another holder's load";
    EXPECT_TRUE(other.Result());
    Addressables::Release(other);
    // Moves the cursor back to the first argument, so the missing play below comes from the
    // released clip and not from arguments that the first Execute had used up.
    command.Args.Reset();
    command.Execute(PlayMode::Normal);
    EXPECT_EQ(video->Calls, 0) << "released";
}

TEST_F(VideoClipLoaderTest, AFailedOrBlankLoadHandsNoClipToTheService) {
    engine::Debug::ClearCaptured();
    VideoClipLoader missing;
    Make(missing, {"NoSuchClip"});
    Load(missing);
    // A failed load still leaves a valid handle that must be released. Validity alone therefore
    // does not mean that there is a clip to play.
    EXPECT_TRUE(missing.ClipHandle().IsValid());
    missing.Execute(PlayMode::Normal);
    EXPECT_EQ(video->Calls, 0);
    EXPECT_FALSE(missing.Steps());
    missing.OnScriptEnd();
    EXPECT_FALSE(missing.ClipHandle().IsValid()) << "the failed load is released too";

    VideoClipLoader blank;
    Make(blank, {""});
    // Calls LoadAsync directly because the Load helper would run the player, and a blank name has
    // to be complete before any frame runs.
    const auto load = blank.LoadAsync();
    EXPECT_TRUE(load.IsCompleted()) << "a blank name completes at once";
    EXPECT_FALSE(blank.ClipHandle().IsValid());
    blank.Execute(PlayMode::Normal);
    EXPECT_EQ(video->Calls, 0);
}

TEST(ScriptCommandContextTest, TheDefaultVideoServiceFinishesAtOnce) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    engine::MediaAssets::RegisterKinds();
    Addressables::InitializeAsync().WaitForCompletion();
    VideoClipLoader command;
    // No service is registered here, so the context supplies its default one. The command must be
    // finished right after Execute, without a Tick.
    command.Init("Script", 0, ScriptLine("", "VideoClipLoader", {"Intro"}), EventHandlerSet().BuildContext());
    const auto load = command.LoadAsync();
    ASSERT_TRUE(Player::RunUntil([&] { return load.IsCompleted(); }, 10));
    command.Execute(PlayMode::Normal);
    EXPECT_FALSE(command.IsRunning());
    command.OnScriptEnd();
}

// Reports a value and hands out a step that the test finishes.
class FakeResultService : public engine::MonoBehaviour, public IEventService243 {
public:
    // One step is shared between the service and the command, so a change of Finished reaches the
    // command through the step's condition.
    std::shared_ptr<StepHandle<>> Step = std::make_shared<StepHandle<>>();
    bool Finished = false;
    std::int32_t Value = 0;
    std::shared_ptr<IEventStep> Begin() override {
        // The condition captures this and reads Finished when it is evaluated, so the service has
        // to outlive the use of the step.
        Step->DoneCondition = [this] { return Finished; };
        return Step;
    }
    std::int32_t Result() override { return Value; }
};

TEST(ServiceResultCommandTest, StoresTheServiceValueOnceItsStepIsDone) {
    const auto service = engine::GameObject::Create("Service")->AddComponent<FakeResultService>();
    EventHandlerSet context;
    context.WithServiceSlotC(engine::Ref<IEventService243>(service));
    ServiceResultCommand command;
    command.Init("Script", 0, ScriptLine("", "ServiceResultCommand", {}), context.BuildContext());
    command.Execute(PlayMode::Normal);
    // A value set while the step is still open must not be stored. The result has to be read after
    // completion, which gives 5 and not this 3.
    service->Value = 3;
    command.Tick();
    EXPECT_TRUE(command.IsRunning());
    EXPECT_FALSE(command.StoredResult());
    service->Value = 5;
    service->Finished = true;
    command.Tick();
    EXPECT_FALSE(command.IsRunning());
    EXPECT_EQ(command.StoredResult(), 5);

    ServiceResultCommand unfilled;
    unfilled.Init("Script", 1, ScriptLine("", "ServiceResultCommand", {}), EventHandlerSet().BuildContext());
    unfilled.Execute(PlayMode::Normal);
    EXPECT_FALSE(unfilled.IsRunning()) << "the default service of the slot finishes at once";
    // A stored 0 differs from the empty result seen above while the step was running, so the
    // default service does deliver a value.
    EXPECT_EQ(unfilled.StoredResult(), 0);
}

}  // namespace
}  // namespace orvane

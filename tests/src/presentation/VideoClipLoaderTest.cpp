// The video command plays its preloaded clip through the context's video service with the line's
// arguments and releases the clip once.
#include "presentation/VideoClipLoader.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/video/VideoClip.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvane {
namespace {

using addressables::Addressables;
using engine::Player;

// The script line names just "Intro"; the reference count read under this address shows which
// asset the command loads for it.
constexpr const char* kAddress = "Presentation/Asset/Intro";

// Notes the last play it was asked for.
class FakeVideo : public engine::MonoBehaviour, public IEventVideoService {
public:
    struct Call {
        bool Loop, WaitForEnd;
        float Speed;
        engine::Vector3 Position;
        engine::Vector2 Size;
    };
    // Empty until the first Play, which tells "never asked" apart from a call that passed default
    // values. A later call overwrites it, while Calls keeps the total.
    std::optional<Call> Last;
    int Calls = 0;
    std::shared_ptr<IEventStep> Play(const engine::Ref<engine::VideoClip>& clip, bool loop, bool waitForEnd,
                                     float speed, engine::Vector3 position, engine::Vector2 size) override {
        EXPECT_TRUE(clip);
        ++Calls;
        Last = Call{loop, waitForEnd, speed, position, size};
        return EmptyEventStep::Instance();
    }
};

class VideoClipLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        // Set-up blocks until Addressables is ready, after the data path has been pointed at the
        // test content, so each test can start its load at once.
        Addressables::InitializeAsync().WaitForCompletion();
        video = engine::GameObject::Create("Video")->AddComponent<FakeVideo>();
        context.WithVideoService(engine::Ref<IEventVideoService>(video));
    }
    void Make(std::vector<std::string> args) {
        command.Init("Script", 0, ScriptLine("", "VideoClipLoader", std::move(args)), context);
    }
    void Preload() {
        // PreloadAsync only starts the load. The player has to be run until the operation reports
        // completion, or Execute would find no clip.
        const auto load = command.PreloadAsync();
        ASSERT_TRUE(Player::RunUntil([&] { return load.IsCompleted(); }, 10));
    }

    engine::Ref<FakeVideo> video;
    EventHandlerSet context;
    VideoClipLoader command;
};

TEST_F(VideoClipLoaderTest, ANameOnlyLinePlaysAtTheDefaultsAndThePixelSize) {
    Make({"Intro"});
    // The command's own Preload() is a flag, false for a line with a name alone. The fixture's
    // Preload() on the next line starts the load regardless of it.
    EXPECT_FALSE(command.Preload());
    Preload();
    command.Execute(PlayMode::Normal);
    ASSERT_TRUE(video->Last);
    EXPECT_FALSE(video->Last->Loop);
    EXPECT_TRUE(video->Last->WaitForEnd);
    EXPECT_EQ(video->Last->Speed, 1.0f);
    EXPECT_EQ(video->Last->Position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(video->Last->Size, engine::Vector2(1920, 1080));
    EXPECT_EQ(command.Steps()->size(), 1u);
}

TEST_F(VideoClipLoaderTest, ALoopingLineStillPassesWaitForEndAndTheRestOfItsArguments) {
    // The third argument is left empty and the fourth is "true"; after them come the speed, three
    // position values, and the width and height. Looping does not switch WaitForEnd off.
    Make({"Intro", "true", "", "true", "2", "1", "2", "3", "640", "360"});
    EXPECT_TRUE(command.Preload());
    Preload();
    command.Execute(PlayMode::Normal);
    ASSERT_TRUE(video->Last);
    EXPECT_TRUE(video->Last->Loop);
    EXPECT_TRUE(video->Last->WaitForEnd);
    EXPECT_EQ(video->Last->Speed, 2.0f);
    EXPECT_EQ(video->Last->Position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(video->Last->Size, engine::Vector2(640, 360));
}

TEST_F(VideoClipLoaderTest, NoStepWithoutALoadedClipAndASecondReleaseDoesNothing) {
    Make({"Intro"});
    // Executed before any load, the command must neither reach the service nor leave steps behind.
    command.Execute(PlayMode::Normal);
    EXPECT_EQ(video->Calls, 0) << "not preloaded";
    EXPECT_FALSE(command.Steps());

    Preload();
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 1);
    command.Release();
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 0);
    // The second release finds nothing left to give back, so the count stays at 0 and the clip
    // remains unavailable to the Execute that follows.
    command.Release();
    EXPECT_EQ(Addressables::LoadedReferenceCount(kAddress), 0);
    command.Execute(PlayMode::Normal);
    EXPECT_EQ(video->Calls, 0) << "released";

    // A load that fails still completes, so the wait below ends. The command then holds no clip:
    // Execute skips the service, and Release can still be called.
    VideoClipLoader missing;
    missing.Init("Script", 1, ScriptLine("", "VideoClipLoader", {"NoSuchClip"}), context);
    const auto load = missing.PreloadAsync();
    ASSERT_TRUE(Player::RunUntil([&] { return load.IsCompleted(); }, 10));
    missing.Execute(PlayMode::Normal);
    EXPECT_EQ(video->Calls, 0) << "a failed load hands no clip to the service";
    missing.Release();
}

}  // namespace
}  // namespace orvane

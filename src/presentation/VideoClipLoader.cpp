/*
 * Plays a video clip as a script command: Init reads the preload flag, PreloadAsync loads the
 * clip, Execute starts it and Release gives the handle back. The clip_ handle links these steps,
 * and Execute doesn't wait for it: without a finished load it does nothing.
 */
#include "presentation/VideoClipLoader.h"

#include "boot/AssetAddress.h"

#include "addressables/Addressables.h"
#include "engine/video/VideoClip.h"

namespace orvane {

void VideoClipLoader::Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
                           const EventHandlerSet& context) {
    ScriptCommand::Init(scriptName, lineIndex, line, context);
    preload_ = Args.BoolAt(3, preload_);
}

task::Task<void> VideoClipLoader::PreloadAsync() {
    const std::string name = Args.Get(0);
    if (name.empty()) co_return;
    // The handle is stored before the wait, so Release can reach it while the load is still
    // running.
    clip_ = addressables::Addressables::LoadAssetAsync<engine::VideoClip>(AssetAddress::PresentationAsset(name));
    co_await clip_;
}

void VideoClipLoader::Execute(PlayMode) {
    if (!clip_.IsValid() || !clip_.IsDone()) return;
    const engine::Ref<engine::VideoClip> clip = clip_.Result();
    // A failed load leaves a handle without a clip: it is treated like no handle.
    if (!clip || !Context.VideoService) return;
    // The arguments are read by position: 0 name, 1 loop, 2 wait, 3 preload, 4 speed, 5 to 7
    // position, 8 and 9 size. The name and the preload flag are read only to move the cursor on.
    Args.ResetCursor();
    Args.NextString();
    const bool loop = Args.NextBool(false);
    const bool waitForEnd = Args.NextBool(true);
    Args.NextBool(false);
    const float speed = Args.NextFloat(1.0f);
    engine::Vector3 position;
    position.x = Args.NextFloat(0.0f);
    position.y = Args.NextFloat(0.0f);
    position.z = Args.NextFloat(0.0f);
    engine::Vector2 size;
    // The clip's own width and height are the defaults for the size.
    size.x = static_cast<float>(Args.NextInt(static_cast<std::int32_t>(clip->width())));
    size.y = static_cast<float>(Args.NextInt(static_cast<std::int32_t>(clip->height())));
    AddStep(Context.VideoService->Play(clip, loop, waitForEnd, speed, position, size));
}

void VideoClipLoader::Release() {
    if (clip_.IsValid()) addressables::Addressables::Release(clip_);
    clip_ = {};
}

}  // namespace orvane

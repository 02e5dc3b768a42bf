/*
 * Loads a named clip ahead of play, hands it to the video service and frees it at script end. The
 * handle clip_ links the stages: LoadAsync fills it, Execute only reads it, and OnScriptEnd
 * releases and clears it.
 */
#include "event/commands/services/VideoClipLoader.h"

#include "boot/AssetAddress.h"

#include "addressables/Addressables.h"

#include <utility>

namespace orvane {

void VideoClipLoader::Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
                           std::shared_ptr<EventScriptContext> context) {
    ScriptCommand::Init(scriptName, lineIndex, line, std::move(context));
    preload_ = Args.BoolAt(3, preload_);
}

task::Task<void> VideoClipLoader::LoadAsync() {
    const auto name = Args.Get(0);
    if (!name || name->empty()) co_return;
    clip_ = addressables::Addressables::LoadAssetAsync<engine::VideoClip>(AssetAddress::PresentationAsset(*name));
    // The local copy keeps the awaited handle apart from clip_, which OnScriptEnd can clear during
    // the wait.
    const auto load = clip_;
    co_await load;
}

void VideoClipLoader::Execute(PlayMode) {
    // Does not wait for loading: a clip still in flight is skipped.
    if (!clip_.IsValid() || !clip_.IsDone()) return;
    // A failed load leaves a handle without a clip: treated like no handle.
    const engine::Ref<engine::VideoClip> clip = clip_.Result();
    if (!clip) return;
    Args.NextString();
    const bool loop = Args.NextBool(false);
    const bool waitForEnd = Args.NextBool(true);
    // Steps over argument 3, which Init has read, so the next read gets the speed.
    Args.NextBool(false);
    const float speed = Args.NextFloat(1.0f);
    const engine::Vector3 position = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
    const ScriptArgs::Int2 size = Args.NextInt2(
        {static_cast<std::int32_t>(clip->width()), static_cast<std::int32_t>(clip->height())});
    AddStep(Context->VideoService->Play(clip, loop, waitForEnd, speed, position,
                                        engine::Vector2(static_cast<float>(size.x), static_cast<float>(size.y))));
}

void VideoClipLoader::OnScriptEnd() {
    if (clip_.IsValid()) addressables::Addressables::Release(clip_);
    // The empty handle fails IsValid, which prevents a second release.
    clip_ = {};
}

}  // namespace orvane

#pragma once

#include "event/ScriptCommand.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/video/VideoClip.h"

namespace orvane {

// The script command that plays a video clip: loads it in its preload, plays it through the
// context's video service when it executes, and releases it when the script ends. Arguments: name,
// loop (false), wait for end (true), preload (false), speed (1), position x y z (0), size w h (the
// clip's own pixel size).
class VideoClipLoader : public ScriptCommand {
public:
    // Reads the preload flag (argument 3) after the base.
    void Init(const std::string& scriptName, std::int32_t lineIndex, const ScriptLine& line,
              std::shared_ptr<EventScriptContext> context) override;
    // The preload flag.
    bool AuxFlag() const override { return preload_; }
    // Loads the clip at AssetAddress::PresentationAsset(name); a blank name completes at once.
    task::Task<void> LoadAsync() override;
    // Appends the video service's step; nothing without a loaded clip (never preloaded, released, or
    // a failed load).
    void Execute(PlayMode mode) override;
    // Releases the clip's handle once; later calls do nothing.
    void OnScriptEnd() override;

    const addressables::AsyncOperationHandle<engine::VideoClip>& ClipHandle() const { return clip_; }

private:
    addressables::AsyncOperationHandle<engine::VideoClip> clip_;
    bool preload_ = false;
};

}  // namespace orvane

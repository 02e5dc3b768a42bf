#pragma once

#include "presentation/events/IVideoPanel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/serialization/Fields.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "ui/Image.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace orvane {

// Plays a video clip into a render texture shown by a raw image, for event scripts. A non-looping
// clip stops the panel at its end. The texture is the scene's, or a temporary one of each clip's
// size, released exactly once. Disabling the panel stops it.
class VideoPanel : public engine::MonoBehaviour, public IVideoPanel {
public:
    static constexpr float MaxSpeed = 10.0f;

    engine::Ref<engine::RenderTexture> Texture;
    bool UseTemporaryTexture = false;
    engine::Ref<ui::RawImage> Image;
    // Enabled while a clip plays (a backdrop, say).
    engine::Ref<engine::Behaviour> Companion;
    engine::Ref<engine::VideoPlayer> Player;

    bool IsPlaying() const { return state_ != Idle; }
    // 0 idle, 1 started (the player has not reported playing yet), 2 playing.
    int32_t PlayState() const override { return state_; }
    void SetEnabled(bool enabled) override { set_enabled(enabled); }

    // Ignored while the player plays and without an image or a clip. The speed is clamped to 0..10.
    void Play(const engine::Ref<engine::VideoClip>& clip, bool loop, float speed,
              std::optional<engine::Vector3> position = std::nullopt,
              std::optional<std::pair<int32_t, int32_t>> size = std::nullopt) override;
    // Back to idle from any state.
    void Stop() override;

    void Update() override;
    void OnDisable() override { Stop(); }

    static void DescribeFields(engine::Fields<VideoPanel>& f) {
        using P = VideoPanel;
        f("Texture", &P::Texture)("UseTemporaryTexture", &P::UseTemporaryTexture)("Image", &P::Image)(
            "Companion", &P::Companion)("Player", &P::Player);
    }

private:
    void OnLoopPointReached(engine::VideoPlayer* source);
    void DetachLoopHandler();
    void ReleaseTemporary();

    int32_t state_ = Idle;
    // The temporary texture taken by Play and not released yet.
    bool holdsTemporary_ = false;
    std::optional<engine::Event<engine::VideoPlayer*>::HandlerId> loopHandler_;
};

}  // namespace orvane

/*
 * Runs one video clip at a time through a player, a render texture and an image. Play prepares the
 * texture and starts the player, Update then follows what the player reports, and the clip's end
 * arrives either there or through the loop-point handler. Stop undoes what Play set up. The state,
 * the handler id and the temporary-texture flag are shared by all of these, so each must be reset
 * along with the playback.
 */
#include "ui/hud/widgets/VideoPanel.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistry.h"
#include "ui/RectTransform.h"

#include <algorithm>

namespace orvane {

void VideoPanel::Play(const engine::Ref<engine::VideoClip>& clip, bool loop, float speed,
                      std::optional<engine::Vector3> position, std::optional<std::pair<int32_t, int32_t>> size) {
    // A running clip is not replaced: call Stop first to switch clips.
    if (Player && Player->isPlaying()) return;
    if (!Image || !clip) return;
    if (position) Image->transform()->set_localPosition(*position);
    if (UseTemporaryTexture) {
        // A clip that ended without a Stop still holds its texture.
        ReleaseTemporary();
        Texture = engine::RenderTexture::GetTemporary(static_cast<int32_t>(clip->width()),
                                                      static_cast<int32_t>(clip->height()), 0,
                                                      engine::RenderTextureFormat::Default);
        // Set only if a texture was really obtained, so the scene's own texture is not handed to
        // the temporary pool.
        holdsTemporary_ = static_cast<bool>(Texture);
    }
    if (size) {
        if (auto rect = Image->gameObject()->GetComponent<ui::RectTransform>())
            rect->set_sizeDelta(engine::Vector2(static_cast<float>(size->first), static_cast<float>(size->second)));
        if (Texture) {
            engine::RenderTextureDescriptor descriptor = Texture->descriptor();
            descriptor.autoGenerateMips = false;
            Texture->set_descriptor(descriptor);
        }
    }
    Image->set_enabled(true);
    Image->set_texture(Texture);
    if (Companion) Companion->set_enabled(true);
    Player->set_enabled(true);
    Player->set_targetTexture(Texture);
    Player->set_clip(clip);
    Player->set_isLooping(loop);
    // A speed of 12 becomes 10, and -1 becomes 0.
    Player->set_playbackSpeed(std::clamp(speed, 0.0f, MaxSpeed));
    Player->Play();
    state_ = Started;
    // Removed before a new one is added, so at most one handler is attached. Looping clips get
    // none, because they pass the loop point on every round and would be stopped there.
    DetachLoopHandler();
    if (!loop) {
        const engine::Ref<VideoPanel> self(this);
        loopHandler_ = Player->loopPointReached.Add([self](engine::VideoPlayer* source) {
            if (self) self->OnLoopPointReached(source);
        });
    }
}

void VideoPanel::Update() {
    if (state_ == Started) {
        if (Player && Player->isPlaying()) state_ = Playing;
    } else if (state_ == Playing) {
        // The end is accepted only while the application has focus, so a player halted by lost
        // focus is not taken for a finished clip.
        if (engine::Application::isFocused() && !(Player && Player->isPlaying())) state_ = Idle;
    }
}

// Stops the player only; the image, the companion and the texture stay as they are until Stop.
void VideoPanel::OnLoopPointReached(engine::VideoPlayer* source) {
    DetachLoopHandler();
    if (state_ == Playing) {
        source->Stop();
        state_ = Idle;
    }
}

void VideoPanel::Stop() {
    if (Player && Player->isPlaying()) {
        Player->Stop();
        Player->set_clip({});
        Player->set_targetTexture({});
    }
    state_ = Idle;
    // A handler left from a clip stopped early would stop a later looping clip at its loop point.
    DetachLoopHandler();
    if (Image) {
        Image->set_enabled(false);
        Image->set_texture({});
    }
    if (Companion) Companion->set_enabled(false);
    if (Player) Player->set_enabled(false);
    // Comes after the image has let go of the texture. A scene texture is kept for the next clip
    // and only its contents are dropped.
    if (UseTemporaryTexture) ReleaseTemporary();
    else if (Texture)
        Texture->DiscardContents();
}

// May be called repeatedly, as the id is cleared after the removal.
void VideoPanel::DetachLoopHandler() {
    if (loopHandler_ && Player) Player->loopPointReached.Remove(*loopHandler_);
    loopHandler_.reset();
}

void VideoPanel::ReleaseTemporary() {
    if (holdsTemporary_ && Texture) engine::RenderTexture::ReleaseTemporary(Texture);
    holdsTemporary_ = false;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VideoPanel, VideoPanel)

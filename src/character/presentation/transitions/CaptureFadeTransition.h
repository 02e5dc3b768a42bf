#pragma once

#include "boot/scenes/ITransitionEffect.h"
#include "boot/scenes/NamedComponent.h"
#include "boot/scenes/StaticDefault.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/Texture.h"
#include "ui/Image.h"

namespace orvane {

// Base of the screen-capture fades, T being the effect class: playing puts a capture of the screen
// on the image and colours it with T::PlayColor; each frame, in scaled time, the colour follows
// T::ColorAt(the elapsed share of the duration); stopping early sets T::StopColor. The name is T's
// name key.
template <typename T>
class CaptureFadeTransition : public NamedComponent, public ITransitionEffect {
public:
    engine::Ref<ui::RawImage> Image;
    float Duration = 1.0f;

    const std::string& Name() const override { return StaticDefault<T>::Value(); }
    bool IsPlaying() const override { return playing_; }

    // Each play captures a new texture; the one it replaces is destroyed, so fades do not keep a
    // screen-sized texture per scene switch.
    void Play() override {
        if (Image) {
            ReleaseCapture();
            capture_ = engine::ScreenCapture::CaptureScreenshotAsTexture();
            Image->set_texture(capture_);
            Image->set_color(T::PlayColor);
        }
        elapsed_ = 0.0f;
        playing_ = true;
    }

    void Stop() override {
        if (!playing_) return;
        playing_ = false;
        if (Image) Image->set_color(T::StopColor);
    }

protected:
    void OnDestroy() override { ReleaseCapture(); }

    void Update() override {
        if (!playing_) return;
        elapsed_ += engine::Time::deltaTime();
        const float share = Duration > 0.0f ? elapsed_ / Duration : 1.0f;
        if (Image) Image->set_color(T::ColorAt(engine::Mathf::Clamp01(share)));
        if (elapsed_ >= Duration) playing_ = false;
    }

private:
    void ReleaseCapture() {
        if (capture_) engine::Object::Destroy(capture_.get());
        capture_ = {};
    }

    engine::Ref<engine::Texture2D> capture_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace orvane

#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/IEventScreenService.h"
#include "foundation/scripting/TaskStep.h"
#include "presentation/widgets/GraphicFader.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/serialization/Fields.h"
#include "render/Volume.h"
#include "render/VolumeParameter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace render {
class Vignette;
}

namespace orvane {

// Whole-screen presentation of event scripts: tints or blackens the vignette of one of the scene's
// render volumes and puts it back, fades the full-screen fader, plays the field's transitions and
// captures the screen into a temporary render texture. Effects still applied when the scene changes
// are applied again to the next scene's vignette when the service binds.
class ScreenCaptureService : public EventServiceComponent, public IEventScreenService {
public:
    // AppliedFlags bits.
    static constexpr int32_t TintBit = 1;
    static constexpr int32_t IntensityBit = 2;
    static constexpr int32_t BlackBit = 4;
    static constexpr engine::Color TintColor{1.0f, 0.7f, 0.4f, 1.0f};
    static constexpr engine::Color BlackColor{0.0f, 0.0f, 0.0f, 1.0f};

    engine::Ref<GraphicFader> Fader;
    engine::Ref<render::Volume> TargetVolume;
    // The vignette as it was when bound.
    bool SavedActive = false;
    std::optional<render::ColorParameter> SavedColor;
    std::optional<render::ClampedFloatParameter> SavedIntensity;
    int32_t AppliedFlags = 0;
    float AppliedIntensity = 0.0f;

    // The first volume with a vignette, else the first volume with a vignette added; none for no
    // volumes. Records the vignette and applies again what is still applied.
    void Bind(const std::vector<engine::Ref<render::Volume>>& volumes) override;
    // Releases the last capture, takes a screen-sized texture and captures the screen into it once
    // the camera has rendered. Skipping the step captures at once; a newer capture or the end of the
    // script abandons a capture still waiting.
    std::shared_ptr<IEventStep> Capture(const engine::Ref<engine::Camera>& camera) override;
    engine::Ref<engine::RenderTexture> CapturedTexture() const override { return capturedTexture_; }
    void ApplyTint() override;
    void RemoveTint() override;
    // Waits while the scene director is busy, then blackens the vignette.
    std::shared_ptr<IEventStep> ApplyBlackStep() override;
    std::shared_ptr<IEventStep> RemoveBlackStep() override;
    // A skip ends on the target colour.
    std::shared_ptr<IEventStep> FadeTo(engine::Color color, float seconds) override;
    std::shared_ptr<IEventStep> FadeFromTo(engine::Color from, engine::Color to, float seconds) override;
    // A skip ends the step and lets the transition play on.
    std::shared_ptr<IEventStep> PlayInTransition() override;
    // A skip cancels the transition's wait.
    std::shared_ptr<IEventStep> PlayOutTransition() override;
    void SetIntensity(float intensity) override;
    void RemoveIntensity() override;
    // Any bit of the mask applied.
    bool HasApplied(int32_t mask) const override { return (AppliedFlags & mask) != 0; }

    // Forgets the volume and the saved colour.
    void Initialize() override;
    // Unless chained, clears the fader.
    void OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) override;
    // Unless another script follows: restores the vignette's colour and intensity, clears the flags
    // and releases the capture. The vignette's active state is left as it is.
    void OnScriptEnd(bool anotherQueued) override;

    static void DescribeFields(engine::Fields<ScreenCaptureService>& f) { f("Fader", &ScreenCaptureService::Fader); }

private:
    struct CaptureJob;

    render::Vignette* GetVignette() const;
    // Restores the active state once no effect is applied.
    void RestoreActiveWhenClear(render::Vignette& vignette) const;
    void RestoreColor(render::Vignette& vignette) const;
    std::shared_ptr<IEventStep> FadeStep(const TaskStep::Job& job, engine::Color target);
    void ReleaseCapture();

    engine::Ref<engine::RenderTexture> capturedTexture_;
    std::shared_ptr<CaptureJob> pendingCapture_;
};

}  // namespace orvane

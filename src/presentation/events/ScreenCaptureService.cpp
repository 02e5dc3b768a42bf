/*
 * Drives screen effects for event scripts: a vignette on a bound render volume, fades and
 * transitions on a fader, and a capture of the screen into a temporary texture. Bind picks the
 * volume and saves its vignette settings; the tint, black and intensity calls then override them
 * and note in AppliedFlags what is in force, which lets a later Bind carry the effects over.
 * Fades, transitions and captures run as task steps with their own skip rules. At the end of the
 * last queued script the saved color and intensity are put back, the flags cleared and the capture
 * released.
 */
#include "presentation/events/ScreenCaptureService.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/TaskStep.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/ScreenCapture.h"
#include "render/RenderPipelineManager.h"
#include "render/VolumeComponent.h"
#include "render/VolumeProfile.h"
#include "task/Waits.h"
#include "tween/DOTween.h"

#include <algorithm>

namespace orvane {

// A capture waiting for its camera: the handler writes into the texture it was started with.
struct ScreenCaptureService::CaptureJob {
    using Handler = engine::Event<render::ScriptableRenderContext&, const std::vector<engine::Camera*>&>::HandlerId;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::RenderTexture> Target;
    std::optional<Handler> Subscription;
    bool Done = false;

    void Unsubscribe() {
        // The handler holds the job through a shared pointer, so removing it also ends the event's
        // hold on the job. A second call does nothing, as the id is gone.
        if (Subscription) render::RenderPipelineManager::endContextRendering().Remove(*Subscription);
        Subscription.reset();
    }
    void CaptureNow() {
        // Unsubscribing first makes this a single capture: later frames of the same camera no
        // longer reach the job.
        Unsubscribe();
        if (Target) engine::ScreenCapture::CaptureScreenshotIntoRenderTexture(Target.get());
        Done = true;
    }
    // Ends the wait without capturing.
    void Abandon() {
        Unsubscribe();
        // Done also ends a step still waiting on this job.
        Done = true;
    }
};

// Looked up afresh on each call and null without a volume, a profile or a vignette; callers treat
// null as nothing to change.
render::Vignette* ScreenCaptureService::GetVignette() const {
    if (!TargetVolume) return nullptr;
    render::VolumeProfile* profile = TargetVolume->profile();
    render::Vignette* vignette = nullptr;
    if (profile) profile->TryGet(vignette);
    return vignette;
}

void ScreenCaptureService::Bind(const std::vector<engine::Ref<render::Volume>>& volumes) {
    TargetVolume = {};
    if (!volumes.empty()) {
        // The first volume that already has a vignette wins. If none has one, the first volume is
        // given a vignette, so a non-empty list leaves something to work on.
        auto withVignette = std::find_if(volumes.begin(), volumes.end(), [](const engine::Ref<render::Volume>& v) {
            return v->profile()->Has<render::Vignette>();
        });
        if (withVignette != volumes.end()) {
            TargetVolume = *withVignette;
        } else {
            TargetVolume = volumes.front();
            TargetVolume->profile()->Add<render::Vignette>(false);
        }
    }
    SavedActive = false;
    SavedColor.reset();
    SavedIntensity.reset();
    render::Vignette* vignette = GetVignette();
    if (!vignette) return;
    // Saved before the overrides below, so that a later restore brings back this volume's own
    // values and not the tint or black.
    SavedActive = vignette->active;
    SavedColor = vignette->color;
    SavedIntensity = vignette->intensity;
    // The flags outlive the previous volume: an effect applied there is applied again to the new
    // one.
    if (AppliedFlags == 0) return;
    vignette->active = true;
    // Black goes before tint: with both bits set the color is black.
    if (AppliedFlags & BlackBit) vignette->color.Override(BlackColor);
    else if (AppliedFlags & TintBit)
        vignette->color.Override(TintColor);
    if (AppliedFlags & IntensityBit) vignette->intensity.Override(AppliedIntensity);
}

void ScreenCaptureService::RestoreColor(render::Vignette& vignette) const {
    if (!SavedColor) return;
    vignette.color.set_value(SavedColor->value());
    vignette.color.set_overrideState(SavedColor->overrideState());
}

void ScreenCaptureService::RestoreActiveWhenClear(render::Vignette& vignette) const {
    // The vignette is shared by the effects, so its active state returns only with the last of
    // them. With tint and intensity on, RemoveTint leaves it active and RemoveIntensity then
    // restores it.
    if (AppliedFlags == 0) vignette.active = SavedActive;
}

void ScreenCaptureService::ApplyTint() {
    render::Vignette* vignette = GetVignette();
    // A repeated call changes nothing. Without a vignette the bit stays clear, so the tint is not
    // remembered for a later Bind.
    if ((AppliedFlags & TintBit) || !vignette) return;
    AppliedFlags |= TintBit;
    vignette->active = true;
    vignette->color.Override(TintColor);
}

void ScreenCaptureService::RemoveTint() {
    render::Vignette* vignette = GetVignette();
    if (!(AppliedFlags & TintBit) || !vignette) return;
    AppliedFlags &= ~TintBit;
    RestoreColor(*vignette);
    RestoreActiveWhenClear(*vignette);
}

void ScreenCaptureService::SetIntensity(float intensity) {
    render::Vignette* vignette = GetVignette();
    if (!vignette) return;
    vignette->active = true;
    vignette->intensity.Override(intensity);
    AppliedFlags |= IntensityBit;
    // Kept so that Bind can apply the same strength to another volume.
    AppliedIntensity = intensity;
}

void ScreenCaptureService::RemoveIntensity() {
    render::Vignette* vignette = GetVignette();
    // Without the bit there is no override of this service to undo, so the vignette is left as it
    // is.
    if (!(AppliedFlags & IntensityBit) || !vignette) return;
    AppliedFlags &= ~IntensityBit;
    if (SavedIntensity) {
        vignette->intensity.set_overrideState(SavedIntensity->overrideState());
        vignette->intensity.set_value(SavedIntensity->value());
    }
    RestoreActiveWhenClear(*vignette);
}

std::shared_ptr<IEventStep> ScreenCaptureService::ApplyBlackStep() {
    const engine::Ref<ScreenCaptureService> self(this);
    auto step = std::make_shared<StepHandle<>>();
    // The condition does the work itself: it answers false while the scene director is busy, then
    // applies black on the first free poll and ends the step. The bit check keeps a repeated step
    // from applying it twice, and a service or vignette that is gone simply ends the step.
    step->DoneCondition = [self] {
        if (SceneDirector::Instance()->IsBusy()) return false;
        render::Vignette* vignette = self ? self->GetVignette() : nullptr;
        if (!vignette || (self->AppliedFlags & BlackBit)) return true;
        self->AppliedFlags |= BlackBit;
        vignette->active = true;
        vignette->color.Override(BlackColor);
        return true;
    };
    return step;
}

std::shared_ptr<IEventStep> ScreenCaptureService::RemoveBlackStep() {
    const engine::Ref<ScreenCaptureService> self(this);
    auto step = std::make_shared<StepHandle<>>();
    // Waits for the scene director like ApplyBlackStep, and clears the bit before restoring
    // because RestoreActiveWhenClear reads the flags.
    step->DoneCondition = [self] {
        if (SceneDirector::Instance()->IsBusy()) return false;
        render::Vignette* vignette = self ? self->GetVignette() : nullptr;
        if (!vignette || !(self->AppliedFlags & BlackBit)) return true;
        self->AppliedFlags &= ~BlackBit;
        self->RestoreColor(*vignette);
        self->RestoreActiveWhenClear(*vignette);
        return true;
    };
    return step;
}

// Shared by both fades. target must be the color the job ends on, since a skip jumps straight to
// it.
std::shared_ptr<IEventStep> ScreenCaptureService::FadeStep(const TaskStep::Job& job, engine::Color target) {
    const engine::Ref<GraphicFader> fader = Fader;
    auto skip = [fader, target](TaskStep::Record& record) {
        // The task and its tweens are stopped before the color is set; a tween still running could
        // overwrite the end color.
        record.Cancellation->Cancel();
        fader->KillTweens();
        fader->Target->set_color(target);
        if (!fader->IsHidden()) fader->Target->set_enabled(true);
        return true;
    };
    return TaskStep::Start(job, skip, {}, false);
}

std::shared_ptr<IEventStep> ScreenCaptureService::FadeTo(engine::Color color, float seconds) {
    const engine::Ref<GraphicFader> fader = Fader;
    return FadeStep([fader, color, seconds](task::CancellationToken token) {
        return fader->FadeToAsync(color, seconds, std::move(token));
    }, color);
}

std::shared_ptr<IEventStep> ScreenCaptureService::FadeFromTo(engine::Color from, engine::Color to, float seconds) {
    const engine::Ref<GraphicFader> fader = Fader;
    return FadeStep([fader, from, to, seconds](task::CancellationToken token) {
        return fader->FadeAsync(from, to, seconds, std::move(token));
    }, to);
}

std::shared_ptr<IEventStep> ScreenCaptureService::PlayInTransition() {
    // A skip ends only the step: this rule does not cancel the transition's token, whereas
    // PlayOutTransition uses the rule that cancels.
    static const TaskStep::SkipRule endOnly = [](TaskStep::Record&) { return true; };
    const engine::Ref<GraphicFader> fader = Fader;
    return TaskStep::Start([fader](task::CancellationToken token) { return fader->PlayInTransitionAsync(token); },
                           endOnly, {}, false);
}

std::shared_ptr<IEventStep> ScreenCaptureService::PlayOutTransition() {
    const engine::Ref<GraphicFader> fader = Fader;
    return TaskStep::Start([fader](task::CancellationToken token) { return fader->PlayOutTransitionAsync(token); },
                           TaskStep::CancelAndEnd, {}, false);
}

std::shared_ptr<IEventStep> ScreenCaptureService::Capture(const engine::Ref<engine::Camera>& camera) {
    // Only one capture is kept. An earlier job is abandoned and its texture given back before the
    // new one is taken.
    ReleaseCapture();
    capturedTexture_ = engine::RenderTexture::GetTemporary(engine::Screen::width(), engine::Screen::height(), 0,
                                                           engine::RenderTextureFormat::ARGB32);
    auto job = std::make_shared<CaptureJob>();
    job->Camera = camera;
    job->Target = capturedTexture_;
    job->Subscription = render::RenderPipelineManager::endContextRendering().Add(
        [job](render::ScriptableRenderContext&, const std::vector<engine::Camera*>& cameras) {
            // The event reports the cameras of each finished rendering context; others are passed
            // over until the wanted camera is among them.
            if (job->Camera && std::find(cameras.begin(), cameras.end(), job->Camera.get()) != cameras.end())
                job->CaptureNow();
        });
    pendingCapture_ = job;
    auto captured = [job] { return job->Done; };
    return TaskStep::Start(
        [captured](task::CancellationToken token) {
            return task::WaitUntil(captured, task::PlayerLoopTiming::Update, token);
        },
        [job](TaskStep::Record&) {
            // A skip before the camera has rendered captures at once, so the texture is still
            // written. An abandoned job is already Done, so a late skip does not write into a
            // released texture.
            if (!job->Done) job->CaptureNow();
            return true;
        },
        {}, false);
}

void ScreenCaptureService::ReleaseCapture() {
    if (pendingCapture_) {
        // The job is abandoned before the texture is released, or its handler could still write
        // into a texture handed back to the pool.
        if (!pendingCapture_->Done) pendingCapture_->Abandon();
        pendingCapture_.reset();
    }
    if (capturedTexture_) engine::RenderTexture::ReleaseTemporary(capturedTexture_);
    capturedTexture_ = {};
}

void ScreenCaptureService::Initialize() {
    EventServiceComponent::Initialize();
    // With no volume, the vignette calls change nothing until the next Bind.
    TargetVolume = {};
    SavedColor.reset();
}

void ScreenCaptureService::OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) {
    EventServiceComponent::OnScriptStart(script, chained);
    // A chained script takes over the fader as the previous script left it.
    if (!chained && Fader) Fader->Refresh();
}

void ScreenCaptureService::OnScriptEnd(bool anotherQueued) {
    EventServiceComponent::OnScriptEnd(anotherQueued);
    // With another script queued, the vignette, the flags and the captured texture all carry over
    // to it.
    if (anotherQueued) return;
    if (render::Vignette* vignette = GetVignette()) {
        RestoreColor(*vignette);
        if (SavedIntensity) {
            vignette->intensity.set_value(SavedIntensity->value());
            vignette->intensity.set_overrideState(SavedIntensity->overrideState());
        }
    }
    // Cleared even when no vignette is left, so the next Bind does not bring back the effects of a
    // finished script.
    AppliedFlags = 0;
    ReleaseCapture();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ScreenCaptureService, ScreenCaptureService)

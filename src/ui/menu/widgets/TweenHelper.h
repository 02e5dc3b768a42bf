#pragma once

#include "ui/hud/widgets/CanvasGroupFader.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <memory>

namespace orvane {

// A spinning icon and a flashing banner: the flash fades in, holds and fades out; a new flash
// cancels the one running.
class TweenHelper : public engine::MonoBehaviour {
public:
    engine::Ref<CanvasGroupFader> Fader;
    engine::Ref<engine::Transform> SpinTransform;
    float FadeDuration = 0.5f;
    float HoldDuration = 1.5f;
    float SpinDuration = 0.5f;

    // A full turn about z per spin duration, looping until stopped.
    void StartSpin();
    // Fade from 0 to 1, hold, fade to 0; ends early (quietly) when cancelled by the next flash or
    // by Hide. Ends at once without a fader.
    task::Task<void> FadeInAsync();
    task::Task<void> HoldAsync(task::CancellationToken token);
    task::Task<void> FadeOutAsync(task::CancellationToken token);
    // Cancels the flash and hides the fader at once.
    void Hide();
    void StopSpinAndHide();

    void OnDestroy() override { CancelFlash(); }

    static void DescribeFields(engine::Fields<TweenHelper>& f) {
        f("Fader", &TweenHelper::Fader)("SpinTransform", &TweenHelper::SpinTransform)(
            "FadeDuration", &TweenHelper::FadeDuration)("HoldDuration", &TweenHelper::HoldDuration)(
            "SpinDuration", &TweenHelper::SpinDuration);
    }

private:
    void CancelFlash();

    std::shared_ptr<task::CancellationTokenSource> flash_;
};

}  // namespace orvane

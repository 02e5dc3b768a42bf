/*
 * Runs two independent effects: an endless spin, and a flash made of a fade in, a hold and a fade
 * out. flash_ keeps the cancellation source of the latest flash, whose token is passed to all
 * three stages, so one cancel reaches whichever is running.
 */
#include "ui/menu/widgets/TweenHelper.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "task/OperationCanceledException.h"
#include "task/Waits.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsTransform.h"
#include "tween/Tween.h"

#include <cmath>

namespace orvane {

void TweenHelper::StartSpin() {
    if (!SpinTransform) return;
    // The turn is added to the current rotation; 360 as an absolute target would equal the start.
    tween::DOLocalRotate(SpinTransform.get(), engine::Vector3(0.0f, 0.0f, 360.0f), SpinDuration,
                         tween::RotateMode::LocalAxisAdd)
        ->SetLoops(-1);
}

void TweenHelper::CancelFlash() {
    if (!flash_) return;
    flash_->Cancel();
    flash_.reset();
}

task::Task<void> TweenHelper::FadeInAsync() {
    CancelFlash();
    auto source = std::make_shared<task::CancellationTokenSource>();
    flash_ = source;
    const task::CancellationToken token = source->Token();
    const engine::Ref<CanvasGroupFader> fader = Fader;
    // The component may be destroyed during a wait, so self is checked after the fade and after
    // the hold, before members are used again.
    const engine::Ref<TweenHelper> self(this);
    if (!fader) co_return;
    co_await fader->FadeAsync(0.0f, 1.0f, FadeDuration, token);
    if (token.IsCancellationRequested() || !self) co_return;
    try {
        co_await HoldAsync(token);
    } catch (const task::OperationCanceledException&) {
        co_return;
    }
    if (token.IsCancellationRequested() || !self) co_return;
    co_await self->FadeOutAsync(token);
}

task::Task<void> TweenHelper::HoldAsync(task::CancellationToken token) {
    // Rounded up to whole milliseconds: 1.5 seconds gives 1500, 0.0015 gives 2.
    return task::Delay(static_cast<int>(std::ceil(HoldDuration * 1000.0f)), false, task::PlayerLoopTiming::Update,
                       std::move(token));
}

task::Task<void> TweenHelper::FadeOutAsync(task::CancellationToken token) {
    if (!Fader) return task::CompletedTask();
    return Fader->FadeToAsync(0.0f, FadeDuration, std::move(token));
}

void TweenHelper::Hide() {
    CancelFlash();
    if (Fader) Fader->HideImmediate();
}

void TweenHelper::StopSpinAndHide() {
    // The spin is found by its target, the transform StartSpin passed.
    if (SpinTransform) tween::DOTween::Kill(SpinTransform.get());
    Hide();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TweenHelper, TweenHelper)

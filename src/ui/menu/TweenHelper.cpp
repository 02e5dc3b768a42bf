/*
 * Fades a canvas group in as a coroutine. Each call makes its own cancellation source and keeps it
 * in fade_, where the next call finds it and cancels it.
 */
#include "ui/menu/TweenHelper.h"

#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/TweenTask.h"

namespace orvane {

task::Task<void> TweenHelper::FadeInAsync() {
    if (fade_) fade_->Cancel();
    const engine::Ref<ui::CanvasGroup> group = Group;
    if (!group) co_return;
    auto source = std::make_shared<task::CancellationTokenSource>();
    fade_ = source;
    const task::CancellationToken token = source->Token();
    // Tweens already running on the group are killed before alpha is set, or they could overwrite
    // the starting value.
    tween::DOTween::Kill(group.get());
    group->set_alpha(0.0f);
    auto fade = tween::DOFade(group.get(), 1.0f, Duration);
    co_await tween::ToTask(fade, tween::TweenCancelBehaviour::Kill, token);
    // The group may be gone after the wait, and a cancelled fade must not jump to full alpha while
    // its successor is still running.
    if (group && !token.IsCancellationRequested()) group->set_alpha(1.0f);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TweenHelper, TweenHelper)

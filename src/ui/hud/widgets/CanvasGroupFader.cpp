/*
 * Drives a canvas group's alpha through tweens or direct writes. FadeAsync sets the start value
 * and hands over to FadeToAsync, which awaits the tween; SetAlphaImmediate stops a running tween
 * and writes the value itself.
 */
#include "ui/hud/widgets/CanvasGroupFader.h"

#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/TweenTask.h"

namespace orvane {

float CanvasGroupFader::Alpha() const { return isDestroyed_ ? 0.0f : Group->alpha(); }

void CanvasGroupFader::SetAlpha(float alpha) {
    if (!isDestroyed_) Group->set_alpha(alpha);
}

bool CanvasGroupFader::IsHidden() const { return isDestroyed_ || Alpha() <= HiddenAlpha; }

task::Task<void> CanvasGroupFader::FadeToAsync(float to, float duration, task::CancellationToken token) {
    const engine::Ref<CanvasGroupFader> self(this);
    const engine::Ref<ui::CanvasGroup> group = Group;
    // Must come before DOFade: killing by target afterwards would take the new tween as well.
    tween::DOTween::Kill(group.get());
    auto fade = tween::DOFade(group.get(), to, duration);
    co_await tween::ToTask(fade, tween::TweenCancelBehaviour::Kill, token);
    // The component reads as null once destroyed, and so does its object.
    if (!self || self->isDestroyed_ || token.IsCancellationRequested() || !self->gameObject()) co_return;
    // Reached only by a fade that was not cancelled, so the alpha ends exactly on the requested
    // value.
    group->set_alpha(to);
}

task::Task<void> CanvasGroupFader::FadeAsync(float from, float to, float duration, task::CancellationToken token) {
    // This is no coroutine itself, so the start value is written during the call, before the
    // returned task is awaited.
    SetAlpha(from);
    return FadeToAsync(to, duration, std::move(token));
}

void CanvasGroupFader::SetAlphaImmediate(float alpha) {
    if (!gameObject()) return;
    tween::DOTween::Kill(Group.get());
    SetAlpha(alpha);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CanvasGroupFader, CanvasGroupFader)

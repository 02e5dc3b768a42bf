/*
 * Changes a graphic's colour at once or by tween, and keeps the graphic enabled only while there
 * is something to see. Tweens belong to the graphic, not to this component, so KillTweens finds
 * them by their target. The transition methods are separate from this: they run a scene director
 * coroutine and wait for its end.
 */
#include "presentation/widgets/GraphicFader.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SwitchNameKeys.h"

#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"
#include "tween/TweenTask.h"

namespace orvane {

engine::Color GraphicFader::GetColor() const { return Target ? Target->color() : engine::Color(0, 0, 0, 0); }

bool GraphicFader::SetColor(engine::Color color) {
    if (!Target) return false;
    Target->set_color(color);
    return true;
}

void GraphicFader::SetColorImmediate(engine::Color color) {
    // A tween left running would overwrite the new colour on its next step.
    KillTweens();
    Target->set_color(color);
    ApplyVisibility();
}

void GraphicFader::Refresh() { SetColorImmediate(engine::Color(0, 0, 0, 0)); }

bool GraphicFader::IsHidden() const { return Target->color().a <= HiddenAlpha || !Target->mainTexture(); }

void GraphicFader::ApplyVisibility() { Target->set_enabled(!IsHidden()); }

void GraphicFader::KillTweens() { tween::DOTween::Kill(Target.get()); }

task::Task<void> GraphicFader::FadeToAsync(engine::Color target, float duration, task::CancellationToken token) {
    // A local reference, because the code after the wait must not touch members: the component may
    // be destroyed by then.
    engine::Ref<ui::Graphic> graphic = Target;
    // An earlier fade to transparent may have disabled the graphic, and the new one would stay
    // unseen.
    graphic->set_enabled(true);
    auto fade = tween::DOColor(graphic.get(), target, duration);
    co_await tween::ToTask(fade, tween::TweenCancelBehaviour::Kill, token);
    if (token.IsCancellationRequested() || !graphic) co_return;
    graphic->set_color(target);
    // The test of IsHidden, made on the local graphic: a target alpha of 0.01 disables it, 0.02
    // with a texture leaves it enabled.
    graphic->set_enabled(!(target.a <= HiddenAlpha || !graphic->mainTexture()));
}

task::Task<void> GraphicFader::FadeAsync(engine::Color start, engine::Color target, float duration,
                                         task::CancellationToken token) {
    // Not a coroutine itself: the start colour is in place when the call returns, even before the
    // task is awaited.
    Target->set_enabled(true);
    Target->set_color(start);
    return FadeToAsync(target, duration, std::move(token));
}

task::Task<void> GraphicFader::PlayInTransitionAsync(task::CancellationToken token) {
    return PlayTransitionAsync(FieldInTransitionName(), std::move(token));
}

task::Task<void> GraphicFader::PlayOutTransitionAsync(task::CancellationToken token) {
    return PlayTransitionAsync(FieldOutTransitionName(), std::move(token));
}

task::Task<void> GraphicFader::PlayTransitionAsync(std::string name, task::CancellationToken token) {
    engine::StartedCoroutine routine =
        engine::CoroutineScheduler::Start(nullptr, SceneDirector::Instance()->PlayTransition(std::move(name)));
    // A null routine counts as ended, so the wait can't hang on it.
    auto ended = [routine] { return !routine || routine->finished(); };
    try {
        co_await task::WaitUntil(ended, task::PlayerLoopTiming::Update, token);
    } catch (...) {
        // The routine is driven by this wait only: a cancelled wait stops it.
        engine::CoroutineScheduler::Stop(routine);
        throw;
    }
}

const std::string& GraphicFader::FieldInTransitionName() { return SwitchNameKeys::CaptureFadeIn(); }

const std::string& GraphicFader::FieldOutTransitionName() { return SwitchNameKeys::CaptureFadeOut(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::GraphicFader, GraphicFader)

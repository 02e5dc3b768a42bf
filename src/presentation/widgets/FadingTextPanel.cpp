/*
 * Shows and hides a text panel through one fade at a time. Show and Hide both take their token
 * from RestartFade, which cancels the fade before it, so a fade-out overtaken by a new Show can't
 * deactivate the panel.
 */
#include "presentation/widgets/FadingTextPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

task::CancellationToken FadingTextPanel::RestartFade() {
    if (fade_) fade_->Cancel();
    fade_ = std::make_shared<task::CancellationTokenSource>();
    return fade_->Token();
}

void FadingTextPanel::Show() {
    gameObject()->SetActive(true);
    Fader->FadeAsync(0.0f, 1.0f, FadeSeconds, RestartFade()).Forget();
}

void FadingTextPanel::SetText(std::string text) {
    Text->set_text(std::move(text));
    for (const auto& animator : Animators) {
        animator->set_enabled(true);
        animator->Play(0, 0, 0.0f);
    }
}

void FadingTextPanel::Hide(bool immediate) {
    Text->set_text("");
    for (const auto& animator : Animators) {
        // Normalized time 1 is the state's end; the zero-length Update applies that pose before
        // the animator is disabled.
        animator->Play(0, 0, 1.0f);
        animator->Update(0.0f);
        animator->set_enabled(false);
    }
    // Taken for an immediate hide too, so that a running fade is cancelled.
    const task::CancellationToken token = RestartFade();
    if (immediate) {
        gameObject()->SetActive(false);
        return;
    }
    FadeOutAndDeactivate(token).Forget();
}

task::Task<void> FadingTextPanel::FadeOutAndDeactivate(task::CancellationToken token) {
    const engine::Ref<FadingTextPanel> self(this);
    co_await Fader->FadeAsync(1.0f, 0.0f, FadeSeconds, token);
    // The panel may be gone or shown again after the wait.
    if (!self || token.IsCancellationRequested()) co_return;
    self->gameObject()->SetActive(false);
}

void FadingTextPanel::OnDestroy() {
    if (fade_) fade_->Cancel();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FadingTextPanel, FadingTextPanel)

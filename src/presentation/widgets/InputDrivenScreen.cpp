/*
 * Shows a caption that fades in, holds and fades out, with player input able to cut each stage
 * short. Input callbacks only set inputReceived_; the coroutines poll it once a frame and clear it
 * through ConsumeInput, so one press ends one stage. Each coroutine holds a Ref and checks it
 * after a wait, because the object may be destroyed meanwhile. PlayAndWaitAsync is independent of
 * the caption and waits for an animated widget.
 */
#include "presentation/widgets/InputDrivenScreen.h"

#include "input/InputHub.h"
#include "input/UIActions.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

#include <algorithm>

namespace orvane {

namespace {

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

float Ratio(double elapsed, double duration) {
    return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

}  // namespace

void InputDrivenScreen::SetIcon(engine::Ref<engine::Sprite> sprite) {
    // Read before the move, which may empty the reference.
    const bool present = static_cast<bool>(sprite);
    IconImage->set_sprite(std::move(sprite));
    IconImage->set_enabled(present);
}

int32_t InputDrivenScreen::GetLineCount(const std::string& text) const {
    return std::max(0, CaptionText->GetTextInfo(text).lineCount);
}

void InputDrivenScreen::SubscribeInput() {
    // Dropping the old handlers first keeps a repeated call from registering them twice.
    UnsubscribeInput();
    IGameInputActions* actions = InputHub::Actions();
    if (!actions) return;
    const UIActions ui = actions->UI();
    click_ = ui.Action05();
    submit_ = ui.Action02();
    back_ = ui.Action03();
    auto handler = [this](const inputsys::InputAction::CallbackContext& c) { OnInputAction(c); };
    click_->performed.Add(handler, this);
    submit_->started.Add(handler, this);
    back_->started.Add(handler, this);
}

void InputDrivenScreen::UnsubscribeInput() {
    if (click_) click_->performed.RemoveOwner(this);
    if (submit_) submit_->started.RemoveOwner(this);
    if (back_) back_->started.RemoveOwner(this);
    // Cleared pointers make a second call harmless, which matters as Hide and ShowTextAsync both
    // unsubscribe.
    click_ = submit_ = back_ = nullptr;
}

void InputDrivenScreen::OnInputAction(const inputsys::InputAction::CallbackContext& context) {
    // A click action also performs on release; only the press counts as input.
    if (context.action() == click_ && !context.ReadValueAsButton()) return;
    inputReceived_ = true;
}

bool InputDrivenScreen::ConsumeInput() {
    if (!inputReceived_) return false;
    inputReceived_ = false;
    return true;
}

void InputDrivenScreen::Hide() {
    UnsubscribeInput();
    // Posing as input ends the fade or hold that polls the flag next.
    inputReceived_ = true;
    SetPromptActive(false);
    if (Sequence) Sequence->Hide();
}

void InputDrivenScreen::SetPromptActive(bool active) {
    if (PromptObject) PromptObject->SetActive(active);
}

task::Task<void> InputDrivenScreen::ShowTextAsync(std::string text, double fadeIn, double fadeOut, double hold,
                                                  double perExtraLine, task::CancellationToken token) {
    const engine::Ref<InputDrivenScreen> self(this);
    SubscribeInput();
    SetPromptActive(false);
    // Input left from an earlier text or from Hide would otherwise cut this one short.
    inputReceived_ = false;

    // Each line after the first lengthens the hold: 3 lines at 0.5 give 1 second more. An empty
    // text with 0 lines would give a negative value, hence the lower bound. Counted before the
    // text is moved away.
    const double extraHold = std::max(0.0, (GetLineCount(text) - 1) * perExtraLine);
    SetText(std::move(text));

    if (fadeIn > 0) {
        co_await FadeCaption(fadeIn, true, token);
        if (!self) co_return;
    }
    // Input that cuts the fade-in short is used up there, so the caption jumps to full alpha and
    // the hold still follows.
    self->Fader->SetAlphaImmediate(1.0f);
    if (token.IsCancellationRequested()) {
        self->UnsubscribeInput();
        co_return;
    }

    self->SetPromptActive(true);
    bool skipped = false;
    const double start = Now();
    while (true) {
        if (self->ConsumeInput() || token.IsCancellationRequested()) {
            skipped = true;
            break;
        }
        // With a hold of 0 or less there is no time limit: only input or cancellation ends the
        // loop.
        if (hold > 0 && Now() - start >= extraHold + hold) break;
        co_await task::Yield();
        if (!self) co_return;
    }
    self->SetPromptActive(false);
    // After a skip or a cancellation the caption stays at full alpha; only a hold that runs out
    // leads to the fade-out and HideImmediate.
    if (skipped || token.IsCancellationRequested()) {
        self->UnsubscribeInput();
        co_return;
    }

    if (fadeOut > 0) {
        co_await self->FadeCaption(fadeOut, false, token);
        if (!self) co_return;
    }
    self->Fader->HideImmediate();
    self->SetPromptActive(false);
    self->UnsubscribeInput();
}

task::Task<void> InputDrivenScreen::FadeCaption(double seconds, bool fadeIn, task::CancellationToken token) {
    const engine::Ref<InputDrivenScreen> self(this);
    const double start = Now();
    while (self) {
        const float ratio = Ratio(Now() - start, seconds);
        // Set before the end test, so a fade that runs its full time finishes at exactly 1 or 0.
        // The seconds must be above 0, as they divide the elapsed time; ShowTextAsync checks that.
        self->Fader->SetAlpha(fadeIn ? ratio : 1.0f - ratio);
        if (self->ConsumeInput() || token.IsCancellationRequested() || Now() - start >= seconds) co_return;
        co_await task::Yield();
    }
}

task::Task<void> InputDrivenScreen::PlayAndWaitAsync(engine::Ref<InputDrivenScreen> screen,
                                                     task::CancellationToken token) {
    engine::Debug::Log(SequenceStartedLog);
    const engine::Ref<AnimatedWidget> sequence = screen->Sequence;
    sequence->Show();
    // The sequence gets one frame after Show before IsFinished is first asked.
    co_await task::Yield();
    if (token.IsCancellationRequested()) {
        if (sequence) sequence->Hide();
        co_return;
    }
    while (sequence && !sequence->IsFinished() && !token.IsCancellationRequested()) co_await task::Yield();
    if (token.IsCancellationRequested()) {
        if (sequence) sequence->Hide();
    } else {
        engine::Debug::Log(SequenceFinishedLog);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::InputDrivenScreen, InputDrivenScreen)

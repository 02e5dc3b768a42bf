// Play modes, their transitions and the event input of the event script player.
#include "event/player/EventScriptPlayer.h"

#include "event/EventScriptContext.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"
#include "input/UIActions.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/widgets/ClonedListView.h"
#include "presentation/widgets/ModePanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputAction.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "tween/ShortcutsGraphic.h"
#include "ui/Graphic.h"

namespace orvane {

namespace {

const char* ModeName(PlayMode mode) {
    switch (mode) {
        case PlayMode::Normal: return "Normal";
        case PlayMode::Auto: return "Auto";
        case PlayMode::Skip: return "Skip";
    }
    return "?";
}

bool Pressed(const inputsys::InputControl* control, bool thisFrame) {
    const auto* button = dynamic_cast<const inputsys::ButtonControl*>(control);
    if (!button) return false;
    return thisFrame ? button->wasPressedThisFrame() : button->isPressed();
}

// The skip control on any connected device: the first device that has one decides.
bool SkipControl(bool thisFrame) {
    for (inputsys::InputDevice* device : inputsys::InputSystem::devices()) {
        if (auto* keyboard = dynamic_cast<inputsys::Keyboard*>(device)) return Pressed(&keyboard->ctrlKey(), thisFrame);
        if (auto* gamepad = dynamic_cast<inputsys::Gamepad*>(device)) return Pressed(&gamepad->buttonWest(), thisFrame);
        if (auto* joystick = dynamic_cast<inputsys::Joystick*>(device)) return Pressed(&joystick->trigger(), thisFrame);
    }
    return false;
}

// A chord on the current keyboard, gamepad or joystick, held.
bool ChordHeld(inputsys::ButtonControl& (inputsys::Keyboard::*key)() const,
               inputsys::ButtonControl& (inputsys::Gamepad::*button)() const, std::string_view joystickPath) {
    if (inputsys::Keyboard* keyboard = inputsys::Keyboard::current(); keyboard && (keyboard->*key)().isPressed())
        return true;
    if (inputsys::Gamepad* gamepad = inputsys::Gamepad::current(); gamepad && (gamepad->*button)().isPressed())
        return true;
    inputsys::Joystick* joystick = inputsys::Joystick::current();
    return joystick && Pressed(joystick->TryGetChildControl(joystickPath), false);
}

inputsys::ButtonControl& TabKey(const inputsys::Keyboard& keyboard) { return keyboard.tabKey(); }

bool BacklogChordHeld() {
    if (inputsys::Keyboard* keyboard = inputsys::Keyboard::current(); keyboard && TabKey(*keyboard).isPressed())
        return true;
    if (inputsys::Gamepad* gamepad = inputsys::Gamepad::current(); gamepad && gamepad->buttonNorth().isPressed())
        return true;
    inputsys::Joystick* joystick = inputsys::Joystick::current();
    return joystick && Pressed(joystick->TryGetChildControl(EventScriptPlayer::JoystickBacklogPath), false);
}

}  // namespace

void EventScriptPlayer::SetPlayMode(PlayMode mode, bool force) {
    if (!playing_) return;
    if (!force && AnyRunning(CommandSkipPolicy::Interactive)) return;
    engine::Debug::Log(std::string(ModeLog) + ModeName(mode));
    requestedMode_ = mode;
}

bool EventScriptPlayer::IsModeChangePending() {
    if (playMode_ != PlayMode::Normal && AnyRunning(CommandSkipPolicy::Interactive)) {
        engine::Debug::Log(std::string(ForcedNormalLog));
        SetPlayMode(PlayMode::Normal, true);
    }
    return playing_ && requestedMode_ != playMode_;
}

engine::Coroutine EventScriptPlayer::ApplyModeChange() {
    const PlayMode previous = playMode_;
    const PlayMode mode = requestedMode_;
    playMode_ = mode;
    engine::Debug::Log(std::string(ModeLog) + ModeName(mode));
    switch (mode) {
        case PlayMode::Normal:
            context_->BroadcastPlayMode(mode);
            co_yield ToNormalTransition(previous);
            break;
        case PlayMode::Auto:
            context_->BroadcastPlayMode(mode);
            co_yield ToAutoTransition(previous);
            break;
        case PlayMode::Skip:
            co_yield ToSkipTransition(previous);
            context_->BroadcastPlayMode(mode);
            break;
    }
    engine::Debug::Log(std::string(ModeLog) + ModeName(mode) + " applied");
}

void EventScriptPlayer::ApplyAdvanceRequest() {
    if (!advanceRequested_ || playMode_ != PlayMode::Normal) return;
    advanceRequested_ = false;
    const auto running = running_;
    for (const auto& command : running) command->Advance(false);
}

void EventScriptPlayer::ApplyModeToRunning() {
    if (playMode_ == PlayMode::Normal) return;
    const auto running = running_;
    for (const auto& command : running) {
        if (playMode_ == PlayMode::Auto)
            command->OnAutoAdvance();
        else
            command->Advance(true);
    }
}

void EventScriptPlayer::SetMixerChannelsMuted(bool muted) {
    if (!AssetManager::HasInstance()) return;
    const MixerSettings& mixer = AssetManager::Instance()->Settings();
    mixer.SetChannel4Muted(muted);
    mixer.SetChannel5Muted(muted);
    mixer.SetChannel7Muted(muted);
}

engine::Coroutine EventScriptPlayer::ToSkipTransition(PlayMode previous) {
    if (ModeIndicator) ModeIndicator->Reset();
    if (FadeImage && previous != PlayMode::Skip) {
        const engine::Ref<ui::Graphic> image = FadeImage;
        image->set_enabled(true);
        image->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        const tween::TweenPtr fade = tween::DOColor(image.get(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f), ToSkipFade);
        engine::WaitWhile fading([fade] { return fade && fade->IsActive(); });
        co_yield fading;
    }
    if (Cover) Cover->SetActive(true);
    SetMixerChannelsMuted(true);
}

engine::Coroutine EventScriptPlayer::FadeFromBlack(PlayMode previous, float duration) {
    if (Cover) Cover->SetActive(false);
    if (FadeImage) {
        const engine::Ref<ui::Graphic> image = FadeImage;
        if (previous == PlayMode::Skip) {
            image->set_enabled(true);
            image->set_color(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
            const tween::TweenPtr fade = tween::DOColor(image.get(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f), duration);
            engine::WaitWhile fading([fade] { return fade && fade->IsActive(); });
            co_yield fading;
        }
        if (image) image->set_enabled(false);
    }
    SetMixerChannelsMuted(false);
}

// ---- Input ----

void EventScriptPlayer::SubscribeInput() {
    UnsubscribeInput();
    IGameInputActions* actions = InputHub::Actions();
    if (!actions) return;
    const engine::Ref<EventScriptPlayer> self(this);
    if ((subscribedEventAction_ = actions->ExtraAction3())) {
        subscribedEventAction_->Enable();
        subscribedEventAction_->performed.Add(
            [self](const inputsys::InputAction::CallbackContext& context) {
                if (self) self->OnEventInputPerformed(context.control());
            },
            this);
    }
    if ((subscribedSubmit_ = actions->UI().Action02()))
        subscribedSubmit_->performed.Add(
            [self](const inputsys::InputAction::CallbackContext&) {
                if (self) self->OnSubmit();
            },
            this);
    if ((subscribedCancel_ = actions->UI().Action03()))
        subscribedCancel_->performed.Add(
            [self](const inputsys::InputAction::CallbackContext&) {
                if (self) self->OnCancel();
            },
            this);
}

void EventScriptPlayer::UnsubscribeInput() {
    for (inputsys::InputAction* action : {subscribedEventAction_, subscribedSubmit_, subscribedCancel_})
        if (action) action->performed.RemoveOwner(this);
    subscribedEventAction_ = subscribedSubmit_ = subscribedCancel_ = nullptr;
}

std::int32_t EventScriptPlayer::PanelFlags() const {
    return ModeIndicator ? static_cast<std::int32_t>(ModeIndicator->Mode) : 0;
}

bool EventScriptPlayer::PanelActive() const { return ModeIndicator && ModeIndicator->gameObject()->activeInHierarchy(); }

void EventScriptPlayer::OnEventInputPerformed(const inputsys::InputControl* control) {
    if (!playing_ || IsListPanelActive() || !notBrowsingBacklog_) return;
    const std::int32_t flags = PanelFlags();
    const bool active = PanelActive();
    if ((flags & 4) != 0 && active && BacklogChordHeld()) {
        OpenBacklogPanel();
        return;
    }
    if ((flags & 2) != 0 && active && !skipHolding_ && SkipControl(true)) {
        skipHolding_ = true;
        skipHoldTime_ = 0.0f;
        ModeIndicator->SetScrollValue(0.0f);
    }
    if ((flags & 1) != 0 && active &&
        ChordHeld(&inputsys::Keyboard::altKey, &inputsys::Gamepad::rightTrigger, JoystickAutoPath)) {
        SetPlayMode(playMode_ == PlayMode::Auto ? PlayMode::Normal : PlayMode::Auto);
        return;
    }
    if (control && dynamic_cast<const inputsys::Mouse*>(control->device())) {
        if (inputsys::Mouse* mouse = inputsys::Mouse::current(); mouse && mouse->leftButton().isPressed())
            RequestAdvance();
    }
}

void EventScriptPlayer::Update() {
    if (playing_ && skipHolding_) UpdateSkipHold(engine::Time::deltaTime());
}

void EventScriptPlayer::UpdateSkipHold(float deltaTime) {
    if (!SkipControl(false)) {
        if (ModeIndicator) ModeIndicator->SetScrollValue(0.0f);
        skipHolding_ = false;
        return;
    }
    skipHoldTime_ += deltaTime;
    if (ModeIndicator) ModeIndicator->SetScrollValue(skipHoldTime_ / skipHoldDuration_);
    if (skipHoldTime_ >= skipHoldDuration_) {
        skipHoldTime_ = 0.0f;
        skipHolding_ = false;
        SetPlayMode(playMode_ == PlayMode::Skip ? PlayMode::Normal : PlayMode::Skip);
    }
}

void EventScriptPlayer::OnSubmit() {
    if (!IsListPanelActive() && notBrowsingBacklog_) RequestAdvance();
}

void EventScriptPlayer::OnCancel() {
    if (IsListPanelActive() || !notBrowsingBacklog_) {
        CloseBacklogPanel();
        return;
    }
    RequestAdvance();
}

void EventScriptPlayer::RequestAdvance() {
    if (advanceRequested_) return;
    engine::Debug::Log(std::string(AdvanceLog));
    advanceRequested_ = true;
}

void EventScriptPlayer::OpenBacklogPanel() {
    notBrowsingBacklog_ = false;
    if (BacklogPanel) BacklogPanel->Open();
}

void EventScriptPlayer::CloseBacklogPanel() {
    if (BacklogPanel) BacklogPanel->Close();
    notBrowsingBacklog_ = true;
}

}  // namespace orvane

/*
 * Turns navigate, confirm and cancel input into the controller's Bet and one answer flag. Enter
 * clears the digits and subscribes; digit changes go through ShowDigit, which also rewrites Bet,
 * so the view and the stake stay in step. Confirm and Cancel unsubscribe as they answer.
 */
#include "flow/minigame/ReelBetEntryState.h"

#include "flow/minigame/IReelGameView.h"
#include "flow/minigame/ReelSounds.h"
#include "flow/minigame/ReelUiInput.h"

namespace orvane {

// The handlers capture this, so they must be gone before the state is, even when Exit never ran.
ReelBetEntryState::~ReelBetEntryState() { Unsubscribe(); }

void ReelBetEntryState::Enter() {
    ReelGameController& game = Owner();
    game.ResetDiceAnimator();
    game.RollCount = 0;
    cursor_ = 0;
    digits_ = {};
    for (std::int32_t slot = 0; slot < DigitCount; ++slot) ShowDigit(slot);
    game.SetMode(ReelGamePhase::BetEntry);
    Unsubscribe();
    ReelUiInput::Add(ReelUiInput::Action::Navigate, this, [this](const inputsys::InputAction::CallbackContext& c) {
        Navigate(c.ReadValue<engine::Vector2>());
    });
    ReelUiInput::Add(ReelUiInput::Action::Confirm, this, [this](const inputsys::InputAction::CallbackContext&) { Confirm(); });
    ReelUiInput::Add(ReelUiInput::Action::Cancel, this, [this](const inputsys::InputAction::CallbackContext&) { Cancel(); });
    if (game.Ui) game.Ui->SetStripIndex(cursor_);
}

void ReelBetEntryState::Exit() { Unsubscribe(); }

void ReelBetEntryState::Navigate(engine::Vector2 value) {
    ReelGameController& game = Owner();
    ReelSounds::PlaySlot11();
    if (value.x != 0.0f) {
        // Left adds 1 and right adds 2, which modulo 3 is one step back: from 0, left gives 1 and
        // right gives 2.
        cursor_ = (cursor_ + (value.x < 0.0f ? 1 : 2)) % DigitCount;
        if (game.Ui) game.Ui->SetStripIndex(cursor_);
        return;
    }
    std::int32_t& digit = digits_[static_cast<size_t>(cursor_)];
    // Adding 9 modulo 10 steps down without going negative: 0 becomes 9.
    if (value.y > 0.0f) digit = (digit + 1) % 10;
    else if (value.y < 0.0f) digit = (digit + 9) % 10;
    const std::int32_t balance = ReelGameController::Balance();
    if (balance >= BetOfDigits()) {
        ShowDigit(cursor_);
        return;
    }
    // Integer division drops everything below a hundred: a balance of 12,345 gives the digits 3,
    // 2, 1 and a bet of 12,300.
    digits_ = {(balance / 100) % 10, (balance / 1000) % 10, (balance / 10000) % 10};
    for (std::int32_t slot = 0; slot < DigitCount; ++slot) ShowDigit(slot);
}

void ReelBetEntryState::Confirm() {
    if (digits_ == std::array<std::int32_t, DigitCount>{}) return;
    Owner().AnswerYes = true;
    Unsubscribe();
    ReelSounds::PlaySlot11();
}

void ReelBetEntryState::Cancel() {
    Owner().AnswerNo = true;
    Unsubscribe();
}

void ReelBetEntryState::ShowDigit(std::int32_t slot) {
    ReelGameController& game = Owner();
    if (game.Ui) game.Ui->SetDigit(slot, digits_[static_cast<size_t>(slot)]);
    game.Bet = BetOfDigits();
}

void ReelBetEntryState::Unsubscribe() { ReelUiInput::RemoveAll(this); }

}  // namespace orvane

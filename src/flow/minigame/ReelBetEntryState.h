#pragma once

#include "flow/minigame/ReelGameController.h"

#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>

namespace orvane {

// Bet entry: three digits (hundreds, thousands, ten thousands) set with the navigate action, one
// selected by the strip cursor. Confirm answers yes unless the bet is 0; cancel answers no. A bet
// above the wallet balance drops to the balance cut down to whole hundreds.
class ReelBetEntryState : public ReelGameMachine::State {
public:
    static constexpr std::int32_t DigitCount = 3;

    ~ReelBetEntryState() override;
    void Enter() override;
    void Exit() override;

    // The input handlers' work, for a navigate value, a confirm and a cancel.
    void Navigate(engine::Vector2 value);
    void Confirm();
    void Cancel();

    std::int32_t Cursor() const { return cursor_; }
    const std::array<std::int32_t, DigitCount>& Digits() const { return digits_; }

private:
    std::int32_t BetOfDigits() const { return (digits_[0] + 10 * digits_[1] + 100 * digits_[2]) * 100; }
    void ShowDigit(std::int32_t slot);
    void Unsubscribe();

    std::int32_t cursor_ = 0;
    std::array<std::int32_t, DigitCount> digits_{};
};

}  // namespace orvane

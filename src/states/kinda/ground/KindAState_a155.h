#pragma once

#include "states/kinda/KindAStateOf.h"

#include <string_view>

namespace orvane {

// Kind-A action state of id 3, the slow move: its own animation (with a sound when it starts it),
// the run speeds without model scale or speed factor, no ending of its own.
class KindAState_a155 : public KindAStateOf<3> {
public:
    static constexpr int32_t SlowMoveAnimation = 155;
    // The two name parts of the slow move's character sound.
    static constexpr std::string_view SoundPart1 = "voice";
    static constexpr std::string_view SoundPart2 = "slowmove";

protected:
    void OnEnter() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane

#pragma once

#include "engine/core/MonoBehaviour.h"

#include <cstdint>

namespace orvane {

// The reel minigame's scene component, registered in the hub's ReelGame slot. The driving event
// script waits for its published phase and branches on the two answer flags.
class ReelGameController : public engine::MonoBehaviour {
public:
    // The answer flags the game raises when a step is finished; the script clears the one it took.
    bool AnswerNo = false;
    bool AnswerYes = false;

    // The last published phase.
    std::int32_t Mode() const { return mode_; }

protected:
    std::int32_t mode_ = 0;
};

}  // namespace orvane

#pragma once

#include "flow/minigame/ReelGameController.h"

#include <string_view>

namespace orvane {

// The result: zooms in and pays out, then answers once the result panel is ready (no for a loss,
// yes otherwise). A no-score after the first result of a bet pays nothing and answers no at once.
class ReelResultState : public ReelGameMachine::State {
public:
    static constexpr std::string_view EnterLog = "Reel: result";
    static constexpr std::string_view RepeatScatterLog = "Reel: no score again; the stake stays";
    static constexpr float ZoomFieldOfView = 24.0f;
    static constexpr float ZoomSeconds = 0.5f;

    void Enter() override;
    void Update() override;

private:
    bool waiting_ = false;
};

}  // namespace orvane

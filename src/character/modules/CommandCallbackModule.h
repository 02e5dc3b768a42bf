#pragma once

#include "character/modules/StateModule.h"
#include "motor/MoverCore.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace orvane {

// Hands a state's jump (12) and dodge (13) commands to a callback, the mover first taking the last
// move input times the speed, until the state finishes it.
class CommandCallbackModule : public StateModule {
public:
    using Handler = std::function<void(int32_t)>;

    CommandCallbackModule(engine::Ref<MoverCore> mover, float speed, Handler callback)
        : Callback(std::move(callback)), Mover(std::move(mover)), MoveSpeed(speed) {}

    Handler Callback;
    engine::Ref<MoverCore> Mover;
    float MoveSpeed = 0.0f;
    engine::Vector2 LastMoveInput = engine::Vector2::zero();
    bool Finished = false;

    // Ignores commands until the next enter.
    void Finish() { Finished = true; }

    void OnEnter() override {
        Finished = false;
        LastMoveInput = engine::Vector2::zero();
    }
    void OnMoveInput(const engine::Vector2& input) override { LastMoveInput = input; }
    void OnCommand(int32_t command) override {
        if (Finished || (command != 12 && command != 13)) return;
        Mover->SetMoveInput(engine::Vector3(MoveSpeed * LastMoveInput.x, 0.0f, MoveSpeed * LastMoveInput.y));
        Callback(command);
    }
};

}  // namespace orvane

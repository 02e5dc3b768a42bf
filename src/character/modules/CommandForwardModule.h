#pragma once

#include "character/CharacterEvent.h"
#include "character/modules/StateModule.h"
#include "foundation/character/CharacterBase.h"
#include "motor/MoverCore.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace orvane {

// Turns a state's commands into events of the owner's machine. Until the state enables forwarding,
// only 64 passes (and not in state 20); with forwarding every command passes, and the dodge (13)
// takes its direction from the move input: none, or input away from the facing side, is the back
// dodge 14, any other input 13, the input going to the mover first.
class CommandForwardModule : public StateModule {
public:
    static constexpr int32_t DodgeCommand = 13;
    static constexpr int32_t BackDodgeEvent = 14;
    static constexpr int32_t HoldCommand = 64;
    // The state whose id keeps 64 from passing.
    static constexpr int32_t HoldBlockedStateId = 20;

    template <class Machine>
    CommandForwardModule(engine::Ref<CharacterBase> owner, engine::Ref<MoverCore> mover, Machine& machine)
        : Owner(std::move(owner)),
          Mover(std::move(mover)),
          sendEvent_([&machine](int32_t event) {
              // A character machine takes the event as a CharacterEvent.
              if constexpr (requires { machine.SendEvent(event); }) return machine.SendEvent(event);
              else return machine.SendEvent(ToEvent(event));
          }) {}

    engine::Ref<CharacterBase> Owner;
    engine::Ref<MoverCore> Mover;
    bool ForwardAll = false;
    engine::Vector2 LastMoveInput = engine::Vector2::zero();

    // Called by the owning state.
    void EnableForwarding() { ForwardAll = true; }

    void OnEnter() override {
        LastMoveInput = engine::Vector2::zero();
        ForwardAll = false;
    }
    void OnMoveInput(const engine::Vector2& input) override { LastMoveInput = input; }
    void OnCommand(int32_t command) override;

private:
    std::function<bool(int32_t)> sendEvent_;
};

}  // namespace orvane

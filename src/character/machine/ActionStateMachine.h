#pragma once

#include "character/CharacterEvent.h"
#include "character/machine/CharacterStateMachine.h"

#include "engine/math/Vector2.h"

#include <cstdint>

namespace orvane {

// A character's machine: a CharacterStateMachine over CharacterEvent whose states are TState
// (CharacterState<TOwner>) objects, with the operations that talk to the current state as one.
template <class TOwner, class TState>
class ActionStateMachine : public CharacterStateMachine<TOwner, CharacterEvent> {
public:
    using Base = CharacterStateMachine<TOwner, CharacterEvent>;

    explicit ActionStateMachine(TOwner* owner) : Base(owner) {}

    // The current state as a TState, or null (also before the machine runs).
    TState* CurrentActionState() const {
        auto* state = this->CurrentState();
        if (state != castFrom_) {
            castFrom_ = state;
            castTo_ = dynamic_cast<TState*>(state);
        }
        return castTo_;
    }
    // The current state's id, -1 when it is not a TState or there is none.
    int32_t CurrentStateId() const {
        const TState* state = CurrentActionState();
        return state ? state->StateId() : -1;
    }
    void SendCommand(int32_t command) {
        if (TState* state = CurrentActionState()) state->OnCommand(command);
    }
    void SendMoveInput(const engine::Vector2& input) {
        if (TState* state = CurrentActionState()) state->OnMoveInput(input);
    }
    bool SendEvent(int32_t event) { return Base::SendEvent(ToEvent(event)); }
    using Base::SendEvent;

private:
    // The last state cast, and what it cast to (a state keeps its class for the machine's life).
    mutable typename Base::State* castFrom_ = nullptr;
    mutable TState* castTo_ = nullptr;
};

}  // namespace orvane

#pragma once

#include "character/machine/CharacterStateMachine.h"

#include <cstdint>

namespace orvane {

// The events of the shops' state runners: 1 at each purchase confirmation, 2 at each buy request
// (food shop), 3 sent by the runner's start state, 4 to finish from any state.
enum class RunnerEvent : int32_t { None = 0, Confirmed = 1, BuyRequested = 2, Advance = 3, Finish = 4 };

// The states of a runner's machine, for either runner type (TRunner derives from
// StateMachineRunner<TRunner, RunnerEvent>). They drive their own machine and nothing else.

// The start state: sends event 3 when the runner's kind is 2, event 1 otherwise.
template <class TRunner>
class RunnerStateC : public CharacterStateMachine<TRunner, RunnerEvent>::State {
public:
    void Enter() override {
        this->Machine().SendEvent(this->Owner().Kind == 2 ? RunnerEvent::Advance : RunnerEvent::Confirmed);
    }
};

template <class TRunner>
class RunnerStateB : public CharacterStateMachine<TRunner, RunnerEvent>::State {};

template <class TRunner>
class RunnerStateA : public CharacterStateMachine<TRunner, RunnerEvent>::State {};

// Reached by event 4 from any state: ends the runner's per-frame update.
template <class TRunner>
class RunnerStateEnd : public CharacterStateMachine<TRunner, RunnerEvent>::State {
public:
    void Enter() override { this->Owner().Dispose(); }
};

}  // namespace orvane

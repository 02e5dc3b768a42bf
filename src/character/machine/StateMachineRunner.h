#pragma once

#include "character/machine/CharacterStateMachine.h"

#include "rx/Disposable.h"
#include "rx/ObservableSources.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace orvane {

// Runs a state machine owned by the runner itself (TOwner derives from the runner) once per frame:
// game-flow controllers and minigames. Event 4 leads from any state to the reset state given to
// Setup.
template <class TOwner, class TEvent>
class StateMachineRunner {
public:
    using Machine = CharacterStateMachine<TOwner, TEvent>;
    static constexpr int32_t ResetEvent = 4;

    virtual ~StateMachineRunner() { Dispose(); }
    StateMachineRunner(const StateMachineRunner&) = delete;
    StateMachineRunner& operator=(const StateMachineRunner&) = delete;

    // Keeps the kind and id, makes the machine and leads event 4 from any state to TReset.
    template <class TReset>
    void Setup(int32_t kind, int32_t id) {
        static_assert(std::is_base_of_v<StateMachineRunner, TOwner>, "the runner owns its machine");
        Kind = kind;
        Id = id;
        machine_ = std::make_unique<Machine>(static_cast<TOwner*>(this));
        machine_->template AddAnyTransition<TReset>(static_cast<TEvent>(ResetEvent));
    }

    // Starts in TStart and updates the machine every frame until Dispose. std::logic_error before
    // Setup.
    template <class TStart>
    void Run() {
        Machine& machine = CheckedMachine();
        machine.template SetStartState<TStart>();
        frame_.Dispose();
        frame_ = rx::EveryUpdate().Subscribe([this](const int64_t&) { machine_->Update(); });
    }

    // Ends the per-frame update.
    void Dispose() { frame_.Dispose(); }

    bool IsRunning() const { return !frame_.IsDisposed(); }
    Machine* GetMachine() const { return machine_.get(); }

    int32_t Kind = 0;
    int32_t Id = 0;

protected:
    StateMachineRunner() = default;

    Machine& CheckedMachine() const {
        if (!machine_) throw std::logic_error("StateMachineRunner: Run before Setup");
        return *machine_;
    }

private:
    std::unique_ptr<Machine> machine_;
    rx::Disposable frame_;
};

}  // namespace orvane

#pragma once

#include "states/kinda/KindAStateOf.h"
#include "states/kinda/specials/SpecialMoves.h"

#include "engine/animation/AnimatorStateInfo.h"

#include <cstdint>

namespace orvane {

// The one body of the kind-A specials (state id 29), playing the animation Entry: the modules of
// SpecialMoves::AddSpecialSet (without command forwarding when Forwarding is false), the body object on
// GameLayers::SpecialMoveLayer from entry to exit, event 0 once the entry's animation has finished
// under its own name (offered again each frame while the machine refuses it), and command 67 passed
// on as event 67; the state itself ignores every other command.
template <int Entry, bool Forwarding = true>
class KindASpecialState : public KindAStateOf<29> {
public:
    static constexpr int AnimationEntry = Entry;

    int32_t SavedLayer() const { return savedLayer; }

protected:
    void CreateModules(Modules& modules) override {
        SpecialMoves::AddSpecialSet(Owner(), Entry, Forwarding ? &Machine() : nullptr, modules);
    }
    void OnEnter() override { EnterSpecial(); }
    void OnExit() override { ExitSpecial(); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (SpecialMoves::FinishedAs(info, Entry)) Send(0);
    }
    void HandleCommand(int32_t command) override {
        if (command == 67) Send(67);
    }

    // Cross-fade to the entry, then the body onto the special layer.
    void EnterSpecial() {
        SpecialMoves::CrossFade(Owner(), Entry);
        savedLayer = SpecialMoves::SwitchBodyLayer(Owner());
    }
    void ExitSpecial() { SpecialMoves::RestoreBodyLayer(Owner(), savedLayer); }

    // The body object's layer before the entry switched it.
    int32_t savedLayer = 0;
};

// A special that dashes along the facing on every frame (SpecialMoves::Dash).
template <int Entry = SpecialMoves::SpecialEntry>
class DashSpecialState : public KindASpecialState<Entry> {
protected:
    void OnUpdate() override { SpecialMoves::Dash(this->Owner()); }
};

}  // namespace orvane

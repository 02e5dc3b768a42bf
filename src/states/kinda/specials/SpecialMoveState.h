#pragma once

#include "character/machine/CharacterState.h"
#include "states/kinda/KindACharacter.h"
#include "states/kinda/specials/SpecialMoves.h"

#include <any>
#include <cstdint>

namespace orvane {

// What the special moves of states 26 to 28 pass on of the commands they get.
enum class SpecialCommands {
    // Command 67 becomes event 67; every other command is ignored.
    Only67,
    // Every command goes on as the event of the same value.
    All,
};

// The common frame of the kind-A special moves: the body layer switch and its restore, the end test
// by animation entry (event 0) and the command rules. The value cues (list 4) are silent while a
// special move runs.
class SpecialMoveFrame : public CharacterState<KindACharacter> {
public:
    int32_t SavedLayer() const { return savedLayer; }

protected:
    void SwitchLayer() { savedLayer = SpecialMoves::SwitchBodyLayer(Owner()); }
    void RestoreLayer() { SpecialMoves::RestoreBodyLayer(Owner(), savedLayer); }

    // Event 0 once the entry's animation has finished under its own name; the machine's answer.
    bool EndAt(const engine::AnimatorStateInfo& info, int entry) {
        if (!SpecialMoves::FinishedAs(info, entry)) return false;
        return Machine().SendEvent(ToEvent(0));
    }

    void PassOn(SpecialCommands rule, int32_t command) {
        if (rule == SpecialCommands::All || command == 67) Machine().SendEvent(ToEvent(command));
    }

    void OnRelayEvent4(const std::any& /*payload*/) override {}

    // The layer of the owner's body object before the entry switched it.
    int32_t savedLayer = 0;
};

// A special move with its state id (also the event that leads into it).
template <int32_t Id>
class SpecialMoveState : public SpecialMoveFrame {
public:
    int32_t StateId() const override { return Id; }
};

// A dash member: highlight profile 3, the entry's animation, the body on the special-move layer;
// every tick of the relay's first signal dashes along world x; back to the default state when the
// animation has finished.
template <int32_t Id, int Entry, SpecialCommands Commands,
          void (*AddModules)(KindACharacter&, int, SpecialMoves::Modules&)>
class DashMoveState : public SpecialMoveState<Id> {
protected:
    void CreateModules(SpecialMoves::Modules& modules) override { AddModules(this->Owner(), Entry, modules); }

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        owner.SetHighlightProfile3();
        SpecialMoves::CrossFade(owner, Entry);
        this->SwitchLayer();
    }
    void OnRelayTick1() override { SpecialMoves::Dash(this->Owner()); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override { this->EndAt(info, Entry); }
    void HandleCommand(int32_t command) override { this->PassOn(Commands, command); }
    void OnExit() override {
        this->Owner().SetHighlightProfile1();
        this->RestoreLayer();
    }
};

}  // namespace orvane

#pragma once

#include "character/CharacterEvent.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "rx/Subject.h"

#include <cstdint>

namespace orvane {

// The scene object that knows which character the player drives: the home body (Partner) and, at
// times, one other character taken over with the switch button (the controlled body). Registered
// in the scene's object registry under ObjectName. The input binding forwards the switch button,
// the two held buttons and the interaction button to it.
class PlayerController : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "Player";
    // Events of the switch protocol.
    static constexpr int32_t ReturnEvent = 58;
    static constexpr int32_t TakeOverEvent = 60;
    static constexpr int32_t AbortEvent = 71;
    static constexpr int32_t DefaultEvent = 0;

    // The player's home body.
    engine::Ref<CharacterBase> Partner;
    // The character the player drives besides the partner; during a take-over already the target.
    engine::Ref<CharacterBase> ControlledCharacter;
    // The body of the controlled character once it is bound; empty while the player drives the partner.
    engine::Ref<engine::Transform> ControlledBody;
    // The take-over target and its character.
    engine::Ref<engine::Transform> TargetBody;
    engine::Ref<CharacterBase> TargetCharacter;

    // The controlled character's body object, or none.
    engine::Ref<engine::GameObject> CurrentBodyObject() const {
        return ControlledCharacter ? ControlledCharacter->gameObject() : engine::Ref<engine::GameObject>();
    }

    // Sets or clears the hold latch of the controlled body; false (nothing set) when none is bound.
    bool SetHeldFlagA(bool held);
    // Sets or clears the second latch (Flag16) of the controlled body, or of the partner without one.
    void SetHeldFlagB(bool held);
    // The switch button was pressed: a take-over of the target, or a return from the controlled body.
    void OnSwitchPressed(rx::Subject<CharacterEvent>& commands);
    // The switch button was released: aborts a switch that has not completed.
    void OnSwitchReleased(rx::Subject<CharacterEvent>& commands);
    // The interaction button. The interaction targets (event-script holders and view targets near
    // the player) come with the interaction scan; without one there is nothing to use.
    void Interact() {}

    // Set from an accepted switch press until the button is released.
    bool SwitchLocked() const { return switchLocked_; }

    static void DescribeFields(engine::Fields<PlayerController>& f) {
        f("Partner", &PlayerController::Partner)("ControlledCharacter", &PlayerController::ControlledCharacter);
    }

private:
    bool HasBody() const { return static_cast<bool>(ControlledBody); }

    bool switchLocked_ = false;
};

}  // namespace orvane

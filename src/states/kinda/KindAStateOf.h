#pragma once

#include "character/machine/CharacterState.h"
#include "states/kinda/KindACharacter.h"

#include <cstdint>

namespace orvane {

// A state of the kind-A machine whose id is Id (also the event that leads into it).
template <int32_t Id>
class KindAStateOf : public CharacterState<KindACharacter> {
public:
    int32_t StateId() const override { return Id; }

protected:
    // Sends the event to the state's machine; whether it was accepted.
    bool Send(int32_t event) { return this->Machine().SendEvent(ToEvent(event)); }
};

}  // namespace orvane

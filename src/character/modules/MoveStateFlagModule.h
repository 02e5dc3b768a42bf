#pragma once

#include "character/modules/CharacterFlagModule.h"

namespace orvane {

// Sets the moving flag of the character while the state runs.
class MoveStateFlagModule : public CharacterFlagModule<&CharacterBase::SetIsMoving> {
public:
    using CharacterFlagModule::CharacterFlagModule;
};

}  // namespace orvane

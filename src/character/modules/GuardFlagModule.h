#pragma once

#include "character/modules/CharacterFlagModule.h"

namespace orvane {

// Sets the guard flag of the character while the state runs.
class GuardFlagModule : public CharacterFlagModule<&CharacterBase::SetGuardFlag> {
public:
    using CharacterFlagModule::CharacterFlagModule;
};

}  // namespace orvane

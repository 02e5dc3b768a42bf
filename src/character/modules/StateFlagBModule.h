#pragma once

#include "character/modules/CharacterFlagModule.h"

namespace orvane {

// Sets module flag B of the character while the state runs.
class StateFlagBModule : public CharacterFlagModule<&CharacterBase::SetModuleFlagB> {
public:
    using CharacterFlagModule::CharacterFlagModule;
};

}  // namespace orvane

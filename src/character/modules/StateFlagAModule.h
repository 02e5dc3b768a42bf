#pragma once

#include "character/modules/CharacterFlagModule.h"

namespace orvane {

// Sets module flag A of the character while the state runs.
class StateFlagAModule : public CharacterFlagModule<&CharacterBase::SetModuleFlagA> {
public:
    using CharacterFlagModule::CharacterFlagModule;
};

}  // namespace orvane

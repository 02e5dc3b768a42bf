#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 4: the standard state-25 skill action.
class ActionState25_02 : public KindASkillState<25, skillform::Standard25> {};

}  // namespace orvane

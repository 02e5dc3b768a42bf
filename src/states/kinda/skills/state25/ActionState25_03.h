#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 2: the standard state-25 skill action.
class ActionState25_03 : public KindASkillState<25, skillform::Standard25> {};

}  // namespace orvane

#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 5: the standard state-22 skill action.
class ActionState22_04 : public KindASkillState<22, skillform::Standard22> {};

}  // namespace orvane

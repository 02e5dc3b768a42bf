#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 16: the standard state-22 skill action.
class ActionState22_13 : public KindASkillState<22, skillform::Standard22> {};

}  // namespace orvane

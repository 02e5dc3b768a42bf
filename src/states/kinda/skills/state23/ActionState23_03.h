#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 3: the state-23 attack with the animator float held.
class ActionState23_03 : public KindASkillState<23, skillform::Float23> {};

}  // namespace orvane

#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 15: the state-23 attack with the animator float held and outline profile 5.
class ActionState23_06 : public KindASkillState<23, skillform::WithProfile(skillform::Float23, 5)> {};

}  // namespace orvane

#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 17: the state-24 action with outline profile 3 and the animator float held at 2 (gauge cost C).
class ActionState24_06 : public KindASkillState<24, skillform::WithProfile(skillform::Float24, 3)> {};

}  // namespace orvane

#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 1: the standard state-24 action with the animator float held at 2 (gauge cost C).
class ActionState24_08 : public KindASkillState<24, skillform::Float24> {};

}  // namespace orvane

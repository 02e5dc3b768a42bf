#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 10: the standard state-24 action (gauge cost C).
class ActionState24_01 : public KindASkillState<24, skillform::Standard24> {};

}  // namespace orvane

#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 14: the state-24 action with outline profile 3 (gauge cost C).
class ActionState24_17 : public KindASkillState<24, skillform::WithProfile(skillform::Standard24, 3)> {};

}  // namespace orvane

#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 13: the state-24 action with outline profile 5 (gauge cost C).
class ActionState24_16 : public KindASkillState<24, skillform::WithProfile(skillform::Standard24, 5)> {};

}  // namespace orvane

#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 9: the state-23 attack with outline profile 5.
class ActionState23_02 : public KindASkillState<23, skillform::WithProfile(skillform::Standard23, 5)> {};

}  // namespace orvane

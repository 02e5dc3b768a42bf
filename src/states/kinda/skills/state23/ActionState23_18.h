#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 14: the state-23 attack with outline profile 3.
class ActionState23_18 : public KindASkillState<23, skillform::WithProfile(skillform::Standard23, 3)> {};

}  // namespace orvane

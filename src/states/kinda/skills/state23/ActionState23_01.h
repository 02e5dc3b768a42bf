#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 10: the standard state-23 attack.
class ActionState23_01 : public KindASkillState<23, skillform::Standard23> {};

}  // namespace orvane

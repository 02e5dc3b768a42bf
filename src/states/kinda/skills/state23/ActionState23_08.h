#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 11: the standard state-23 attack.
class ActionState23_08 : public KindASkillState<23, skillform::Standard23> {};

}  // namespace orvane

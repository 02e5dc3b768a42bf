#pragma once

#include "states/kinda/attacks/KindASkillAttackState.h"

namespace orvane {

// Kind A: skill attack 3 (command 33 from the default state; animation 57).
class ActionState38_03 : public KindASkillAttackState<3, 57> {};

}  // namespace orvane

#pragma once

#include "states/kinda/attacks/KindASkillAttackState.h"

namespace orvane {

// Kind A: skill attack 1 (command 31 from the default state; animation 55).
class ActionState38_01 : public KindASkillAttackState<1, 55> {};

}  // namespace orvane

#pragma once

#include "states/kinda/attacks/KindASkillAttackState.h"

namespace orvane {

// Kind A: skill attack 2 (command 32 from the default state; animation 56).
class ActionState38_02 : public KindASkillAttackState<2, 56> {};

}  // namespace orvane

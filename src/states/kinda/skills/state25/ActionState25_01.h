#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 3: the steerable state-25 skill action (gauge cost B).
class ActionState25_01 : public KindASkillState<25, skillform::Steer25> {};

}  // namespace orvane

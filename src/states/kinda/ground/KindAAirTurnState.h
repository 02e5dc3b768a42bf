#pragma once

#include "states/kinda/ground/KindAState_ax43127.h"

namespace orvane {

// Kind-A turn of id 15 while airborne: the turn, whose buffered command keeps an attack (17, 20)
// only above the air-action height with stamina left while animation 33 plays.
class KindAAirTurnState : public KindAState_ax43127 {
public:
    static constexpr int32_t AirAnimation = 33;

protected:
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane

#pragma once

#include "character/AttackSpec.h"
#include "foundation/character/EventRecordB.h"
#include "foundation/character/EventRecordC.h"
#include "foundation/character/EventRecordD.h"
#include "foundation/character/HitDefinition.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>

namespace orvane {

// A small behaviour object of an action state: every hook of CharacterState runs the matching
// operation of each of the state's modules, in array order, before the state's own hook. The
// operations are numbered 0 to 15 by position; implementations leave most of them empty.
//
// The relay events: 1 the hit definitions of animation events, 2 the effect cues, 3 the sound
// cues, 4 the value cues; ticks 1 and 2 are the two signals of the event relay; 5 is the hit the
// character's HitTargetLog accepted; 6 has no source yet.
class IStateModule {
public:
    virtual ~IStateModule() = default;

    virtual void OnNewCommand(int32_t command) = 0;                                  // 0
    virtual void OnCommand(int32_t command) = 0;                                     // 1
    virtual void OnMoveInput(const engine::Vector2& input) = 0;                      // 2
    virtual void OnStateContinued() = 0;                                             // 3
    virtual void OnEnter() = 0;                                                      // 4
    virtual void OnUpdate() = 0;                                                     // 5
    virtual void OnExit() = 0;                                                       // 6
    virtual void OnRelayEvent1(const std::shared_ptr<HitDefinition>& payload) = 0;   // 7
    virtual void OnRelayEvent2(const std::shared_ptr<EventRecordB>& payload) = 0;    // 8
    virtual void OnRelayEvent3(const std::shared_ptr<EventRecordC>& payload) = 0;    // 9
    virtual void OnRelayEvent4(const std::shared_ptr<EventRecordD>& payload) = 0;    // 10
    virtual void OnRelayTick1() = 0;                                                 // 11
    virtual void OnRelayTick2() = 0;                                                 // 12
    virtual void OnAnimatorState(const engine::AnimatorStateInfo& info) = 0;         // 13
    virtual void OnRelayEvent5(const std::shared_ptr<AttackSpec>& payload) = 0;      // 14
    virtual void OnRelayEvent6(const std::shared_ptr<void>& payload) = 0;            // 15
};

}  // namespace orvane

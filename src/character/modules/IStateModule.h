#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Vector2.h"

#include <any>
#include <cstdint>

namespace orvane {

// A small behaviour object of an action state: every hook of CharacterState runs the matching
// operation of each of the state's modules, in array order, before the state's own hook. The
// operations are numbered 0 to 15 by position; implementations leave most of them empty
// (StateModule gives every one an empty body).
//
// The relay events carry the records of the character's animation-event hub (GroundSurfaceEffects),
// each a std::shared_ptr in the std::any: 1 the hit cues (HitDefinition), 2 the effect cues
// (EventRecordB), 3 the sound cues (EventRecordC), 4 the value cues (EventRecordD); ticks 1 and 2 are
// the hub's signals A and B; 5 is the hit the character's HitTargetLog accepted (AttackSpec); 6 has
// no source yet.
class IStateModule {
public:
    virtual ~IStateModule() = default;

    virtual void OnNewCommand(int32_t command) = 0;                           // 0
    virtual void OnCommand(int32_t command) = 0;                              // 1
    virtual void OnMoveInput(const engine::Vector2& input) = 0;               // 2
    virtual void OnStateContinued() = 0;                                      // 3
    virtual void OnEnter() = 0;                                               // 4
    virtual void OnUpdate() = 0;                                              // 5
    virtual void OnExit() = 0;                                                // 6
    virtual void OnRelayEvent1(const std::any& payload) = 0;                  // 7
    virtual void OnRelayEvent2(const std::any& payload) = 0;                  // 8
    virtual void OnRelayEvent3(const std::any& payload) = 0;                  // 9
    virtual void OnRelayEvent4(const std::any& payload) = 0;                  // 10
    virtual void OnRelayTick1() = 0;                                          // 11
    virtual void OnRelayTick2() = 0;                                          // 12
    virtual void OnAnimatorState(const engine::AnimatorStateInfo& info) = 0;  // 13
    virtual void OnRelayEvent5(const std::any& payload) = 0;                  // 14
    virtual void OnRelayEvent6(const std::any& payload) = 0;                  // 15
};

}  // namespace orvane

/*
 * Makes the behaviour-tree tasks known to the tree kit by running one lambda while the program's
 * static objects are initialised. Nothing calls it: initialising the constant is what triggers the
 * registrations, and the returned true only gives that constant a value. The order of static
 * initialisation between source files is not fixed, so other static initialisers must not count on
 * these names being present. If this code is linked from a static library, its object file has to
 * be pulled in, or the registrations never run.
 */
#include "character/ai/CommandTasks.h"
#include "character/ai/ConditionTasks.h"
#include "character/ai/MovementTasks.h"
#include "character/ai/PerceptionTasks.h"

#include "bt/TaskRegistry.h"

namespace orvane {
namespace {

// The game's tasks, registered with the tree kit under their class names.
const bool registered = [] {
// Uses the class name twice, as the type and, through the # operator, as text:
// ORVANE_AI_TASK(PatrolTask) becomes bt::TaskRegistry::Register<PatrolTask>("PatrolTask");.
// Renaming a class therefore also changes its registered name, and a lookup by the old one no
// longer finds it. The semicolon is part of the macro, so the entries carry none.
#define ORVANE_AI_TASK(T) bt::TaskRegistry::Register<T>(#T);
    // A new task needs an entry in this list and its header included above; defining the class
    // alone does not register it here.
    ORVANE_AI_TASK(ApproachSharedTargetTask)
    ORVANE_AI_TASK(KeepAwayFromSharedTargetTask)
    ORVANE_AI_TASK(FollowUnitTargetTask)
    ORVANE_AI_TASK(RunToExitPointTask)
    ORVANE_AI_TASK(RunToExitPointUnstuckTask)
    ORVANE_AI_TASK(PatrolTask)
    ORVANE_AI_TASK(MoveToPointTask)
    ORVANE_AI_TASK(ApproachBehindTargetTask)
    ORVANE_AI_TASK(MoveBesideTargetTask)
    ORVANE_AI_TASK(PickTargetTask)
    ORVANE_AI_TASK(TargetAttackerTask)
    ORVANE_AI_TASK(NearestTargetTask)
    ORVANE_AI_TASK(OtherUnitNearTask)
    ORVANE_AI_TASK(NearestUnitIsTask)
    ORVANE_AI_TASK(SeesDownedCharacterTask)
    ORVANE_AI_TASK(SeesTargetByIdTask)
    ORVANE_AI_TASK(SeesUnitInState9Task)
    ORVANE_AI_TASK(SeesPlayerTask)
    ORVANE_AI_TASK(SeesAttackedUnitTask)
    ORVANE_AI_TASK(SeesAttackedAllyTask)
    ORVANE_AI_TASK(PlayerBeyondDistanceTask)
    ORVANE_AI_TASK(NotInState77Task)
    ORVANE_AI_TASK(InState67Task)
    ORVANE_AI_TASK(InState54Task)
    ORVANE_AI_TASK(StateInListsTask)
    ORVANE_AI_TASK(SelectableTask)
    ORVANE_AI_TASK(Command68ModeTask)
    ORVANE_AI_TASK(BehaviourFlagTask)
    ORVANE_AI_TASK(WasAttackedTask)
    ORVANE_AI_TASK(BattleActiveTask)
    ORVANE_AI_TASK(BattleSideMatchTask)
    ORVANE_AI_TASK(AffectionHighTask)
    ORVANE_AI_TASK(FlagQueryTask)
    ORVANE_AI_TASK(PlayerVariantIsTask)
    ORVANE_AI_TASK(SceneGateTask)
    ORVANE_AI_TASK(MapFlagTask)
    ORVANE_AI_TASK(BodyFlag30Task)
    ORVANE_AI_TASK(BodyFlag29Task)
    ORVANE_AI_TASK(AnyBodyFlag28Task)
    ORVANE_AI_TASK(ParameterFlagTask)
    ORVANE_AI_TASK(BattleUnitCountTask)
    ORVANE_AI_TASK(CompareIntStatTask)
    ORVANE_AI_TASK(CompareFloatStatTask)
    ORVANE_AI_TASK(HealthRatioTask)
    ORVANE_AI_TASK(DistanceCompareTask)
    ORVANE_AI_TASK(SharedObjectSetTask)
    ORVANE_AI_TASK(FacingCompareTask)
    ORVANE_AI_TASK(OnceGateTask)
    ORVANE_AI_TASK(OnceGateResetTask)
    ORVANE_AI_TASK(SendCommand34Task)
    ORVANE_AI_TASK(SendCommand12Task)
    ORVANE_AI_TASK(SendCommand12ThenAttackTask)
    ORVANE_AI_TASK(LeapAttackTask)
    ORVANE_AI_TASK(HoldTask)
    ORVANE_AI_TASK(ReleaseHoldTask)
    ORVANE_AI_TASK(RepeatCommand68Task)
    ORVANE_AI_TASK(SendEventAndWaitTask)
    ORVANE_AI_TASK(EnterRestTask)
    ORVANE_AI_TASK(Command26AndWaitTask)
    ORVANE_AI_TASK(Command27AndWaitTask)
    ORVANE_AI_TASK(Command28AndWaitTask)
    ORVANE_AI_TASK(OverrideActionTask)
    ORVANE_AI_TASK(GuardTask)
    ORVANE_AI_TASK(JoinBattleTask)
    ORVANE_AI_TASK(FaceTask)
    ORVANE_AI_TASK(ParkTask)
    ORVANE_AI_TASK(ToggleBodyColliderTask)
    ORVANE_AI_TASK(PlayBodyVoiceTask)
    ORVANE_AI_TASK(SetBehaviourFlagTask)
    ORVANE_AI_TASK(SetControlLockedTask)
    ORVANE_AI_TASK(ClearWasAttackedTask)
    ORVANE_AI_TASK(SetGuardFlagTask)
    ORVANE_AI_TASK(IncrementSharedFloatTask)
    ORVANE_AI_TASK(WaitClipEndTask)
#undef ORVANE_AI_TASK
    return true;
}();

}  // namespace
}  // namespace orvane

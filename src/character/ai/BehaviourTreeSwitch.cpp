/*
 * Starts and pauses an object's behaviour tree and feeds it the character and target. Start and
 * Reset find the tree component, and Refresh writes the variables, so one of the first two has to
 * succeed before the tree can run.
 */
#include "character/ai/BehaviourTreeSwitch.h"

#include "bt/TaskRegistry.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {
// The comma operator runs the registration and then yields true for the constant.
const bool characterVariableRegistered =
    (bt::TaskRegistry::RegisterVariableType<engine::Ref<CharacterBase>>(BehaviourTreeSwitch::CharacterVariableType),
     true);
}  // namespace

void BehaviourTreeSwitch::StartTree() {
    // Variables are pushed before the tree starts, so its first tasks already see them.
    Refresh();
    Tree->set_enabled(true);
    if (Tree->ExecutionStatus() != bt::TaskStatus::Running) Tree->EnableBehavior();
}

void BehaviourTreeSwitch::Start() {
    if (!Tree) Tree = GetComponent<bt::BehaviorTree>();
    if (!Tree) {
        set_enabled(false);
        return;
    }
    SelfCharacter = {};
    if (StartOnAwake && enabled()) StartTree();
}

void BehaviourTreeSwitch::Enable() {
    if (enabled()) StartTree();
}

void BehaviourTreeSwitch::Pause() {
    if (enabled()) Tree->set_enabled(false);
}

void BehaviourTreeSwitch::Refresh() {
    if (!Tree) return;
    if (!SelfCharacter) {
        if (const engine::Ref<CharacterBase> self = GetComponent<CharacterBase>()) {
            SelfCharacter = self;
            SetTreeVariable(SelfVariable, self);
        }
    }
    if (Target == AppliedTarget) return;
    AppliedTarget = Target;
    // An emptied Target is only remembered as applied; the tree's variable keeps its last
    // character.
    if (Target) SetTreeVariable(TargetVariable, Target->GetComponent<CharacterBase>());
}

void BehaviourTreeSwitch::Reset() {
    Tree = {};
    SelfCharacter = {};
    Target = {};
    AppliedTarget = {};
    Tree = GetComponent<bt::BehaviorTree>();
    set_enabled(static_cast<bool>(Tree));
}

void BehaviourTreeSwitch::Validate() {
    if (!Tree) set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BehaviourTreeSwitch, BehaviourTreeSwitch)

#pragma once

#include "character/ai/CharacterActionTask.h"
#include "character/ai/CompareMode.h"
#include "character/ai/SceneGateComponent.h"
#include "foundation/core/services/IBattleHub.h"

#include "bt/SharedVariable.h"
#include "bt/TaskRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A condition over the character and its surroundings: Success when it holds, else Failure.
class ConditionTask : public CharacterActionTask {
public:
    bt::TaskStatus OnUpdate() override { return Result(Holds()); }

protected:
    virtual bool Holds() = 0;
};

// A condition answered once when the task starts.
class StartConditionTask : public ConditionTask {
public:
    void OnStart() override { answer_ = Evaluate(); }

protected:
    bool Holds() override { return answer_; }
    virtual bool Evaluate() = 0;

private:
    bool answer_ = false;
};

class NotInState77Task : public ConditionTask {
protected:
    bool Holds() override { return State() != 77; }
};

class InState67Task : public ConditionTask {
protected:
    bool Holds() override { return State() == 67; }
};

class InState54Task : public ConditionTask {
public:
    void OnStart() override { controller = Controller(); }
    engine::Ref<AiNavigationController> controller;

protected:
    bool Holds() override { return State() == 54; }
};

// Fails for a target state in the first list, succeeds for one in the second.
class StateInListsTask : public ConditionTask {
public:
    bt::SharedGameObject target;
    std::vector<int32_t> listA;
    std::vector<int32_t> listB;
    static void DescribeFields(bt::TaskFields<StateInListsTask>& f) {
        f("target", &StateInListsTask::target)("listA", &StateInListsTask::listA)("listB", &StateInListsTask::listB);
    }

protected:
    bool Holds() override;
};

class SelectableTask : public ConditionTask {
protected:
    bool Holds() override { return character->Selectable(); }
};

class Command68ModeTask : public ConditionTask {
protected:
    bool Holds() override { return character->Flag26(); }
};

class BehaviourFlagTask : public ConditionTask {
protected:
    bool Holds() override { return Controller()->BehaviourFlag; }
};

class WasAttackedTask : public ConditionTask {
public:
    engine::Ref<AiNavigationController> controller;
    void OnStart() override { controller = Controller(); }

protected:
    bool Holds() override { return controller->WasAttacked; }
};

class BattleActiveTask : public ConditionTask {
protected:
    bool Holds() override;
};

// A battle runs and the character's body tag is the player's character's or a battle unit's.
class BattleSideMatchTask : public ConditionTask {
protected:
    bool Holds() override;
};

class AffectionHighTask : public ConditionTask {
public:
    int32_t characterId = 0;
    static void DescribeFields(bt::TaskFields<AffectionHighTask>& f) { f("characterId", &AffectionHighTask::characterId); }

protected:
    bool Holds() override;
};

// The flag store holds a counter of the name.
class FlagQueryTask : public ConditionTask {
public:
    std::string flagName;
    static void DescribeFields(bt::TaskFields<FlagQueryTask>& f) { f("flagName", &FlagQueryTask::flagName); }

protected:
    bool Holds() override;
};

class PlayerVariantIsTask : public ConditionTask {
public:
    int32_t value = 0;
    static void DescribeFields(bt::TaskFields<PlayerVariantIsTask>& f) { f("value", &PlayerVariantIsTask::value); }

protected:
    bool Holds() override;
};

// Succeeds while the scene's gate is open; fails without one.
class SceneGateTask : public ConditionTask {
public:
    engine::Ref<SceneGateComponent> gate;
    void OnStart() override;

protected:
    bool Holds() override { return gate && gate->IsOpen.Value(); }
};

// The current map's row is a sub-area.
class MapFlagTask : public StartConditionTask {
protected:
    bool Evaluate() override;
};

// A boolean of the character's body row (28, 29 or 30).
class BodyFlag30Task : public StartConditionTask {
protected:
    bool Evaluate() override;
};

class BodyFlag29Task : public StartConditionTask {
protected:
    bool Evaluate() override;
};

// Some untagged registry character named by a body id has that body's boolean 28 set.
class AnyBodyFlag28Task : public StartConditionTask {
protected:
    bool Evaluate() override;
};

class ParameterFlagTask : public StartConditionTask {
protected:
    bool Evaluate() override;
};

// The current area has a story event available at the next chart step.
class AreaEventAheadTask : public StartConditionTask {
protected:
    bool Evaluate() override;
};

// Every numbered event point of the current area that could fire now has been done.
class AreaEntriesDoneTask : public StartConditionTask {
protected:
    bool Evaluate() override;
};

// The battle's unit count (the player's unit included) against count + 1.
class BattleUnitCountTask : public CharacterActionTask {
public:
    int32_t count = 0;
    bool atLeast = true;
    bool exact = false;
    engine::Ref<IBattleHub> battle;
    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<BattleUnitCountTask>& f) {
        f("count", &BattleUnitCountTask::count)("atLeast", &BattleUnitCountTask::atLeast)("exact", &BattleUnitCountTask::exact);
    }
};

// Compares a quantity of two shared characters (left as a, right or a threshold as b).
class SharedCompareTask : public CharacterActionTask {
public:
    bt::SharedGameObject left;
    bt::SharedGameObject right;
    int32_t mode = 0;

protected:
    static CharacterBase* CharacterOf(const bt::SharedGameObject& shared);
};

class CompareIntStatTask : public SharedCompareTask {
public:
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<CompareIntStatTask>& f) {
        f("left", &CompareIntStatTask::left)("right", &CompareIntStatTask::right)("mode", &CompareIntStatTask::mode);
    }
};

class CompareFloatStatTask : public SharedCompareTask {
public:
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<CompareFloatStatTask>& f) {
        f("left", &CompareFloatStatTask::left)("right", &CompareFloatStatTask::right)("mode", &CompareFloatStatTask::mode);
    }
};

// left's health current / maximum against the threshold.
class HealthRatioTask : public SharedCompareTask {
public:
    float threshold = 0.0f;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<HealthRatioTask>& f) {
        f("left", &HealthRatioTask::left)("threshold", &HealthRatioTask::threshold)("mode", &HealthRatioTask::mode);
    }
};

// The planar distance between left and right against the threshold.
class DistanceCompareTask : public SharedCompareTask {
public:
    float threshold = 0.0f;
    bool ignoreX = false;
    bool ignoreZ = false;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<DistanceCompareTask>& f) {
        f("left", &DistanceCompareTask::left)("right", &DistanceCompareTask::right)("mode", &DistanceCompareTask::mode)(
            "threshold", &DistanceCompareTask::threshold)("ignoreX", &DistanceCompareTask::ignoreX)(
            "ignoreZ", &DistanceCompareTask::ignoreZ);
    }
};

class SharedObjectSetTask : public CharacterActionTask {
public:
    bt::SharedGameObject value;
    bt::TaskStatus OnUpdate() override { return Result(static_cast<bool>(value.Value())); }
    static void DescribeFields(bt::TaskFields<SharedObjectSetTask>& f) { f("value", &SharedObjectSetTask::value); }
};

// Whether left and right face alike (within 90 degrees) and which is ahead along X.
class FacingCompareTask : public CharacterActionTask {
public:
    bt::SharedGameObject left;
    bt::SharedGameObject right;
    int32_t mode = 0;
    bool invert = false;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<FacingCompareTask>& f) {
        f("left", &FacingCompareTask::left)("right", &FacingCompareTask::right)("mode", &FacingCompareTask::mode)(
            "invert", &FacingCompareTask::invert);
    }
};

// Lets its branch run once until another gate of the character starts.
class OnceGateTask : public CharacterActionTask {
public:
    int32_t slot = -1;
    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<OnceGateTask>& f) { f("slot", &OnceGateTask::slot); }
};

class OnceGateResetTask : public CharacterActionTask {
public:
    void OnStart() override;
    bt::TaskStatus OnUpdate() override { return bt::TaskStatus::Success; }
};

}  // namespace orvane

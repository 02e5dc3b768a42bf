#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

enum class DelayedActionKind : int32_t { Show = 0, Hide = 1, Remove = 2, RestartScene = 3 };

// One action of a DelayedActionList: what to do to which object after how many seconds of scaled time.
class DelayedActionEntry {
public:
    engine::Ref<engine::GameObject> Target;
    DelayedActionKind Kind = DelayedActionKind::Show;
    float Delay = 0.0f;

    static void DescribeFields(engine::Fields<DelayedActionEntry>& f) {
        f("Target", &DelayedActionEntry::Target)("Kind", &DelayedActionEntry::Kind)("Delay", &DelayedActionEntry::Delay);
    }
};

// The entries of a DelayedActionList, in order.
class DelayedActionSet {
public:
    std::vector<DelayedActionEntry> Entries;

    static void DescribeFields(engine::Fields<DelayedActionSet>& f) { f("Entries", &DelayedActionSet::Entries); }
};

// At wake, schedules each entry: show or hide its target, destroy it, or load the first loaded scene
// again, each after its delay. The shows, hides and restarts stop with the component; a scheduled
// destroy does not.
class DelayedActionList : public engine::MonoBehaviour {
public:
    static constexpr const char* kMissingTargetText = "DelayedActionList: an entry to remove has no target";

    DelayedActionSet Actions;

    void Awake() override;

    static void DescribeFields(engine::Fields<DelayedActionList>& f) { f("Actions", &DelayedActionList::Actions); }

private:
    // A missing target is a null access when the step runs.
    static engine::Coroutine SetActiveAfter(engine::Ref<engine::GameObject> target, float delay, bool active);
    static engine::Coroutine RestartSceneAfter(float delay);
};

}  // namespace orvane

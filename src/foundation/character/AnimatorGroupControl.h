#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <string_view>
#include <vector>

namespace orvane {

// Fires a trigger or sets an integer parameter on several animators; sets the global time scale.
class AnimatorGroupControl : public engine::MonoBehaviour {
public:
    // Parameter names of the animator controllers this component drives.
    static constexpr std::string_view TriggerName = "GroupTrigger";
    static constexpr std::string_view IntegerName = "GroupState";

    std::vector<engine::Ref<engine::Animator>> Animators;
    float TimeScale = 1.0f;

    // (event binding) Sets TriggerName on every animator, in order; empty elements are skipped.
    void FireTrigger();
    // (event binding) Sets IntegerName to 1 on every animator, in order.
    void SetIntegerToOne();
    // (event binding) The engine's global time scale becomes TimeScale.
    void ApplyTimeScale();

    static void DescribeFields(engine::Fields<AnimatorGroupControl>& f) {
        f("Animators", &AnimatorGroupControl::Animators)("TimeScale", &AnimatorGroupControl::TimeScale);
    }
    static void RegisterMessages(engine::MessageTable<AnimatorGroupControl>& m) {
        m.Add("FireTrigger", &AnimatorGroupControl::FireTrigger)
            .Add("SetIntegerToOne", &AnimatorGroupControl::SetIntegerToOne)
            .Add("ApplyTimeScale", &AnimatorGroupControl::ApplyTimeScale);
    }
};

}  // namespace orvane

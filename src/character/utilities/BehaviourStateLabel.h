#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// Shows whether one behaviour of a target is enabled: Start takes the behaviour at Index among the target's
// MonoBehaviour components, then the label shows TextWhenEnabled or TextWhenDisabled, set on the first frame
// and again on each frame the enabled flag reads differently. The per-frame watch ends with the component.
class BehaviourStateLabel : public engine::MonoBehaviour {
public:
    engine::Ref<ui::TMP_Text> Label;
    engine::Ref<engine::GameObject> Target;
    int32_t Index = 0;
    std::string TextWhenDisabled;
    std::string TextWhenEnabled;
    // Resolved at Start.
    engine::Ref<engine::MonoBehaviour> Watched;

    // Nothing without a target; std::out_of_range (label unchanged) for an index outside its behaviours.
    // Once the watched behaviour is destroyed, the next frame's read fails (logged by the frame loop) and
    // the watch ends there; the label keeps its last text.
    void Start() override;

    static void DescribeFields(engine::Fields<BehaviourStateLabel>& f) {
        using C = BehaviourStateLabel;
        f("Label", &C::Label)("Target", &C::Target)("Index", &C::Index)("TextWhenDisabled", &C::TextWhenDisabled)(
            "TextWhenEnabled", &C::TextWhenEnabled);
    }
};

}  // namespace orvane

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Shows or hides one object on request; it listens to no input of its own.
class PanelVisibilityToggle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;

    void Show() { SetTargetActive(true); }
    void Hide() { SetTargetActive(false); }

    static void DescribeFields(engine::Fields<PanelVisibilityToggle>& f) { f("target", &PanelVisibilityToggle::target); }

private:
    void SetTargetActive(bool active) {
        if (target) target->SetActive(active);
    }
};

}  // namespace orvane

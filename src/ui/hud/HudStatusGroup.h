#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// The HUD's status objects (the player's gauges and panels), shown and hidden together.
class HudStatusGroup : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> StatusObjects;

    // Sets every live status object active or inactive.
    void SetVisible(bool visible);

    static void DescribeFields(engine::Fields<HudStatusGroup>& f) {
        f("StatusObjects", &HudStatusGroup::StatusObjects);
    }
};

}  // namespace orvane

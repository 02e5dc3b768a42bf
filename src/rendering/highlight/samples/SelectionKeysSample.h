#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace engine {
class Transform;
}

namespace orvane {

class HighlightManager;

// Keys 1, 2 and 3 (above the letters) select, toggle and unselect the target through the scene's
// highlight manager.
class SelectionKeysSample : public engine::MonoBehaviour {
public:
    engine::Ref<HighlightManager> manager;
    engine::Ref<engine::Transform> target;

    static void DescribeFields(engine::Fields<SelectionKeysSample>& f) { f("target", &SelectionKeysSample::target); }

    void Start() override;
    void Update() override;
};

}  // namespace orvane

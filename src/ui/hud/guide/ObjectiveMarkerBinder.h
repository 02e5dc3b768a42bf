#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

class ObjectiveMarker;

// Hands the guide's goal character and goal object to the marker.
class ObjectiveMarkerBinder : public engine::MonoBehaviour {
public:
    engine::Ref<ObjectiveMarker> marker;

    static void DescribeFields(engine::Fields<ObjectiveMarkerBinder>& f);

protected:
    void Start() override;
};

}  // namespace orvane

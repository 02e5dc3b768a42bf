#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class RouteExitMarker;
class RouteExitModel;

// Hands the guide's route exit to the exit marker.
class RouteExitBinder : public engine::MonoBehaviour {
public:
    std::shared_ptr<RouteExitModel> model;
    engine::Ref<RouteExitMarker> marker;

    static void DescribeFields(engine::Fields<RouteExitBinder>& f);

protected:
    void Start() override;
};

}  // namespace orvane

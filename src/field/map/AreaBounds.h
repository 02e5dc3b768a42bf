#pragma once

#include "field/map/SpawnPoint.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// The list of a field scene's spawn points; registers itself in the hub when it wakes (the previous
// scene's is replaced).
class AreaBounds : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<SpawnPoint>> Points;

    static void DescribeFields(engine::Fields<AreaBounds>& f) { f("Points", &AreaBounds::Points); }

protected:
    void Awake() override;
};

}  // namespace orvane

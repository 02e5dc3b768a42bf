#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Shows its badge while the growth points buy the next step of the strength or the trunk line.
class GrowthAvailableBadge : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> badge;
    // The growth points read by the last refresh.
    int32_t points = 0;

    void Refresh();
    // The next step's row exists and the stored points cover its cost.
    bool CanGrowStrength() const;
    bool CanGrowTrunk() const;

    static void DescribeFields(engine::Fields<GrowthAvailableBadge>& f) {
        f("badge", &GrowthAvailableBadge::badge)("points", &GrowthAvailableBadge::points);
    }

protected:
    // Shown: refreshes.
    void OnEnable() override { Refresh(); }
};

}  // namespace orvane

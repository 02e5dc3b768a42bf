#pragma once

#include "field/area/AreaDefinitionAsset.h"
#include "field/map/SpawnCondition.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A point of a field scene: an exit to another map or an arrival point from one. Its trigger area's
// enabled state is the point's active state; points with conditions set it from the story state
// once, when they start.
class SpawnPoint : public engine::MonoBehaviour {
public:
    // The text-table setting whose whole number shifts the chart position of points that use it (the
    // areas' chart offset).
    static constexpr const char* ChartOffsetSetting = AreaDefinitionAsset::ChartOffsetSetting;

    engine::Ref<engine::BoxCollider> Area;
    // 0 walk-out exit, 1 confirmed exit, 2 arrival point.
    int32_t Kind = 0;
    static constexpr int32_t ArrivalKind = 2;
    // The (x, z) target of the arrival walk; x also orders arrival points from one map.
    engine::Vector2 GateOrder;
    // The other map: where an exit leads, or where arrivals come from.
    int32_t Id = 0;
    std::vector<SpawnCondition> Conditions;
    engine::Vector3 GuideOffset;
    float GuideValue = 0.0f;
    // The chart position the conditions test is shifted by the ChartOffsetSetting value.
    bool UseTableOffset = false;
    // The point used when no better walk target is found.
    bool IsDefault = false;

    // The size of the trigger area; zero without one.
    engine::Vector3 AreaSize() const { return Area ? Area->size() : engine::Vector3(); }

    // Area enabled = some condition passes (the first that passes decides). An unparsable
    // ChartOffsetSetting value leaves the point inactive; so does a chart or milestone index outside
    // its authored slot list (that condition fails).
    void RefreshActive();
    // Every name has a committed count other than 0 (true for none).
    static bool AllFlagsSet(const std::vector<std::string>& names);
    // The area's enabled state; false without an area.
    bool IsActive() const;

    static void DescribeFields(engine::Fields<SpawnPoint>& f) {
        using P = SpawnPoint;
        f("Area", &P::Area)("Kind", &P::Kind)("GateOrder", &P::GateOrder)("Id", &P::Id)("Conditions", &P::Conditions)(
            "GuideOffset", &P::GuideOffset)("GuideValue", &P::GuideValue)("UseTableOffset", &P::UseTableOffset)(
            "IsDefault", &P::IsDefault);
    }

protected:
    // Points without conditions keep the state they were authored with.
    void Start() override;

private:
    bool Passes(const SpawnCondition& condition, int32_t offset) const;
};

}  // namespace orvane

#pragma once

#include "gameplay/IMapLookup.h"
#include "field/map/MapInfoModel.h"

#include "engine/core/MonoBehaviour.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

#include <memory>

namespace orvane {

// The scene component that owns the map model: the battle tables' map lookup, on the same object.
class MapInfoHolder : public engine::MonoBehaviour, public IMapLookup {
public:
    std::shared_ptr<rx::Subject<rx::Unit>> Changed = std::make_shared<rx::Subject<rx::Unit>>();
    // Created on wake.
    std::shared_ptr<MapInfoModel> ModelPtr;

    void EnterMap(int32_t mapId) override { Model().EnterMap(mapId); }
    const MapPointLists& Points() const override;
    std::optional<std::string> SceneName(int32_t mapId, bool second) const override {
        return MapInfoModel::GetSceneName(mapId, second);
    }
    int32_t CurrentMapId() const override;
    // A null access before the holder wakes.
    MapInfoModel& Model() override;
    const MapInfoModel& Model() const;

protected:
    void Awake() override { ModelPtr = std::make_shared<MapInfoModel>(); }
};

}  // namespace orvane

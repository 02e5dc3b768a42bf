/*
 * Guards access to the map model: Points and CurrentMapId both go through Model(), so a call made
 * before Awake has created the model throws instead of dereferencing null.
 */
#include "field/map/MapInfoHolder.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

MapInfoModel& MapInfoHolder::Model() {
    if (!ModelPtr) throw engine::NullReferenceException();
    return *ModelPtr;
}

const MapInfoModel& MapInfoHolder::Model() const {
    if (!ModelPtr) throw engine::NullReferenceException();
    return *ModelPtr;
}

const MapPointLists& MapInfoHolder::Points() const { return Model().Points; }

int32_t MapInfoHolder::CurrentMapId() const { return Model().Current.MapId(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MapInfoHolder, MapInfoHolder)

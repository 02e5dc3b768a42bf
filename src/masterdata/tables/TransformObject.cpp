/*
 * Works out which objects of a map change state: OfMap narrows the objects to the map, then
 * Changes asks TransformObjectData::Pick for each one's state row and pairs the two.
 */
#include "masterdata/tables/TransformObject.h"

namespace orvane {

std::vector<TransformObject> TransformObject::OfMap(const std::vector<TransformObject>& objects, int32_t mapId) {
    std::vector<TransformObject> result;
    for (const auto& object : objects) {
        if (object->MapId() == mapId) result.push_back(object);
    }
    return result;
}

std::vector<TransformObjectChange> TransformObject::Changes(const std::vector<TransformObject>& objects,
                                                            const std::vector<TransformObjectData>& states,
                                                            int32_t mapId, int32_t cycleCount, int32_t cycleParity,
                                                            const TransformObjectData::FlagTest& flagIsSet) {
    // Computed once because it depends only on the cycle count. The parity is not derived from
    // that count here, so the caller must pass a matching one.
    const int32_t phase = TransformObjectData::Phase(cycleCount);
    std::vector<TransformObjectChange> changes;
    for (const auto& object : OfMap(objects, mapId)) {
        TransformObjectData state = TransformObjectData::Pick(states, object->Id(), phase, cycleParity, flagIsSet);
        if (state.HasBuffer()) changes.push_back({object, std::move(state)});
    }
    return changes;
}

}  // namespace orvane

/*
 * Instantiates a prefab from the list after checking the index.
 */
#include "presentation/scene/PrefabList.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>
#include <string>

namespace orvane {

engine::Ref<engine::GameObject> PrefabList::Instantiate(int32_t index) const {
    // With 3 prefabs, indexes 0 to 2 pass while -1 and 3 throw; an empty list refuses every index.
    if (index < 0 || static_cast<size_t>(index) >= Prefabs.size())
        throw std::out_of_range("PrefabList: no prefab at index " + std::to_string(index) + " of " +
                                std::to_string(Prefabs.size()));
    return engine::Object::Instantiate(Prefabs[static_cast<size_t>(index)]);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PrefabList, PrefabList)

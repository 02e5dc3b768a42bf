#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// Prefabs that action states instantiate by index.
class PrefabList : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Prefabs;

    // A new instance of the prefab at the index, with no parent and the prefab's own pose (null, with
    // the engine's error, when that element is empty). std::out_of_range for an index outside the list.
    engine::Ref<engine::GameObject> Instantiate(int32_t index) const;

    static void DescribeFields(engine::Fields<PrefabList>& f) { f("Prefabs", &PrefabList::Prefabs); }
};

}  // namespace orvane

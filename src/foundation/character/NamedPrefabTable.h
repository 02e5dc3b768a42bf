#pragma once

#include "foundation/core/collections/TextToPrefabDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// Prefabs by name, filled from scene or prefab data.
class NamedPrefabTable : public engine::MonoBehaviour {
public:
    TextToPrefabDictionary Prefabs;

    // The prefab stored under the name, or null when the name is absent.
    engine::Ref<engine::GameObject> Find(const std::string& name) const;

    static void DescribeFields(engine::Fields<NamedPrefabTable>& f) { f("Prefabs", &NamedPrefabTable::Prefabs); }
};

}  // namespace orvane

#pragma once

#include "foundation/core/collections/TextToPrefabDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <string>
#include <string_view>

namespace orvane {

// The scene's named game objects that spawners instantiate or use as parents, authored with the
// scene.
class PrefabRegistry : public engine::MonoBehaviour {
public:
    static constexpr std::string_view MissingEntryText = " is not an entry of the scene's prefab registry";

    TextToPrefabDictionary Entries;

    // The entry of the name; throws std::out_of_range (the name, then a fixed text) when there is none.
    engine::Ref<engine::GameObject> Get(const std::string& name) const;

    static void DescribeFields(engine::Fields<PrefabRegistry>& f) { f("Entries", &PrefabRegistry::Entries); }
};

}  // namespace orvane

/*
 * Looks up prefabs by name for the table component.
 */
#include "foundation/character/NamedPrefabTable.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<engine::GameObject> NamedPrefabTable::Find(const std::string& name) const {
    // The lookup adds no entry for an absent name, so the table stays unchanged.
    const auto it = Prefabs.find(name);
    return it == Prefabs.end() ? engine::Ref<engine::GameObject>() : it->second;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::NamedPrefabTable, NamedPrefabTable)

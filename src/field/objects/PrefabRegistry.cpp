#include "field/objects/PrefabRegistry.h"

#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

engine::Ref<engine::GameObject> PrefabRegistry::Get(const std::string& name) const {
    const auto it = Entries.find(name);
    if (it == Entries.end()) throw std::out_of_range(name + std::string(MissingEntryText));
    return it->second;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PrefabRegistry, PrefabRegistry)

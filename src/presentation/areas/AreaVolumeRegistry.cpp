/*
 * Backs the registry with one static list, created on first use, which adding, removing and
 * reading share.
 */
#include "presentation/areas/AreaVolumeRegistry.h"

#include <algorithm>

namespace orvane {

std::vector<engine::Ref<engine::Object>>& AreaVolumeRegistry::List() {
    static std::vector<engine::Ref<engine::Object>> entries;
    return entries;
}

// Compares raw pointers; an object that isn't listed changes nothing.
void AreaVolumeRegistry::Remove(const engine::Object* object) {
    auto& list = List();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [object](const engine::Ref<engine::Object>& entry) { return entry.raw() == object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace orvane

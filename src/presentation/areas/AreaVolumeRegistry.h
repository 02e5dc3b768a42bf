#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

// The area volumes of the current field scene, in registration order: the area definition adds
// the volumes it spawns and clears the list before it spawns again; characters read it.
class AreaVolumeRegistry {
public:
    // Appends; the same object may be listed more than once.
    static void Add(const engine::Ref<engine::Object>& object) { List().push_back(object); }
    // Removes the first occurrence.
    static void Remove(const engine::Object* object);
    static void Clear() { List().clear(); }
    static const std::vector<engine::Ref<engine::Object>>& Entries() { return List(); }

private:
    static std::vector<engine::Ref<engine::Object>>& List();
};

}  // namespace orvane

#pragma once

#include "field/AreaEventEntry.h"

#include "engine/core/ScriptableObject.h"

#include <optional>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The content of one field area, one data asset per field scene (AssetAddress::AreaDefinition of
// the scene's name); the current one is GlobalGameState::CurrentArea.
class AreaDefinitionAsset : public engine::ScriptableObject {
public:
    // The area's event points; absent when the asset names none.
    std::optional<std::vector<AreaEventEntry>> EventEntries;

    static void DescribeFields(engine::Fields<AreaDefinitionAsset>& f);
};

}  // namespace orvane

#pragma once

#include <string_view>

namespace orvane {

// Creation settings of a component service. A service type declares
//   static constexpr SingletonSettingsAttribute SingletonSettings{manualCreation, resourcePath};
// (a base class's declaration counts for its derived types).
struct SingletonSettingsAttribute {
    constexpr SingletonSettingsAttribute(bool manualCreation, std::string_view resourcePath)
        : ManualCreation(manualCreation), ResourcePath(resourcePath) {}

    bool ManualCreation;           // true refuses automatic creation
    std::string_view ResourcePath;  // non-empty: automatic creation builds the object from this resource
};

}  // namespace orvane

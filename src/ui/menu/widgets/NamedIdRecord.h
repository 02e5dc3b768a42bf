#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// An id and a name.
struct NamedIdRecord {
    static constexpr std::string_view DefaultName = "Default";

    int32_t Id = 0;
    std::string Name;

    // Id 1 and the default name.
    void Setup() {
        Id = 1;
        Name = std::string(DefaultName);
    }
};

}  // namespace orvane

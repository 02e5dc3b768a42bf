#pragma once

#include "event/ScriptValueKey.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The member names of ScriptValueKey, in the order of its values.
class ScriptValueKeyNames {
public:
    static const std::vector<std::string>& Names();
    // The key named exactly (letter case included) by the text; key None (0) and false otherwise.
    static bool TryParse(std::string_view name, ScriptValueKey& key);
    // Whether the key's member carries the read-only marker.
    static bool IsReadOnly(ScriptValueKey key);
};

}  // namespace orvane

#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The scripts' variables as the expression language reads them: a text by name.
class IScriptValueStore {
public:
    virtual ~IScriptValueStore() = default;

    virtual bool TryGetValue(std::string_view name, std::string& value) const = 0;
};

}  // namespace orvane

#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The scripts' variables as the expression language reads them: a text by name. The variables
// live in up to three tables (A, B, C), read in that order.
class IScriptValueStore {
public:
    virtual ~IScriptValueStore() = default;

    virtual bool TryGetValue(std::string_view name, std::string& value) const = 0;
    // Whether any table holds the name.
    virtual bool ContainsKey(std::string_view name) const {
        std::string value;
        return TryGetValue(name, value);
    }
    // Whether one table holds the name; a store of a single table answers for table A.
    virtual bool ContainsKeyA(std::string_view name) const { return ContainsKey(name); }
    virtual bool ContainsKeyB(std::string_view /*name*/) const { return false; }
    virtual bool ContainsKeyC(std::string_view /*name*/) const { return false; }
};

}  // namespace orvane

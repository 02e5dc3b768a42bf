#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The event scripts' localized texts. An implementation that leaves an operation out answers the
// key unchanged.
class ITextResolver {
public:
    virtual ~ITextResolver() = default;

    // The text of the key from the current script's table, else the common table, else fallback.
    virtual std::string Get(std::string_view key, const std::string& /*fallback*/) { return std::string(key); }
    // The text of the key from the named table, else the common table, else fallback.
    virtual std::string GetOrCommon(std::string_view key, std::string_view /*tableName*/,
                                    const std::string& /*fallback*/) {
        return std::string(key);
    }
    // The text of the key from the fixed name table, else fallback.
    virtual std::string GetFromFixedTable1(std::string_view key, const std::string& /*fallback*/) {
        return std::string(key);
    }
    // The text of the key from the second fixed table (the picture sequences' texts), else fallback.
    virtual std::string GetFromFixedTable2(std::string_view key, const std::string& /*fallback*/) {
        return std::string(key);
    }
    // The same text, empty when the table has none; a missing key is not an error here (numbered
    // lists end at their first missing key).
    virtual std::string FindInFixedTable2(std::string_view key) { return GetFromFixedTable2(key, std::string()); }
};

}  // namespace orvane

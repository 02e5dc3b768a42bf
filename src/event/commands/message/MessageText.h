#pragma once

#include "foundation/scripting/ITextResolver.h"

#include <optional>
#include <string>

namespace orvane {

// The texts the message commands show: a key's text from the script's table or the common one,
// the inline text for a missing or empty key.
struct MessageText {
    static std::string Resolve(ITextResolver& resolver, const std::optional<std::string>& key,
                               const std::string& fallback) {
        return key && !key->empty() ? resolver.Get(*key, fallback) : fallback;
    }
    static std::string ResolveName(ITextResolver& resolver, const std::string& key, const std::string& fallback) {
        return key.empty() ? fallback : resolver.GetFromFixedTable1(key, fallback);
    }
    static std::string ResolveSequenceText(ITextResolver& resolver, const std::string& key, const std::string& fallback) {
        return key.empty() ? fallback : resolver.GetFromFixedTable2(key, fallback);
    }
};

}  // namespace orvane

#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The language suffix of localized image addresses by language index. The event folder registers
// its table at load; while none is registered every index has the empty suffix.
class LanguageSuffixSource {
public:
    using Lookup = const std::string& (*)(int32_t id);

    static void Set(Lookup lookup) { lookup_ = lookup; }
    static const std::string& Get(int32_t id) {
        static const std::string none;
        return lookup_ ? lookup_(id) : none;
    }

private:
    static inline constinit Lookup lookup_ = nullptr;
};

}  // namespace orvane

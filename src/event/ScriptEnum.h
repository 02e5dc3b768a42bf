#pragma once

#include "foundation/core/text/ParseUtil.h"
#include "foundation/core/text/TextUtil.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace orvane {

// The members an enumeration shows to script texts, in the order of their values. An enumeration
// that scripts name specialises it:
//   template <> struct ScriptEnum<ChoiceMarkMode> {
//       static constexpr std::array<ScriptEnumMember<ChoiceMarkMode>, 2> Members{{{"None", ...}, ...}};
//   };
template <class E>
struct ScriptEnumMember {
    std::string_view Name;
    E Value;
};

template <class E>
struct ScriptEnum;

template <class E>
concept ScriptEnumeration = std::is_enum_v<E> && requires { ScriptEnum<E>::Members; };

// The enumeration parse of script arguments: a member name in its exact letter case, a
// comma-separated list of names (their values or-ed, as for a flag set), or a number of the
// underlying type whether or not a member has it; blanks around the text and around each name are
// allowed. False for anything else, value untouched.
template <ScriptEnumeration E>
bool TryParseScriptEnum(std::string_view text, E& value) {
    using U = std::underlying_type_t<E>;
    const std::string_view trimmed = TextUtil::TrimAscii(text);
    if (trimmed.empty()) return false;
    const char first = trimmed.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        std::int64_t number = 0;
        if (!ParseUtil::TryParseLong(trimmed, number, 0)) return false;
        if (number < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
            number > static_cast<std::int64_t>(std::numeric_limits<U>::max()))
            return false;
        value = static_cast<E>(static_cast<U>(number));
        return true;
    }
    U bits = 0;
    std::string_view rest = trimmed;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = TextUtil::TrimAscii(rest.substr(0, comma));
        bool found = false;
        for (const auto& member : ScriptEnum<E>::Members) {
            if (member.Name == name) {
                bits = static_cast<U>(bits | static_cast<U>(member.Value));
                found = true;
                break;
            }
        }
        if (!found) return false;
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    value = static_cast<E>(bits);
    return true;
}

}  // namespace orvane

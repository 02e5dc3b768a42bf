/*
 * Answers name and read-only questions about keys from the member table of ScriptValueKey. The
 * read-only flags are computed at compile time in the table's own order, while names and keys are
 * sorted by value on first use, so an index into one must not be used on the other.
 */
#include "event/ScriptValueKeyNames.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvane {

namespace {

using KeyMembers = ScriptEnum<ScriptValueKey>;

template <std::size_t... I>
constexpr std::array<bool, sizeof...(I)> ReadOnlyFlags(std::index_sequence<I...>) {
    // The marker takes its key as a template argument, so the pack expansion asks it once per
    // member; here only indexes 5 and 6 become true.
    return {ReadOnlyValueAttribute<KeyMembers::Members[I].Value>::value...};
}

constexpr auto readOnlyFlags = ReadOnlyFlags(std::make_index_sequence<KeyMembers::Members.size()>());

// The members in the order of their values, as names and as keys; built once.
struct KeyList {
    std::vector<std::string> Names;
    std::vector<ScriptValueKey> Keys;
};

const KeyList& Keys() {
    static const KeyList list = [] {
        auto members = KeyMembers::Members;
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.Value < b.Value; });
        KeyList built;
        for (const auto& member : members) {
            built.Names.emplace_back(member.Name);
            built.Keys.push_back(member.Value);
        }
        return built;
    }();
    return list;
}

}  // namespace

const std::vector<std::string>& ScriptValueKeyNames::Names() { return Keys().Names; }

bool ScriptValueKeyNames::TryParse(std::string_view name, ScriptValueKey& key) {
    const KeyList& list = Keys();
    const auto found = std::find(list.Names.begin(), list.Names.end(), name);
    if (found == list.Names.end()) {
        key = ScriptValueKey::None;
        return false;
    }
    // Both lists were filled in the same loop, so positions match: DayNumber is found at 2 and
    // Keys[2] is its key.
    key = list.Keys[static_cast<std::size_t>(found - list.Names.begin())];
    return true;
}

bool ScriptValueKeyNames::IsReadOnly(ScriptValueKey key) {
    for (std::size_t i = 0; i < KeyMembers::Members.size(); ++i)
        if (KeyMembers::Members[i].Value == key) return readOnlyFlags[i];
    return false;
}

}  // namespace orvane

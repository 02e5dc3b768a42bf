#pragma once

#include "event/ScriptValueKey.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace orvane {

// The named game values that scripts read and write: a getter and a setter of an int per key,
// either of which may be absent. Starts empty.
class ScriptValueBindings {
public:
    using Getter = std::function<std::int32_t()>;
    using Setter = std::function<void(std::int32_t)>;

    static constexpr std::string_view ReadOnlyWithoutGetterError =
        "ScriptValueBindings: a read-only value needs a getter.";
    static constexpr std::string_view NoAccessorError = "ScriptValueBindings: a value needs a getter or a setter.";

    // A read-only key needs a getter and keeps no setter; any other key needs one of the two
    // (std::invalid_argument otherwise). Replaces the key's earlier pair.
    void Bind(ScriptValueKey key, Getter getter, Setter setter);
    // Store the pair as given, replacing the key's earlier pair.
    void BindGetter(ScriptValueKey key, Getter getter);
    void BindAccessors(ScriptValueKey key, Getter getter, Setter setter);
    // True when the key was bound.
    bool Unbind(ScriptValueKey key);

    // False, and both flags false, when the key is not bound.
    bool TryGetAccessors(ScriptValueKey key, bool& hasGetter, bool& hasSetter) const;
    // The getter's value and true; the default and false without a getter.
    bool TryGet(ScriptValueKey key, std::int32_t& value, std::int32_t defaultValue) const;
    // Calls the setter and answers true; false without one.
    bool TrySet(ScriptValueKey key, std::int32_t value) const;

private:
    struct Accessors {
        Getter Get;
        Setter Set;
    };
    std::unordered_map<ScriptValueKey, Accessors> bindings_;
};

}  // namespace orvane

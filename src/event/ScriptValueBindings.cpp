/*
 * Keeps one getter and setter pair per key and passes script reads and writes through it. Bind
 * checks the pair against the key's read-only marker before storing it, while BindGetter and
 * BindAccessors store what they get. A stored pair can therefore hold an empty function, so
 * lookups test the function as well as the key.
 */
#include "event/ScriptValueBindings.h"

#include "event/ScriptValueKeyNames.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace orvane {

void ScriptValueBindings::Bind(ScriptValueKey key, Getter getter, Setter setter) {
    if (ScriptValueKeyNames::IsReadOnly(key)) {
        if (!getter) throw std::invalid_argument(std::string(ReadOnlyWithoutGetterError));
        // A setter given for a read-only key is dropped without an error, so a later TrySet on
        // that key answers false.
        setter = nullptr;
    } else if (!getter && !setter) {
        throw std::invalid_argument(std::string(NoAccessorError));
    }
    BindAccessors(key, std::move(getter), std::move(setter));
}

void ScriptValueBindings::BindGetter(ScriptValueKey key, Getter getter) { BindAccessors(key, std::move(getter), {}); }

void ScriptValueBindings::BindAccessors(ScriptValueKey key, Getter getter, Setter setter) {
    bindings_[key] = Accessors{std::move(getter), std::move(setter)};
}

bool ScriptValueBindings::Unbind(ScriptValueKey key) { return bindings_.erase(key) > 0; }

bool ScriptValueBindings::TryGetAccessors(ScriptValueKey key, bool& hasGetter, bool& hasSetter) const {
    const auto found = bindings_.find(key);
    hasGetter = found != bindings_.end() && static_cast<bool>(found->second.Get);
    hasSetter = found != bindings_.end() && static_cast<bool>(found->second.Set);
    return found != bindings_.end();
}

bool ScriptValueBindings::TryGet(ScriptValueKey key, std::int32_t& value, std::int32_t defaultValue) const {
    const auto found = bindings_.find(key);
    if (found == bindings_.end() || !found->second.Get) {
        value = defaultValue;
        return false;
    }
    // The getter runs in place inside the map, so it must not unbind or rebind its own key while
    // it runs.
    value = found->second.Get();
    return true;
}

bool ScriptValueBindings::TrySet(ScriptValueKey key, std::int32_t value) const {
    const auto found = bindings_.find(key);
    if (found == bindings_.end() || !found->second.Set) return false;
    found->second.Set(value);
    return true;
}

}  // namespace orvane

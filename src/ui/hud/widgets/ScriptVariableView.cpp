/*
 * Reads script variables by name from two sources: texts in an optional store, and values bound to
 * the keys that ScriptValueKeyNames can parse. The store is asked first. The integer readers
 * differ in what they do when a stored text is no number, so they are not interchangeable.
 */
#include "ui/hud/widgets/ScriptVariableView.h"

#include "event/ScriptValueKeyNames.h"
#include "foundation/core/text/ParseUtil.h"

#include <string>

namespace orvane {

bool ScriptVariableView::TryGetText(std::string_view key, std::string& text) const {
    return store_ && store_->TryGetValue(key, text);
}

// The result says whether the name is a known key; found says whether its binding gave a value.
// For an unknown name, value and found stay untouched.
bool ScriptVariableView::TryBound(std::string_view key, std::int32_t& value, std::int32_t fallback, bool& found) const {
    ScriptValueKey valueKey = ScriptValueKey::None;
    if (!ScriptValueKeyNames::TryParse(key, valueKey)) return false;
    found = bindings_->TryGet(valueKey, value, fallback);
    return true;
}

bool ScriptVariableView::Contains(std::string_view key) const {
    if (store_ && store_->ContainsKey(key)) return true;
    ScriptValueKey valueKey = ScriptValueKey::None;
    if (!ScriptValueKeyNames::TryParse(key, valueKey)) return false;
    bool hasGetter = false;
    bool hasSetter = false;
    // A key that can only be set does not count as contained.
    return bindings_->TryGetAccessors(valueKey, hasGetter, hasSetter) && hasGetter;
}

std::int32_t ScriptVariableView::GetInt(std::string_view key, std::int32_t fallback) const {
    std::string text;
    // A stored text settles the result even if it does not parse; the binding is not consulted.
    if (TryGetText(key, text)) return ParseUtil::ToInt(text, fallback);
    std::int32_t value = fallback;
    bool found = false;
    if (TryBound(key, value, fallback, found)) return value;
    return fallback;
}

bool ScriptVariableView::TryGetInt(std::string_view key, std::int32_t& value, std::int32_t fallback) const {
    std::string text;
    std::int32_t parsed = 0;
    // Here an unparsable text falls through to the binding: with such a text and a bound 7, the
    // result is 7 and true. Parsing into a local keeps a failed attempt out of value.
    if (TryGetText(key, text) && ParseUtil::TryParseInt(text, parsed, fallback)) {
        value = parsed;
        return true;
    }
    std::int32_t bound = fallback;
    bool found = false;
    if (TryBound(key, bound, fallback, found) && found) {
        value = bound;
        return true;
    }
    value = fallback;
    return false;
}

bool ScriptVariableView::TryGetInt(std::string_view key, std::int32_t& value) const {
    std::string text;
    // Unlike the overload with a fallback, this one stops at a stored text, so an unparsable one
    // returns false even where a binding exists.
    if (TryGetText(key, text)) return ParseUtil::TryParseInt(text, value, 0);
    value = 0;
    bool found = false;
    return TryBound(key, value, 0, found) && found;
}

}  // namespace orvane

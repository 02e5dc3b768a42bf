#pragma once

#include "foundation/scripting/IScriptValueStore.h"
#include "event/ScriptValueBindings.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

// Integer reads of the scripts' variables: a text of the store, else, for a key that names a
// script value key, the game value bound to it. Nothing throws: unknown keys and texts that are no
// number end in the fallback (or 0) and false.
class ScriptVariableView {
public:
    // A missing store holds nothing; the bindings must outlive the view.
    ScriptVariableView(std::shared_ptr<const IScriptValueStore> store, const ScriptValueBindings& bindings)
        : store_(std::move(store)), bindings_(&bindings) {}

    // Held by the store, or a value key bound with a getter.
    bool Contains(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    bool TryGetInt(std::string_view key, std::int32_t& value, std::int32_t fallback) const;
    // A stored text that is no number gives false and 0, without asking the bound values.
    bool TryGetInt(std::string_view key, std::int32_t& value) const;

    // The store's answers, unchanged.
    bool ContainsKeyA(std::string_view key) const { return store_ && store_->ContainsKeyA(key); }
    bool ContainsKeyB(std::string_view key) const { return store_ && store_->ContainsKeyB(key); }
    bool ContainsKeyC(std::string_view key) const { return store_ && store_->ContainsKeyC(key); }

private:
    bool TryGetText(std::string_view key, std::string& text) const;
    // Whether the key names a value key; the bound lookup's answer in found.
    bool TryBound(std::string_view key, std::int32_t& value, std::int32_t fallback, bool& found) const;

    std::shared_ptr<const IScriptValueStore> store_;
    const ScriptValueBindings* bindings_;
};

}  // namespace orvane

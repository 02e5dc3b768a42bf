#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace orvane {

// Tag and text-prefix tests.
class ObjectTextUtil {
public:
    // The engine's tag comparison; a null object is a null access.
    static bool HasTag(const engine::Ref<engine::GameObject>& gameObject, std::string_view tag);
    // Whether text begins with prefix (an empty prefix matches). Compared by the invariant rules,
    // character by character.
    static bool StartsWithText(std::string_view text, std::string_view prefix);
};

}  // namespace orvane

/*
 * Wraps two small text tests.
 */
#include "foundation/character/ObjectTextUtil.h"

namespace orvane {

bool ObjectTextUtil::HasTag(const engine::Ref<engine::GameObject>& gameObject, std::string_view tag) {
    return gameObject->CompareTag(tag);
}

// Case matters: "Enemy01" starts with "Enemy" but not with "enemy".
bool ObjectTextUtil::StartsWithText(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

}  // namespace orvane

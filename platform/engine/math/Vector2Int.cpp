/*
 * Gives Vector2Int access by index and a text form.
 */
#include "engine/math/Vector2Int.h"


#include <fmt/format.h>

#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

// Maps index 0 to x and 1 to y for both operator[] overloads; reordering it would change what
// callers read and write.
constexpr int32_t Vector2Int::* kVector2IntComponents[] = {&Vector2Int::x, &Vector2Int::y};

}  // namespace

int32_t& Vector2Int::operator[](int index)
{
    return detail::Component(*this, index, kVector2IntComponents, "Vector2Int");
}

int32_t Vector2Int::operator[](int index) const
{
    return detail::Component(*this, index, kVector2IntComponents, "Vector2Int");
}

std::string Vector2Int::ToString() const
{
    return fmt::format("({}, {})", x, y);
}

}  // namespace engine

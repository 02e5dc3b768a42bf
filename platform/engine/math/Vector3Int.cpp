/*
 * Supplies the indexed access and text form of Vector3Int, with bounds checking left to the shared
 * detail::Component.
 */
#include "engine/math/Vector3Int.h"


#include <fmt/format.h>

#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

// The order maps index 0 to x, 1 to y and 2 to z.
constexpr int32_t Vector3Int::* kVector3IntComponents[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};

}  // namespace

int32_t& Vector3Int::operator[](int index)
{
    return detail::Component(*this, index, kVector3IntComponents, "Vector3Int");
}

int32_t Vector3Int::operator[](int index) const
{
    return detail::Component(*this, index, kVector3IntComponents, "Vector3Int");
}

std::string Vector3Int::ToString() const
{
    return fmt::format("({}, {}, {})", x, y, z);
}

}  // namespace engine

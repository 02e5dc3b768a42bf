/*
 * Formats both ray types as text, leaving the number format to the vectors they hold.
 */
#include "engine/math/Ray.h"

#include <fmt/format.h>

namespace engine {

std::string Ray::ToString() const
{
    return fmt::format("Origin: {}, Dir: {}", origin_.ToString(), direction_.ToString());
}

std::string Ray2D::ToString() const
{
    return fmt::format("Origin: {}, Dir: {}", origin_.ToString(), direction_.ToString());
}

}  // namespace engine

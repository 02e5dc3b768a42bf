/*
 * Implements the Vector2 operations that rely on shared detail helpers, glm or text formatting.
 * The helpers take the vector itself, and Reflect converts to glm and back.
 */
#include "engine/math/Vector2.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/math/NumberFormat.h"
#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

// The order fixes what an index means: 0 is x and 1 is y. Both operator[] overloads use this
// table.
constexpr float Vector2::* kVector2Components[] = {&Vector2::x, &Vector2::y};

}  // namespace

float& Vector2::operator[](int index)
{
    return detail::Component(*this, index, kVector2Components, "Vector2");
}

float Vector2::operator[](int index) const
{
    return detail::Component(*this, index, kVector2Components, "Vector2");
}

Vector2 Vector2::normalized() const
{
    return detail::Normalize(*this);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    return detail::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90, and
    // swapping the arguments gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength)
{
    return detail::ClampMagnitude(vector, maxLength);
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal)
{
    // glm expects inNormal to have unit length. (1, -1) against (0, 1) gives (1, 1).
    return FromGlm(glm::reflect(inDirection.ToGlm(), inNormal.ToGlm()));
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector2::ToString() const
{
    return fmt::format("({}, {})", FormatFixed(x, 2), FormatFixed(y, 2));
}

}  // namespace engine

/*
 * Holds the out-of-line part of Vector4: checked indexing, text output and the operations shared
 * with other float vectors. Those operations are thin calls into the detail templates, so changing
 * their behaviour there affects the other types as well.
 */
#include "engine/math/Vector4.h"

#include <fmt/format.h>

#include "engine/math/NumberFormat.h"
#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

// Index order is x, y, z, w; the table's length also sets the bounds check.
constexpr float Vector4::* kVector4Components[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

}  // namespace

float& Vector4::operator[](int index)
{
    return detail::Component(*this, index, kVector4Components, "Vector4");
}

float Vector4::operator[](int index) const
{
    return detail::Component(*this, index, kVector4Components, "Vector4");
}

Vector4 Vector4::Normalize(Vector4 value)
{
    return detail::Normalize(value);
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
{
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(Vector4 a, Vector4 onNormal)
{
    // Scales onNormal by Dot(a, onNormal) / Dot(onNormal, onNormal), so it need not be unit
    // length.
    return detail::Project(a, onNormal);
}

std::string Vector4::ToString() const
{
    return fmt::format("({}, {}, {}, {})", FormatFixed(x, 2), FormatFixed(y, 2), FormatFixed(z, 2),
                       FormatFixed(w, 2));
}

}  // namespace engine

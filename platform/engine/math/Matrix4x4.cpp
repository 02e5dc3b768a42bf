/*
 * Element access, inversion, decomposition, point transforms and factories for the 4x4 matrix,
 * with glm doing the general algebra. ToGlm and FromGlm are the bridge: products, transposes and
 * projections go through them in float, while determinant, inverse and TRS compute in double and
 * round once at the end. Translate, Rotate, Scale and LookAt are all special cases of TRS. For a
 * matrix built from translation, rotation and scale, rotation() and lossyScale() split the upper
 * 3x3 part again and have to agree on where a mirror goes.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/math/NumberFormat.h"
#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

// Column-major element order.
constexpr float Matrix4x4::* kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

int ElementIndex(int row, int column)
{
    // Row and column are tested separately because a bad pair can still land inside the table: row
    // 4, column 0 would give 4, which is m01.
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid Matrix4x4 row or column");
    return row + column * 4;
}

void CheckIndex(int index)
{
    if (index < 0 || index > 3) throw std::out_of_range("Invalid Matrix4x4 column or row index");
}

glm::dmat4 ToDouble(const Matrix4x4& m)
{
    return glm::dmat4(m.ToGlm());
}

Matrix4x4 FromDouble(const glm::dmat4& m)
{
    return Matrix4x4::FromGlm(glm::mat4(m));
}

}  // namespace

float& Matrix4x4::operator()(int row, int column)
{
    // The table of member pointers picks the field, since stepping from &m00 to the other fields
    // by pointer arithmetic is undefined. Row 1, column 2 gives index 9, m12.
    return this->*kElements[ElementIndex(row, column)];
}

float Matrix4x4::operator()(int row, int column) const
{
    return this->*kElements[ElementIndex(row, column)];
}

float& Matrix4x4::operator[](int index)
{
    return detail::Component(*this, index, kElements, "Matrix4x4");
}

float Matrix4x4::operator[](int index) const
{
    return detail::Component(*this, index, kElements, "Matrix4x4");
}

Vector4 Matrix4x4::GetColumn(int index) const
{
    CheckIndex(index);
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const
{
    CheckIndex(index);
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column)
{
    CheckIndex(index);
    for (int r = 0; r < 4; ++r) (*this)(r, index) = column[r];
}

void Matrix4x4::SetRow(int index, Vector4 row)
{
    CheckIndex(index);
    for (int c = 0; c < 4; ++c) (*this)(index, c) = row[c];
}

Matrix4x4 Matrix4x4::inverse() const
{
    const glm::dmat4 m = ToDouble(*this);
    const double det = glm::determinant(m);
    // Only an exact zero or a non-finite determinant counts as singular. A diagonal of 1e-20,
    // 1e-20, 1e-20, 1 has determinant 1e-60, which double still holds, so it is inverted.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    return FromDouble(glm::inverse(m));
}

Matrix4x4 Matrix4x4::transpose() const
{
    return FromGlm(glm::transpose(ToGlm()));
}

float Matrix4x4::determinant() const
{
    // Narrowing to float can turn a tiny determinant such as 1e-60 into 0, so a result of 0 does
    // not prove that inverse() returns the zero matrix.
    return static_cast<float>(glm::determinant(ToDouble(*this)));
}

Quaternion Matrix4x4::rotation() const
{
    // Uses the z and y columns and ignores the x column, which LookRotation rebuilds from them. A
    // mirrored matrix therefore still yields a proper rotation, and lossyScale() carries the flip
    // in x.
    return Quaternion::LookRotation(GetColumn(2), GetColumn(1));
}

Vector3 Matrix4x4::lossyScale() const
{
    const Vector3 c0 = GetColumn(0);
    const Vector3 c1 = GetColumn(1);
    const Vector3 c2 = GetColumn(2);
    // The triple product has the sign of the 3x3 determinant. Scale (1, -2, 1) reads back as (-1,
    // 2, 1), with rotation() giving half a turn about z; together they rebuild the same matrix.
    const float mirror = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

bool Matrix4x4::isIdentity() const
{
    const Matrix4x4 id = identity();
    for (int i = 0; i < 16; ++i)
        if (std::fabs((*this)[i] - id[i]) > Vector3::kEpsilon) return false;
    return true;
}

bool Matrix4x4::ValidTRS() const
{
    // The last row must match exactly, with no tolerance; a NaN there fails too.
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    const Vector3 c[3] = {GetColumn(0), GetColumn(1), GetColumn(2)};
    // Lengths are checked before the normalised dot products below, so those do not depend on
    // scale. Handedness is not tested: a mirroring scale still passes.
    for (const Vector3& v : c)
        if (!std::isfinite(v.sqrMagnitude()) || v.magnitude() <= Vector3::kEpsilon) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (std::fabs(Vector3::Dot(c[i].normalized(), c[j].normalized())) > 1e-4f) return false;
    return std::isfinite(m03) && std::isfinite(m13) && std::isfinite(m23);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const
{
    const Vector4 r = *this * Vector4(point.x, point.y, point.z, 1.0f);
    // Under an affine matrix w is 1 and the division changes nothing. Where w is 0 the components
    // become infinite or NaN.
    const float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const
{
    // Skips the last row, so it equals MultiplyPoint only when that row is (0, 0, 0, 1).
    return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
            m10 * point.x + m11 * point.y + m12 * point.z + m13,
            m20 * point.x + m21 * point.y + m22 * point.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const
{
    // Leaving out the fourth column amounts to w = 0: directions turn and stretch but do not move.
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
            m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s)
{
    // glm's quaternion constructor takes w first. q should have unit length, as mat4_cast does not
    // normalise and another length would add scale.
    const glm::dquat dq(q.w, q.x, q.y, q.z);
    glm::dmat4 m = glm::mat4_cast(dq);
    // Scaling the columns applies scale before rotation, and the translation column comes last.
    // With no rotation, scale 2 and position (1, 0, 0), the point (1, 0, 0) goes to (3, 0, 0).
    m[0] *= static_cast<double>(s.x);
    m[1] *= static_cast<double>(s.y);
    m[2] *= static_cast<double>(s.z);
    m[3] = glm::dvec4(pos.x, pos.y, pos.z, 1.0);
    return FromDouble(m);
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector)
{
    return TRS(vector, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q)
{
    return TRS(Vector3::zero(), q, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector)
{
    return TRS(Vector3::zero(), Quaternion::identity(), vector);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar)
{
    // The view looks down negative z: a point at z = -zNear gets depth -1, one at z = -zFar gets
    // 1, after division by w = -z.
    return FromGlm(glm::perspectiveRH_NO(glm::radians(fov), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar)
{
    // The four side bounds are measured on the near plane, so they widen in proportion to
    // distance.
    return FromGlm(glm::frustumRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up)
{
    // Not a view matrix: the projections above look down negative z, so a camera placed with this
    // needs the inverse plus a z flip. When from equals to, LookRotation gives identity and only
    // the translation remains.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

// Both store column by column: the conversions copy the columns field by field, without the checked index.
glm::mat4 Matrix4x4::ToGlm() const
{
    return glm::mat4(glm::vec4(m00, m10, m20, m30), glm::vec4(m01, m11, m21, m31), glm::vec4(m02, m12, m22, m32),
                     glm::vec4(m03, m13, m23, m33));
}

Matrix4x4 Matrix4x4::FromGlm(const glm::mat4& m)
{
    // glm subscripts name the column first: m[1][0] is row 0 of column 1, which is m01.
    return Matrix4x4({m[0][0], m[0][1], m[0][2], m[0][3]}, {m[1][0], m[1][1], m[1][2], m[1][3]},
                     {m[2][0], m[2][1], m[2][2], m[2][3]}, {m[3][0], m[3][1], m[3][2], m[3][3]});
}

std::string Matrix4x4::ToString() const
{
    std::string s;
    for (int r = 0; r < 4; ++r)
        s += fmt::format("{}\t{}\t{}\t{}\n", FormatFixed((*this)(r, 0), 5), FormatFixed((*this)(r, 1), 5),
                         FormatFixed((*this)(r, 2), 5), FormatFixed((*this)(r, 3), 5));
    return s;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs)
{
    // With column vectors rhs acts first: (a * b) * v equals a * (b * v).
    return Matrix4x4::FromGlm(lhs.ToGlm() * rhs.ToGlm());
}

Vector4 operator*(const Matrix4x4& lhs, Vector4 vector)
{
    return Vector4::FromGlm(lhs.ToGlm() * vector.ToGlm());
}

}  // namespace engine

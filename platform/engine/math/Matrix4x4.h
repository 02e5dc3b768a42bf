#pragma once

#include <string>

#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 float matrix for column vectors (M * v). Storage is column-major: the public fields mRC
// (row R, column C) are declared column by column, m00 m10 m20 m30 m01 ... m33.
// operator()(row, col) reads an element by row and column; operator[](index) by column-major
// index (row + 4 * col). Both throw std::out_of_range on a bad index.
// Projections follow the OpenGL convention (right-handed view space, clip z in [-1, 1]).
// Equality compares the columns with Vector4's approximate equality.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
          m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w)
    {
    }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity()
    {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    float& operator[](int index);
    float operator[](int index) const;

    // Throw std::out_of_range unless index is 0..3.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    // The zero matrix when the matrix is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    // The rotation of the upper 3x3 part, scale removed; identity when it has no forward axis.
    Quaternion rotation() const;
    // Lengths of the first three columns, x negated when the 3x3 part mirrors.
    Vector3 lossyScale() const;
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    // Every element within 1e-5 of the identity's.
    bool isIdentity() const;
    // True when the matrix is translation * rotation * scale: last row (0, 0, 0, 1), upper 3x3
    // columns non-zero and mutually orthogonal.
    bool ValidTRS() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (rotation, scale, translation).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 vector);
    // fov in degrees (vertical).
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix at from, its z axis toward to, its y axis as close to up as possible.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    glm::mat4 ToGlm() const;
    static Matrix4x4 FromGlm(const glm::mat4& m);

    // Four rows of four values, tab-separated, "F5".
    std::string ToString() const;

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
    friend bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs)
    {
        for (int c = 0; c < 4; ++c)
            if (!(lhs.GetColumn(c) == rhs.GetColumn(c))) return false;
        return true;
    }
};

}  // namespace engine

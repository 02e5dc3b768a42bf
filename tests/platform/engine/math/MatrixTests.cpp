/*
 * Pins down the layout and conventions of the 4x4 matrix: where elements sit, in what order
 * translation, rotation and scale combine, and which way the projections face. Storage is compared
 * with GLM element by element, then composed matrices are compared with the same transform done by
 * quaternion and vector math. Points go through the projections by way of MultiplyPoint, which
 * divides by w, so the expected values are normalised device coordinates.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Matrix4x4.h"

using namespace engine;
using mathtest::ExpectNear;

TEST(Matrix4x4, StorageIsColumnMajor)
{
    Matrix4x4 m = Matrix4x4::identity();
    // Row 1, column 3 lands at flat index 1 + 3 * 4 = 13, and GLM sees it as [3][1] because it
    // indexes the column first.
    m(1, 3) = 5.0f;
    EXPECT_EQ(m.m13, 5.0f);
    EXPECT_EQ(m[13], 5.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(0, 5, 0, 1));
    EXPECT_EQ(m.GetRow(1), Vector4(0, 1, 0, 5));
    EXPECT_EQ(m.ToGlm()[3][1], 5.0f);
    // Every element keeps its place through GLM and back.
    Matrix4x4 distinct;
    for (int i = 0; i < 16; ++i) distinct[i] = static_cast<float>(i + 1);
    const glm::mat4 g = distinct.ToGlm();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(g[i / 4][i % 4], distinct[i]) << i;
    const Matrix4x4 back = Matrix4x4::FromGlm(g);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], distinct[i]) << i;
    m.SetRow(2, {1, 2, 3, 4});
    EXPECT_EQ(m.m21, 2.0f);
    EXPECT_THROW((void)m(4, 0), std::out_of_range);
    EXPECT_THROW((void)m[16], std::out_of_range);
    EXPECT_THROW((void)m.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4, TrsInverseRoundTrips)
{
    // The last case mirrors x, so lossyScale has to give back the minus sign and not just the
    // length of the axis.
    const struct {
        Vector3 t;
        Quaternion r;
        Vector3 s;
    } cases[] = {
        {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
        {{-4, 0, 7}, Quaternion::Euler(30, -45, 10), {2, 0.5f, 3}},
        {{0, 0, 0}, Quaternion::identity(), {-1, 1, 1}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {3, -2, 5}};
    for (const auto& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.t, c.r, c.s);
        EXPECT_TRUE(m.ValidTRS());
        ExpectNear(m.GetPosition(), c.t);
        ExpectNear(m.lossyScale(), c.s);
        EXPECT_TRUE((m * m.inverse()).isIdentity());
        for (const Vector3& p : points) {
            // Scale acts first, then rotation, then translation. MultiplyVector below expects the
            // same without c.t, since directions do not translate.
            const Vector3 expected = c.r * Vector3::Scale(c.s, p) + c.t;
            ExpectNear(m.MultiplyPoint(p), expected);
            ExpectNear(m.MultiplyPoint3x4(p), expected);
            ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
            ExpectNear(m.MultiplyVector(p), c.r * Vector3::Scale(c.s, p));
        }
        EXPECT_EQ(m, Matrix4x4::Translate(c.t) * Matrix4x4::Rotate(c.r) * Matrix4x4::Scale(c.s));
    }
    EXPECT_EQ(Matrix4x4::TRS({}, Quaternion::Euler(10, 20, 30), Vector3::one()).rotation(), Quaternion::Euler(10, 20, 30));
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    // A zero scale on one axis makes the determinant 0. The inverse is then the zero matrix, and
    // ValidTRS rejects the matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_FALSE(Matrix4x4::Scale({1, 0, 1}).ValidTRS());
    EXPECT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), Vector3::one()).transpose().GetRow(3), Vector4(1, 2, 3, 1));
}

TEST(Matrix4x4, Projections)
{
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    // A point on the near plane at the top edge maps to clip (0, 1, -1).
    ExpectNear(p.MultiplyPoint({0, 1, -1}), {0, 1, -1});
    // The far plane is 100 away, so w is 100: x = 2 / aspect 2 = 1, then 1 / 100 = 0.01.
    ExpectNear(p.MultiplyPoint({2, 0, -100}), {0.01f, 0, 1});
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    ExpectNear(o.MultiplyPoint({2, -1, -10}), {1, -1, 1});
    const Matrix4x4 f = Matrix4x4::Frustum(-1, 1, -1, 1, 1, 10);
    ExpectNear(f.MultiplyPoint({1, 1, -1}), {1, 1, -1});
    // LookAt places an object at the first point with +z towards the second. It is not a view
    // matrix, so the local point (0, 0, 2) moves out to (1, 0, 2).
    const Matrix4x4 look = Matrix4x4::LookAt({1, 0, 0}, {1, 0, 5}, Vector3::up());
    ExpectNear(look.MultiplyPoint3x4({0, 0, 2}), {1, 0, 2});
    const Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {3, 0, 0}, Vector3::up());
    ExpectNear(side.MultiplyVector(Vector3::forward()), Vector3::right());
}

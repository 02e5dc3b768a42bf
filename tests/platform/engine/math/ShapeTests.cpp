/*
 * Checks the edge rules of the shape types, which differ between types and are easy to break:
 * whether a touching border counts, what negative sizes mean, and what an out parameter holds
 * after a miss. The colour tests cover conversion to bytes and to HSV and back. Rect, RectInt and
 * Bounds are changed in sequence within a test, so each expectation there depends on the calls
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"

using namespace engine;

TEST(Rect, EdgesAndContainment)
{
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));
    // The minimum edge belongs to the rect and the maximum edge does not, so neighbouring rects do
    // not both claim a point.
    EXPECT_FALSE(r.Contains(Vector2(5, 2)));
    // Moving xMin keeps the right edge at 5, so the width grows from 4 to 5. Moving the center
    // below keeps the size instead.
    r.set_xMin(0);
    EXPECT_EQ(r.width(), 5.0f);
    EXPECT_EQ(r.xMax(), 5.0f);
    r.set_center({0, 0});
    EXPECT_EQ(r, Rect(-2.5f, -3, 5, 6));
    EXPECT_EQ(Rect::MinMaxRect(1, 1, 3, 4), Rect(1, 1, 2, 3));
    EXPECT_TRUE(Rect(0, 0, 2, 2).Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(Rect(0, 0, 2, 2).Overlaps(Rect(2, 0, 2, 2)));
    // A negative size fails the ordinary test; passing true puts the edges in order first.
    EXPECT_FALSE(Rect(2, 2, -2, -2).Overlaps(Rect(1, 1, 0.5f, 0.5f)));
    EXPECT_TRUE(Rect(2, 2, -2, -2).Overlaps(Rect(1, 1, 0.5f, 0.5f), true));
    EXPECT_TRUE(Rect(2, 2, -2, -2).Contains(Vector3(1, 1, 0), true));
    EXPECT_EQ(Rect(0, 0, 1, 2).ToString(), "(x:0.00, y:0.00, width:1.00, height:2.00)");
}

TEST(RectInt, NegativeSizesAndClamping)
{
    // The negative width runs left from 4, so the rect covers x from 2 up to 4 without any extra
    // flag.
    const RectInt r(4, 4, -2, 3);
    EXPECT_EQ(r.xMin(), 2);
    EXPECT_EQ(r.xMax(), 4);
    EXPECT_TRUE(r.Contains({2, 4}));
    EXPECT_FALSE(r.Contains({4, 4}));
    EXPECT_TRUE(RectInt(0, 0, 3, 3).Overlaps(RectInt(2, 2, 3, 3)));
    EXPECT_FALSE(RectInt(0, 0, 3, 3).Overlaps(RectInt(3, 0, 3, 3)));
    RectInt c(-5, -5, 20, 8);
    // The edges are clipped, the rect is not slid inside: y runs from -5 to 3, so a height of 3
    // remains out of 8.
    c.ClampToBounds(RectInt(0, 0, 10, 10));
    EXPECT_EQ(c, RectInt(0, 0, 10, 3));
}

TEST(Bounds, GrowAndQuery)
{
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center(), Vector3(1, 0, 0));
    // The second argument is the full size, not the half size, so this box reaches up to 5 + 0.5 =
    // 5.5.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    // Expand adds to the total size, 1 on each side: the x size goes from 4 to 6.
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(6, 8.5f, 4));
    b.SetMinMax({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(b.ClosestPoint({5, 1, -3}), Vector3(2, 1, 0));
    EXPECT_EQ(b.ClosestPoint({1, 1, 1}), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 1, -3}), 18.0f);
    // Boxes that merely touch, here at x = 2, do intersect, unlike Rect::Overlaps.
    EXPECT_TRUE(b.Intersects(Bounds({3, 1, 1}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({3.1f, 1, 1}, {2, 2, 2})));

    // The distance is to the entry face, so a ray starting inside reports a negative one: from y =
    // 1 going up, the entry at y = 0 lies at -1. The diagonal ray is measured along its normalised
    // direction.
    const struct {
        Ray ray;
        bool hit;
        float distance;
    } rays[] = {
        {Ray({-3, 1, 1}, {1, 0, 0}), true, 3.0f},
        {Ray({-3, 1, 1}, {-1, 0, 0}), false, 0.0f},
        {Ray({1, 1, 1}, {0, 1, 0}), true, -1.0f},
        {Ray({-3, 5, 1}, {1, 0, 0}), false, 0.0f},
        {Ray({-3, -3, 1}, {1, 1, 0}), true, std::sqrt(18.0f)},
    };
    for (const auto& c : rays) {
        // Starts at a value no case expects, so a miss that failed to write 0 would be noticed.
        float distance = 99.0f;
        EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit) << c.ray.ToString();
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.ray.ToString();
    }
}

TEST(Plane, SidesDistancesAndRaycasts)
{
    const Plane p(Vector3::up() * 3, Vector3(0, 2, 0));
    EXPECT_EQ(p.normal(), Vector3::up());
    // The stored distance is minus the dot product of normal and point, so a plane at height 2
    // facing up holds -2.
    EXPECT_FLOAT_EQ(p.distance(), -2.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 5, 5}), 3.0f);
    EXPECT_TRUE(p.GetSide({0, 3, 0}));
    EXPECT_FALSE(p.GetSide({0, 2, 0}));
    // A point on the plane counts as not being on the positive side, so it groups with the points
    // below.
    EXPECT_TRUE(p.SameSide({0, 0, 0}, {0, 2, 0}));
    EXPECT_FALSE(p.SameSide({0, 0, 0}, {0, 3, 0}));
    EXPECT_EQ(p.ClosestPointOnPlane({4, 9, 1}), Vector3(4, 2, 1));
    EXPECT_FLOAT_EQ(p.flipped().GetDistanceToPoint({5, 5, 5}), -3.0f);

    // The normal is the cross product of the edges from the first point to the second and third,
    // so swapping two points would flip it.
    const Plane three({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_EQ(three.normal(), Vector3::up());
    EXPECT_FLOAT_EQ(three.GetDistanceToPoint({0, 4, 0}), 3.0f);

    float enter = 0;
    EXPECT_TRUE(p.Raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    EXPECT_FALSE(p.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    // A plane behind the ray returns false but still writes its signed distance, while a parallel
    // ray writes 0. The return value alone tells a hit.
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(p.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
}

TEST(Ray, DirectionIsNormalised)
{
    const Ray r({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(r.direction(), Vector3::forward());
    EXPECT_EQ(r.GetPoint(2), Vector3(1, 0, 2));
    EXPECT_EQ(Ray2D({0, 0}, {3, 4}).GetPoint(5), Vector2(3, 4));
}

TEST(Color, ByteConversionsAndHsv)
{
    // Input is clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 128.
    const struct {
        float in;
        uint8_t out;
    } bytes[] = {{0.0f, 0}, {1.0f, 255}, {-0.5f, 0}, {2.0f, 255}, {0.5f, 128}, {127.5f / 255.0f, 128}, {0.2f, 51}};
    for (const auto& c : bytes) EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out) << c.in;
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
    // Unlike the conversion above, Lerp between bytes drops the fraction, so 127.5 becomes 127.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));

    const Color samples[] = {Color::red(), Color::cyan(), Color(0.2f, 0.4f, 0.6f), Color(0.9f, 0.1f, 0.5f)};
    for (const Color& c : samples) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c.ToString();
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green());
    // The hue wraps round, so 4/3 is the same as 1/3.
    EXPECT_EQ(Color::HSVToRGB(4.0f / 3.0f, 1, 1), Color::green());
    // With the last argument false, a value of 2 is clamped to 1.
    EXPECT_EQ(Color::HSVToRGB(0, 1, 2, false), Color::red());
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    // The alpha of 0.3 passes through both conversions unchanged.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.3f).linear().gamma(), Color(0.5f, 0.5f, 0.5f, 0.3f));
    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

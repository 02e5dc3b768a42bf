// Placing presentation's markers through the HUD's projection, with and without one set.
#include "presentation/hud/HudPlacement.h"
#include "ui/hud/HudProjection.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace engine;

// Holds the offset last passed to FixedPoint. It starts at -1, so neither expected value, 0 or 45,
// can match before a call.
float lastOffset = -1.0f;

// Ignores the world point, so the expected position does not depend on a camera or canvas.
std::optional<Vector2> FixedPoint(const Vector3&, const ui::RectTransform*, float screenOffsetY) {
    lastOffset = screenOffsetY;
    return Vector2(10.0f, 20.0f);
}

// A projection that is set but finds no point, as opposed to no projection at all.
std::optional<Vector2> NoPoint(const Vector3&, const ui::RectTransform*, float) { return std::nullopt; }

// Each test puts the HUD's own projection back for the tests that run after it in the process.
struct RestoreProjection {
    // Runs on leaving the test, also when a failed ASSERT returns early.
    ~RestoreProjection() { HudPlacement::SetProjection(&HudProjection::ToLocalPoint); }
};

TEST(HudPlacement, WithoutAPointTheElementStaysWhereItIs) {
    const RestoreProjection restore;
    // The cast gives both list entries the same pointer type, which the braced list needs to be
    // deduced.
    for (HudPlacement::Projection* projection : {static_cast<HudPlacement::Projection*>(nullptr), &NoPoint}) {
        HudPlacement::SetProjection(projection);
        auto object = GameObject::Create("Marker");
        object->transform()->set_localPosition(Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_FALSE(HudPlacement::ToLocalPoint(Vector3(), nullptr, 45.0f));
        EXPECT_FALSE(HudPlacement::Place(*object->transform(), Vector3(), nullptr));
        // All three coordinates must survive, including z, which a successful placement would
        // reset.
        EXPECT_EQ(object->transform()->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    }
}

TEST(HudPlacement, PlacesTheElementFlatAtTheProjectedPoint) {
    const RestoreProjection restore;
    HudPlacement::SetProjection(&FixedPoint);
    auto object = GameObject::Create("Marker");
    object->transform()->set_localPosition(Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_TRUE(HudPlacement::Place(*object->transform(), Vector3(5.0f, 6.0f, 7.0f), nullptr));
    // The projection supplies x and y; the earlier z of 3 becomes 0.
    EXPECT_EQ(object->transform()->localPosition(), Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(lastOffset, 0.0f) << "placing raises the screen point by nothing";
    // Called directly, the offset reaches the projection unchanged.
    HudPlacement::ToLocalPoint(Vector3(), nullptr, 45.0f);
    EXPECT_EQ(lastOffset, 45.0f);
}

}  // namespace
}  // namespace orvane

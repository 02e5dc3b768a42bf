// Icons drawn with their sprite's own mesh, and the canvas scaler that matches by aspect.
#include "ui/menu/widgets/AspectCanvasScaler.h"
#include "ui/menu/widgets/SpriteMeshGraphic.h"
#include "ui/menu/widgets/SpriteMeshUtil.h"

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace sprite_mesh_test {

using engine::GameObject;
using engine::Rect;
using engine::Ref;
using engine::Vector2;

// Reaches the image's own mesh.
class ImageProbe : public ui::Image {
public:
    // Calls the image's own mesh method from a derived class, so that the test can use its quad as
    // the reference for the icon.
    void Fill(ui::VertexHelper& vh) { OnPopulateMesh(vh); }
};

// (x, y, u, v) per vertex, sorted, so meshes that list their corners in another order compare.
std::vector<std::vector<float>> Corners(const ui::VertexHelper& vh) {
    // Sorting drops the vertex order, so this compares positions and texture coordinates but says
    // nothing about the triangles.
    std::vector<std::vector<float>> corners;
    for (const auto& v : vh.vertices()) corners.push_back({v.position.x, v.position.y, v.uv0.x, v.uv0.y});
    std::sort(corners.begin(), corners.end());
    return corners;
}

// Puts a graphic of type T on an object of its own with the given size and pivot, which are the
// two rect values that the fitted mesh depends on.
template <class T>
Ref<T> OnRect(Vector2 size, Vector2 pivot) {
    auto object = GameObject::Create("Icon");
    auto graphic = object->AddComponent<T>();
    graphic->rectTransform()->set_sizeDelta(size);
    graphic->rectTransform()->set_pivot(pivot);
    return graphic;
}

// Compares the icon with a plain image for a four-corner sprite, then gives the same sprite an
// outline and checks the fitted points by hand-worked numbers. Later parts reuse the sprite with
// the outline it has by then.
TEST(SpriteMeshTest, ACornerQuadSpriteGivesTheImageQuadAndAnOutlineIsFittedIntoTheRect) {
    auto texture = engine::Object::New<engine::Texture2D>(64, 64);
    // The whole texture, so that the image's uv (0 to 1) is the sprite's.
    auto sprite = engine::Sprite::Create(texture.get(), Rect(0, 0, 64, 64), Vector2(0.25f, 0.5f), 50.0f);

    // The rect's pivot is the centre while the sprite's is at a quarter of its width. Fitting by
    // the sprite's pivot would shift the icon sideways against the image, so equal corners show
    // that the rect's pivot decides.
    auto image = OnRect<ImageProbe>(Vector2(100, 60), Vector2(0.5f, 0.5f));
    image->set_sprite(sprite);
    auto icon = OnRect<orvane::SpriteMeshGraphic>(Vector2(100, 60), Vector2(0.5f, 0.5f));
    icon->SetSprite(sprite);
    EXPECT_EQ(icon->MainTexture().get(), texture.get());
    ui::VertexHelper imageMesh, iconMesh;
    image->Fill(imageMesh);
    icon->OnPopulateMesh(iconMesh);
    // Has to stop the test on failure, because the loop below indexes the icon's corners by the
    // image's count.
    ASSERT_EQ(iconMesh.currentVertCount(), 4);
    const auto expected = Corners(imageMesh), actual = Corners(iconMesh);
    for (size_t i = 0; i < expected.size(); ++i)
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(actual[i][k], expected[i][k], 1e-4f) << i << " " << k;
    EXPECT_EQ(iconMesh.currentIndexCount(), 6);

    // A diamond outline: its points land on the edge midpoints of the rect, pivot at the bottom left.
    sprite->OverrideGeometry({{32, 0}, {64, 32}, {32, 64}, {0, 32}}, {0, 1, 2, 2, 3, 0});
    // The outline is 64 x 64 and the rect 64 x 128, so x stays and y doubles: (64, 32) lands on
    // (64, 64). With the pivot at (0, 0) nothing is shifted.
    auto diamond = OnRect<orvane::SpriteMeshGraphic>(Vector2(64, 128), Vector2(0.0f, 0.0f));
    diamond->SetSprite(sprite);
    ui::VertexHelper diamondMesh;
    diamond->OnPopulateMesh(diamondMesh);
    const std::vector<Vector2> points = {{32, 0}, {64, 64}, {32, 128}, {0, 64}};
    ASSERT_EQ(diamond->FittedPoints().size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(diamond->FittedPoints()[i].x, points[i].x, 1e-3f) << i;
        EXPECT_NEAR(diamond->FittedPoints()[i].y, points[i].y, 1e-3f) << i;
    }
    // Texture coordinates come from the outline's place in the texture and not from the fitted
    // point: (64, 32) in 64 x 64 gives (1, 0.5), although the point itself sits at (64, 64).
    EXPECT_NEAR(diamondMesh.vertices()[1].uv0.x, 1.0f, 1e-5f);
    EXPECT_NEAR(diamondMesh.vertices()[1].uv0.y, 0.5f, 1e-5f);
    EXPECT_EQ(diamondMesh.indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));

    // The native size is the sprite's rect in pixels, 64 x 64. The sprite's 50 pixels per unit do
    // not change it.
    diamond->SetNativeSize();
    EXPECT_EQ(diamond->rectTransform()->sizeDelta(), Vector2(64, 64));

    // Bad outlines are refused and leave the sprite as it was.
    EXPECT_THROW(sprite->OverrideGeometry({{0, 0}, {70, 0}, {0, 10}}, {0, 1, 2}), std::invalid_argument);
    // Index 3 points past the three vertices. The outline before this one fails because x = 70
    // lies outside the 64 pixel wide sprite.
    EXPECT_THROW(sprite->OverrideGeometry({{0, 0}, {10, 0}, {0, 10}}, {0, 1, 3}), std::invalid_argument);
    // Two indices do not make a whole triangle.
    EXPECT_THROW(sprite->OverrideGeometry({{0, 0}, {10, 0}, {0, 10}}, {0, 1}), std::invalid_argument);
    // The refused outlines had three points each, so a count of 4 means the diamond is still in
    // place.
    EXPECT_EQ(sprite->vertices().size(), 4u);
}

TEST(SpriteMeshTest, FitPointsTakesExplicitPointsAsFractionsOfTheRectAndWithoutASpriteAUnitSquare) {
    auto sprite = engine::Sprite::Create(nullptr, Rect(0, 0, 20, 10), Vector2(0.5f, 0.5f));
    // Starts with an entry in it, so the result also shows that the output is replaced and not
    // appended to.
    std::vector<Vector2> out{{9, 9}};
    const std::vector<Vector2> pixels = {{0, 0}, {1, 1}, {0.5f, 0.5f}};
    // With a sprite, a point is a fraction of the rect: subtract the pivot and multiply by the
    // size. (1, 1) becomes (0.5 * 40, 0.5 * 40) = (20, 20), and the sprite's own 20 x 10 size
    // plays no part.
    EXPECT_EQ(orvane::SpriteMeshUtil::FitPoints(sprite.get(), Vector2(40, 40), Vector2(0.5f, 0.5f), &pixels, out), 3);
    EXPECT_EQ(out, (std::vector<Vector2>{{-20, -20}, {20, 20}, {0, 0}}));

    // Without a sprite the points lie in a unit square around the origin, so -0.5 is the lower or
    // left edge. In a 10 x 30 rect with pivot (0, 1), (-0.5, -0.5) becomes (0, -30) and (0.5, 0.5)
    // becomes (10, 0).
    const std::vector<Vector2> unit = {{-0.5f, -0.5f}, {0.5f, 0.5f}};
    EXPECT_EQ(orvane::SpriteMeshUtil::FitPoints(nullptr, Vector2(10, 30), Vector2(0, 1), &unit, out), 2);
    EXPECT_EQ(out, (std::vector<Vector2>{{0, -30}, {10, 0}}));
    // With neither a sprite nor points there is nothing to fit. The output still holds two points
    // from the call before and must be emptied.
    EXPECT_EQ(orvane::SpriteMeshUtil::FitPoints(nullptr, Vector2(10, 30), Vector2(0, 1), nullptr, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST(AspectCanvasScalerTest, MatchesHeightOnWiderScreensAndWidthOnNarrowerOnes) {
    auto object = GameObject::Create("Canvas");
    auto canvas = object->AddComponent<ui::Canvas>();
    auto scaler = object->AddComponent<orvane::AspectCanvasScaler>();
    scaler->set_uiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // All expected scales below rest on this 800 x 600 reference.
    EXPECT_EQ(scaler->referenceResolution(), Vector2(800, 600));
    EXPECT_EQ(scaler->referencePixelsPerUnit(), 100.0f);

    // 1600 x 900 is 2 times the reference width and 1.5 times its height, and 800 x 1200 is 1 and
    // 2 times. At weights 0 and 1 the wide screen must take 1.5 and the tall one 1, so the weight
    // is turned round where it would pick the other side. Expand and Shrink simply take the
    // smaller and the larger ratio.
    const struct {
        int w, h;
        ui::CanvasScaler::ScreenMatchMode mode;
        float weight, scale;
    } cases[] = {
        {1600, 900, ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.5f},  // wider: turned round
        {1600, 900, ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.5f},
        {800, 1200, ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},  // narrower
        {800, 1200, ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        // 0.5 stays: the geometric mean of 2 and 1.5.
        {1600, 900, ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.7320508f},
        {1600, 900, ui::CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1.5f},
        {1600, 900, ui::CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 2.0f},
    };
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.w, c.h, false);
        scaler->set_screenMatchMode(c.mode);
        scaler->set_matchWidthOrHeight(c.weight);
        // Applies the settings directly, so the resolution, mode and weight of the row must all be
        // set before this call.
        scaler->Handle();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " " << c.weight;
    }
}

}  // namespace sprite_mesh_test

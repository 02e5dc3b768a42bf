/*
 * Steps the engine by fixed frame lengths and checks what two texture animators write to a
 * material. Sheet builds a flip-book object that stays inactive until a test has set its fields;
 * activating it starts the animator, and Player::Step then moves it on. Frame numbers are checked
 * together with the texture offsets that follow from them. The last test does the same for the
 * scroller, on a projector in place of a renderer.
 */
#include "rendering/effects/TextureAnimators.h"

#include "engine/Engine.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

namespace orvane {
namespace texture_animators_test {

using namespace engine;

// A quad with a material, its sheet animator added while the object is inactive (configured before start).
struct Sheet {
    Ref<GameObject> go = GameObject::Create("Flipbook");
    Ref<Material> asset = Object::New<Material>();
    Ref<MeshRenderer> renderer;
    Ref<TextureSheetAnimator> sheet;
    Sheet(int tilesX, int tilesY, int fps) {
        go->SetActive(false);
        renderer = go->AddComponent<MeshRenderer>();
        renderer->set_sharedMaterial(asset.get());
        sheet = go->AddComponent<TextureSheetAnimator>();
        sheet->tilesX = tilesX;
        sheet->tilesY = tilesY;
        sheet->framesPerSecond = fps;
    }
    // Immediate, so that a sheet from one loop pass is gone before the next pass steps the engine.
    ~Sheet() { Object::DestroyImmediate(go.get()); }
    // Looks the material up again on each call, because starting the animator swaps the asset for
    // the renderer's own instance. A reference taken before that would show the asset.
    Material& shown() const { return *renderer->sharedMaterial(); }
    Vector2 offset() const { return shown().GetTextureOffset("_MainTex"); }
};

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
}

TEST(TextureSheetAnimator, ShowsFramesFromTheTopLeftForwardsOrReversed) {
    Player::SetFrameStep(0.125);  // one frame of an 8 per second sheet per engine frame
    for (const bool reverse : {false, true}) {
        Sheet s(4, 4, 8);
        s.sheet->reverse = reverse;
        s.go->SetActive(true);
        Player::Step(6);  // frames 0 to 5
        EXPECT_EQ(s.sheet->currentFrame, 5);
        EXPECT_NE(s.renderer->sharedMaterial(), s.asset.get()) << "the renderer's own instance, not the asset";
        ExpectNear(s.shown().GetTextureScale("_MainTex"), {0.25f, 0.25f}, "scale");
        // Frame 5 of a 4 x 4 sheet is column 1, row 1 from the top: x = 1/4, y = 1 - 2/4 = 0.5.
        // Reversed, the tile shown is 15 - 5 = 10, column 2 and row 2: x = 0.5, y = 1 - 3/4 =
        // 0.25. currentFrame counts up to 5 either way.
        ExpectNear(s.offset(), reverse ? Vector2(0.5f, 0.25f) : Vector2(0.25f, 0.5f), reverse ? "frame 10" : "frame 5");
        EXPECT_TRUE(s.shown().IsKeywordEnabled(TextureSheetAnimator::BlendKeyword));
    }
}

TEST(TextureSheetAnimator, ANonLoopingSheetStopsOnTheFrameBeforeTheWrap) {
    Player::SetFrameStep(0.125);
    Sheet s(2, 2, 8);
    s.sheet->loop = false;
    s.go->SetActive(true);
    Player::Step(4);
    EXPECT_EQ(s.sheet->currentFrame, 3);
    // The fifth update would wrap to frame 0; the animator stops there and leaves frame 3 on show.
    Player::Step();
    EXPECT_FALSE(s.sheet->running);
    ExpectNear(s.offset(), {0.5f, 0.0f}, "frame 3 stays");
    // A marker that no 2 x 2 frame can produce, so one more write by the animator would show.
    s.shown().SetTextureOffset("_MainTex", {9, 9});
    Player::Step(3);
    ExpectNear(s.offset(), {9, 9}, "no longer written");
}

TEST(TextureSheetAnimator, TheBlendRestartsAtEachFrameAndTheLastFrameBlendsWithItself) {
    Player::SetFrameStep(1.0 / 32.0);  // four updates per frame of an 8 per second sheet
    Sheet s(4, 4, 8);
    s.go->SetActive(true);
    const float wantBlend[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f};
    for (const float want : wantBlend) {
        Player::Step();
        EXPECT_FLOAT_EQ(s.shown().GetFloat(TextureSheetAnimator::BlendProperty), want);
    }
    // Six updates at four per frame end in frame 1. z and w hold the next tile's offset: frame 2
    // is column 2 of the top row, so (0.5, 0.75).
    const Vector4 next = s.shown().GetVector(TextureSheetAnimator::NextFrameProperty);
    EXPECT_FLOAT_EQ(next.z, 0.5f) << "frame 1's next is frame 2";
    EXPECT_FLOAT_EQ(next.w, 0.75f);
    // 6 + 55 = 61 updates, and the 61st is the first of frame 15, since 60 / 4 = 15.
    Player::Step(55);  // into frame 15, the last
    ASSERT_EQ(s.sheet->currentFrame, 15);
    const Vector4 last = s.shown().GetVector(TextureSheetAnimator::NextFrameProperty);
    EXPECT_FLOAT_EQ(last.z, 0.75f);
    EXPECT_FLOAT_EQ(last.w, 0.0f);
    ExpectNear(s.offset(), {last.z, last.w}, "the next frame is the shown one");
}

TEST(TextureSheetAnimator, ReEnablingRestartsAndASheetWithoutTilesLeavesTheMaterialAlone) {
    Player::SetFrameStep(0.125);
    {
        Sheet s(4, 4, 8);
        s.go->SetActive(true);
        Player::Step(7);
        ASSERT_EQ(s.sheet->currentFrame, 6);
        s.go->SetActive(false);
        // The restart shows at once, before another step: both checks below run on the values set
        // by enabling.
        s.go->SetActive(true);
        EXPECT_EQ(s.sheet->currentFrame, 0);
        ExpectNear(s.offset(), {0.0f, 0.0f}, "the restart's offset");
        // The first step after the first activation showed frame 0, but the first one after a
        // restart already shows frame 1.
        Player::Step();  // an eighth of a second after the restart
        EXPECT_EQ(s.sheet->currentFrame, 1);
        ExpectNear(s.offset(), {0.25f, 0.75f}, "counted from the restart");
    }
    // A zero on either axis leaves no tile size to compute, so both are tried. Scale 1 and offset
    // 0 are what an unwritten material holds.
    for (const auto& [x, y] : {std::pair{0, 4}, std::pair{4, 0}}) {
        Sheet s(x, y, 8);
        s.go->SetActive(true);
        Player::Step(3);
        ExpectNear(s.shown().GetTextureScale("_MainTex"), {1, 1}, "untouched");
        ExpectNear(s.offset(), {0, 0}, "untouched");
    }
}

TEST(TextureOffsetScroller, ScrollsARendererOrACopyOfAProjectorsMaterialAndNeedsOne) {
    Player::SetFrameStep(0.25);
    auto lone = GameObject::Create("Nothing");
    auto loneScroller = lone->AddComponent<TextureOffsetScroller>();
    Player::Step(2);
    // With neither a renderer nor a projector on the object there is nothing to scroll, and
    // stepping must still work.
    EXPECT_FALSE(loneScroller->material);

    auto original = Object::New<Material>();
    original->set_name("Glow");
    auto go = GameObject::Create("Decal");
    auto projector = go->AddComponent<Projector>();
    projector->set_material(original.get());
    auto scroller = go->AddComponent<TextureOffsetScroller>();
    scroller->speed = {2.0f, -1.0f};
    Player::Step(5);  // started in the first, scrolled in all five
    ASSERT_NE(projector->material(), original.get());
    EXPECT_EQ(projector->material()->name(), "Glow (Instance)");
    EXPECT_EQ(scroller->material.get(), projector->material());
    // Five steps of 0.25 are 1.25 seconds: 2 x 1.25 = 2.5 and -1 x 1.25 = -1.25, kept outside the
    // range 0 to 1.
    ExpectNear(projector->material()->GetTextureOffset("_MainTex"), {2.5f, -1.25f}, "never wrapped");
    ExpectNear(original->GetTextureOffset("_MainTex"), {0, 0}, "the asset is not scrolled");

    // A copy is not copied again.
    auto second = GameObject::Create("Decal2");
    auto secondProjector = second->AddComponent<Projector>();
    secondProjector->set_material(projector->material());
    second->AddComponent<TextureOffsetScroller>();
    Player::Step();
    // The same pointer means that both projectors share one material.
    EXPECT_EQ(secondProjector->material(), projector->material());
    for (auto* g : {lone.get(), go.get(), second.get()}) Object::DestroyImmediate(g);
}

}  // namespace texture_animators_test
}  // namespace orvane

#include "character/presentation/effects/RendererFade.h"

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace engine;

Color SlotColor(const Renderer& renderer, int slot) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, slot);
    return block.GetColor(RendererFade::ColorPropertyId());
}

// A slot whose block already has a colour keeps it and fades only its alpha; a slot without one
// starts from its shared material's colour, which stays as it was.
TEST(RendererFade, ASlotKeepsTheColourOfAnEarlierBlockAndOnlyItsAlphaFollowsTheFade) {
    Player::SetFrameRate(60);
    RendererFade::EnsureColorId();
    const int32_t id = RendererFade::ColorPropertyId();
    auto renderer = GameObject::Create("Part")->AddComponent<MeshRenderer>();
    auto white = Object::New<Material>();
    auto blue = Object::New<Material>();
    white->SetColor(id, Color(1, 1, 1, 1));
    blue->SetColor(id, Color(0, 0, 1, 1));
    renderer->set_sharedMaterials({white.get(), blue.get()});
    MaterialPropertyBlock tint;
    tint.SetColor(id, Color(0, 1, 0, 0.8f));
    tint.SetFloat("_Glow", 2.0f);
    renderer->SetPropertyBlock(tint, 0);

    auto fade = RendererFade::FadeRendererAsync(renderer, 1.0f, 0.0f, 3.0f, {});
    EXPECT_EQ(SlotColor(*renderer, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(SlotColor(*renderer, 1), Color(0, 0, 1, 1));
    Player::Step(90);
    EXPECT_NEAR(SlotColor(*renderer, 0).a, 0.5f, 0.02f);
    EXPECT_EQ(SlotColor(*renderer, 0).g, 1.0f);
    // 3 s of frame steps summed in single precision fall just short of 3: one more frame ends it.
    Player::RunUntil([&] { return fade.IsCompleted(); }, 91);
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);
    EXPECT_EQ(SlotColor(*renderer, 0), Color(0, 1, 0, 0));
    EXPECT_EQ(SlotColor(*renderer, 1), Color(0, 0, 1, 0));
    MaterialPropertyBlock kept;
    renderer->GetPropertyBlock(kept, 0);
    EXPECT_FLOAT_EQ(kept.GetFloat("_Glow"), 2.0f) << "the block's other values stay";
    EXPECT_EQ(white->GetColor(id), Color(1, 1, 1, 1));
    EXPECT_EQ(blue->GetColor(id), Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace orvane

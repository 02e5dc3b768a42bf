/*
 * Runs alpha fades on a stepped player loop and reads back the colour that each material slot
 * shows. A fade returns a task and writes its first value during the call, so some checks need no
 * frame in between. Results go into per-slot property blocks, while the shared materials supply
 * the base colour and stay unchanged.
 */
#include "character/presentation/effects/RendererFade.h"

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

using namespace engine;

// A renderer with two material slots of their own colours.
struct FadeScene {
    Ref<GameObject> object = GameObject::Create("Effect");
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    Ref<Material> red = Object::New<Material>();
    Ref<Material> blue = Object::New<Material>();

    FadeScene() {
        Player::SetFrameRate(60);
        // The id must be set up before the next lines use it as the key for both materials.
        RendererFade::EnsureColorId();
        red->SetColor(RendererFade::ColorPropertyId(), Color(1, 0, 0, 1));
        blue->SetColor(RendererFade::ColorPropertyId(), Color(0, 0, 1, 1));
        renderer->set_sharedMaterials({red.get(), blue.get()});
    }
    // Reads the slot's override and not its material, so the result is what a fade wrote.
    Color SlotColor(const Ref<Renderer>& r, int slot) const {
        MaterialPropertyBlock block;
        r->GetPropertyBlock(block, slot);
        return block.GetColor(RendererFade::ColorPropertyId());
    }
    Ref<MeshRenderer> Child(const char* name, bool active) {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(object->transform().get(), false);
        child->SetActive(active);
        auto r = child->AddComponent<MeshRenderer>();
        r->set_sharedMaterials({red.get()});
        return r;
    }
};

TEST(RendererFade, FadesEverySlotsAlphaOverTheDurationAndKeepsTheirColours) {
    FadeScene s;
    auto fade = RendererFade::FadeAlphaAsync(s.object->transform(), 1.0f, 0.0f, 3.0f, false, {});
    EXPECT_EQ(s.SlotColor(s.renderer, 0), Color(1, 0, 0, 1)) << "the first frame shows from";
    // 90 frames at 60 per second are 1.5 s, half of the 3 s fade, so alpha is 1 + (0 - 1) * 0.5 =
    // 0.5. One frame moves it by about 0.006, well inside the tolerance.
    Player::Step(90);
    EXPECT_NEAR(s.SlotColor(s.renderer, 1).a, 0.5f, 0.02f);
    EXPECT_FALSE(fade.IsCompleted());
    Player::RunUntil([&] { return fade.IsCompleted(); }, 120);
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);
    EXPECT_EQ(s.SlotColor(s.renderer, 0), Color(1, 0, 0, 0));
    EXPECT_EQ(s.SlotColor(s.renderer, 1), Color(0, 0, 1, 0));
    EXPECT_EQ(s.red->GetColor(RendererFade::ColorPropertyId()), Color(1, 0, 0, 1)) << "shared materials untouched";
}

TEST(RendererFade, ACancelJumpsToTheEndAlphaOnTheNextFrame) {
    FadeScene s;
    task::CancellationTokenSource cancel;
    auto fade = RendererFade::FadeRendererAsync(s.renderer, 0.0f, 1.0f, 5.0f, cancel.Token());
    // Ten frames are 0.17 s of 5 s, so alpha is still near 0.03 and the 1.0 below must come from
    // the jump.
    Player::Step(10);
    cancel.Cancel();
    Player::Step();
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);
    EXPECT_EQ(s.SlotColor(s.renderer, 0).a, 1.0f);
}

TEST(RendererFade, ChildrenAreFadedOnlyWhenActiveAndATargetWithoutRendererCompletesAtOnce) {
    FadeScene s;
    auto shown = s.Child("Shown", true), hidden = s.Child("Hidden", false);
    auto fade = RendererFade::FadeAlphaAsync(s.object->transform(), 0.0f, 0.5f, 0.1f, true, {});
    Player::RunUntil([&] { return fade.IsCompleted(); }, 30);
    EXPECT_EQ(s.SlotColor(s.renderer, 0).a, 0.5f);
    EXPECT_EQ(s.SlotColor(shown, 0).a, 0.5f);
    // Asks whether the block has the colour at all, since an alpha value could not tell an
    // untouched slot from a faded one.
    MaterialPropertyBlock hiddenBlock;
    hidden->GetPropertyBlock(hiddenBlock, 0);
    EXPECT_FALSE(hiddenBlock.HasColor(RendererFade::ColorPropertyId()));

    auto bare = GameObject::Create("Bare");
    EXPECT_TRUE(RendererFade::FadeAlphaAsync(bare->transform(), 0.0f, 1.0f, 1.0f, false, {}).IsCompleted());
    EXPECT_TRUE(RendererFade::FadeAlphaAsync(bare->transform(), 0.0f, 1.0f, 1.0f, true, {}).IsCompleted());
}

TEST(RendererFade, ADestroyedRendererEndsQuietlyAndAMissingMaterialFaultsTheFade) {
    FadeScene s;
    auto fade = RendererFade::FadeRendererAsync(s.renderer, 1.0f, 0.0f, 2.0f, {});
    Object::Destroy(s.object.get());
    // Three frames are far short of the 120 the fade would last, so it ends because its renderer
    // is gone.
    Player::Step(3);
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);

    FadeScene broken;
    // The base colour comes from the material, so a null one already faults in the call; the task
    // stores the exception and GetResult rethrows it.
    broken.renderer->set_sharedMaterials({nullptr});
    auto faulted = RendererFade::FadeRendererAsync(broken.renderer, 1.0f, 0.0f, 2.0f, {});
    EXPECT_EQ(faulted.Status(), task::TaskStatus::Faulted);
    EXPECT_THROW(faulted.GetResult(), NullReferenceException);
}

TEST(RendererFade, AZeroDurationSetsTheEndAlphaAtOnce) {
    FadeScene s;
    auto fade = RendererFade::FadeRendererAsync(s.renderer, 0.0f, 1.0f, 0.0f, {});
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_EQ(s.SlotColor(s.renderer, 0).a, 1.0f);
}

}  // namespace
}  // namespace orvane

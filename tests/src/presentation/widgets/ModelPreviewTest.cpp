/*
 * Checks a model preview from its camera and render texture down to its texture slots, plus an
 * animator group that starts and stops several animators together. Opening the preview shows the
 * view, renders into a temporary texture and hands textures to the slots; clearing undoes this and
 * gives the render texture back to the pool. Slots write to their renderer on a later frame, so
 * tests step the player before reading what a slot shows. The fixture supplies a disabled camera,
 * a surface material and more slots than default textures.
 */
#include "presentation/widgets/AnimatorGroup.h"
#include "presentation/widgets/ModelPreview.h"
#include "presentation/widgets/PreviewCamera.h"
#include "presentation/widgets/TextureSlot.h"

#include "src/boot/SettingsFixture.h"

#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// Wires a preview by hand on top of the settings fixture; the resolution setting decides the
// texture size on opening.
class ModelPreviewTest : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        Player::SetFrameRate(60);
        auto object = GameObject::Create("Preview");
        preview = object->AddComponent<ModelPreview>();
        preview->View = GameObject::Create("View")->transform();
        preview->View->gameObject()->SetActive(false);
        auto cameraObject = GameObject::Create("StageCamera");
        // Inactive while its components are wired, so the preview camera is not enabled before its
        // Camera field is set. The component is then disabled before the object is activated,
        // which leaves the enabling to Open or to a test.
        cameraObject->SetActive(false);
        camera = cameraObject->AddComponent<PreviewCamera>();
        camera->Camera = cameraObject->AddComponent<engine::Camera>();
        camera->set_enabled(false);
        cameraObject->SetActive(true);
        preview->Camera = camera;
        surfaceMaterial = engine::Object::New<engine::Material>();
        preview->Surface = GameObject::Create("Surface")->AddComponent<engine::MeshRenderer>();
        // The fixture keeps its own reference to this material, which is how Fade() reads the
        // value the preview writes.
        preview->Surface->set_sharedMaterial(surfaceMaterial.get());
        // Three slots against two default textures make the cycle wrap: slot 2 takes texture 2 % 2
        // = 0.
        for (int i = 0; i < 3; ++i) {
            preview->FirstSlots.push_back(Slot("First" + std::to_string(i)));
            preview->SecondSlots.push_back(Slot("Second" + std::to_string(i)));
        }
        for (int i = 0; i < 2; ++i) preview->DefaultTextures.push_back(Texture("Default" + std::to_string(i)));
    }
    static Ref<TextureSlot> Slot(const std::string& name) {
        auto object = GameObject::Create(name);
        auto slot = object->AddComponent<TextureSlot>();
        slot->Renderer = object->AddComponent<engine::MeshRenderer>();
        return slot;
    }
    Ref<engine::Texture> Texture(const std::string& name) {
        auto texture = engine::Object::New<engine::Texture2D>(4, 4);
        texture->set_name(name);
        // Kept in the fixture, so the texture stays referenced until the test ends.
        textures.push_back(texture);
        return Ref<engine::Texture>(texture.get());
    }
    static engine::Texture* Shown(const Ref<TextureSlot>& slot) {
        // Reads the property block back from the renderer, so the result is what was applied and
        // not what the slot has stored.
        engine::MaterialPropertyBlock block;
        slot->Renderer->GetPropertyBlock(block);
        return block.GetTexture(TextureSlot::kTextureProperty);
    }
    float Fade() const { return surfaceMaterial->GetFloat(ModelPreview::kFadeProperty); }

    Ref<ModelPreview> preview;
    Ref<PreviewCamera> camera;
    Ref<engine::Material> surfaceMaterial;
    std::vector<Ref<engine::Texture2D>> textures;
};

TEST_F(ModelPreviewTest, OpensAtTheChosenResolutionCappedAtFullHd) {
    struct Case {
        int32_t preset;
        int32_t width, height;
    };
    for (const Case& c : {Case{2, 1280, 720}, Case{0, 1920, 1080}}) {
        SCOPED_TRACE(c.preset);
        Model()->Resolution->SetValue(static_cast<ResolutionPreset>(c.preset));
        // The same camera serves both cases, so renders are counted from here and not from zero.
        const int renders = camera->Camera->renderCount();
        preview->Open(nullptr);
        EXPECT_TRUE(preview->View->gameObject()->activeSelf());
        const auto texture = preview->RenderTexture();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        EXPECT_EQ(texture->format(), engine::RenderTextureFormat::RGB565);
        EXPECT_EQ(texture->depth(), 1);
        EXPECT_FALSE(texture->descriptor().sRGB);
        EXPECT_EQ(camera->Camera->targetTexture(), texture.get());
        EXPECT_EQ(camera->Camera->renderCount(), renders + 1) << "rendered once at once";
        preview->Clear();
        EXPECT_FALSE(preview->RenderTexture());
        EXPECT_FALSE(preview->View->gameObject()->activeSelf());
        // Temporary textures are pooled and have to be released by whoever took them; a count
        // above 0 would mean that Clear kept one.
        EXPECT_EQ(engine::RenderTexture::temporaryStats().outstanding, 0) << "the texture went back to the pool";
    }
}

TEST_F(ModelPreviewTest, ASizeChangeWhileEnabledMakesAFullColourTextureUntilTheNextEnable) {
    camera->SetSize(640, 360);
    EXPECT_FALSE(camera->Texture()) << "no texture: only the size is stored";
    camera->set_enabled(true);
    // The resize replaces the texture made on enabling; the outstanding count of 1 below shows
    // that the old one was released.
    camera->SetSize(800, 450);
    ASSERT_TRUE(camera->Texture());
    EXPECT_EQ(camera->Texture()->width(), 800);
    EXPECT_EQ(camera->Texture()->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_TRUE(camera->Texture()->descriptor().sRGB);
    EXPECT_EQ(camera->Camera->targetTexture(), camera->Texture().get());
    EXPECT_EQ(engine::RenderTexture::temporaryStats().outstanding, 1);
    // Enabling again builds a new texture from the stored size, so the width of 800 survives while
    // the format goes back to RGB565.
    camera->set_enabled(false);
    camera->set_enabled(true);
    EXPECT_EQ(camera->Texture()->format(), engine::RenderTextureFormat::RGB565);
    EXPECT_EQ(camera->Texture()->width(), 800);
}

TEST_F(ModelPreviewTest, FirstSlotsCycleTheDefaultsAndSecondSlotsTakeOneEachOrHide) {
    Model()->Resolution->SetValue(static_cast<ResolutionPreset>(2));
    // One texture for three slots: slot 0 takes it, slots 1 and 2 get nothing and are hidden.
    const ModelPreview::Textures second{Texture("Second")};
    preview->Open(&second);
    Player::Step();
    const auto& d = preview->DefaultTextures;
    EXPECT_EQ(Shown(preview->FirstSlots[0]), d[0].get());
    EXPECT_EQ(Shown(preview->FirstSlots[1]), d[1].get());
    EXPECT_EQ(Shown(preview->FirstSlots[2]), d[0].get());
    EXPECT_EQ(Shown(preview->SecondSlots[0]), second[0].get());
    EXPECT_TRUE(preview->SecondSlots[0]->gameObject()->activeSelf());
    for (int j : {1, 2}) {
        EXPECT_FALSE(preview->SecondSlots[j]->gameObject()->activeSelf());
        EXPECT_FALSE(preview->SecondSlots[j]->Texture());
    }

    // Delay and fade take 0.75 s together, 45 frames: after 10 nothing has moved, after 50 the
    // value is at its end.
    preview->FadeIn(0.5f, 0.25f);
    Player::Step(10);
    EXPECT_EQ(Fade(), 0.0f) << "waits for its delay";
    Player::Step(40);
    EXPECT_FLOAT_EQ(Fade(), 1.0f);

    preview->Clear();
    EXPECT_EQ(Fade(), 0.0f);
    for (const auto& slot : preview->FirstSlots) {
        EXPECT_FALSE(slot->gameObject()->activeSelf());
        EXPECT_FALSE(slot->Texture());
    }
}

TEST_F(ModelPreviewTest, AnEmptySlotShowsTheWhiteTextureOrClearsTheSharedMaterial) {
    auto slot = preview->FirstSlots[0];
    Player::Step();
    EXPECT_EQ(Shown(slot), engine::Texture2D::whiteTexture()) << "dirty from the start";
    auto material = engine::Object::New<engine::Material>();
    // Without the property block the slot writes to the shared material, so the change reaches
    // whatever else uses that material.
    slot->UsePropertyBlock = false;
    slot->Renderer->set_sharedMaterial(material.get());
    const auto texture = Texture("Main");
    slot->SetTexture(texture);
    Player::Step();
    EXPECT_EQ(material->mainTexture(), texture.get());
    slot->SetTexture(texture);
    EXPECT_FALSE(slot->Dirty()) << "the same texture changes nothing";
}

TEST_F(ModelPreviewTest, StoppingLeavesTheFirstFramePoseAndAFinishedGroupCanPlayAgain) {
    // Idle loops and is the default state; Play lasts 0.5 s, 30 frames, and is not marked as
    // looping, so it can reach an end.
    const auto controller = engine::AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Stage",
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": {"length": 1.0, "loop": true}},
            {"name": "Play", "clip": {"length": 0.5}}]}]})"));
    auto group = GameObject::Create("Group")->AddComponent<AnimatorGroup>();
    for (int i = 0; i < 2; ++i) {
        auto animator = GameObject::Create("Model")->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(Ref<engine::RuntimeAnimatorController>(controller.get()));
        group->Animators.push_back(animator);
    }
    group->Animators.push_back({});  // a dead entry is skipped
    group->Play();
    Player::Step(10);
    ASSERT_TRUE(group->IsPlaying());
    // Stopped at about a third of the clip: with false the group rewinds its animators to time 0
    // of the state they are in and disables them.
    group->Stop(false);
    EXPECT_FALSE(group->IsRunning());
    for (int i = 0; i < 2; ++i) {
        const auto& animator = group->Animators[i];
        EXPECT_FALSE(animator->enabled());
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(state.IsName("Play")) << "the state it was in";
        EXPECT_EQ(state.normalizedTime(), 0.0f);
    }

    group->Play();
    EXPECT_TRUE(group->Animators[0]->enabled());
    // 40 frames outlast the 30-frame clip, after which the group stops running without a call to
    // Stop.
    Player::Step(40);
    EXPECT_FALSE(group->IsPlaying()) << "every animator reached the end";
    EXPECT_FALSE(group->IsRunning());
    group->Play();
    EXPECT_TRUE(group->IsRunning());
    // With true the animators end up at the end of the clip, at normalized time 1 or beyond,
    // instead of at its start.
    group->Stop(true);
    Player::Step();
    EXPECT_GE(group->Animators[0]->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
}

}  // namespace
}  // namespace orvane

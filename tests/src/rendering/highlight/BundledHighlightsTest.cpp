/*
 * Runs the highlight effect on the game's bundled content instead of on hand-built objects. One
 * test loads two prefabs by address and compares the profiles, effect settings and trigger
 * settings stored in them. The other installs a render pipeline that carries the highlight
 * feature, instantiates one of the prefabs and moves a second object into it and out again. The
 * fixture's SetUp has to come first, because both tests load through the data path and address
 * system it prepares. Drawing is judged by the engine's render records for the current frame,
 * picked out by buffer name and material name.
 */
#include <gtest/gtest.h>

#include "character/status/StatusSetup.h"
#include "rendering/highlight/HighlightEffect.h"
#include "rendering/highlight/HighlightRenderFeature.h"
#include "rendering/highlight/HighlightShaders.h"
#include "rendering/highlight/HighlightTrigger.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/audio/MediaAssets.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "render/UniversalRenderPipelineAsset.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace orvane;

namespace bundled_highlights_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Blocks until the load has finished, so a caller can read the prefab's components at once,
// without stepping the player.
Ref<GameObject> BundledPrefab(const std::string& address) {
    return addressables::Addressables::LoadAssetAsync<GameObject>(address).WaitForCompletion();
}

std::vector<std::string> ProfileNames(const StatusSetup& unit) {
    std::vector<std::string> names;
    // A null profile becomes "none" instead of being skipped, so a gap shows up at its own index
    // and the later names keep their places.
    for (const auto& p : unit.HighlightProfiles) names.push_back(p ? p->name() : "none");
    return names;
}

// The draws in this frame's buffer of an effect with an instance of the shader's material.
size_t DrawsOf(const std::string& buffer, std::string_view shader) {
    size_t n = 0;
    for (const engine::RenderRecord& r : engine::Graphics::records()) {
        const engine::RenderCommand& c = r.command;
        // Records of other frames are passed over, so a count of 0 means that the current frame
        // drew nothing, whatever was drawn before it.
        if (r.frame != engine::Time::frameCount() || r.buffer != buffer || !c.material) continue;
        using Kind = engine::RenderCommand::Kind;
        // The name is compared as a prefix, so a material whose name is the shader's name plus a
        // suffix counts as well.
        if ((c.kind == Kind::DrawMesh || c.kind == Kind::DrawRenderer || c.kind == Kind::DrawMeshInstanced) &&
            c.material->name().rfind(shader, 0) == 0)
            ++n;
    }
    return n;
}

class BundledHighlights : public ::testing::Test {
protected:
    void SetUp() override {
        // The path and the media kinds are set up before the address system starts, and that start
        // is waited for, so a test can load in its first line.
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        engine::Player::SetFrameRate(60);
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
    }
};

TEST_F(BundledHighlights, TheCharactersCarryTheirLooksAndTheirTriggers) {
    const auto body = BundledPrefab("Field/Prefab/Wanderer");
    const auto hound = BundledPrefab("Field/Prefab/MossHound");
    ASSERT_TRUE(body && hound);
    // The whole list is compared, so the order and the length matter as well as the names.
    EXPECT_EQ(ProfileNames(*body->GetComponent<StatusSetup>()),
              (std::vector<std::string>{"HighlightNormal", "HighlightSkill", "HighlightSpecial", "HighlightGuard",
                                        "HighlightThrow"}));
    EXPECT_EQ(ProfileNames(*hound->GetComponent<StatusSetup>())[0], "HighlightEnemy");
    for (const auto& go : {body, hound}) {
        const auto effect = go->GetComponent<HighlightEffect>();
        ASSERT_TRUE(effect && effect->profile) << go->name();
        EXPECT_TRUE(effect->copyProfileOnEnable);
        const auto trigger = go->GetComponent<HighlightTrigger>();
        ASSERT_TRUE(trigger) << go->name();
        EXPECT_EQ(trigger->triggerMode, TriggerMode::TriggerVolume);
        // The mask value 1 is 1 << 0, which selects layer 0 and no other.
        EXPECT_EQ(trigger->volumeLayers.value, 1) << "what walks on the default layer: the soul, the bodies";
    }
    EXPECT_EQ(body->GetComponent<HighlightEffect>()->profile->name(), "HighlightTargeted");
    const auto targeted = body->GetComponent<HighlightEffect>()->profile;
    EXPECT_TRUE(targeted->marker);
    EXPECT_EQ(targeted->glowPasses.size(), 4u);

    // The forest's camera picks with the pointer; a click selects with the targeted look.
    std::ifstream file(std::string(ORVANE_TEST_CONTENT) + "/scenes/Forest.json");
    // The scene is searched as plain text and not loaded. If the file could not be opened the text
    // is empty, find returns npos and the expectation fails.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"HighlightManager\""), std::string::npos);
}

// The body lying in the forest lights up with its targeted look (outline and marker) while the
// soul stands in it, drawn by the render feature, and goes dark when the soul leaves. Its model is a
// sprite, so the outline is the blurred one, composed over the camera's image.
TEST_F(BundledHighlights, TheBodyLightsUpWhileTheSoulStandsInIt) {
    auto asset = engine::ScriptableObject::CreateInstance<render::UniversalRenderPipelineAsset>();
    auto data = engine::ScriptableObject::CreateInstance<render::UniversalRendererData>();
    data->rendererFeatures.push_back(engine::ScriptableObject::CreateInstance<HighlightRenderFeature>());
    asset->AddRenderer(data);
    // The asset gets its renderer, and the renderer its feature, before it becomes the default
    // pipeline, so the first frame stepped below already runs the feature.
    engine::GraphicsSettings::set_defaultRenderPipeline(asset);
    engine::Screen::SetResolution(640, 360, true);
    auto cameraObject = GameObject::Create("Main");
    cameraObject->transform()->set_position({0.0f, 0.5f, -10.0f});
    cameraObject->AddComponent<engine::Camera>();

    const auto body = engine::Object::Instantiate(BundledPrefab("Field/Prefab/Wanderer"));
    const auto effect = body->GetComponent<HighlightEffect>();
    effect->drawWhenInvisible = true;
    auto soul = GameObject::Create("Soul");
    soul->transform()->set_position({-4.0f, 0.5f, 0.0f});
    soul->AddComponent<engine::BoxCollider>()->set_size({0.5f, 0.5f, 0.5f});
    // A kinematic body is not moved by gravity or forces, so the soul stays exactly where the test
    // puts it between steps.
    soul->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    engine::Player::Step(3);
    EXPECT_TRUE(effect->marker) << "the targeted look, copied on enabling";
    EXPECT_FALSE(effect->Highlighted());
    const std::string buffer = std::string(HighlightEffect::kCommandBufferPrefix) + body->name();
    // This zero is the baseline: the soul is 4 units to the side, so the draws counted further
    // down must come from its entering.
    EXPECT_EQ(DrawsOf(buffer, HighlightShaders::ComposeOutline), 0u);

    // Only the position changes here. The highlight has to follow from the trigger, as the test
    // does not switch it on itself.
    soul->transform()->set_position({0.0f, 0.5f, 0.0f});
    engine::Player::Step(2);
    EXPECT_TRUE(effect->Highlighted());
    EXPECT_GT(DrawsOf(buffer, HighlightShaders::ComposeOutline), 0u);
    EXPECT_GT(DrawsOf(buffer, HighlightShaders::Target), 0u);

    soul->transform()->set_position({-4.0f, 0.5f, 0.0f});
    engine::Player::Step(2);
    EXPECT_FALSE(effect->Highlighted());
    EXPECT_EQ(DrawsOf(buffer, HighlightShaders::ComposeOutline), 0u);
}

}  // namespace bundled_highlights_test

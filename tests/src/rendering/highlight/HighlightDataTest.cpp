/*
 * Checks the parts of the highlight effect that can be tested without recording a drawing: its
 * default values, static lookups, shader ids, materials, event lists and the visibility check.
 * Some materials are static templates shared between effects while others belong to one component,
 * and a second effect is made to tell the two kinds apart. Whether instancing is supported is a
 * setting of the whole process, so the material test sets it itself before each InitMaterials
 * call. The event test adds handlers from several threads at once and counts what arrived.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "rendering/highlight/HighlightShaderIds.h"
#include "rendering/highlight/HighlightShaders.h"

#include "engine/core/Debug.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/rendering/CommandBuffer.h"

#include <set>
#include <thread>
#include "support/WorkerWaits.h"

using namespace orvane;

namespace highlight_data_test {

using namespace highlight_fixture;

TEST(HighlightData, ANewComponentHoldsTheDefaults) {
    auto go = engine::GameObject::Create("Plain");
    // The component is added directly and not through the fixture's helper, so the values read are
    // its own defaults and not settings of the fixture.
    auto e = go->AddComponent<HighlightEffect>();
    EXPECT_EQ(e->outlineQuality, HighlightQuality::FourOffsets);
    EXPECT_EQ(e->glowQuality, HighlightQuality::FourOffsets);
    // A mask of -1 has all bits set, so by default no sub-mesh is left out, and the same holds for
    // the camera layers below.
    EXPECT_EQ(e->subMeshMask, -1);
    EXPECT_EQ(e->cameraLayerMask.value, -1);
    EXPECT_EQ(e->targetMode, TargetMode::TargetAndChildren);
    EXPECT_EQ(e->seeThrough, SeeThroughMode::Never);
    EXPECT_EQ(e->markerVisibility, Visibility::AlwaysOnTop);
    EXPECT_FLOAT_EQ(e->outline, 1.0f);
    EXPECT_FLOAT_EQ(e->outlineWidth, 0.45f);
    EXPECT_EQ(e->overlayColor, engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    EXPECT_TRUE(e->cullBackFaces);
    EXPECT_TRUE(e->gpuInstancing);
    EXPECT_FALSE(e->highlighted);
    const engine::Color green(0.64f, 1.0f, 0.0f, 1.0f);
    // The passes run from the widest to the narrowest. The offset falls from 4 to 1 while the
    // alpha rises from 0.1 to 0.4, so the glow is faintest at its outer edge.
    EXPECT_EQ(e->glowPasses, (std::vector<GlowPassData>{{4, 0.1f, green}, {3, 0.2f, green}, {2, 0.3f, green}, {1, 0.4f, green}}));
    EXPECT_TRUE(e->ownedMeshes.empty());
    EXPECT_TRUE(e->modelMaterials.empty());
    EXPECT_EQ(e->ModelMaterialCount(), 0);
    EXPECT_EQ(e->tintOnColor, engine::Color(1, 0, 0, 0.5f));
}

TEST(HighlightData, DepthTestsQualitiesAndOffsetDirections) {
    EXPECT_EQ(HighlightEffect::GetDepthTestValue(Visibility::Normal), 4);
    EXPECT_EQ(HighlightEffect::GetDepthTestValue(Visibility::AlwaysOnTop), 8);
    EXPECT_EQ(HighlightEffect::GetDepthTestValue(Visibility::OnlyWhenOccluded), 5);
    // A value outside the enum gets the same answer as Normal, so a bad setting still gives a
    // usable depth test.
    EXPECT_EQ(HighlightEffect::GetDepthTestValue(static_cast<Visibility>(7)), 4);
    EXPECT_FALSE(HighlightEffect::UsesOffsets(HighlightQuality::Extrude));
    EXPECT_TRUE(HighlightEffect::UsesOffsets(HighlightQuality::EightOffsets));
    EXPECT_FALSE(HighlightEffect::UsesOffsets(HighlightQuality::Blurred));
    EXPECT_TRUE(HighlightEffect::UsesOffsets(HighlightQuality::FourOffsets));

    // The table is static, so it is built here explicitly and does not depend on an effect having
    // done it before. The entries checked are unit directions, 0 and 3 along an axis and 5 and 7
    // diagonal.
    HighlightEffect::BuildOffsetDirections();
    const auto& d = HighlightEffect::offsetDirections;
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0], engine::Vector4(0, 1, 0, 0));
    EXPECT_EQ(d[3], engine::Vector4(-1, 0, 0, 0));
    // EXPECT_EQ compares floats exactly, so a table computed with a square root, which gives about
    // 0.7071068, would fail here.
    EXPECT_EQ(d[5].x, 0.70711f) << "the table's value, not the exact root of one half";
    EXPECT_EQ(d[7], engine::Vector4(-0.70711f, -0.70711f, 0, 0));
}

TEST(HighlightData, ShaderIdsAreDistinctAndNamedOnce) {
    const std::vector<int32_t> ids{HighlightShaderIds::CullModeId(), HighlightShaderIds::CutoffId(), HighlightShaderIds::OutlineWidthId(), HighlightShaderIds::GlowVectorId(),
                                   HighlightShaderIds::SeeThroughStencilPassId(), HighlightShaderIds::HitStartTimeId()};
    // A set drops duplicates, so equal sizes mean that no two of the ids are the same.
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(engine::Shader::IdToName(HighlightShaderIds::MainTexturePropertyId()), "_MainTex");
    EXPECT_EQ(HighlightShaderIds::MainTexturePropertyId(), engine::Material::MainTexId()) << "the engine's main texture";
    EXPECT_EQ(HighlightShaderIds::CullModeId(), engine::Shader::PropertyToID("_Cull"));
}

TEST(HighlightData, InitMaterialsMakesEveryMaterialFromTheGameShaders) {
    // The flag is set before InitMaterials because the call reads it: off for the first effect, on
    // for the second one below.
    engine::SystemInfo::SetSupportsInstancing(false);
    auto go = engine::GameObject::Create("Effect");
    auto e = go->AddComponent<HighlightEffect>();
    e->InitMaterials();
    EXPECT_FALSE(e->useInstancing);
    EXPECT_TRUE(e->reversedZ);
    struct Made {
        // This is a reference to the effect's own field or to a static one, not a copy, so the
        // list is built after InitMaterials and used while the effect is alive.
        const engine::Ref<engine::Material>& m;
        std::string_view shader;
    };
    for (const Made& made : {Made{HighlightEffect::maskMaterialTemplate, HighlightShaders::Mask},
                             Made{e->glowMaterial, HighlightShaders::Glow}, Made{e->innerGlowMaterial, HighlightShaders::InnerGlow},
                             Made{e->outlineMaterial, HighlightShaders::Outline},
                             Made{HighlightEffect::overlayMaterialTemplate, HighlightShaders::Overlay},
                             Made{HighlightEffect::seeThroughMaterialTemplate, HighlightShaders::SeeThrough},
                             Made{HighlightEffect::seeThroughBorderMaterialTemplate, HighlightShaders::SeeThroughBorder},
                             Made{HighlightEffect::occluderMaskMaterial, HighlightShaders::SeeThroughMask},
                             Made{e->markerMaterial, HighlightShaders::Target}, Made{e->glowComposeMaterial, HighlightShaders::ComposeGlow},
                             Made{e->outlineComposeMaterial, HighlightShaders::ComposeOutline},
                             Made{HighlightEffect::solidColorMaterialTemplate, HighlightShaders::SolidColor},
                             Made{e->glowBlurMaterial, HighlightShaders::BlurGlow}, Made{e->outlineBlurMaterial, HighlightShaders::BlurOutline},
                             Made{HighlightEffect::clearStencilMaterial, HighlightShaders::ClearStencil}}) {
        ASSERT_TRUE(made.m) << made.shader;
        EXPECT_EQ(made.m->shader(), engine::Shader::Find(made.shader));
    }
    EXPECT_FALSE(e->glowMaterial->enableInstancing());

    // A second effect shares the templates and makes its own materials, instanced now.
    engine::SystemInfo::SetSupportsInstancing(true);
    // The reference is copied before the second effect initialises, so a template made anew would
    // show up as a different object.
    const auto mask = HighlightEffect::maskMaterialTemplate;
    auto other = engine::GameObject::Create("Other")->AddComponent<HighlightEffect>();
    other->InitMaterials();
    EXPECT_EQ(HighlightEffect::maskMaterialTemplate, mask);
    EXPECT_NE(other->glowMaterial, e->glowMaterial);
    EXPECT_TRUE(other->glowMaterial->enableInstancing());
    EXPECT_TRUE(other->outlineMaterial->enableInstancing());
    // Support for instancing does not switch it on everywhere: glow and outline use it, the inner
    // glow does not.
    EXPECT_FALSE(other->innerGlowMaterial->enableInstancing());
}

TEST(HighlightData, AMissingShaderLeavesTheMaterialEmptyWithAnError) {
    engine::Ref<engine::Material> m;
    // The shader name matches nothing, so the reference stays empty and callers have to expect
    // that. The name is part of the logged error, which tells which shader was asked for.
    HighlightEffect::InitMaterial(m, "Orvane/Highlight/Nowhere");
    EXPECT_FALSE(m);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Orvane/Highlight/Nowhere"));
    // A set material is kept.
    auto kept = engine::Object::New<engine::Material>();
    engine::Ref<engine::Material> slot = kept;
    HighlightEffect::InitMaterial(slot, HighlightShaders::Mask);
    EXPECT_EQ(slot, kept);
}

TEST(HighlightData, EventsAnswerWithTheLastHandlerAndTakeHandlersFromAnyThread) {
    HighlightObjectHandler event;
    EXPECT_FALSE(event.HasHandlers());
    // Add returns a token that Remove takes. With answers true and then false Invoke gives false,
    // and once the second handler is gone the first one's true comes through.
    const auto first = event.Add([](engine::GameObject*) { return true; });
    const auto second = event.Add([](engine::GameObject*) { return false; });
    EXPECT_FALSE(event.Invoke(nullptr));
    event.Remove(second);
    EXPECT_TRUE(event.Invoke(nullptr));
    event.Remove(second);  // not there: nothing
    event.Remove(first);
    EXPECT_FALSE(event.HasHandlers());

    // Four workers with 200 additions each must leave 800 handlers. If two threads changed the
    // list at once without a lock, some could be lost. The lambda refers to the local event, so
    // the workers must be finished before the test returns.
    const std::function<void()> adds = [&event] {
        for (int i = 0; i < 200; ++i) event.Add([](engine::GameObject*) { return true; });
    };
    ASSERT_TRUE(support::RunOnWorkers({adds, adds, adds, adds}, "the four adding threads"));
    EXPECT_EQ(event.size(), 800u);
}

TEST(HighlightData, VisibilityFollowsTheLoneOwnRendererOnly) {
    auto go = MeshObject("Model", TriangleMesh());
    auto e = Effect(go);
    e->SetupMaterial();
    ASSERT_EQ(e->modelMaterials.size(), 1u);
    // No frame has been stepped, so no camera has seen the renderer, and with a single entry that
    // decides the result.
    e->CheckVisibility();
    EXPECT_FALSE(e->isVisible) << "its own renderer was not seen by a camera";
    MeshObject("Child", TriangleMesh(), go->transform().get());
    // The child joins the entries only through a new collection. Without it there would still be
    // one entry and the effect would stay invisible.
    e->SetupMaterial();
    e->CheckVisibility();
    EXPECT_TRUE(e->isVisible) << "several entries count as visible";
    // The check also leaves a command buffer behind, marked for clearing before it is used. Its
    // name is the fixed prefix plus the object's name, and that is how its draws can be found
    // among the render records.
    EXPECT_TRUE(e->commandBuffer);
    EXPECT_TRUE(e->commandBufferNeedsClear);
    EXPECT_EQ(e->commandBuffer->name(), "Highlight Model");
}

}  // namespace highlight_data_test

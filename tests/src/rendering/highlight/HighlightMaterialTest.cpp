/*
 * Checks how a highlight effect turns its settings into derived flags and material properties. The
 * tests build a mesh object, run SetupMaterial to collect its renderers and create the materials,
 * then change fields and call UpdateMaterialProperties before reading results back. That update
 * writes in two directions: normalised values go back into the effect's own fields, and shader
 * values go into the per-sub-mesh materials and the shared blur, compose and marker materials. A
 * changed setting therefore has no visible result until the next update, and an earlier update can
 * have altered a field that a later step relies on.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/core/Application.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/Texture.h"

#include <algorithm>

using namespace orvane;

namespace highlight_material_test {

using namespace highlight_fixture;
using engine::Ref;
using Ids = HighlightShaderIds;

bool HasKeyword(const engine::Material* m, std::string_view k) { return m->IsKeywordEnabled(k); }

// Smallest working scene: one mesh, one object and one effect that has already been set up, so a
// test can go straight to changing settings.
struct Single {
    Ref<engine::Mesh> mesh;
    Ref<engine::GameObject> go;
    Ref<HighlightEffect> effect;

    // SetupMaterial comes last because it fills modelMaterials from the object the effect sits on.
    // Settings a test changes afterwards need their own UpdateMaterialProperties call.
    explicit Single(int32_t subMeshes = 1, const Ref<engine::Material>& source = {}) {
        mesh = TriangleMesh(subMeshes);
        go = MeshObject("Model", mesh, nullptr, 0, source);
        effect = Effect(go);
        effect->SetupMaterial();
    }
    // Indexes without a check, so it relies on the constructor's SetupMaterial having collected
    // the object. It returns a reference into the effect's storage rather than a copy, so reads
    // see what the latest update wrote.
    ModelMaterials& Entry() { return effect->modelMaterials[0]; }
};

TEST(HighlightMaterials, TheExtrudeOutlineSendsItsWidthAndTheOffsetQualitiesZero) {
    Single s;
    struct Case {
        HighlightQuality quality;
        float width;
        int32_t first, last;
    };
    // Read as inclusive ranges, 4 to 7 gives four offsets and 0 to 7 gives eight, while 0 to 0 is
    // a single draw. The offset qualities send width 0; the other two send the default width,
    // which reaches the shader as 0.0045.
    for (const Case& c : {Case{HighlightQuality::Extrude, 0.0045f, 0, 0}, Case{HighlightQuality::FourOffsets, 0.0f, 4, 7},
                          Case{HighlightQuality::EightOffsets, 0.0f, 0, 7}, Case{HighlightQuality::Blurred, 0.0045f, 0, 0}}) {
        // Outline and glow get the same quality so that one table row checks both pairs of offset
        // fields.
        s.effect->outlineQuality = c.quality;
        s.effect->glowQuality = c.quality;
        s.effect->UpdateMaterialProperties();
        const engine::Material* outline = s.Entry().outlineMaterials[0].get();
        EXPECT_FLOAT_EQ(outline->GetFloat(Ids::OutlineWidthId()), c.width) << static_cast<int>(c.quality);
        EXPECT_EQ(s.effect->outlineOffsetFirst, c.first);
        EXPECT_EQ(s.effect->outlineOffsetLast, c.last);
        EXPECT_EQ(s.effect->glowOffsetFirst, c.first);
        EXPECT_EQ(s.effect->glowOffsetLast, c.last);
    }
}

// Out-of-range settings are corrected in the effect's own fields, not just in what the materials
// receive. Most of them stop at 0, but the marker transition time has a small positive floor of
// 0.0001.
TEST(HighlightMaterials, SettingsAreNormalisedAndTheFlagsDerived) {
    Single s;
    HighlightEffect& e = *s.effect;
    e.outlineWidth = -1.0f;
    e.glowWidth = -2.0f;
    e.markerTransitionTime = 0.0f;
    e.markerStayTime = -3.0f;
    e.markerGroundSlope = -1.0f;
    e.seeThroughMinDepth = e.seeThroughMaxDepth = e.seeThroughBorderWidth = -1.0f;
    // Both flags are set to show which one wins: ignore resets highlighted itself, and with it the
    // need for a mask pass.
    e.highlighted = true;
    e.ignore = true;
    e.UpdateMaterialProperties();
    EXPECT_EQ(e.outlineWidth, 0.0f);
    EXPECT_EQ(e.glowWidth, 0.0f);
    EXPECT_FLOAT_EQ(e.markerTransitionTime, 0.0001f);
    EXPECT_EQ(e.markerStayTime, 0.0f);
    EXPECT_EQ(e.markerGroundSlope, 0.0f);
    // Uncorrected, the three values would add up to -3, so one sum stands in for three checks.
    EXPECT_EQ(e.seeThroughMinDepth + e.seeThroughMaxDepth + e.seeThroughBorderWidth, 0.0f);
    EXPECT_FALSE(e.highlighted) << "ignore clears the highlight";
    EXPECT_FALSE(e.needsMaskPass);

    // The previous update left highlighted false and outlineWidth at 0, so both have to be set
    // again. Ignore has to be off before the update, or the highlight would be cleared once more.
    e.ignore = false;
    e.highlighted = true;
    e.outlineWidth = 0.45f;
    e.UpdateMaterialProperties();
    EXPECT_TRUE(e.needsMaskPass);
    EXPECT_TRUE(e.bakeSkinnedThisFrame);
    EXPECT_FALSE(e.seeThroughActive) << "see-through is Never by default";
    // See-through becomes active here through a mode that depends on the highlight, which is still
    // on. Setting the intensity to 0 below turns it off again although mode and highlight stay the
    // same.
    e.seeThrough = SeeThroughMode::WhenHighlighted;
    e.UpdateMaterialProperties();
    EXPECT_TRUE(e.seeThroughActive);
    e.seeThroughIntensity = 0.0f;
    e.UpdateMaterialProperties();
    EXPECT_FALSE(e.seeThroughActive);
}

// A cutoff alone does not switch on alpha clipping; the source material must also offer a texture
// to clip by. The same cutoff of 0.5 is used with and without one to separate the two conditions.
TEST(HighlightMaterials, NothingIsClippedWithoutATextureProperty) {
    // The registered property list holds just a colour, so a material using this shader has no
    // texture property to find.
    engine::Shader::Register("Test/Untextured", {"_Color"});
    Single plain(1, SourceMaterial("Test/Untextured"));
    plain.effect->alphaCutOff = 0.5f;
    plain.effect->UpdateMaterialProperties();
    EXPECT_FALSE(HasKeyword(plain.Entry().maskMaterials[0].get(), Ids::AlphaClipKeyword));
    EXPECT_FALSE(HasKeyword(plain.Entry().overlayMaterials[0].get(), Ids::AlphaClipKeyword));

    auto texture = engine::Object::New<engine::Texture2D>(2, 2);
    auto lit = SourceMaterial();
    lit->set_mainTexture(texture.get());
    // An offset with two different components shows that the texture's placement is carried over
    // along with the texture, and that x and y are not swapped.
    lit->set_mainTextureOffset({0.25f, 0.5f});
    Single textured(1, lit);
    textured.effect->alphaCutOff = 0.5f;
    textured.effect->UpdateMaterialProperties();
    const engine::Material* mask = textured.Entry().maskMaterials[0].get();
    EXPECT_TRUE(HasKeyword(mask, Ids::AlphaClipKeyword));
    EXPECT_FLOAT_EQ(mask->GetFloat(Ids::CutoffId()), 0.5f);
    EXPECT_EQ(mask->mainTexture(), texture.get());
    EXPECT_EQ(mask->mainTextureOffset(), engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(textured.Entry().outlineMaterials[0]->mainTexture(), texture.get());

    // A base map with its scale-offset vector.
    engine::Shader::Register("Test/BaseMapped", {"_BaseMap", "_BaseMap_ST"});
    auto mapped = SourceMaterial("Test/BaseMapped");
    mapped->SetTexture(Ids::BaseMapPropertyId(), texture.get());
    // The vector packs scale in x and y and offset in z and w: (2, 3, 0.1, 0.2) becomes scale (2,
    // 3) and offset (0.1, 0.2) on the overlay.
    mapped->SetVector(Ids::BaseMapScaleOffsetPropertyId(), engine::Vector4(2, 3, 0.1f, 0.2f));
    // No update follows here, so these checks also show that SetupMaterial by itself pushes the
    // source texture into the materials.
    Single baseMapped(1, mapped);
    const engine::Material* overlay = baseMapped.Entry().overlayMaterials[0].get();
    EXPECT_EQ(overlay->mainTexture(), texture.get());
    EXPECT_EQ(overlay->mainTextureScale(), engine::Vector2(2, 3));
    EXPECT_EQ(overlay->mainTextureOffset(), engine::Vector2(0.1f, 0.2f));
}

// When outline and glow are both blurred they must share one visibility, and a change to either
// side has to reach the other.
TEST(HighlightMaterials, BothBlurredEffectsTieTheirVisibilities) {
    Single s;
    HighlightEffect& e = *s.effect;
    e.outlineQuality = e.glowQuality = HighlightQuality::Blurred;
    e.glow = 1.0f;
    e.glowVisibility = Visibility::AlwaysOnTop;
    e.UpdateMaterialProperties();
    EXPECT_TRUE(e.glowBlurredActive);
    EXPECT_TRUE(e.outlineBlurredActive);
    EXPECT_TRUE(e.anyBlurredActive);
    EXPECT_EQ(e.outlineVisibility, Visibility::AlwaysOnTop) << "the outline follows the glow";

    // After the first update both fields hold AlwaysOnTop, so the outline's differing value is the
    // newer one. A fixed copy from glow to outline would overwrite it with AlwaysOnTop, which is
    // why the direction matters here.
    e.outlineVisibility = Visibility::OnlyWhenOccluded;
    e.UpdateMaterialProperties();
    EXPECT_EQ(e.glowVisibility, Visibility::OnlyWhenOccluded) << "a later outline change is copied back";
    EXPECT_EQ(e.outlineVisibility, Visibility::OnlyWhenOccluded);
    const engine::Material* solid = s.Entry().solidColorMaterials[0].get();
    EXPECT_TRUE(HasKeyword(solid, Ids::MaskOccludedOnlyKeyword));
    EXPECT_FALSE(HasKeyword(solid, Ids::MaskDepthTestedKeyword));

    // The edge threshold has an upper limit of 1, so 3 is pulled back and stored in the field.
    e.outlineEdgeThreshold = 3.0f;
    e.glowBlendMode = GlowBlendMode::AlphaBlend;
    e.glowWidth = 1.0f;
    e.UpdateMaterialProperties();
    EXPECT_EQ(e.outlineEdgeThreshold, 1.0f);
    EXPECT_EQ(e.glowComposeMaterial->GetInt(Ids::BlendSrcId()), 5);
    EXPECT_EQ(e.glowComposeMaterial->GetInt(Ids::BlendDstId()), 10);
    EXPECT_FLOAT_EQ(e.glowBlurMaterial->GetFloat(Ids::BlurScaleId()), 0.5f) << "width over downsampling 2";
}

// In AnyEdge mode the width is held between 0.4 and the number of blur passes, here 2. With
// downsampling forced to 1 it becomes the blur scale directly: 0.1 gives 0.4, 1 stays 1 and 5
// gives 2. The spread is twice the scale.
TEST(HighlightMaterials, AnyEdgeBoundsTheWidthByTheBlurPassesAndDrawsAtFullSize) {
    Single s;
    HighlightEffect& e = *s.effect;
    e.outlineQuality = HighlightQuality::Blurred;
    e.outlineEdgeMode = OutlineEdgeMode::AnyEdge;
    e.outlineBlurPasses = 2;
    // Starts at a value other than 1 so that the first update has something to override; later
    // rounds begin with the 1 it wrote.
    e.outlineDownsampling = 4;
    struct Case {
        float width, expected;
    };
    for (const Case& c : {Case{0.1f, 0.4f}, Case{1.0f, 1.0f}, Case{5.0f, 2.0f}}) {
        e.outlineWidth = c.width;
        e.UpdateMaterialProperties();
        EXPECT_EQ(e.outlineDownsampling, 1);
        EXPECT_FLOAT_EQ(e.outlineBlurMaterial->GetFloat(Ids::BlurScaleId()), c.expected) << c.width;
        EXPECT_FLOAT_EQ(e.outlineBlurMaterial->GetFloat(Ids::BlurSpreadId()), 2 * c.expected) << c.width;
    }
    EXPECT_EQ(e.outlineComposeMaterial->GetInt(Ids::OutlineStencilCompId()), 8);
    EXPECT_TRUE(HasKeyword(e.outlineComposeMaterial.get(), Ids::AllEdgesKeyword));
    EXPECT_TRUE(HasKeyword(s.Entry().solidColorMaterials[0].get(), Ids::AllEdgesKeyword));

    e.outlineEdgeMode = OutlineEdgeMode::Exterior;
    // AnyEdge left 1 in this field, so the value has to be set again after changing the mode.
    // Exterior respects it and has no 0.4 minimum: width 0.1 over downsampling 2 gives 0.05.
    e.outlineDownsampling = 2;
    e.outlineWidth = 0.1f;
    e.outlineCompositeTinted = true;
    e.UpdateMaterialProperties();
    EXPECT_EQ(e.outlineDownsampling, 2);
    EXPECT_FLOAT_EQ(e.outlineBlurMaterial->GetFloat(Ids::BlurScaleId()), 0.05f);
    EXPECT_EQ(e.outlineComposeMaterial->GetInt(Ids::OutlineStencilCompId()), 6);
    EXPECT_FALSE(HasKeyword(e.outlineComposeMaterial.get(), Ids::AllEdgesKeyword));
    EXPECT_EQ(e.outlineComposeMaterial->GetColor(Ids::CompositeTintId()), engine::Color(1, 0, 0, 0.5f));
}

// The gradient is baked into a 32 by 1 texture, and applyCount shows how many uploads took place.
// Pixel i samples the gradient at i / 32, so pixel 16 reads 0.5 and the last pixel reads 31 / 32 =
// 0.96875, just short of the end.
TEST(HighlightMaterials, TheGradientIsSampledAndUploadedOnlyWhenAColourChanges) {
    Single s;
    HighlightEffect& e = *s.effect;
    e.outlineColorStyle = ColorStyle::Gradient;
    e.UpdateMaterialProperties();
    EXPECT_FALSE(e.gradientTexture) << "without a gradient the single colour stays";
    EXPECT_FALSE(HasKeyword(s.Entry().outlineMaterials[0].get(), Ids::GradientWorldKeyword));

    auto gradient = std::make_shared<engine::Gradient>();
    gradient->SetKeys({{engine::Color(1, 0, 0, 1), 0.0f}, {engine::Color(0, 0, 1, 1), 1.0f}}, {{1.0f, 0.0f}});
    e.outlineGradient = gradient;
    e.UpdateMaterialProperties();
    ASSERT_TRUE(e.gradientTexture);
    EXPECT_EQ(e.gradientTexture->width(), 32);
    EXPECT_EQ(e.gradientTexture->height(), 1);
    EXPECT_EQ(e.gradientTexture->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(e.gradientTexture->applyCount(), 1);
    EXPECT_EQ(e.gradientTexture->GetPixel(16, 0), gradient->Evaluate(0.5f));
    EXPECT_EQ(e.gradientTexture->GetPixel(31, 0), gradient->Evaluate(31.0f / 32.0f));
    // This pointer is used again after later updates, which works because an update writes into
    // the existing material instead of replacing it.
    const engine::Material* outline = s.Entry().outlineMaterials[0].get();
    EXPECT_EQ(outline->GetTexture(Ids::OutlineGradientId()), e.gradientTexture.get());
    EXPECT_TRUE(HasKeyword(outline, Ids::GradientWorldKeyword));

    e.UpdateMaterialProperties();
    EXPECT_EQ(e.gradientTexture->applyCount(), 1) << "unchanged colours are not uploaded again";

    // The gradient is edited in place and the effect still holds the same object, so the change
    // can be noticed by comparing colours but not by comparing pointers.
    gradient->SetKeys({{engine::Color(0, 1, 0, 1), 0.0f}}, {{1.0f, 0.0f}});
    e.outlineGradientInLocalSpace = true;
    e.UpdateMaterialProperties();
    EXPECT_EQ(e.gradientTexture->applyCount(), 2);
    EXPECT_EQ(e.gradientTexture->GetPixel(0, 0), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(HasKeyword(outline, Ids::GradientLocalKeyword));
    EXPECT_FALSE(HasKeyword(outline, Ids::GradientWorldKeyword));
}

// Sorting happens inside UpdateMaterialProperties, without collecting the renderers again.
// Position 0 therefore need not be the root object after an update with see-through on.
TEST(HighlightMaterials, SeeThroughEntriesAreSortedByRenderQueue) {
    auto mesh = TriangleMesh();
    // The root has the highest queue and the children are added in ascending order, so the
    // collected order differs from both sorted orders.
    auto root = MeshObject("Q3000", mesh, nullptr, 0, SourceMaterial("Universal Render Pipeline/Lit", 3000));
    MeshObject("Q2000", mesh, root->transform().get(), 0, SourceMaterial("Universal Render Pipeline/Lit", 2000));
    MeshObject("Q2500", mesh, root->transform().get(), 0, SourceMaterial("Universal Render Pipeline/Lit", 2500));
    auto effect = Effect(root);
    effect->SetupMaterial();
    // Reads the collection afresh at every call, so each expectation sees the order left by the
    // latest update.
    const auto names = [&] {
        std::vector<std::string> out;
        for (auto* r : Collected(*effect)) out.push_back(r->gameObjectPtr()->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Q3000", "Q2000", "Q2500"})) << "unsorted without see-through";

    effect->seeThrough = SeeThroughMode::AlwaysWhenOccluded;
    effect->seeThroughSortMode = SeeThroughSortMode::RenderQueueAscending;
    effect->UpdateMaterialProperties();
    EXPECT_EQ(names(), (std::vector<std::string>{"Q2000", "Q2500", "Q3000"}));
    effect->seeThroughSortMode = SeeThroughSortMode::RenderQueueDescending;
    effect->UpdateMaterialProperties();
    EXPECT_EQ(names(), (std::vector<std::string>{"Q3000", "Q2500", "Q2000"}));
}

// Bit n of the mask selects sub-mesh n: -1 has every bit set and selects both, 0 selects none, and
// 1 selects just the first.
TEST(HighlightMaterials, TheSubMeshMaskChoosesWhichMaterialsAreWritten) {
    struct Case {
        int32_t mask;
        std::vector<bool> written;
    };
    for (const Case& c : {Case{-1, {true, true}}, Case{0, {false, false}}, Case{1, {true, false}}}) {
        // A fresh effect is built for each mask, since a property written for an earlier case
        // would still be present on a reused material.
        auto mesh = TriangleMesh(2);
        auto go = MeshObject("Model", mesh);
        auto effect = Effect(go);
        effect->subMeshMask = c.mask;
        effect->SetupMaterial();
        // A deselected sub-mesh still has its material in the list; what it lacks is the width
        // property, so presence is tested rather than a value.
        for (size_t s = 0; s < 2; ++s)
            EXPECT_EQ(effect->modelMaterials[0].outlineMaterials[s]->properties().HasFloat(Ids::OutlineWidthId()),
                      c.written[s])
                << "mask " << c.mask << " sub-mesh " << s;
    }
}

TEST(HighlightMaterials, PerSubMeshValuesFollowTheSettings) {
    Single s;
    HighlightEffect& e = *s.effect;
    e.cullBackFaces = false;
    e.glowOverObject = true;
    e.glowBlendPasses = false;
    e.glowVectorFlag = false;
    e.glowVectorY = 0.25f;
    e.innerGlowBlendMode = 1;
    e.innerGlowWidth = 2.0f;
    e.overlayVisibility = Visibility::AlwaysOnTop;
    e.seeThroughTintColor = engine::Color(0, 1, 0, 1);
    e.seeThroughTintAlpha = 0.3f;
    e.seeThroughBorder = 0.5f;
    e.seeThroughMaxDepth = 4.0f;
    e.seeThroughOccluderMaskDraw = true;
    // A single layer makes this a partial mask, which gives stencil reference 1 and comparison 3.
    // The full mask at the end of the test gives 2 and 5 with nothing else changed.
    e.seeThroughOccluderMask = 1 << 3;
    auto overlayTexture = engine::Object::New<engine::Texture2D>(2, 2);
    e.overlayTexture = overlayTexture;
    e.overlayTextureUvSpace = TextureUvSpace::Mode2;
    e.UpdateMaterialProperties();

    const ModelMaterials& m = s.Entry();
    const engine::Material* glow = m.glowMaterials[0].get();
    // The y component is glowVectorY passed straight through, while x is the glow width in shader
    // scale.
    EXPECT_EQ(glow->GetVector(Ids::GlowVectorId()), engine::Vector4(0.0045f, 0.25f, 1.0f, 0.0f));
    EXPECT_EQ(glow->GetInt(Ids::GlowStencilCompId()), 8);
    EXPECT_EQ(glow->GetInt(Ids::GlowBlendPassesId()), 2);
    EXPECT_EQ(glow->GetInt(Ids::CullModeId()), 0);
    EXPECT_EQ(glow->GetInt(Ids::GlowZTestId()), 4);
    const engine::Material* overlay = m.overlayMaterials[0].get();
    EXPECT_EQ(overlay->GetInt(Ids::OverlayZTestId()), 8);
    EXPECT_TRUE(HasKeyword(overlay, Ids::TextureMode2Keyword));
    EXPECT_FALSE(HasKeyword(overlay, Ids::TextureMode0Keyword));
    EXPECT_EQ(overlay->GetTexture(Ids::OverlayTextureId()), overlayTexture.get());
    EXPECT_EQ(m.innerGlowMaterials[0]->GetInt(Ids::InnerGlowBlendDstId()), 10);
    EXPECT_FLOAT_EQ(m.innerGlowMaterials[0]->GetFloat(Ids::InnerGlowWidthId()), 2.0f);
    const engine::Material* seeThrough = m.seeThroughMaterials[0].get();
    // The separate tint alpha replaces the colour's own: (0, 1, 0, 1) with alpha 0.3 is sent as
    // (0, 1, 0, 0.3).
    EXPECT_EQ(seeThrough->GetColor(Ids::SeeThroughTintColorId()), engine::Color(0, 1, 0, 0.3f));
    EXPECT_EQ(seeThrough->GetInt(Ids::SeeThroughStencilRefId()), 1);
    EXPECT_EQ(seeThrough->GetInt(Ids::SeeThroughStencilCompId()), 3);
    EXPECT_TRUE(HasKeyword(seeThrough, Ids::DepthRangeKeyword));
    // The stored minimum depth is corrected to be non-negative, so -1 is a value made for the
    // shader and not a copy of the field.
    EXPECT_FLOAT_EQ(seeThrough->GetFloat(Ids::SeeThroughMinDepthId()), -1.0f);
    EXPECT_FLOAT_EQ(seeThrough->GetFloat(Ids::SeeThroughMaxDepthId()), 4.0f);
    const engine::Material* border = m.seeThroughBorderMaterials[0].get();
    EXPECT_EQ(border->GetColor(Ids::SeeThroughBorderColorId()), engine::Color(0, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(border->GetFloat(Ids::SeeThroughBorderWidthId()), 0.0045f);

    // Every layer in the occluder mask: no mask stencil.
    e.seeThroughOccluderMask = -1;
    e.UpdateMaterialProperties();
    EXPECT_EQ(seeThrough->GetInt(Ids::SeeThroughStencilRefId()), 2);
    EXPECT_EQ(seeThrough->GetInt(Ids::SeeThroughStencilCompId()), 5);
}

TEST(HighlightMaterials, TheMarkerFallsBackToTheBundledTexture) {
    // The data path is set before the update because the fallback texture is looked up during it,
    // when marker is on and no texture has been assigned.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    Single s;
    s.effect->marker = true;
    s.effect->UpdateMaterialProperties();
    ASSERT_TRUE(s.effect->markerTexture);
    // The width of 16 identifies the bundled image; the update stores it in markerTexture as well
    // as on the material.
    EXPECT_EQ(s.effect->markerTexture->width(), 16);
    EXPECT_EQ(s.effect->markerMaterial->mainTexture(), s.effect->markerTexture.get());
    EXPECT_EQ(s.effect->markerMaterial->GetInt(Ids::ZTestId()), 8);
}

}  // namespace highlight_material_test

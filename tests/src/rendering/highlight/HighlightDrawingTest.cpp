/*
 * Records an effect's command buffer for a camera and compares the commands in it, without looking
 * at pixels. Target builds an object with an effect, Highlight switches the effect on and passes
 * its settings to the materials, and Render asks the effect for its buffer. The helpers at the top
 * turn the commands into short lines or lists that can be compared. Time moves only through
 * Player::Step, so fades, flashes and check intervals are looked at at known moments. The tests go
 * from the plain looks through reuse of the recording, offset copies and blur chains to occlusion
 * and the marker.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "rendering/highlight/HighlightOccluder.h"
#include "rendering/highlight/HighlightRenderPass.h"
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Shader.h"

#include <functional>
#include <string>
#include <vector>

using namespace orvane;

namespace highlight_drawing_test {

using namespace highlight_fixture;
using engine::Ref;
using engine::RenderCommand;
using Lines = std::vector<std::string>;
using Ids = HighlightShaderIds;

// Strips the common prefix and one clone suffix, so "Orvane/Highlight/Outline(Clone)" becomes
// "Outline" and the template and its instances read alike. A missing material gives "-".
std::string ShortName(const engine::Material* m) {
    if (!m) return "-";
    std::string n = m->name();
    const std::string prefix = "Orvane/Highlight/", clone = "(Clone)";
    if (n.rfind(prefix, 0) == 0) n = n.substr(prefix.size());
    if (n.size() > clone.size() && n.ends_with(clone)) n.resize(n.size() - clone.size());
    return n;
}

// The buffer's draws as "R|M|I material s<sub-mesh> p<pass>" (I: instanced, with its count).
Lines Draws(const engine::CommandBuffer& cb) {
    Lines out;
    // Commands that are not draws are left out, so the lines show the order of the draws but not
    // the target changes between them. A pass of -1 is printed as "p-1".
    for (const RenderCommand& c : cb.commands()) {
        const std::string tail = " s" + std::to_string(c.submesh) + " p" + std::to_string(c.pass);
        if (c.kind == RenderCommand::Kind::DrawRenderer) out.push_back("R " + ShortName(c.material.get()) + tail);
        else if (c.kind == RenderCommand::Kind::DrawMesh) out.push_back("M " + ShortName(c.material.get()) + tail);
        else if (c.kind == RenderCommand::Kind::DrawMeshInstanced)
            out.push_back("I " + ShortName(c.material.get()) + tail + " n" + std::to_string(c.count));
    }
    return out;
}

// Adds 1 for each line that begins with the prefix. The prefix has to be long enough to tell names
// apart: "R SeeThrough s" counts the see-through draws, while "R SeeThrough" would take in "R
// SeeThroughMask" too.
size_t CountOf(const Lines& lines, const std::string& prefix) {
    size_t n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

// The values a global was set to, in order.
std::vector<RenderCommand> Globals(const engine::CommandBuffer& cb, int32_t id) {
    // A value set several times gives several entries. Where each copy sets its direction before
    // its draw, the size is the number of copies and index n belongs to copy n.
    std::vector<RenderCommand> out;
    for (const RenderCommand& c : cb.commands())
        if (c.nameID == id && (c.kind == RenderCommand::Kind::SetGlobalFloat || c.kind == RenderCommand::Kind::SetGlobalVector ||
                               c.kind == RenderCommand::Kind::SetGlobalColor))
            out.push_back(c);
    return out;
}

// Temporary targets as "<name> <w>x<h>[ R8]".
Lines Temporaries(const engine::CommandBuffer& cb) {
    // R8 is the one format told apart here; a target of another format is printed as ARGB32.
    Lines out;
    for (const RenderCommand& c : cb.commands())
        if (c.kind == RenderCommand::Kind::GetTemporaryRT)
            out.push_back(engine::Shader::IdToName(c.nameID) + " " + std::to_string(c.descriptor.width) + "x" +
                          std::to_string(c.descriptor.height) +
                          (c.descriptor.colorFormat == engine::RenderTextureFormat::R8 ? " R8" : " ARGB32"));
    return out;
}

// A camera at (0.5, 0.5, -10) looking along +z at a 1920 x 1080 screen.
struct View {
    Ref<engine::Camera> camera;
    explicit View(int w = 1920, int h = 1080, const std::string& name = "Cam") {
        // The resolution belongs to the whole screen and not to this camera, so the view made last
        // decides it. Tests with several views therefore give them all the same size.
        engine::Screen::SetResolution(w, h, true);
        auto go = engine::GameObject::Create(name);
        go->transform()->set_position({0.5f, 0.5f, -10.0f});
        camera = go->AddComponent<engine::Camera>();
    }
};

// An object of a two-sub-mesh mesh (a unit box of two triangles) with an effect drawn whether
// visible or not, without instancing.
struct Target {
    Ref<engine::Mesh> mesh;
    Ref<engine::GameObject> go;
    Ref<HighlightEffect> fx;
    explicit Target(const std::string& name = "Target", int32_t subMeshes = 2, engine::Vector3 at = {}) {
        mesh = TriangleMesh(subMeshes);
        go = MeshObject(name, mesh);
        go->transform()->set_position(at);
        fx = Effect(go);
        // No frame has been stepped when the target is made, so no camera has seen its renderer.
        // Without this flag the entry could be dropped as invisible.
        fx->drawWhenInvisible = true;
        fx->useInstancing = false;
        // Outline and glow start at 0, so a test sees only the looks it turns on itself. The
        // entries are collected last, with these settings in place.
        fx->outline = 0.0f;
        fx->glow = 0.0f;
        fx->SetupMaterial();
    }
    // Returns null when the effect had nothing to record, which is different from a buffer that
    // holds no draws.
    engine::CommandBuffer* Render(const View& v, bool clearStencil = false) {
        return fx->RenderForCamera(v.camera.get(), engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget),
                                   engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::Depth),
                                   &HighlightRenderPass::FullScreenBlit, clearStencil);
    }
    Lines Drawn(const View& v, bool clearStencil = false) {
        engine::CommandBuffer* cb = Render(v, clearStencil);
        // A null buffer becomes the single line "none", so it cannot be mistaken for the empty
        // list of a buffer without draws.
        return cb ? Draws(*cb) : Lines{"none"};
    }
    // Call it after the fields are set: the second step copies the amounts, widths and colours
    // from the effect to the materials.
    void Highlight() {
        fx->SetHighlighted(true);
        fx->UpdateMaterialProperties();
    }
};

TEST(HighlightCommandBuffer, RecordsOnlyTheStencilClearOrNothingWhenOff) {
    View v;
    Target t;
    // No look is on, so the request to clear the stencil is the sole reason for a buffer. It holds
    // the target change and one full-screen draw.
    engine::CommandBuffer* cb = t.Render(v, true);
    ASSERT_NE(cb, nullptr);
    ASSERT_EQ(cb->commands().size(), 2u);
    EXPECT_EQ(cb->commands()[0].kind, RenderCommand::Kind::SetRenderTarget);
    EXPECT_EQ(cb->commands()[0].target.depthSlice, -1);
    EXPECT_EQ(Draws(*cb), (Lines{"M ClearStencil s0 p0"}));
    EXPECT_EQ(t.Render(v, false), nullptr) << "nothing to record: no buffer";
}

TEST(HighlightCommandBuffer, CulledEntriesLeaveACleanBufferAndAVisibilityChangeCollectsAgain) {
    View v;
    Target t;
    t.go->set_layer(3);
    t.fx->drawWhenInvisible = false;
    t.fx->outline = 1.0f;
    t.Highlight();
    // The collection stores whether the renderer was visible at that moment. The frame stepped
    // below changes that, and Render has to notice the difference.
    ASSERT_FALSE(t.fx->modelMaterials[0].visibleAtSetup);
    engine::Player::Step();  // the renderer is seen by the camera
    ASSERT_TRUE(RendererOf(t.go)->isVisible());
    // Clears bit 3 alone, the layer the target was put on, so the camera stops showing the object
    // although its renderer is still marked visible.
    v.camera->set_cullingMask(~(1 << 3));
    engine::CommandBuffer* cb = t.Render(v);
    ASSERT_NE(cb, nullptr);
    EXPECT_TRUE(Draws(*cb).empty());
    // Culling is decided per entry, after the effect has been found to be on. The buffer is
    // therefore returned with one command and no draw, and not as null.
    EXPECT_EQ(cb->commands().size(), 1u);
    EXPECT_TRUE(t.fx->modelMaterials[0].visibleAtSetup) << "collected again once the visibility changed";
    v.camera->set_cullingMask(-1);
    // Two sub-meshes with four offset copies each make 8 draws.
    EXPECT_EQ(CountOf(t.Drawn(v), "R Outline"), 8u);
}

TEST(HighlightCommandBuffer, AlwaysOverlayDrawsOverlayAndInnerGlowWithoutHighlight) {
    View v;
    Target t;
    // Outline, glow and marker are switched on as well, but they need the highlight and must not
    // show up. Overlay and inner glow are drawn together for one sub-mesh before the next one
    // begins.
    t.fx->overlayMode = OverlayMode::Always;
    t.fx->overlay = 0.5f;
    t.fx->innerGlow = 0.6f;
    t.fx->outline = 1.0f;
    t.fx->glow = 1.0f;
    t.fx->marker = true;
    t.fx->UpdateMaterialProperties();
    EXPECT_EQ(t.Drawn(v), (Lines{"R Overlay s0 p-1", "R InnerGlow s0 p-1", "R Overlay s1 p-1", "R InnerGlow s1 p-1"}));
    const ModelMaterials& e = t.fx->modelMaterials[0];
    // The amount reaches the material as the alpha of the colour: 0.5 for the overlay, 0.6 for the
    // inner glow.
    EXPECT_FLOAT_EQ(e.overlayMaterials[0]->GetColor(Ids::OverlayColorId()).a, 0.5f);
    EXPECT_FLOAT_EQ(e.innerGlowMaterials[1]->GetColor(Ids::InnerGlowColorId()).a, 0.6f);
    EXPECT_EQ(e.overlayMaterials[0]->GetVector(Ids::HitPositionId()), engine::Vector4());
}

TEST(HighlightCommandBuffer, AFadeOutEndingInTheCallDrawsAtZeroAndEndsOnce) {
    View v;
    Target t;
    int ended = 0;
    t.fx->highlightEnded.Add([&](engine::GameObject*) {
        ++ended;
        return true;
    });
    t.fx->outline = 1.0f;
    t.fx->glow = 1.0f;
    t.fx->fadeOutDuration = 0.5f;
    t.Highlight();
    EXPECT_GT(CountOf(t.Drawn(v), "R Outline"), 0u);
    // With a fade-out time set this only starts the fade. The flag stays true, and the end event
    // waits, until a later Render finds that the time is up.
    t.fx->SetHighlighted(false);
    EXPECT_TRUE(t.fx->highlighted) << "still fading out";
    // At 60 frames a second 40 frames are about 0.67 s, past the 0.5 s of the fade, so the fade
    // ends inside the next Render. That call still gives a buffer, but one without outline or glow
    // copies.
    engine::Player::Step(40);
    const Lines drawn = t.Drawn(v);
    EXPECT_EQ(CountOf(drawn, "R Outline"), 0u);
    EXPECT_EQ(CountOf(drawn, "R Glow"), 0u);
    EXPECT_FALSE(t.fx->highlighted);
    EXPECT_EQ(t.fx->fadeState, 0);
    EXPECT_EQ(ended, 1);
    t.fx->UpdateMaterialProperties();
    // Now the effect is really off, so there is no buffer, and the event is not sent a second
    // time.
    EXPECT_EQ(t.Render(v), nullptr);
    EXPECT_EQ(ended, 1);
}

TEST(HighlightCommandBuffer, FadesInAndByCameraDistance) {
    View v;
    Target t;
    t.fx->overlay = 1.0f;
    t.fx->fadeInDuration = 1.0f;
    t.Highlight();
    engine::Player::Step(30);
    t.Render(v);
    // 30 of 60 frames give 0.5. The tolerance of 0.02 leaves room for one frame more or less,
    // which is about 0.017.
    EXPECT_NEAR(t.fx->modelMaterials[0].overlayMaterials[0]->GetColor(Ids::OverlayColorId()).a, 0.5f, 0.02f);
    EXPECT_EQ(t.fx->fadeState, 1);

    // The fade-in is turned off so that distance is the only factor left. With an overlay of 1 and
    // a factor of 0.5 the alpha has to be 0.5.
    t.fx->fadeInDuration = 0.0f;
    t.fx->cameraDistanceFade = true;
    t.fx->cameraDistanceFadeFar = 10.0f;
    v.camera->transform()->set_position({0.5f, 0.5f, -10.5f});  // half a unit past the far limit
    engine::CommandBuffer* cb = t.Render(v);
    ASSERT_NE(cb, nullptr);
    const auto fades = Globals(*cb, Ids::FadeFactorId());
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_FLOAT_EQ(fades[0].value, 0.5f);
    EXPECT_FLOAT_EQ(t.fx->modelMaterials[0].overlayMaterials[0]->GetColor(Ids::OverlayColorId()).a, 0.5f);
}

TEST(HighlightCommandBuffer, AZeroLengthFlashEndsInItsFirstCallWithTheBaseAmounts) {
    View v;
    Target t;
    t.fx->overlay = 0.3f;
    t.Highlight();
    // The arguments are colour, duration and amount. With a duration of 0 there is no progress to
    // compute, so neither the red nor the amount of 2 may leave a trace in the overlay.
    t.fx->Flash(engine::Color(1, 0, 0, 1), 0.0f, 2.0f);
    ASSERT_TRUE(t.fx->flashActive);
    t.Render(v);
    EXPECT_FALSE(t.fx->flashActive);
    const engine::Color c = t.fx->modelMaterials[0].overlayMaterials[0]->GetColor(Ids::OverlayColorId());
    EXPECT_FLOAT_EQ(c.a, 0.3f);
    EXPECT_FLOAT_EQ(c.g, t.fx->overlayColor.g) << "the overlay's own colour";
}

TEST(HighlightCommandBuffer, AFlashOnTheOverlayBlendsTowardsTheOverlay) {
    View v;
    Target t;
    t.fx->overlay = 0.4f;
    t.Highlight();
    t.fx->Flash(engine::Color(1, 0, 0, 1), 1.0f, 2.0f);
    engine::Player::Step(15);  // a quarter through
    t.Render(v);
    const ModelMaterials& e = t.fx->modelMaterials[0];
    // The progress is taken from the effect's own start time, so the expected value fits the exact
    // frame. At k = 0.25 the flash has 0.75 left, the blend gives 0.75 + (0.4 - 0.75) * 0.25 =
    // 0.6625, and the amount of 2 makes that 1.325. The alpha is not limited to 1.
    const float k = (engine::Time::time() - t.fx->flashStartTime) / 1.0f;
    EXPECT_NEAR(e.overlayMaterials[0]->GetColor(Ids::OverlayColorId()).a, ((1.0f - k) + (0.4f - (1.0f - k)) * k) * 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(e.overlayMaterials[0]->GetVector(Ids::OverlayDataId()).y, 1.0f) << "minimum intensity 1";
    EXPECT_FLOAT_EQ(e.overlayMaterials[0]->GetVector(Ids::OverlayDataId()).z, 0.0f) << "no blending";
}

TEST(HighlightCommandBuffer, OnlyALocalHitFlashHandsItsPointToTheOverlay) {
    for (const FlashMode mode : {FlashMode::Overlay, FlashMode::LocalHit}) {
        SCOPED_TRACE(static_cast<int>(mode));
        View v;
        Target t;
        t.fx->overlay = 0.4f;
        t.fx->flashMode = mode;
        t.Highlight();
        // Both modes get the same point and radius, so the mode alone decides whether they are
        // passed on. In the material they share one vector: the point in x, y and z, the radius
        // 0.75 in w.
        t.fx->Flash(engine::Color(1, 0, 0, 1), 1.0f, 2.0f, engine::Vector3(1, 2, 3), 0.75f);
        engine::Player::Step(15);
        t.Render(v);
        const engine::Material& m = *t.fx->modelMaterials[0].overlayMaterials[0];
        if (mode == FlashMode::LocalHit) {
            EXPECT_EQ(m.GetVector(Ids::HitPositionId()), engine::Vector4(1, 2, 3, 0.75f));
            EXPECT_FLOAT_EQ(m.GetFloat(Ids::HitStartTimeId()), t.fx->flashStartTime);
        } else {
            EXPECT_EQ(m.GetVector(Ids::HitPositionId()), engine::Vector4()) << "no hit point outside LocalHit";
        }
    }
}

TEST(HighlightCommandBuffer, OnlySelectedSubMeshesAreDrawn) {
    View v;
    Target t;
    // Bit n stands for sub-mesh n, so 1 selects the first of the two.
    t.fx->subMeshMask = 1;
    t.fx->outline = 1.0f;
    t.fx->glow = 1.0f;
    t.fx->overlay = 1.0f;
    t.fx->innerGlow = 1.0f;
    t.Highlight();
    const Lines drawn = t.Drawn(v);
    // These counts come first because the loop below would also pass on an empty list.
    EXPECT_GT(CountOf(drawn, "R Mask s0"), 0u);
    EXPECT_GT(CountOf(drawn, "R Glow s0"), 0u);
    EXPECT_GT(CountOf(drawn, "R Outline s0"), 0u);
    for (const std::string& l : drawn) EXPECT_EQ(l.find(" s1 "), std::string::npos) << l;
}

// The draws with the values of every global the buffer sets, for comparing two recordings.
Lines Recorded(const engine::CommandBuffer* cb) {
    if (!cb) return {"none"};
    // For an instanced draw the x and y of the first matrix are added. The draw line holds just
    // the number of copies, so a moved object would otherwise look the same.
    Lines out = Draws(*cb);
    for (const RenderCommand& c : cb->commands())
        if (c.kind == RenderCommand::Kind::SetGlobalVector || c.kind == RenderCommand::Kind::SetGlobalColor)
            out.push_back(std::to_string(c.nameID) + " " + std::to_string(c.vector.x) + "," + std::to_string(c.vector.y) +
                          " " + std::to_string(c.color.r) + "," + std::to_string(c.color.a));
        else if (c.kind == RenderCommand::Kind::DrawMeshInstanced)
            out.push_back("at " + std::to_string(c.matrices.at(0).m03) + "," + std::to_string(c.matrices.at(0).m13));
    return out;
}

TEST(HighlightCommandBuffer, IsRecordedAgainOnlyWhenWhatItReadChanged) {
    struct Case {
        const char* change;
        std::function<void(Target&, View&)> apply;
        bool changesUninstancedDraws = true;
    };
    const Case cases[] = {
        {"outline colour", [](Target& t, View&) { t.fx->outlineColor = engine::Color(1, 0, 0, 1); }},
        {"glow amount", [](Target& t, View&) { t.fx->glow = 0.5f; }},
        {"profile loaded", [](Target& t, View&) {
             auto profile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
             profile->outline = 1.0f;
             profile->outlineWidth = 0.9f;
             profile->outlineQuality = HighlightQuality::EightOffsets;
             t.fx->LoadProfile(profile);
         }},
        // Drawn through its renderer the entry's place is read when drawn: only instanced copies show it.
        {"entry moved", [](Target& t, View&) { t.go->transform()->set_position({2.0f, 0.0f, 0.0f}); }, false},
        {"entry's mesh", [](Target& t, View&) { t.fx->modelMaterials[0].mesh = t.mesh = TriangleMesh(1); }},
        {"collected again", [](Target& t, View&) { t.fx->subMeshMask = 1; t.fx->SetupMaterial(); }},
        {"camera's culling mask", [](Target& t, View& v) { t.fx->drawWhenInvisible = false; v.camera->set_cullingMask(0); }},
        {"sub-mesh mask", [](Target& t, View&) { t.fx->subMeshMask = 2; }},
    };
    for (const Case& c : cases) {
        // Both ways of drawing are run because they read different things: an instanced draw
        // stores the matrices in the buffer, while a renderer draw leaves the place to the
        // renderer.
        for (const bool instancing : {false, true}) {
            SCOPED_TRACE(std::string(c.change) + (instancing ? ", instanced" : ""));
            View v;
            Target t;
            t.fx->outline = 1.0f;
            t.fx->useInstancing = instancing;
            t.Highlight();
            t.Render(v);  // the material update this asked for is made in the call, which is not kept
            const Lines first = Recorded(t.Render(v));
            // The counter rises when the buffer is recorded and not when a kept one is returned,
            // so an unchanged number means that the recording was reused.
            const int64_t builds = t.fx->commandBufferBuilds;
            EXPECT_EQ(Recorded(t.Render(v)), first);
            EXPECT_EQ(Recorded(t.Render(v)), first);
            EXPECT_EQ(t.fx->commandBufferBuilds, builds) << "nothing changed: the kept recording is replayed";

            c.apply(t, v);
            const Lines changed = Recorded(t.Render(v));
            // Exactly one more: the change must be noticed by the next Render, and it must cost a
            // single recording.
            EXPECT_EQ(t.fx->commandBufferBuilds, builds + 1);
            if (instancing || c.changesUninstancedDraws) {
                EXPECT_NE(changed, first);
            }
            // Forces the next Render to record again. If the recording made after the change had
            // kept anything outdated, the two would differ.
            t.fx->reuseCommandBuffer = false;
            EXPECT_EQ(Recorded(t.Render(v)), changed) << "the same as a fresh recording";
        }
    }
}

TEST(HighlightCommandBuffer, AFadeOrAMarkerIsRecordedEveryCall) {
    // Fading in, faded in (kept), fading out, the marker.
    View v;
    Target t;
    t.fx->outline = 1.0f;
    t.fx->fadeInDuration = 1.0f;
    t.Highlight();
    t.Render(v);
    t.Render(v);
    EXPECT_EQ(t.fx->commandBufferBuilds, 2) << "fading in";
    engine::Player::Step(80);
    // The first of the three calls ends the fade and makes recording 3, the second makes recording
    // 4, which is kept, and the third replays it.
    for (int i = 0; i < 3; ++i) t.Render(v);
    EXPECT_EQ(t.fx->commandBufferBuilds, 4) << "the call that ends the fade is not kept, the next one is";
    t.fx->fadeOutDuration = 1.0f;
    t.fx->SetHighlighted(false);
    t.Render(v);
    t.Render(v);
    EXPECT_EQ(t.fx->commandBufferBuilds, 6) << "fading out";
    t.fx->SetHighlighted(true);
    t.fx->marker = true;
    t.Render(v);
    t.Render(v);
    EXPECT_EQ(t.fx->commandBufferBuilds, 8) << "the marker";
}

TEST(HighlightOffsets, OutlineCopiesByQualityWithTheDirectionsScaledByAspect) {
    struct Case {
        HighlightQuality quality;
        Lines draws;
    };
    const std::vector<Case> cases{
        {HighlightQuality::FourOffsets, Lines(4, "R Outline s0 p0")},
        {HighlightQuality::EightOffsets, Lines(8, "R Outline s0 p0")},
        {HighlightQuality::Extrude, Lines{"M Outline s0 p0"}},
    };
    View v;
    v.camera->set_aspect(2.0f);
    for (const Case& c : cases) {
        // One sub-mesh, so the number of draws is the number of copies.
        Target t("T", 1);
        t.fx->outline = 1.0f;
        t.fx->outlineQuality = c.quality;
        t.Highlight();
        engine::CommandBuffer* cb = t.Render(v);
        ASSERT_NE(cb, nullptr);
        Lines drawn = Draws(*cb);
        // The mask draws are taken out, so the outline draws can be compared as a complete list.
        std::erase_if(drawn, [](const std::string& l) { return l.rfind("R Mask", 0) == 0; });
        EXPECT_EQ(drawn, c.draws) << static_cast<int>(c.quality);
        const auto dirs = Globals(*cb, Ids::OutlineDirectionId());
        ASSERT_EQ(dirs.size(), c.draws.size());
        if (c.quality == HighlightQuality::FourOffsets) {
            // The width setting is scaled by 0.01, so 0.45 becomes 0.0045. x is then about
            // -0.00318, and y is doubled by the aspect of 2 to about 0.00636, which keeps the
            // outline equally thick in both directions on a wide screen.
            const float w = 0.45f * 0.01f;
            EXPECT_FLOAT_EQ(dirs[0].vector.x, -0.70711f * w);
            EXPECT_FLOAT_EQ(dirs[0].vector.y, 0.70711f * w * 2.0f);
        } else if (c.quality == HighlightQuality::Extrude) {
            EXPECT_EQ(dirs[0].vector, engine::Vector4());
        }
    }
}

TEST(HighlightOffsets, InstancedDrawsAndTheSharedMatrixArray) {
    View v;
    Target a("A", 1);
    a.fx->useInstancing = true;
    a.fx->outline = 1.0f;
    a.fx->outlineQuality = HighlightQuality::EightOffsets;
    a.fx->glow = 1.0f;
    a.fx->glowPasses.clear();  // no glow pass: no glow draw
    a.Highlight();
    Lines drawn = a.Drawn(v);
    std::erase_if(drawn, [](const std::string& l) { return l.rfind("R Mask", 0) == 0; });
    EXPECT_EQ(drawn, (Lines{"I Outline s0 p0 n8"}));
    // The matrix array is static and shared by all effects. It has grown to the 8 copies that this
    // draw needs.
    EXPECT_EQ(HighlightEffect::instancedMatrices.size(), 8u);

    Target b("B", 1);
    b.fx->useInstancing = true;
    b.fx->glow = 1.0f;
    b.fx->glowQuality = HighlightQuality::EightOffsets;
    b.Highlight();
    drawn = b.Drawn(v);
    // Four glow passes with eight directions each go into one instanced draw of 32 copies, and
    // none are left to draw through the renderer.
    EXPECT_EQ(CountOf(drawn, "I Glow s0 p0 n32"), 1u);
    EXPECT_EQ(CountOf(drawn, "R Glow"), 0u);
    EXPECT_EQ(HighlightEffect::instancedMatrices.size(), 32u);
    // A needs 8 copies but finds room for 32. How many matrices are valid is therefore given by
    // the count in the draw command and not by the size of the array.
    a.Drawn(v);
    EXPECT_EQ(HighlightEffect::instancedMatrices.size(), 32u) << "never shrunk";
    const engine::MaterialPropertyBlock& block = *b.fx->glowPropertyBlock;
    const auto data = block.GetVectorArray(Ids::GlowDataId());
    ASSERT_EQ(data.size(), 32u);
    // The first pass (alpha 0.1) at a quarter of the glow for eight offsets.
    EXPECT_FLOAT_EQ(data[0].x, 0.1f * 0.25f);
    // The first default pass has offset 4, so y is 4 * 0.4 * 0.01 = 0.016, next to an x of 0.1 *
    // 0.25 = 0.025.
    EXPECT_FLOAT_EQ(data[0].y, 4.0f * 0.4f * 0.01f);
}

// At an offset quality the pre-pass directions carry the width; Extrude draws a zero direction.
TEST(HighlightOffsets, DepthPrepassTakesTheWiderOfOutlineAndGlow) {
    struct Case {
        float outlineWidth, glow, glowWidth, width;
    };
    View v;
    // With an aspect of 1 both components of a direction have the same size, so the width can be
    // read from either.
    v.camera->set_aspect(1.0f);
    // The pre-pass has to cover the wider look: 0.2 against 0.5 gives 0.5, and 0.6 against 0.5
    // gives 0.6. In the last case the glow amount is 0, so its 0.5 does not count and 0.2 stays.
    for (const Case& c : {Case{0.2f, 1.0f, 0.5f, 0.5f}, Case{0.6f, 1.0f, 0.5f, 0.6f}, Case{0.2f, 0.0f, 0.5f, 0.2f}}) {
        Target t("T", 1);
        t.fx->outlineDepthPrepass = true;
        t.fx->outline = 1.0f;
        t.fx->outlineQuality = HighlightQuality::FourOffsets;
        t.fx->outlineWidth = c.outlineWidth;
        t.fx->glow = c.glow;
        t.fx->glowWidth = c.glowWidth;
        t.fx->glowQuality = HighlightQuality::Extrude;
        t.Highlight();
        engine::CommandBuffer* cb = t.Render(v);
        ASSERT_NE(cb, nullptr);
        const Lines drawn = Draws(*cb);
        ASSERT_GE(drawn.size(), 4u);
        // The pre-pass is pass 1 of the outline material and comes before all other draws of the
        // buffer, the mask included.
        EXPECT_EQ(Lines(drawn.begin(), drawn.begin() + 4), Lines(4, "R Outline s0 p1"));
        const auto dirs = Globals(*cb, Ids::OutlineDirectionId());
        ASSERT_GE(dirs.size(), 4u);
        EXPECT_FLOAT_EQ(dirs[0].vector.x, -0.70711f * c.width * 0.01f) << c.outlineWidth << " " << c.glow;
        EXPECT_FLOAT_EQ(dirs[0].vector.y, 0.70711f * c.width * 0.01f);
    }
}

TEST(HighlightOffsets, TheGradientOutlineTakesItsColoursAlphaAndTheBoundsHeight) {
    View v;
    struct Case {
        ColorStyle style;
        bool local;
    };
    for (const Case& c : {Case{ColorStyle::Gradient, false}, Case{ColorStyle::Gradient, true},
                          Case{ColorStyle::SingleColor, false}}) {
        // Lifted to y = 3 so that the world bounds and the mesh's own bounds give different ranges
        // and cannot be mixed up.
        Target t("T", 1, {0.0f, 3.0f, 0.0f});
        t.fx->outline = 0.8f;
        t.fx->outlineQuality = HighlightQuality::Extrude;
        t.fx->outlineColorStyle = c.style;
        t.fx->outlineGradientInLocalSpace = c.local;
        t.fx->outlineColor = engine::Color(0.2f, 0.4f, 0.6f, 0.5f);
        t.Highlight();
        engine::CommandBuffer* cb = t.Render(v);
        ASSERT_NE(cb, nullptr);
        const auto colours = Globals(*cb, Ids::OutlineColorId());
        const auto ranges = Globals(*cb, Ids::GradientRangeId());
        ASSERT_EQ(colours.size(), 1u);
        ASSERT_EQ(ranges.size(), 1u);
        const bool gradient = c.style == ColorStyle::Gradient;
        // The outline amount is 0.8 and the colour's alpha 0.5. A gradient multiplies them to 0.4,
        // a single colour takes the amount alone.
        EXPECT_FLOAT_EQ(colours[0].color.a, gradient ? 0.4f : 0.8f) << "the colour's alpha only for a gradient";
        EXPECT_FLOAT_EQ(colours[0].color.g, 0.4f);
        const engine::Bounds world = t.go->GetComponent<engine::Renderer>()->bounds();
        ASSERT_NE(world.center().y, t.mesh->bounds().center().y) << "the fixture's world and local bounds differ";
        const engine::Bounds b = c.local ? t.mesh->bounds() : world;
        // The range is the lower edge and the height. A mesh from y = 0 to 1 would give 0 and
        // 1.0001 in local space, and 3 and 1.0001 in the world. The added 0.0001 keeps the height
        // above 0 for a flat mesh. Without a gradient the range starts so far down that ordinary
        // heights all lie beyond its end.
        const engine::Vector4 expected = gradient ? engine::Vector4(b.center().y - b.extents().y,
                                                                    2.0f * b.extents().y + 0.0001f, 0, 0)
                                                  : engine::Vector4(-1000000.0f, 1.0f, 0, 0);
        EXPECT_EQ(ranges[0].vector, expected) << c.local;
    }
}

// Blurred glow or outline on an effect seen by a camera of the given size.
struct Blurred {
    View v;
    Target t{"T", 1};
    // The view is declared before the target, so the screen has its size before the effect exists.
    // A look that is not asked for keeps the 0 from Target.
    Blurred(int w, int h, bool glow, bool outline) : v(w, h) {
        if (glow) {
            t.fx->glow = 1.0f;
            t.fx->glowQuality = HighlightQuality::Blurred;
        }
        if (outline) {
            t.fx->outline = 1.0f;
            t.fx->outlineQuality = HighlightQuality::Blurred;
        }
    }
    engine::CommandBuffer& Render() {
        // The highlight is switched on here and not in the constructor, so fields that a test sets
        // in between still reach the materials.
        t.Highlight();
        engine::CommandBuffer* cb = t.Render(v);
        // ASSERT macros can be used only in functions returning void, so a missing buffer throws,
        // which the test framework reports as a failure.
        if (!cb) throw std::logic_error("no buffer");
        return *cb;
    }
};

TEST(HighlightBlurred, GlowChainSizes) {
    struct Case {
        int w, h, downsampling;
        bool fast;
        Lines temps;
    };
    const std::string m = "_HighlightMaskTex ", g = "_HighlightGlowBlur", tex = "_HighlightGlowBlurTex ";
    // Each of the four levels divides the screen by the downsampling times 2, 3, 4 and 5. With 2
    // that is 4, 6, 8 and 10, so 1920 becomes 480, 320, 240 and 192; with 1 it becomes 960, 640,
    // 480 and 384. The normal blur takes two textures per level and the fast one takes one. The
    // first texture of the last level carries the final name. Sizes do not fall below 1.
    const std::vector<Case> cases{
        {1920, 1080, 2, false,
         {m + "1920x1080 R8", g + "0 480x270 R8", g + "1 480x270 R8", g + "2 320x180 R8", g + "3 320x180 R8",
          g + "4 240x135 R8", g + "5 240x135 R8", tex + "192x108 R8", g + "7 192x108 R8"}},
        // A zero divisor counts as 1.
        {1920, 1080, 0, true, {m + "1920x1080 R8", g + "0 960x540 R8", g + "1 640x360 R8", g + "2 480x270 R8", tex + "384x216 R8"}},
        {1, 1, 2, false, {m + "1x1 R8", g + "0 1x1 R8", g + "1 1x1 R8", g + "2 1x1 R8", g + "3 1x1 R8", g + "4 1x1 R8",
                          g + "5 1x1 R8", tex + "1x1 R8", g + "7 1x1 R8"}},
    };
    for (const Case& c : cases) {
        Blurred b(c.w, c.h, true, false);
        b.t.fx->glowDownsampling = c.downsampling;
        b.t.fx->glowFastBlur = c.fast;
        engine::CommandBuffer& cb = b.Render();
        EXPECT_EQ(Temporaries(cb), c.temps) << c.w << " " << c.downsampling;
        size_t released = 0;
        // A temporary that is requested and not released would stay taken after the buffer has
        // run, so the two numbers have to match.
        for (const RenderCommand& cmd : cb.commands()) released += cmd.kind == RenderCommand::Kind::ReleaseTemporaryRT;
        EXPECT_EQ(released, c.temps.size()) << "every temporary released";
        EXPECT_EQ(CountOf(Draws(cb), "M ComposeGlow s0 p0"), 1u);
        EXPECT_EQ(CountOf(Draws(cb), "M BlurGlow"), c.fast ? 4u : 11u) << "blits through the full-screen quad";
    }
}

TEST(HighlightBlurred, OutlineChainsAndMaskFormat) {
    struct Case {
        int32_t passes;
        OutlineEdgeMode edge;
        size_t textures;
        size_t result;
        std::string maskFormat;
    };
    // Each pass uses two textures and the result is the first of the last pair: 2 passes give 4
    // textures with the result at index 2, 1 pass gives 2 with index 0. A setting of 0 is treated
    // as 1 pass. AnyEdge changes the format of the mask and of the blur textures with it.
    for (const Case& c : {Case{2, OutlineEdgeMode::Exterior, 4, 2, "R8"}, Case{1, OutlineEdgeMode::Exterior, 2, 0, "R8"},
                          Case{0, OutlineEdgeMode::AnyEdge, 2, 0, "ARGB32"}}) {
        Blurred b(1920, 1080, false, true);
        b.t.fx->outlineBlurPasses = c.passes;
        b.t.fx->outlineEdgeMode = c.edge;
        const Lines temps = Temporaries(b.Render());
        // The extra texture is the mask, which is requested first at full size; the blur textures
        // begin at half the screen.
        ASSERT_EQ(temps.size(), c.textures + 1) << c.passes;
        EXPECT_TRUE(temps[0].ends_with(" " + c.maskFormat)) << temps[0];
        ASSERT_EQ(b.t.fx->outlineBlurTargetIds.size(), c.textures);
        EXPECT_EQ(b.t.fx->outlineBlurTargetIds[c.result], Ids::OutlineBlurTextureId());
        // When the result is at index 0 the first blur texture already has the final name, and
        // otherwise it has a numbered one.
        EXPECT_EQ(temps[1], std::string(c.result == 0 ? "_HighlightOutlineBlurTex" : "_HighlightOutlineBlur0") + " 960x540 " +
                                c.maskFormat);
    }
}

TEST(HighlightBlurred, ScreenBoundsAtTheNearPlaneAndWithoutHeight) {
    Blurred b(1920, 1080, true, true);
    HighlightEffect& fx = *b.t.fx;
    fx.UpdateMaterialProperties();
    // Flat in y: no screen height, nothing to compose.
    EXPECT_FALSE(fx.ComputeScreenBounds(b.v.camera.get(), engine::Bounds({0.5f, 0.5f, 0.0f}, {1, 0, 1}), {}));
    // Around the camera: the whole view, a quad centred on the view axis.
    engine::Bounds around({0.5f, 0.5f, -10.0f}, {4, 4, 4});
    // This variant moves the camera while it computes, so its position has to be restored before
    // anything else uses it.
    EXPECT_TRUE(fx.ComputeScreenBoundsCameraRelative(b.v.camera.get(), around));
    EXPECT_EQ(b.v.camera->transform()->position(), engine::Vector3(0.5f, 0.5f, -10.0f)) << "camera put back";
    const engine::Vector3 centre = fx.glowQuadMatrix.MultiplyPoint(engine::Vector3::zero());
    EXPECT_NEAR(centre.x, 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-3f);
    // The quad lies 0.35 in front of the camera, at z = -9.65, so it can be seen although the box
    // reaches behind the camera.
    EXPECT_NEAR(centre.z, -10.0f + 0.3f + 0.05f, 1e-3f);

    // A mesh flat in y composes nothing and releases nothing itself.
    Target flat("Flat", 1);
    flat.mesh->set_vertices({{0, 0.5f, 0}, {1, 0.5f, 0}, {0, 0.5f, 1}});  // at the camera's height
    // The screen rectangle is worked out from bounds, so they have to be brought in line with the
    // new vertices, or the mesh would still count as having a height.
    flat.mesh->RecalculateBounds();
    flat.fx->glow = 1.0f;
    flat.fx->glowQuality = HighlightQuality::Blurred;
    flat.Highlight();
    engine::CommandBuffer* cb = flat.Render(b.v);
    ASSERT_NE(cb, nullptr);
    // The mask is requested before the bounds are tested, so it is there, while the blur textures
    // that would come after the test are not.
    EXPECT_EQ(Temporaries(*cb).size(), 1u) << "the mask only";
    EXPECT_EQ(CountOf(Draws(*cb), "M ComposeGlow"), 0u);
}

// A wall of the given layer between the camera and the target, optionally with its collider on a child.
struct Wall {
    Ref<engine::GameObject> go = engine::GameObject::Create("Wall");
    Ref<engine::GameObject> part;
    explicit Wall(int layer = 0, bool colliderOnChild = false) {
        go->set_layer(layer);
        go->transform()->set_position({0.5f, 0.5f, -5.0f});
        engine::GameObject* holder = go.get();
        if (colliderOnChild) {
            part = engine::GameObject::Create("Part");
            part->set_layer(layer);
            part->transform()->SetParent(go->transform().get(), false);
            holder = part.get();
        }
        // At z = -5 the box stands halfway between the camera at -10 and a target at 0. It reaches
        // 3 units to each side, so it covers the target completely.
        holder->AddComponent<engine::BoxCollider>()->set_size({6, 6, 0.2f});
        // Hands the new place to the physics engine at once. A ray cast before the next physics
        // step would otherwise test the old one.
        engine::Physics::SyncTransforms();
    }
    void MoveTo(const engine::Vector3& p) {
        go->transform()->set_position(p);
        engine::Physics::SyncTransforms();
    }
};

TEST(HighlightSeeThrough, AllLayersMaskMakesNoTestAndARaycastOccluderHidesTheObject) {
    struct Case {
        bool occluder, colliderOnChild;
        bool seen;
    };
    // The wall is in the way in all three cases. Without the component it is ignored, and with
    // component and collider on one object it hides the target. When the collider is on a child,
    // the ray hits an object that has no component, so the see-through look is drawn again.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        View v;
        Target t;
        t.fx->seeThrough = SeeThroughMode::AlwaysWhenOccluded;
        t.fx->UpdateMaterialProperties();
        Wall wall(0, c.colliderOnChild);
        if (c.occluder) wall.go->AddComponent<HighlightOccluder>()->mode = OccluderMode::Raycast;
        const Lines drawn = t.Drawn(v);
        EXPECT_EQ(CountOf(drawn, "R SeeThrough s"), c.seen ? 2u : 0u) << c.occluder << c.colliderOnChild;
        EXPECT_EQ(CountOf(drawn, "R Mask"), c.seen ? 2u : 0u) << "hidden and not highlighted: nothing drawn";
        EXPECT_TRUE(t.fx->cameraOcclusionRecords.empty()) << "no layer-mask test";
        // Destroyed at once and not left for later, so that this case's wall, occluder and camera
        // cannot take part in the next one.
        engine::Object::DestroyImmediate(wall.go.get());
        engine::Object::DestroyImmediate(t.go.get());
        engine::Object::DestroyImmediate(v.camera->gameObjectPtr());
    }
}

TEST(HighlightSeeThrough, LayerMaskTestKeepsItsResultForTheIntervalAndChecksAgainInTheSameFrame) {
    View v;
    Target t;
    // A mask with a single layer turns on the layer test, which the full mask of the test above
    // leaves out.
    t.fx->seeThroughOccluderMask = 1 << 8;
    Wall wall(8);
    engine::Player::Step();
    engine::Camera* cam = v.camera.get();
    EXPECT_TRUE(t.fx->IsSeeThroughOccluded(cam));
    wall.MoveTo({50, 50, 50});
    EXPECT_FALSE(t.fx->IsSeeThroughOccluded(cam)) << "a second check in the same frame runs again";
    wall.MoveTo({0.5f, 0.5f, -5.0f});
    engine::Player::Step();
    // The wall is back in the way, but the last check, made while it was gone, is still recent
    // enough to be used. The answer is therefore allowed to lag behind the scene.
    EXPECT_FALSE(t.fx->IsSeeThroughOccluded(cam)) << "within the interval: the stored result";
    // 61 frames are just over a second, which lets the interval run out and forces a new check.
    engine::Player::Step(61);
    EXPECT_TRUE(t.fx->IsSeeThroughOccluded(cam));

    // Collecting: the wall's renderers are drawn with the mask material.
    auto wallRenderer = MeshObject("WallView", t.mesh, wall.go->transformPtr(), 8);
    t.fx->seeThroughOccluderMaskDraw = true;
    // Without an interval a new frame is enough for a new check, and the Step below supplies that
    // frame.
    t.fx->seeThroughCheckInterval = 0.0f;
    t.fx->seeThrough = SeeThroughMode::AlwaysWhenOccluded;
    t.fx->UpdateMaterialProperties();
    engine::Player::Step();
    const Lines drawn = t.Drawn(v);
    EXPECT_EQ(CountOf(drawn, "R SeeThroughMask s0"), 1u);
    const auto* cached = t.fx->GetCachedOccluders(cam);
    ASSERT_NE(cached, nullptr);
    ASSERT_EQ(cached->size(), 1u);
    EXPECT_EQ(cached->front().get(), RendererOf(wallRenderer));
}

TEST(HighlightSeeThrough, RecordsOfDestroyedCamerasAreDropped) {
    View v;
    Target t;
    t.fx->seeThroughOccluderMask = 1 << 8;
    View second(1920, 1080, "Second");
    t.fx->IsSeeThroughOccluded(v.camera.get());
    t.fx->IsSeeThroughOccluded(second.camera.get());
    ASSERT_EQ(t.fx->cameraOcclusionRecords.size(), 2u);
    // The records are kept by the camera's instance id. The check for the third camera has to
    // throw out the record of the destroyed one, otherwise there would be three.
    engine::Object::DestroyImmediate(second.camera->gameObjectPtr());
    View third(1920, 1080, "Third");
    t.fx->IsSeeThroughOccluded(third.camera.get());
    EXPECT_EQ(t.fx->cameraOcclusionRecords.size(), 2u);
    EXPECT_EQ(t.fx->cameraOcclusionRecords.count(third.camera->GetInstanceID()), 1u);
}

// An effect over three child objects, with the marker on.
struct Marked {
    View v;
    Ref<engine::Mesh> mesh = TriangleMesh(2);
    Ref<engine::GameObject> root = engine::GameObject::Create("Root");
    Ref<HighlightEffect> fx;
    Marked() {
        for (int i = 0; i < 3; ++i) {
            // The root has no renderer of its own, so the effect ends up with exactly three
            // entries, placed at x = 0, 3 and 6.
            auto child = MeshObject("Child" + std::to_string(i), mesh, root->transformPtr());
            child->transform()->set_position({3.0f * static_cast<float>(i), 0, 0});
        }
        fx = Effect(root);
        fx->drawWhenInvisible = true;
        fx->outline = 0.0f;
        fx->marker = true;
        fx->SetupMaterial();
        // Highlighting starts the marker's clock, so this comes last and the tests count their
        // frames from here.
        fx->SetHighlighted(true);
    }
    std::vector<RenderCommand> Markers() {
        // No full-screen blit is passed, since none of the looks used with this struct is blurred.
        // A null buffer gives an empty list.
        engine::CommandBuffer* cb = fx->RenderForCamera(v.camera.get(), engine::RenderTargetIdentifier(0),
                                                        engine::RenderTargetIdentifier(0), {}, false);
        std::vector<RenderCommand> out;
        if (cb)
            for (const RenderCommand& c : cb->commands())
                if (c.kind == RenderCommand::Kind::DrawMesh && c.material == fx->markerMaterial) out.push_back(c);
        return out;
    }
};

TEST(HighlightMarker, FadesInOverTheFirstSecondAndDrawsOncePerEntryOrAtTheCentre) {
    Marked m;
    EXPECT_TRUE(m.Markers().empty()) << "nothing at elapsed 0";
    // Half a second of the one-second fade, so the marker's alpha has to be near 0.5.
    engine::Player::Step(30);
    std::vector<RenderCommand> markers = m.Markers();
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_NEAR(m.fx->markerMaterial->color().a, 0.5f, 0.02f);
    EXPECT_EQ(markers[0].pass, 1) << "facing the camera";
    EXPECT_EQ(markers[0].mesh, HighlightEffect::quadMesh);
    // Transforming the origin gives the place of the marker. The second child is at x = 3 and its
    // mesh is centred at 0.5, which makes 3.5.
    const engine::Vector3 second = markers[1].matrix.MultiplyPoint(engine::Vector3::zero());
    EXPECT_NEAR(second.x, 3.5f, 1e-4f) << "at the renderer's bounds centre";

    auto centre = engine::GameObject::Create("Centre");
    centre->transform()->set_position({1, 2, 3});
    // An explicit centre replaces the entries: one marker is drawn for the whole effect, exactly
    // at the given point.
    m.fx->markerCenter = centre->transform();
    markers = m.Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].matrix.MultiplyPoint(engine::Vector3::zero()), engine::Vector3(1, 2, 3));
}

TEST(HighlightMarker, TheGroundVariantOverEmptySpaceDrawsNothing) {
    Marked m;
    m.fx->markerOnGround = true;
    m.fx->markerScaleToBounds = false;
    m.fx->UpdateMaterialProperties();
    // The time is moved on first, so that an empty result means missing ground and not a marker
    // that has only just begun to fade in.
    engine::Player::Step(30);
    EXPECT_TRUE(m.Markers().empty());

    auto ground = engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -1, 0});
    // The top of the box is at -1 + 0.1 = -0.9, and the marker is expected 0.01 above it, at
    // -0.89, so that it does not lie in the surface itself.
    ground->AddComponent<engine::BoxCollider>()->set_size({100, 0.2f, 100});
    // No frame is stepped between making the ground and drawing, so the collider has to be made
    // known to the ray casts here.
    engine::Physics::SyncTransforms();
    const std::vector<RenderCommand> markers = m.Markers();
    ASSERT_EQ(markers.size(), 3u);
    // Lying on the ground uses pass 0, while the marker that faces the camera uses pass 1.
    EXPECT_EQ(markers[0].pass, 0);
    EXPECT_NEAR(markers[0].matrix.MultiplyPoint(engine::Vector3::zero()).y, -0.9f + 0.01f, 1e-4f);
    const engine::Vector4 n = m.fx->markerMaterial->GetVector(Ids::GroundNormalId());
    EXPECT_EQ(n, engine::Vector4(0, 1, 0, 32));
}

}  // namespace highlight_drawing_test

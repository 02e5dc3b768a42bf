/*
 * Drives highlight effects through their whole life, from enabling to destruction, and reads their
 * public state after each step. Most cases build a Lit, which makes a mesh object, adds the effect
 * and counts its events and messages, then use Player::Step to let the engine start the effect and
 * move the clock. Enabling prepares resources, and the first step after it collects renderers, so
 * settings that shape the collection are written before that step. The effects share static state
 * (the list of live ones, the mesh caches and the usage counts), which several cases read
 * directly. The remaining cases call single functions for projection, sorting and camera
 * rendering.
 */
#include <gtest/gtest.h>

#include "HighlightFixture.h"

#include "rendering/highlight/HighlightDistanceComparer.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/rendering/Texture.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

using namespace orvane;

namespace highlight_lifecycle_test {

using namespace highlight_fixture;
using engine::Ref;
using engine::Time;

// Records the messages its object receives.
class MessageLog : public engine::MonoBehaviour {
public:
    // Method names in order of arrival, repeats included, so that a message sent twice counts
    // twice.
    std::vector<std::string> calls;
    // Notes the name first, then hands the message on, so logging does not swallow it for the base
    // class.
    bool ReceiveMessage(std::string_view method, const std::any& arg) override {
        calls.emplace_back(method);
        return engine::MonoBehaviour::ReceiveMessage(method, arg);
    }
};

// An object with a one-triangle mesh, a message log and an effect enabled by the engine (not yet
// started), with counters on its start and end events.
struct Lit {
    // Used when the constructor gets no mesh to share; otherwise the constructor replaces it.
    Ref<engine::Mesh> mesh = TriangleMesh();
    Ref<engine::GameObject> go;
    Ref<MessageLog> log;
    Ref<HighlightEffect> effect;
    // One entry per call of the matching event, with the object the effect passed. A vetoed start
    // is in started too, because the handler notes it before it answers.
    std::vector<engine::GameObject*> started, ended;
    // The answer to beforeHighlightStart, read at each call. A test can set it to false at any
    // time to veto the next start.
    bool allow = true;

    // The handlers are added after the effect has been enabled, so they see what happens from then
    // on. Both capture this, which ties the counters to the Lit object that was built.
    explicit Lit(const std::string& name = "Lit", const Ref<engine::Mesh>& shared = {}) {
        if (shared) mesh = shared;
        go = MeshObject(name, mesh);
        log = go->AddComponent<MessageLog>();
        effect = go->AddComponent<HighlightEffect>();
        effect->beforeHighlightStart.Add([this](engine::GameObject* g) {
            started.push_back(g);
            return allow;
        });
        effect->highlightEnded.Add([this](engine::GameObject* g) {
            ended.push_back(g);
            return true;
        });
    }
    size_t Messages(std::string_view name) const { return static_cast<size_t>(std::count(log->calls.begin(), log->calls.end(), name)); }
};

// Copies the static list into raw pointers, so a test can compare both members and order with a
// plain vector.
std::vector<HighlightEffect*> Instances() {
    std::vector<HighlightEffect*> out;
    for (const auto& e : HighlightEffect::instances) out.push_back(e.get());
    return out;
}

TEST(HighlightLifecycle, EnablingPreparesTheEffectAndStartCollects) {
    // Set before the effect exists, since useInstancing is checked right after creation, before a
    // single frame has run.
    engine::SystemInfo::SetSupportsInstancing(true);
    Lit a("A");
    HighlightEffect& e = *a.effect;
    EXPECT_EQ(e.target, a.go->transform());
    EXPECT_EQ(HighlightEffect::offsetDirections.size(), 8u);
    EXPECT_EQ(e.cornerPoints.size(), 8u);
    ASSERT_TRUE(e.commandBuffer);
    // Left standing by enabling. As long as it is set RenderForCamera returns null, which a later
    // test relies on.
    EXPECT_TRUE(e.commandBufferNeedsClear);
    ASSERT_TRUE(HighlightEffect::quadMesh);
    EXPECT_EQ(HighlightEffect::markerMesh, engine::Resources::GetBuiltinResource<engine::Mesh>(HighlightEffect::kMarkerMeshName));
    EXPECT_EQ(e.maskTargetId, engine::Shader::PropertyToID(HighlightEffect::kMaskTargetName));
    EXPECT_TRUE(e.useInstancing);
    EXPECT_TRUE(e.glowPropertyBlock && e.outlinePropertyBlock);
    EXPECT_TRUE(e.glowMaterial && e.outlineMaterial && e.markerMaterial);
    EXPECT_EQ(e.glowPasses, HighlightEffect::DefaultGlowPasses());
    EXPECT_EQ(e.modelMaterialCount, 0) << "collected at start";
    engine::Player::Step();
    EXPECT_EQ(Collected(e), std::vector<engine::Renderer*>{RendererOf(a.go)});

    // The live list keeps the enabling order; enabling twice adds nothing.
    Lit b("B");
    EXPECT_EQ(Instances(), (std::vector<HighlightEffect*>{a.effect.get(), b.effect.get()}));
    // Disabling takes A out and enabling appends it at the end, so the list goes from A, B to B
    // and then to B, A. The direct OnEnable call afterwards must not add a second A.
    a.effect->set_enabled(false);
    EXPECT_EQ(Instances(), std::vector<HighlightEffect*>{b.effect.get()});
    // Emptied while the effect is disabled, so the next enabling is what has to fill it with the
    // four defaults.
    a.effect->glowPasses.clear();
    a.effect->set_enabled(true);
    a.effect->OnEnable();
    EXPECT_EQ(Instances(), (std::vector<HighlightEffect*>{b.effect.get(), a.effect.get()}));
    EXPECT_EQ(a.effect->glowPasses.size(), 4u) << "an empty pass list gets the defaults again";
}

TEST(HighlightLifecycle, EnablingCopiesTheProfileWhenAsked) {
    auto profile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
    profile->glow = 2.0f;
    auto go = MeshObject("P", TriangleMesh());
    // Switched off before the effect is added, which holds back its enabling until the profile and
    // the copy flag are in place. On an active object enabling would run inside AddComponent,
    // before either is set.
    go->SetActive(false);
    auto effect = go->AddComponent<HighlightEffect>();
    effect->profile = profile;
    effect->copyProfileOnEnable = true;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(effect->glow, 2.0f);
    // The test changed nothing but glow on the profile; this reads a field that it left alone.
    EXPECT_EQ(effect->outlineQuality, HighlightQuality::EightOffsets);
}

TEST(HighlightLifecycle, DestructionReleasesMaterialsMeshesGradientAndBakedPoses) {
    // Two effects drawing the same smoothed copy, one of them also a combined mesh of two children.
    Lit a("A");
    Lit b("B", a.mesh);
    auto left = MeshObject("Left", a.mesh, a.go->transform().get());
    auto right = MeshObject("Right", a.mesh, a.go->transform().get());
    // The combining and gradient settings have to be there before the step below, because the
    // collection at start is what acts on them.
    a.effect->combineMeshes = true;
    a.effect->outlineColorStyle = ColorStyle::Gradient;
    a.effect->outlineGradient = std::make_shared<engine::Gradient>();
    engine::Player::Step();
    ASSERT_EQ(a.effect->modelMaterialCount, 3);
    // Entries draw a processed copy and not the source mesh. As both effects start from the same
    // source, they share one copy, and its usage count goes up by one per entry: 3 for A (own,
    // Left, Right) plus 1 for B.
    const Ref<engine::Mesh> smoothed = b.effect->modelMaterials[0].mesh;
    ASSERT_NE(smoothed, b.mesh);
    ASSERT_EQ(UsageCount(smoothed), 4) << "three entries of A, one of B";
    const int32_t key = a.effect->combinedMeshKey;
    ASSERT_TRUE(HighlightEffect::combinedMeshCache.contains(key));
    const Ref<engine::Mesh> combined = HighlightEffect::combinedMeshCache[key];
    const Ref<engine::Texture2D> gradient = a.effect->gradientTexture;
    ASSERT_TRUE(gradient);
    // Put into an entry by hand, in place of a pose the effect would have baked, to see that
    // destruction releases it as well.
    const Ref<engine::Mesh> baked = engine::Object::New<engine::Mesh>();
    a.effect->modelMaterials[1].bakedMesh = baked;
    // These references are held across the destruction on purpose. A Ref tests false once its
    // object is destroyed, so the checks below ask whether the object is gone, not whether a
    // pointer was reset.
    const Ref<engine::Material> instance = a.effect->modelMaterials[0].outlineMaterials[0];
    const Ref<engine::Material> own = a.effect->outlineMaterial;

    engine::Object::DestroyImmediate(a.effect.get());
    EXPECT_FALSE(instance);
    EXPECT_FALSE(own);
    EXPECT_FALSE(gradient);
    EXPECT_FALSE(baked);
    EXPECT_FALSE(HighlightEffect::combinedMeshCache.contains(key));
    EXPECT_FALSE(combined) << "nobody else draws it";
    EXPECT_TRUE(smoothed);
    // Destroying A gives back its three uses, 4 - 3 = 1, and B still needs the copy, so it has to
    // stay alive.
    EXPECT_EQ(UsageCount(smoothed), 1);
    EXPECT_EQ(Instances(), std::vector<HighlightEffect*>{b.effect.get()});

    engine::Object::DestroyImmediate(b.effect.get());
    EXPECT_FALSE(smoothed) << "destroyed with its last user";
    // Looks for the entry itself, since UsageCount returns 0 both for a missing mesh and for a
    // stored zero.
    EXPECT_FALSE(HighlightEffect::meshUsageCounts.contains(smoothed));
}

TEST(HighlightLifecycle, SwitchingOnAndOffRaisesTheEventsAndMessagesOnce) {
    Lit l;
    HighlightEffect& e = *l.effect;
    engine::Player::Step(3);
    // Read before the switch. No frame runs in between, so both start times have to equal it
    // exactly.
    const float now = Time::time();
    e.SetHighlighted(true);
    EXPECT_TRUE(e.Highlighted());
    // No fade duration is set in this test, so the state goes straight to 0 and the fading states
    // 1 and -1 stay out of play.
    EXPECT_EQ(e.fadeState, 0);
    EXPECT_FLOAT_EQ(e.highlightStartTime, now);
    EXPECT_FLOAT_EQ(e.markerStartTime, now);
    EXPECT_TRUE(e.materialsDirty);
    EXPECT_EQ(l.started, std::vector<engine::GameObject*>{l.go.get()});
    EXPECT_EQ(l.Messages(HighlightEffect::HighlightStarted), 1u);

    e.SetHighlighted(true);
    EXPECT_EQ(l.started.size(), 1u) << "already on";
    EXPECT_EQ(l.Messages(HighlightEffect::HighlightStarted), 1u);

    // Without a fade-out the end comes at once, event and message.
    e.SetHighlighted(false);
    EXPECT_FALSE(e.Highlighted());
    EXPECT_EQ(l.ended, std::vector<engine::GameObject*>{l.go.get()});
    EXPECT_EQ(l.Messages(HighlightEffect::HighlightEnded), 1u);
    e.SetHighlighted(false);
    EXPECT_EQ(l.ended.size(), 1u) << "already off";

    // ignore turns a start into an end.
    e.SetHighlighted(true);
    e.ignore = true;
    e.SetHighlighted(true);
    EXPECT_FALSE(e.Highlighted());
    EXPECT_EQ(l.ended.size(), 2u);
    EXPECT_EQ(l.started.size(), 2u) << "the ignored call asks nobody";
}

TEST(HighlightLifecycle, AVetoChangesNothingButTheFadeStart) {
    Lit l;
    HighlightEffect& e = *l.effect;
    engine::Player::Step(2);
    // A running clock does not give -1, so finding it again later proves that the vetoed call left
    // both times alone.
    e.markerStartTime = e.highlightStartTime = -1.0f;
    l.allow = false;
    e.SetHighlighted(true);
    EXPECT_EQ(l.started.size(), 1u);
    EXPECT_FALSE(e.Highlighted());
    EXPECT_EQ(l.Messages(HighlightEffect::HighlightStarted), 0u);
    EXPECT_FLOAT_EQ(e.markerStartTime, -1.0f);
    EXPECT_FLOAT_EQ(e.highlightStartTime, -1.0f);
    EXPECT_FALSE(e.materialsDirty);
    // The one write that happens in spite of the veto; the fade start does not wait for the
    // handler's answer.
    EXPECT_FLOAT_EQ(e.fadeStartTime, Time::time());
}

// The fade value the drawing derives from the state.
float Fade(const HighlightEffect& e) {
    const float t = Time::time();
    // The elapsed share of the fade-in, capped at 1: 0.5 s into a 1 s fade gives 0.5. The duration
    // is a divisor, so a fade-in of length 0 must not leave the state at 1.
    if (e.fadeState == 1) return std::min(1.0f, (t - e.fadeStartTime) / e.fadeInDuration);
    // The same share counted down and held at 0: 0.25 s into a 1 s fade-out gives 0.75.
    if (e.fadeState == -1) return std::max(0.0f, 1.0f - (t - e.fadeStartTime) / e.fadeOutDuration);
    // State 0 means that no fade is running, and it counts as full strength whether or not the
    // effect is highlighted.
    return 1.0f;
}

TEST(HighlightLifecycle, InterruptedFadesStayContinuous) {
    Lit l;
    HighlightEffect& e = *l.effect;
    e.fadeInDuration = e.fadeOutDuration = 1.0f;
    engine::Player::Step();
    e.SetHighlighted(true);
    EXPECT_EQ(e.fadeState, 1);
    // Thirty frames make about half a second here, so one frame is close to 0.017 of the fade. The
    // tolerance of 0.02 therefore leaves room for one frame.
    engine::Player::Step(30);  // half faded in
    const float in = Fade(e);
    EXPECT_NEAR(in, 0.5f, 0.02f);
    e.SetHighlighted(false);
    EXPECT_EQ(e.fadeState, -1);
    EXPECT_TRUE(e.Highlighted()) << "the drawing ends it when the fade-out has run";
    EXPECT_TRUE(l.ended.empty());
    // The fade value must not jump when the direction turns. At 0.5 the fade-out has to count as
    // half done already, so its start time must lie 0.5 s in the past; starting it now would jump
    // to 1.
    EXPECT_NEAR(Fade(e), in, 1e-4f);

    // A quarter of a second takes the value from 0.5 to 0.25. The fade-in that follows must then
    // be dated 0.25 s back to carry on from there.
    engine::Player::Step(15);
    const float out = Fade(e);
    EXPECT_NEAR(out, 0.25f, 0.02f);
    e.SetHighlighted(true);
    EXPECT_EQ(e.fadeState, 1);
    EXPECT_NEAR(Fade(e), out, 1e-4f);
    // A start during a fade-out sends the message again, although Highlighted() was still true at
    // that point.
    EXPECT_EQ(l.Messages(HighlightEffect::HighlightStarted), 2u);

    // Without a fade-in a start during the fade-out is fully on at once.
    e.fadeInDuration = 0.0f;
    e.SetHighlighted(false);
    e.SetHighlighted(true);
    EXPECT_EQ(e.fadeState, 0);
    EXPECT_TRUE(e.Highlighted());
}

TEST(HighlightLifecycle, TargetsChangeTheCollection) {
    Lit l;
    HighlightEffect& e = *l.effect;
    auto other = MeshObject("Other", l.mesh);
    auto child = MeshObject("OtherChild", l.mesh, other->transform().get());
    engine::Player::Step();
    e.SetHighlighted(true);

    // Neither call may change anything: an empty target is ignored, and the second names the
    // target the effect already has.
    e.SetTarget({});
    e.SetTarget(l.go->transform());
    EXPECT_TRUE(e.Highlighted()) << "the same target keeps the highlight";
    EXPECT_TRUE(e.IncludesTransform(l.go->transformPtr()));

    // A new target ends the running highlight, raises the end event and collects again, now from
    // Other and its child.
    e.SetTarget(other->transform());
    EXPECT_FALSE(e.Highlighted());
    EXPECT_EQ(l.ended.size(), 1u);
    EXPECT_EQ(e.target, other->transform());
    EXPECT_TRUE(e.IncludesTransform(child->transformPtr()));
    EXPECT_FALSE(e.IncludesTransform(l.go->transformPtr()));
    EXPECT_FALSE(e.IncludesTransform(nullptr));

    e.SetHighlighted(true);
    e.SetTargets({}, {RendererOf(l.go)});
    EXPECT_TRUE(e.Highlighted()) << "a null target is ignored";
    // The renderer list wins over the target's own hierarchy. The target is the Lit object, yet
    // the one entry is OtherChild's renderer, which lies outside it.
    e.SetTargets(l.go->transform(), {RendererOf(child)});
    EXPECT_FALSE(e.Highlighted());
    EXPECT_EQ(e.targetMode, TargetMode::Scripted);
    EXPECT_EQ(Collected(e), std::vector<engine::Renderer*>{RendererOf(child)});
    // In the other modes a refresh searches the hierarchy again; in scripted mode that would lose
    // the list handed over above.
    e.Refresh(false);
    EXPECT_EQ(Collected(e), std::vector<engine::Renderer*>{RendererOf(child)}) << "scripted entries stay";
}

TEST(HighlightLifecycle, FlashesMarkerAndGlowColour) {
    Lit l;
    HighlightEffect& e = *l.effect;
    engine::Player::Step();
    e.flashIntensity = 0.7f;
    e.flashDuration = 0.3f;
    e.flashColor = engine::Color(1, 0, 0, 1);
    e.flashRadius = 2.0f;
    // A material update under ignore clears highlighted: the probe of whether a flash ran one.
    e.ignore = true;
    // Written directly, because SetHighlighted(true) under ignore would end the highlight and not
    // start it.
    e.highlighted = true;
    e.overlay = 0.5f;
    // This form takes just the position; intensity, duration, colour and radius come from the
    // fields set above.
    e.Flash(engine::Vector3(1, 2, 3));
    EXPECT_TRUE(e.highlighted) << "an overlay of its own needs no update";
    EXPECT_TRUE(e.flashActive);
    EXPECT_FLOAT_EQ(e.activeFlashIntensity, 0.7f);
    EXPECT_FLOAT_EQ(e.activeFlashDuration, 0.3f);
    EXPECT_EQ(e.activeFlashColor, e.flashColor);
    EXPECT_FLOAT_EQ(e.flashStartTime, Time::time());
    EXPECT_EQ(e.flashMode, FlashMode::Overlay);
    EXPECT_TRUE(e.flashPosition == engine::Vector3(1, 2, 3)) << "kept for a later local hit";
    EXPECT_FLOAT_EQ(e.activeFlashRadius, 2.0f);

    // With no overlay the flash has to have its materials prepared first, and that update shows by
    // clearing highlighted.
    e.overlay = 0.0f;
    // Moves the clock on, so the next start time check can tell a restarted flash from one still
    // dated by the first call.
    engine::Player::Step();
    e.Flash(engine::Color(0, 0, 1, 1), 1.0f, 0.2f);
    EXPECT_FALSE(e.highlighted) << "the overlay materials were prepared";
    EXPECT_FLOAT_EQ(e.flashStartTime, Time::time());
    EXPECT_TRUE(e.flashPosition == engine::Vector3(1, 2, 3)) << "the form without a position keeps it";
    e.Flash(engine::Color(0, 1, 0, 1), 0.5f, 1.0f, engine::Vector3(4, 5, 6), 0.1f);
    EXPECT_TRUE(e.flashPosition == engine::Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(e.activeFlashRadius, 0.1f);
    EXPECT_EQ(e.activeFlashColor, engine::Color(0, 1, 0, 1));
    e.ignore = false;

    engine::Player::Step();
    e.StartMarker();
    EXPECT_TRUE(e.marker);
    EXPECT_FLOAT_EQ(e.markerStartTime, Time::time());

    const engine::Color blue(0, 0, 1, 1);
    e.SetGlowColor(blue);
    // One call has to reach all the places that hold the colour: the passes, the blurred glow and,
    // through the material update, the solid colour material.
    for (const GlowPassData& pass : e.glowPasses) EXPECT_EQ(pass.color, blue);
    EXPECT_EQ(e.glowBlurredColor, blue);
    EXPECT_EQ(e.modelMaterials[0].solidColorMaterials[0]->color(), blue) << "written by the material update";
}

TEST(HighlightLifecycle, RefreshCollectsAgainWhileEnabledAndRebuildsProcessedMeshes) {
    Lit l;
    HighlightEffect& e = *l.effect;
    engine::Player::Step();
    const Ref<engine::Mesh> smoothed = e.modelMaterials[0].mesh;
    // The entry must hold a processed copy, or the cache and rebuild checks below would be looking
    // at the source mesh.
    ASSERT_NE(smoothed, l.mesh);

    auto late = MeshObject("Late", TriangleMesh(), l.go->transform().get());
    // Late was added after the collection. The refresh while disabled must leave the count at 1,
    // and the one after enabling finds both renderers.
    e.set_enabled(false);
    e.Refresh(false);
    EXPECT_EQ(e.modelMaterialCount, 1) << "a disabled effect collects nothing";
    e.set_enabled(true);
    e.Refresh(false);
    EXPECT_EQ(e.modelMaterialCount, 2);
    EXPECT_EQ(e.modelMaterials[0].mesh, smoothed) << "the cache serves the same copy";

    // With true the processed meshes are thrown away first, so the old copy is destroyed and a
    // fresh one takes its place in the entry.
    e.Refresh(true);
    EXPECT_FALSE(smoothed);
    ASSERT_TRUE(e.modelMaterials[0].mesh);
    EXPECT_NE(e.modelMaterials[0].mesh, l.mesh) << "a new processed copy";

    auto profile = engine::ScriptableObject::CreateInstance<HighlightProfile>();
    e.LoadProfile(profile);
    e.LoadProfile({});
    EXPECT_EQ(e.Profile(), profile) << "no profile is ignored";
}

TEST(HighlightLifecycle, RenderForCameraStoresTheTargetsAndHandsOutOnlyARecordedBuffer) {
    Lit l;
    HighlightEffect& e = *l.effect;
    auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    int blits = 0;
    const engine::RenderTargetIdentifier colour(7), depth(8);
    // No frame has been stepped, so the clear flag from enabling still stands and the call returns
    // null. The targets and the blit function are stored all the same, as the next checks show.
    EXPECT_EQ(e.RenderForCamera(camera.get(), colour, depth,
                                [&](engine::CommandBuffer&, const engine::RenderTargetIdentifier&,
                                    const engine::RenderTargetIdentifier&, engine::Material*, int32_t) { ++blits; },
                                false),
              nullptr)
        << "nothing recorded while the buffer awaits its clear";
    EXPECT_EQ(e.colorTarget.nameID, 7);
    EXPECT_EQ(e.depthTarget.nameID, 8);
    ASSERT_TRUE(e.blit);
    // Calling the stored function must reach the lambda above. It ignores its arguments and
    // counts, so the null material does no harm.
    e.blit(*e.commandBuffer, colour, depth, nullptr, 0);
    EXPECT_EQ(blits, 1);
    // Dropped by hand in place of the clearing, after which the same request hands out the
    // effect's own buffer.
    e.commandBufferNeedsClear = false;
    EXPECT_EQ(e.RenderForCamera(camera.get(), colour, depth, {}, true), e.commandBuffer.get());

    EXPECT_EQ(e.GetCachedOccluders(camera.get()), nullptr);
    auto wall = MeshObject("Wall", l.mesh);
    // Records are kept by the camera's instance ID. Indexing creates the missing one, so the
    // lookup that gave null above now finds a list with one renderer.
    e.cameraOcclusionRecords[camera->GetInstanceID()].renderers.emplace_back(RendererOf(wall));
    const auto* cached = e.GetCachedOccluders(camera.get());
    ASSERT_NE(cached, nullptr);
    ASSERT_EQ(cached->size(), 1u);
    EXPECT_EQ(cached->front().get(), RendererOf(wall));
}

TEST(HighlightLifecycle, ProjectsToTheViewport) {
    Lit l;
    HighlightEffect& e = *l.effect;
    const engine::Matrix4x4 m = engine::Matrix4x4::Scale(engine::Vector3(2, 2, 2));
    struct Case {
        bool perspective, reversedZ;
        // Expected depth. In perspective z is first divided by w, 0.4 / 2 = 0.2, giving 1 / (2 *
        // 0.2 + 1), about 0.714. Orthographic runs from 1 to 3 with z undivided: 1 + 2 * 0.4 =
        // 1.8, or 1 + 2 * 0.6 = 2.2 when reversed.
        float z;
    };
    // r = (0.4, -0.8, 0.4, 2); x = 0.25 * 0.4 + 0.5, y = 0.25 * -0.8 + 0.5.
    for (const Case& c : {Case{true, true, 1.0f / (2.0f * 0.2f + 1.0f)}, Case{false, true, 2.0f * (1.0f - 0.4f) + 1.0f},
                          Case{false, false, 2.0f * 0.4f + 1.0f}}) {
        e.reversedZ = c.reversedZ;
        // Built anew for each case, since the call overwrites the point in place. Only w must come
        // out as it went in.
        engine::Vector4 p(0.2f, -0.4f, 0.2f, 2.0f);
        e.ProjectToViewport(m, p, c.perspective, c.perspective ? 2.0f : 1.0f, c.perspective ? 1.0f : 3.0f);
        EXPECT_FLOAT_EQ(p.x, 0.6f);
        EXPECT_FLOAT_EQ(p.y, 0.3f);
        EXPECT_FLOAT_EQ(p.z, c.z) << c.perspective << c.reversedZ;
        EXPECT_FLOAT_EQ(p.w, 2.0f);
    }
}

TEST(HighlightLifecycle, TheComparerPutsTheFarthestFirstWithTheTieBreak) {
    Lit near("Near"), far("Far"), tie("Tie");
    // Seen from the origin Near and Tie are both 1 away and Far is 5 away, so the first two differ
    // in nothing but their tie-break.
    near.go->transform()->set_position(engine::Vector3(1, 0, 0));
    far.go->transform()->set_position(engine::Vector3(0, 0, 5));
    tie.go->transform()->set_position(engine::Vector3(-1, 0, 0));
    // Cleared so that distance alone decides until the test sets a tie-break of its own; equal
    // distances could not compare as 0 otherwise.
    near.effect->sortTieBreak = tie.effect->sortTieBreak = far.effect->sortTieBreak = 0.0f;
    HighlightDistanceComparer comparer;
    EXPECT_EQ(comparer.Compare(*far.effect, *near.effect), -1);
    EXPECT_EQ(comparer.Compare(*near.effect, *far.effect), 1);
    EXPECT_EQ(comparer.Compare(*near.effect, *tie.effect), 0);
    tie.effect->sortTieBreak = 0.00005f;
    EXPECT_EQ(comparer.Compare(*tie.effect, *near.effect), -1) << "the tie-break makes it farther";

    // From here Far is at distance 0, while Near and Tie are both about 5.1 away, the root of 26.
    // The order turns round, and Tie's small tie-break puts it before Near.
    comparer.cameraPosition = engine::Vector3(0, 0, 5);
    std::vector<HighlightEffect*> order{far.effect.get(), near.effect.get(), tie.effect.get()};
    // std::sort wants a yes or no for "comes before", which is a negative result of Compare.
    std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return comparer.Compare(*a, *b) < 0; });
    EXPECT_EQ(order, (std::vector<HighlightEffect*>{tie.effect.get(), near.effect.get(), far.effect.get()}));
}

TEST(HighlightLifecycle, VisibilityMessagesFollowTheOwnRenderer) {
    Lit single("Single"), pair("Pair");
    MeshObject("Second", pair.mesh, pair.go->transform().get());
    for (Lit* l : {&single, &pair}) {
        // Ten units in front of a camera at the origin. Pair's child hangs at its parent's local
        // origin and moves along.
        l->go->transform()->set_position(engine::Vector3(0, 0, 10));
        // The fixture builds its meshes without this call; whether a renderer is in view is judged
        // by its bounds.
        l->mesh->RecalculateBounds();
    }
    auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::Player::Step(2);
    EXPECT_TRUE(single.effect->isVisible);
    // Half a turn puts both objects behind the camera. Single must notice, while Pair, with two
    // entries, cannot be judged by its own renderer alone and stays visible.
    camera->transform()->set_eulerAngles(engine::Vector3(0, 180, 0));
    engine::Player::Step();
    EXPECT_FALSE(single.effect->isVisible) << "its one renderer went out of view";
    EXPECT_TRUE(pair.effect->isVisible) << "several entries always count as visible";
    camera->transform()->set_eulerAngles(engine::Vector3(0, 0, 0));
    engine::Player::Step();
    EXPECT_TRUE(single.effect->isVisible);
}

}  // namespace highlight_lifecycle_test

/*
 * Drives a trail-lines component frame by frame with hand-placed particles and checks the line
 * objects it makes. A line is filed under the hash of its particle's rotation, so a test picks the
 * key by choosing the rotation and finds the line again through that key. The usual order is to
 * set the component's fields, activate the object, put the particle in and step. One frame creates
 * the line and the next gives it its trail and width, so tests that need the finished line step
 * twice.
 */
#include "rendering/effects/ParticleTrailLines.h"

#include "rendering/effects/PhysicsLineTrail.h"
#include "rendering/effects/ShaderColorGradient.h"
#include "rendering/effects/TextureAnimators.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace particle_trail_lines_test {

using namespace engine;

// A paused world-space system (particles move only when the test moves them) with the trail lines.
struct Lines {
    Ref<GameObject> go = GameObject::Create("Sparks");
    Ref<ParticleSystem> ps;
    Ref<ParticleTrailLines> lines;
    Lines() {
        // Inactive before any component is added, so that a test can still write the fields of
        // `lines` before Start enables them.
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        ps->emission().set_rateOverTime(0.0f);
        ps->main().set_maxParticles(8);
        ps->main().set_simulationSpace(ParticleSystemSimulationSpace::World);
        lines = go->AddComponent<ParticleTrailLines>();
    }
    ~Lines() { Object::DestroyImmediate(go.get()); }
    void Start() { go->SetActive(true); }
    // One particle of lifetime 2 at p with this rotation (its key).
    void Put(Vector3 p, Vector3 rotation = Vector3::zero(), float remaining = 2.0f) {
        Particle particle;
        particle.set_position(p);
        particle.set_rotation3D(rotation);
        particle.set_startLifetime(2.0f);
        particle.set_remainingLifetime(remaining);
        particle.set_startSize(0.5f);
        ps->SetParticles(std::vector<Particle>{particle});
        ps->Pause();
    }
    // Looks the line up by the same hash the component uses as its key. It gives an empty
    // reference when there is no entry, so callers assert on the result before they use it.
    Ref<LineRenderer> LineOf(Vector3 rotation) const {
        const auto it = lines->lines.find(rotation.GetHashCode());
        return it == lines->lines.end() ? Ref<LineRenderer>() : it->second;
    }
    int children() const { return go->transform()->childCount(); }
};

TEST(ParticleTrailLines, ANewLineIsDrawnWithoutWidthAndGetsItsTrailTheNextFrame) {
    Lines l;
    auto& c = *l.lines;
    c.widthMultiplier = {2.0f, 4.0f};
    // The scalar trail settings all differ from each other, so a value copied into the wrong field
    // of the trail fails one of the checks below.
    c.lifetime = 3.0f, c.emitDuration = 4.0f, c.minVertexDistance = 0.2f, c.gravity = 0.3f;
    c.localForce = {1, 2, 3}, c.inheritVelocity = 0.4f, c.drag = 0.5f, c.turbulenceScale = 0.6f;
    c.turbulenceSpeed = 0.7f, c.randomTimeOffset = true, c.turbulenceStrength = 0.8f, c.turbulenceAmount = 0.9f;
    c.forceCurve = AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 0.75f), c.curveDistance = 5.0f, c.smooth = false;
    c.addTextureAnimation = true, c.textureTilesX = 2, c.textureTilesY = 3, c.textureFramesPerSecond = 12;
    c.textureLoop = false;
    l.Start();
    l.Put({1, 2, 3});
    Player::Step();
    auto line = l.LineOf(Vector3::zero());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->gameObject()->name(), std::to_string(Vector3::zero().GetHashCode()));
    EXPECT_EQ(line->transform()->parent().get(), l.go->transform().get());
    // State after the first frame: zero width, local space and no trail yet, while the texture
    // animator is already there with its values.
    EXPECT_FLOAT_EQ(line->startWidth(), 0.0f);
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_FALSE(line->GetComponent<PhysicsLineTrail>());
    auto sheet = line->GetComponent<TextureSheetAnimator>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->tilesX, 2);
    EXPECT_EQ(sheet->tilesY, 3);
    EXPECT_EQ(sheet->framesPerSecond, 12);
    EXPECT_FALSE(sheet->loop);

    Player::Step();
    EXPECT_TRUE(line->useWorldSpace());
    auto trail = line->GetComponent<PhysicsLineTrail>();
    ASSERT_TRUE(trail);
    EXPECT_FLOAT_EQ(trail->lifetime, 3.0f);
    EXPECT_FLOAT_EQ(trail->emitDuration, 4.0f);
    EXPECT_FLOAT_EQ(trail->minVertexDistance, 0.2f);
    EXPECT_FLOAT_EQ(trail->gravity, 0.3f);
    EXPECT_EQ(trail->localForce, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(trail->inheritVelocity, 0.4f);
    EXPECT_FLOAT_EQ(trail->drag, 0.5f);
    EXPECT_FLOAT_EQ(trail->turbulenceScale, 0.6f);
    EXPECT_FLOAT_EQ(trail->turbulenceSpeed, 0.7f);
    EXPECT_TRUE(trail->randomTimeOffset);
    EXPECT_FLOAT_EQ(trail->turbulenceStrength, 0.8f);
    EXPECT_FLOAT_EQ(trail->turbulenceAmount, 0.9f);
    // The curve rises from 0.25 to 0.75, so its middle is 0.5; this shows the curve itself came
    // across.
    EXPECT_FLOAT_EQ(trail->forceCurve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(trail->curveDistance, 5.0f);
    EXPECT_FALSE(trail->smooth);
    // With a size of 0.5 and a multiplier of (2, 4) the line starts 2 wide and ends 1 wide. The y
    // part belongs to the start.
    EXPECT_FLOAT_EQ(line->startWidth(), 0.5f * 4.0f) << "the particle's size times y";
    EXPECT_FLOAT_EQ(line->endWidth(), 0.5f * 2.0f) << "times x";
    EXPECT_EQ(line->transform()->position(), Vector3(1, 2, 3));
}

TEST(ParticleTrailLines, LinesTakeTheParticlesColourTimesTheMaterialsTint) {
    Lines l;
    auto material = Object::New<Material>();
    material->SetColor("_TintColor", Color(0.5f, 1.0f, 1.0f, 0.5f));
    l.lines->material = material;
    l.Start();
    l.Put({0, 0, 0});
    // Two frames, so that the line is past its first, widthless one. The particle keeps its
    // default colour, which leaves the tint's 0.5 in red and alpha as the result.
    Player::Step(2);
    auto line = l.LineOf(Vector3::zero());
    ASSERT_TRUE(line);
    // Comparing pointers shows that the line shares the given material and does not draw with a
    // copy.
    EXPECT_EQ(line->sharedMaterial(), material.get());
    EXPECT_NEAR(line->startColor().r, 0.5f, 1e-5f);
    EXPECT_NEAR(line->endColor().a, 0.5f, 1e-5f);
}

TEST(ParticleTrailLines, ASpinningParticleMakesALineEachFrameAndPruningWaitsForElevenEntries) {
    Player::SetFrameStep(0.1);
    Lines l;
    l.Start();
    for (int frame = 0; frame < 10; ++frame) {
        // Rotations of 0, 10, up to 90 degrees give ten different keys. The lines of earlier
        // rotations stay, which is why the child count grows by one each frame.
        l.Put({0, 0, 0}, {0, 0, 10.0f * static_cast<float>(frame)});
        Player::Step();
        EXPECT_EQ(l.children(), frame + 1);
    }
    // Ten lines, all gone: with ten entries nothing is pruned, and the particle of a destroyed line gets none.
    for (auto& [key, line] : l.lines->lines) Object::DestroyImmediate(line->gameObject().get());
    // The particle still has the 90 degree rotation, and its key is still in the map although the
    // line is destroyed. The entry alone keeps a new line from being made.
    Player::Step();
    EXPECT_EQ(l.children(), 0);
    EXPECT_EQ(l.lines->lines.size(), 10u);
    // 100 degrees is a key not used so far, so this adds the eleventh entry, the only one with a
    // live line.
    l.Put({0, 0, 0}, {0, 0, 100.0f});
    Player::Step();
    EXPECT_EQ(l.children(), 1);
    ASSERT_EQ(l.lines->lines.size(), 11u);
    Player::Step();
    // Positions are walked without stepping back: the destroyed entries that moved up wait.
    EXPECT_EQ(l.lines->lines.size(), 6u);
}

TEST(ParticleTrailLines, AnAddedGradientKeepsAnimatingItsDefaultProperty) {
    Lines l;
    l.lines->addColorGradient = true;
    l.lines->gradientProperty = ShaderPropertyName::Cutout;
    l.lines->gradientDuration = 3.0f;
    l.lines->gradient.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}});
    l.Start();
    l.Put({0, 0, 0});
    Player::Step();
    auto g = l.LineOf(Vector3::zero())->GetComponent<ShaderColorGradient>();
    ASSERT_TRUE(g);
    // The enum field holds the new value while the resolved name below keeps the one from the
    // moment of adding; the two differ on purpose in these checks.
    EXPECT_EQ(g->shaderProperty, ShaderPropertyName::Cutout);
    EXPECT_EQ(g->propertyName, "_TintColor") << "read when it was added, before the property was written";
    EXPECT_FLOAT_EQ(g->duration, 3.0f);
    EXPECT_EQ(g->gradient.colorKeys().size(), 2u);
}

TEST(ParticleTrailLines, WithATargetALineGoesFromItsParticleAtBirthToTheTargetAtDeath) {
    Lines l;
    auto goal = GameObject::Create("Goal");
    goal->transform()->set_position({10, 0, 0});
    l.lines->target = goal;
    l.Start();
    l.Put({1, 1, 1});
    Player::Step(2);
    auto line = l.LineOf(Vector3::zero());
    ASSERT_TRUE(line);
    EXPECT_LT(Vector3::Distance(line->transform()->position(), Vector3(1, 1, 1)), 1e-5f) << "age 0";
    // A remaining 1e-6 of 2 s is an age of 0.9999995. Over the distance of about 9.1 to the goal
    // that leaves a gap of about 5e-6, inside the tolerance.
    l.Put({1, 1, 1}, Vector3::zero(), 1e-6f);
    Player::Step();
    EXPECT_LT(Vector3::Distance(line->transform()->position(), Vector3(10, 0, 0)), 1e-5f) << "age 1";
    // The goal is not a child of the system's object, so the destructor of Lines does not reach
    // it.
    Object::DestroyImmediate(goal.get());
}

TEST(ParticleTrailLines, DisablingDestroysTheLines) {
    Lines l;
    l.Start();
    l.Put({0, 0, 0});
    Player::Step();
    ASSERT_EQ(l.children(), 1);
    l.go->SetActive(false);
    // The lines are counted a frame after the disable, which leaves room for destruction that
    // takes effect at the end of a frame.
    Player::Step();
    EXPECT_EQ(l.children(), 0);
    EXPECT_TRUE(l.lines->lines.empty());
}

}  // namespace particle_trail_lines_test
}  // namespace orvane

#pragma once

#include <vector>

#include <tsl/ordered_map.h>

#include "rendering/effects/ShaderPropertyName.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/Particle.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Material.h"

namespace engine {
class LineRenderer;
class Material;
class ParticleSystem;
}  // namespace engine

namespace orvane {

// Gives every particle of the system on its object a line trail: a child with a LineRenderer and a
// PhysicsLineTrail that follows the particle, coloured and sized like it, optionally pulled to a target
// as the particle ages. A particle is known by the hash of its 3D rotation, so a spinning particle gets
// a new line every frame; with emitDuration 0 lines are never destroyed by time.
class ParticleTrailLines : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector2 widthMultiplier{1.0f, 1.0f};  // y: start width per unit of size, x: end width
    float lifetime = 2.0f;
    float emitDuration = 2.0f;
    engine::Ref<engine::Material> material;
    bool addColorGradient = false;
    engine::Gradient gradient;
    ShaderPropertyName gradientProperty = ShaderPropertyName::TintColor;
    float gradientDuration = 1.0f;
    bool addTextureAnimation = false;
    int textureTilesX = 4;
    int textureTilesY = 4;
    int textureFramesPerSecond = 30;
    bool textureLoop = true;
    float minVertexDistance = 0.01f;
    float gravity = 0.01f;
    engine::Vector3 localForce{0.0f, 0.01f, 0.0f};
    float inheritVelocity = 0.0f;
    float drag = 0.01f;
    float turbulenceScale = 1.0f;
    float turbulenceSpeed = 0.5f;
    bool randomTimeOffset = false;
    float turbulenceStrength = 2.0f;
    float turbulenceAmount = 0.1f;
    engine::AnimationCurve forceCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);
    float curveDistance = -1.0f;
    bool smooth = true;

    // Insertion order, as the pruning walks it by position.
    tsl::ordered_map<int32_t, engine::Ref<engine::LineRenderer>> lines;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Particle> particles;
    engine::Color tint = engine::Color::white();
    engine::Ref<engine::Transform> targetTransform;
    int layer = 0;
    bool localSpace = false;
    engine::Ref<engine::Transform> cachedTransform;

    void ConfigureTrail(engine::GameObject& lineObject) const;
    void PruneMissing();
    void DestroyAll();
    void UpdateLines();
    static int32_t ParticleKey(const engine::Particle& p);

    static void DescribeFields(engine::Fields<ParticleTrailLines>& f) {
        using C = ParticleTrailLines;
        f("target", &C::target)("widthMultiplier", &C::widthMultiplier)("lifetime", &C::lifetime)(
            "emitDuration", &C::emitDuration)("material", &C::material)("addColorGradient", &C::addColorGradient)(
            "gradient", &C::gradient)("gradientProperty", &C::gradientProperty)("gradientDuration", &C::gradientDuration)(
            "addTextureAnimation", &C::addTextureAnimation)("textureTilesX", &C::textureTilesX)(
            "textureTilesY", &C::textureTilesY)("textureFramesPerSecond", &C::textureFramesPerSecond)(
            "textureLoop", &C::textureLoop)("minVertexDistance", &C::minVertexDistance)("gravity", &C::gravity)(
            "localForce", &C::localForce)("inheritVelocity", &C::inheritVelocity)("drag", &C::drag)(
            "turbulenceScale", &C::turbulenceScale)("turbulenceSpeed", &C::turbulenceSpeed)(
            "randomTimeOffset", &C::randomTimeOffset)("turbulenceStrength", &C::turbulenceStrength)(
            "turbulenceAmount", &C::turbulenceAmount)("forceCurve", &C::forceCurve)("curveDistance", &C::curveDistance)(
            "smooth", &C::smooth);
    }

protected:
    void Awake() override;
    void Update() override { UpdateLines(); }
    // The lines go with the effect: a replayed effect starts without them.
    void OnDisable() override { DestroyAll(); }

private:
    void AddLine(int32_t key);
};

}  // namespace orvane

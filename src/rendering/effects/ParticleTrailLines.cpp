/*
 * Keeps a map from particle key to line object and refreshes it every frame. A new key gets a bare
 * line from AddLine; a later pass of UpdateLines gives it its trail and from then on copies the
 * particle's size, position and colour to it. Lines destroyed by their timer leave empty
 * references in the map, which PruneMissing is there to clear, and DestroyAll ends the remaining
 * ones on disable.
 */
#include "rendering/effects/ParticleTrailLines.h"

#include <string>

#include "rendering/effects/ColorHelper.h"
#include "rendering/effects/PhysicsLineTrail.h"
#include "rendering/effects/ShaderColorGradient.h"
#include "rendering/effects/TextureAnimators.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

namespace orvane {

using engine::Vector3;

// Matching a particle to its line relies on rotations that differ between particles and hold
// still; equal rotations lead to the same line.
int32_t ParticleTrailLines::ParticleKey(const engine::Particle& p) { return p.rotation3D().GetHashCode(); }

void ParticleTrailLines::Awake() {
    if (target) targetTransform = target->transform();
    particleSystem = GetComponent<engine::ParticleSystem>();
    cachedTransform = transform();
    if (particleSystem) {
        localSpace = particleSystem->main().simulationSpace() == engine::ParticleSystemSimulationSpace::Local;
        particles.assign(static_cast<size_t>(particleSystem->main().maxParticles()), engine::Particle());
    }
    if (material) {
        // The first colour property wins when the material has it, otherwise the second is read.
        // Without a material the tint stays white.
        const std::string_view name = material->HasProperty(ColorHelper::ColorPropertyNames[0])
                                          ? ColorHelper::ColorPropertyNames[0]
                                          : ColorHelper::ColorPropertyNames[1];
        tint = material->GetColor(name);
    }
    layer = gameObject()->layer();
    // Comes last because AddLine, reached from here, needs cachedTransform, layer and the sized
    // particle buffer.
    UpdateLines();
}

void ParticleTrailLines::UpdateLines() {
    // Maps of up to 10 entries are not pruned; their empty entries are passed over in the loop.
    if (lines.size() > 10) PruneMissing();
    if (!particleSystem) return;
    const int32_t count = particleSystem->GetParticles(particles);
    for (int32_t i = 0; i < count; ++i) {
        engine::Particle& p = particles[static_cast<size_t>(i)];
        const int32_t key = ParticleKey(p);
        auto it = lines.find(key);
        if (it == lines.end()) {
            // The new line stays bare for this pass and is set up when its key is next met.
            AddLine(key);
            continue;
        }
        engine::LineRenderer* line = it->second.get();
        if (!line) continue;  // destroyed: no new line until the entry is pruned
        // AddLine leaves world space off as a mark that the trail is still to be added. Setting it
        // here keeps later passes from adding a second trail.
        if (!line->useWorldSpace()) {
            line->set_useWorldSpace(true);
            ConfigureTrail(*line->gameObject());
        }
        const float size = particleSystem->GetParticleCurrentSize(p);
        line->set_startWidth(size * widthMultiplier.y);
        line->set_endWidth(size * widthMultiplier.x);
        Vector3 at;
        if (targetTransform) {
            // Age runs from 0 at birth to 1 at death: with a start lifetime of 4 and 1 left it is
            // 0.75, so the line is placed three quarters of the way to the target.
            const float age = 1.0f - p.remainingLifetime() / p.startLifetime();
            const Vector3 goal = targetTransform->position();
            const Vector3 first = Vector3::Lerp(p.position(), goal, engine::Mathf::Clamp01(age));
            // A further small step covers part of the remaining gap: at 0.02 seconds and age 0.75
            // it is 1.5 percent.
            at = Vector3::Lerp(first, goal, engine::Mathf::Clamp01(engine::Time::deltaTime() * age));
        } else {
            at = localSpace ? cachedTransform->TransformPoint(p.position()) : p.position();
        }
        auto lineTransform = line->transform();
        lineTransform->set_position(at);
        lineTransform->set_rotation(cachedTransform->rotation());
        const engine::Color32 c32 = particleSystem->GetParticleCurrentColor(p);
        // Byte channels become 0 to 1 before the tint multiplies them: red 255 with a tint red of
        // 0.5 gives 0.5.
        const engine::Color c(c32.r / 255.0f, c32.g / 255.0f, c32.b / 255.0f, c32.a / 255.0f);
        const engine::Color colour(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
        line->set_startColor(colour);
        line->set_endColor(colour);
    }
    particleSystem->SetParticles(particles, count);
}

// Registers a zero-width line under the key, so it has no visible width until a later pass sizes
// it. Needs a valid particleSystem, which UpdateLines checks before calling.
void ParticleTrailLines::AddLine(int32_t key) {
    auto go = engine::GameObject::Create(std::to_string(key));
    go->transform()->SetParent(cachedTransform.get(), true);
    go->transform()->set_position(particleSystem->transform()->position());
    // The object outlives its emission by one lifetime: 2 and 2 give 4 seconds.
    if (emitDuration > 0.00001f) engine::Object::Destroy(go.get(), lifetime + emitDuration);
    go->set_layer(layer);
    auto line = go->AddComponent<engine::LineRenderer>();
    line->set_startWidth(0.0f);
    line->set_endWidth(0.0f);
    line->set_sharedMaterial(material.get());
    line->set_useWorldSpace(false);
    if (addColorGradient) {
        // Its awake has run inside the add, on its own default property.
        auto g = go->AddComponent<ShaderColorGradient>();
        g->gradient = gradient;
        g->duration = gradientDuration;
        g->shaderProperty = gradientProperty;
    }
    if (addTextureAnimation) {
        auto sheet = go->AddComponent<TextureSheetAnimator>();
        sheet->tilesX = textureTilesX;
        sheet->tilesY = textureTilesY;
        sheet->framesPerSecond = textureFramesPerSecond;
        sheet->loop = textureLoop;
    }
    lines.insert({key, line});
}

// Numeric settings are copied once, so changing them on this component affects only trails added
// afterwards.
void ParticleTrailLines::ConfigureTrail(engine::GameObject& lineObject) const {
    auto trail = lineObject.AddComponent<PhysicsLineTrail>();
    trail->lifetime = lifetime;
    trail->emitDuration = emitDuration;
    trail->minVertexDistance = minVertexDistance;
    trail->gravity = gravity;
    trail->localForce = localForce;
    trail->inheritVelocity = inheritVelocity;
    trail->drag = drag;
    trail->turbulenceScale = turbulenceScale;
    trail->turbulenceSpeed = turbulenceSpeed;
    trail->randomTimeOffset = randomTimeOffset;
    trail->turbulenceStrength = turbulenceStrength;
    trail->turbulenceAmount = turbulenceAmount;
    trail->forceCurve = forceCurve;
    trail->curveDistance = curveDistance;
    trail->smooth = smooth;
}

void ParticleTrailLines::PruneMissing() {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto it = lines.begin() + static_cast<std::ptrdiff_t>(i);
        if (!it->second) lines.erase(it);
    }
}

// Destroys the whole child object, so the trail, gradient and texture components go with the line.
// Clearing the map lets the same keys get new lines later.
void ParticleTrailLines::DestroyAll() {
    for (auto& [key, line] : lines)
        if (line) engine::Object::Destroy(line->gameObject().get());
    lines.clear();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleTrailLines, ParticleTrailLines)

#include "rendering/effects/HitEventLogger.h"

#include "rendering/effects/PhysicsProjectile.h"
#include "rendering/effects/RaycastImpactSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {
std::string NameOf(const engine::Object* object) { return object ? object->name() : "null"; }
}  // namespace

void HitEventLogger::Start() {
    // The handler holds nothing of the logger, so it stays safe if the logger goes first.
    if (auto projectile = GetComponentInChildren<PhysicsProjectile>(true)) projectile->HitDetected += &LogHit;
    if (auto spawner = GetComponentInChildren<RaycastImpactSpawner>(true)) spawner->HitDetected += &LogHit;
}

void HitEventLogger::LogHit(engine::Object* /*sender*/, const HitEventArgs& args) {
    engine::Debug::Log(args.point.ToString());
    engine::Debug::Log(NameOf(args.gameObject.get()));
    engine::Debug::Log(NameOf(args.collider.get()));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HitEventLogger, HitEventLogger)

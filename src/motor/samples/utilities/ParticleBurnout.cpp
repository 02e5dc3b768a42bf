/*
 * One coroutine, begun in Start, carries the burnout from measuring lifetimes to destroying the
 * object. Stop only sets a flag, which the waiting loop reads once per frame, so the same shutdown
 * steps follow either way.
 */
#include "motor/samples/utilities/ParticleBurnout.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <string>

namespace orvane {

engine::Coroutine ParticleBurnout::BurnOut() {
    const auto systems = GetComponentsInChildren<engine::ParticleSystem>();
    for (const auto& system : systems)
        longestLifetime_ = std::max(longestLifetime_, system->main().startLifetime().constantMax());
    const float stopTime = engine::Time::time() + engine::Random::Range(MinimumRunTime, MaximumRunTime);
    while (engine::Time::time() < stopTime && !stopRequested_) co_yield nullptr;
    engine::Debug::Log(std::string(kBurnoutText) + gameObjectPtr()->name(), this);
    // A system may have been destroyed during the wait, so each reference is tested again.
    for (const auto& system : systems)
        if (system) system->emission().set_enabled(false);
    gameObjectPtr()->BroadcastMessage(kBurnoutMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
    // Particles already in flight get the longest start lifetime to die out before the object
    // goes.
    co_yield engine::WaitForSeconds(longestLifetime_);
    engine::Object::Destroy(gameObjectPtr());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleBurnout, ParticleBurnout)

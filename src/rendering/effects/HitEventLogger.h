#pragma once

#include "rendering/effects/HitEventArgs.h"

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Logs every hit of the first projectile and the first beam spawner on its object or below it.
class HitEventLogger : public engine::MonoBehaviour {
public:
    // Three lines: the hit point, the hit object's name, the collider's name.
    static void LogHit(engine::Object* sender, const HitEventArgs& args);

protected:
    void Start() override;
};

}  // namespace orvane

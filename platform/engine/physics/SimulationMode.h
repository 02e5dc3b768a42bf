#pragma once

namespace engine {

// When the physics world steps: in each fixed step, once per frame after Update, or only by Physics::Simulate.
enum class SimulationMode { FixedUpdate = 0, Update = 1, Script = 2 };

}  // namespace engine

#pragma once

namespace engine {

// How a force or torque is applied to a rigid body.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine

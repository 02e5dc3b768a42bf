#pragma once

#include "engine/core/MonoBehaviour.h"

namespace orvane {

// Marks an object whose colliders the contact classification of PhysicsQuery leaves out.
class ContactIgnoreMarker : public engine::MonoBehaviour {};

}  // namespace orvane

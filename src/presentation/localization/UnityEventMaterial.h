#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "ui/UnityEvent.h"

namespace orvane {

// The event raised with a localized material when it changes.
class UnityEventMaterial : public ui::UnityEvent<engine::Ref<engine::Material>> {};

}  // namespace orvane

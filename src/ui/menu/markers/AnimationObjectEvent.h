#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "ui/UnityEvent.h"

namespace orvane {

// A scene-wired event that hands on an animation component.
class AnimationObjectEvent : public ui::UnityEvent<engine::Ref<engine::Animation>> {};

}  // namespace orvane

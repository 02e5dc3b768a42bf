#pragma once

#include "engine/content/TextAsset.h"
#include "engine/core/Ref.h"
#include "ui/UnityEvent.h"

namespace orvane {

// The event raised with a localized text asset when it changes.
class UnityEventTextAsset : public ui::UnityEvent<engine::Ref<engine::TextAsset>> {};

}  // namespace orvane

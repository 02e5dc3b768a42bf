#pragma once

#include "engine/core/Ref.h"
#include "ui/UnityEvent.h"
#include "ui/tmp/TMP_FontAsset.h"

namespace orvane {

// The event raised with a localized text font asset when it changes.
class LocalizedTmpAssetEvent : public ui::UnityEvent<engine::Ref<ui::TMP_FontAsset>> {};

}  // namespace orvane

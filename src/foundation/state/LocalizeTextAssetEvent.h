#pragma once

#include "foundation/state/LocalizedTextAsset.h"
#include "foundation/state/UnityEventTextAsset.h"
#include "localization/LocalizeEvents.h"

namespace orvane {

// Raises its event with the localized text asset whenever the locale changes it.
class LocalizeTextAssetEvent
    : public localization::LocalizedAssetEvent<engine::TextAsset, LocalizedTextAsset, UnityEventTextAsset> {};

}  // namespace orvane

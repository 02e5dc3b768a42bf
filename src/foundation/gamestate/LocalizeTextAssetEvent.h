#pragma once

#include "foundation/gamestate/LocalizedTextAsset.h"
#include "foundation/gamestate/UnityEventTextAsset.h"
#include "localization/LocalizeEvents.h"

namespace orvane {

// Raises its event with the localized text asset whenever the locale changes it.
class LocalizeTextAssetEvent
    : public localization::LocalizedAssetEvent<engine::TextAsset, LocalizedTextAsset, UnityEventTextAsset> {};

}  // namespace orvane

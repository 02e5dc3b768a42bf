#pragma once

#include "flow/minigame/LocalizedTmpAssetEvent.h"

#include "localization/LocalizeEvents.h"
#include "localization/LocalizedAsset.h"
#include "ui/tmp/TMP_FontAsset.h"

namespace orvane {

// Raises its event with the localized text font asset whenever the locale changes it.
class LocalizedTmpAssetBehaviour
    : public localization::LocalizedAssetEvent<ui::TMP_FontAsset, localization::LocalizedAsset<ui::TMP_FontAsset>,
                                               LocalizedTmpAssetEvent> {};

}  // namespace orvane

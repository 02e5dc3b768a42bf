#pragma once

#include "presentation/localization/LocalizedMaterial.h"
#include "presentation/localization/UnityEventMaterial.h"

#include "localization/LocalizeEvents.h"

namespace orvane {

// Raises its event with the localized material whenever the locale changes it.
class LocalizeMaterialEvent
    : public localization::LocalizedAssetEvent<engine::Material, LocalizedMaterial, UnityEventMaterial> {};

}  // namespace orvane

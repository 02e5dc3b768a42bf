#pragma once

#include "presentation/LocalizedMaterial.h"
#include "presentation/UnityEventMaterial.h"

#include "localization/LocalizeEvents.h"

namespace orvane {

// Raises its event with the localized material whenever the locale changes it.
class LocalizeMaterialEvent
    : public localization::LocalizedAssetEvent<engine::Material, LocalizedMaterial, UnityEventMaterial> {};

}  // namespace orvane

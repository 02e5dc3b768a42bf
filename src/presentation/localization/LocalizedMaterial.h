#pragma once

#include "engine/rendering/Material.h"
#include "localization/LocalizedAsset.h"

namespace orvane {

// A localized reference to a material.
class LocalizedMaterial : public localization::LocalizedAsset<engine::Material> {
public:
    using LocalizedAsset::LocalizedAsset;
};

}  // namespace orvane

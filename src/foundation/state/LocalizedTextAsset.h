#pragma once

#include "engine/content/TextAsset.h"
#include "localization/LocalizedAsset.h"

namespace orvane {

// A localized reference to a text asset.
class LocalizedTextAsset : public localization::LocalizedAsset<engine::TextAsset> {
public:
    using LocalizedAsset::LocalizedAsset;
};

}  // namespace orvane

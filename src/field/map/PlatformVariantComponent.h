#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Which platform a variant is made for.
struct PlatformVariantSettings {
    // The variant of the Switch player (platform 32); the other variant serves every other platform.
    bool ForSwitch = false;

    static void DescribeFields(engine::Fields<PlatformVariantSettings>& f) {
        f("ForSwitch", &PlatformVariantSettings::ForSwitch);
    }
};

// Marks one platform's variant of a part of a character prefab; a character spawned with several
// keeps only the variants of the platform it runs on.
class PlatformVariantComponent : public engine::MonoBehaviour {
public:
    PlatformVariantSettings Settings;

    static void DescribeFields(engine::Fields<PlatformVariantComponent>& f) {
        f("Settings", &PlatformVariantComponent::Settings);
    }
};

}  // namespace orvane

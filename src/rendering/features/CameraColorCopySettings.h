#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// The material CameraColorCopyFeature draws and the global name of the copied texture (empty: the
// feature's default name).
class CameraColorCopySettings {
public:
    engine::Ref<engine::Material> material;
    std::string textureName;

    static void DescribeFields(engine::Fields<CameraColorCopySettings>& f) {
        f("material", &CameraColorCopySettings::material)("textureName", &CameraColorCopySettings::textureName);
    }
};

}  // namespace orvane

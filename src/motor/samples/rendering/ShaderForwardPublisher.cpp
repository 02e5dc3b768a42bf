/*
 * Each update copies the transform's forward axis into one global shader vector, so with several
 * instances the last one to update sets the value.
 */
#include "motor/samples/rendering/ShaderForwardPublisher.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Shader.h"

namespace orvane {

void ShaderForwardPublisher::Update() {
    const engine::Vector3 forward = transformPtr()->forward();
    engine::Shader::SetGlobalVector(kVectorName, engine::Vector4(forward.x, forward.y, forward.z, 0.0f));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ShaderForwardPublisher, ShaderForwardPublisher)

#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/serialization/Fields.h"

#include <memory>
#include <string_view>

namespace orvane {

// Gives effect shaders a copy of what the camera on its object has drawn: a command buffer, run
// before transparent objects, copies the current image into a temporary texture and publishes it
// under two global texture names. The buffer is attached exactly while useGrab is set and the
// component is enabled; the camera never keeps it past a disable or the component's end.
class GrabPassCommandBuffer : public engine::MonoBehaviour {
public:
    static constexpr std::string_view GrabBufferName = "Grab Screen";
    static constexpr std::string_view GrabTextureProperty = "_GrabScreenTemp";
    static constexpr std::string_view GrabGlobalTextureA = "_GrabTexture";
    static constexpr std::string_view GrabGlobalTextureB = "_GrabTextureMobile";

    bool useGrab = true;
    std::unique_ptr<engine::CommandBuffer> commandBuffer;
    engine::Ref<engine::Camera> targetCamera;
    bool attached = false;

    void Attach();
    void Detach();
    // Whether the main camera allows HDR (false without a main camera).
    static bool IsCameraHdr();

    static void DescribeFields(engine::Fields<GrabPassCommandBuffer>& f) {
        f("useGrab", &GrabPassCommandBuffer::useGrab);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildBuffer();
};

}  // namespace orvane

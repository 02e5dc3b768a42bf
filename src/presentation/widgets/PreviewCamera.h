#pragma once

#include "engine/serialization/Fields.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"

#include <cstdint>

namespace orvane {

// The camera of a model preview and the temporary texture it renders into while enabled.
class PreviewCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> Camera;

    const engine::Ref<engine::RenderTexture>& Texture() const { return texture_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Stores the size; an existing texture is replaced by one of the new size.
    void SetSize(int32_t width, int32_t height);

    static void DescribeFields(engine::Fields<PreviewCamera>& f) { f("Camera", &PreviewCamera::Camera); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReleaseTexture();

    engine::Ref<engine::RenderTexture> texture_;
    int32_t width_ = 1;
    int32_t height_ = 1;
};

}  // namespace orvane

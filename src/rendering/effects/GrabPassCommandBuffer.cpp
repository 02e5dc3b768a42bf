#include "rendering/effects/GrabPassCommandBuffer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"

#include <string>

namespace orvane {

using engine::CameraEvent;

void GrabPassCommandBuffer::Awake() {
    targetCamera = GetComponent<engine::Camera>();
    BuildBuffer();
}

void GrabPassCommandBuffer::BuildBuffer() {
    commandBuffer = std::make_unique<engine::CommandBuffer>(std::string(GrabBufferName));
    const int32_t id = engine::Shader::PropertyToID(GrabTextureProperty);
    const auto format = engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::RGB565)
                            ? engine::RenderTextureFormat::RGB565
                            : engine::RenderTextureFormat::Default;
    commandBuffer->GetTemporaryRT(id, -1, -1, 0, engine::FilterMode::Bilinear, format);
    commandBuffer->Blit(engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CurrentActive),
                        engine::RenderTargetIdentifier(id));
    commandBuffer->SetGlobalTexture(GrabGlobalTextureA, engine::RenderTargetIdentifier(id));
    commandBuffer->SetGlobalTexture(GrabGlobalTextureB, engine::RenderTargetIdentifier(id));
}

void GrabPassCommandBuffer::Attach() {
    if (targetCamera && commandBuffer) targetCamera->AddCommandBuffer(CameraEvent::BeforeForwardAlpha, commandBuffer.get());
    attached = true;
}

void GrabPassCommandBuffer::Detach() {
    if (targetCamera && commandBuffer)
        targetCamera->RemoveCommandBuffer(CameraEvent::BeforeForwardAlpha, commandBuffer.get());
    attached = false;
}

void GrabPassCommandBuffer::OnEnable() {
    if (useGrab && !attached) Attach();
}

void GrabPassCommandBuffer::Update() {
    if (useGrab && !attached) Attach();
    else if (!useGrab && attached) Detach();
}

void GrabPassCommandBuffer::OnDisable() {
    if (attached) Detach();
}

void GrabPassCommandBuffer::OnDestroy() {
    if (attached) Detach();
}

bool GrabPassCommandBuffer::IsCameraHdr() {
    const engine::Camera* cam = engine::Camera::main();
    return cam && cam->allowHDR();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::GrabPassCommandBuffer, GrabPassCommandBuffer)

/*
 * Runs the camera colour through a chain of blits with one material. Configure sizes and requests
 * the temporary targets; Execute then copies the settings into the material, records the chain
 * chosen by Mode and submits it. Setup and SetSettings must have supplied the source and the
 * settings before that. Each chain ends by writing back into the source.
 */
#include "motor/samples/rendering/ScreenMaterialPass.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"
#include "render/ScriptableRenderContext.h"

#include <exception>

namespace orvane {

using engine::Vector4;

ScreenMaterialPass::ScreenMaterialPass(std::string profilerTag) : profilerTag_(std::move(profilerTag)) {
    // If the shader is not found, material_ stays null and construction still succeeds; the
    // failure surfaces in Execute.
    if (engine::Shader* shader = engine::Shader::Find(kShaderName)) {
        material_ = engine::Object::New<engine::Material>(shader);
        material_->set_hideFlags(engine::HideFlags::HideAndDontSave);
    }
}

void ScreenMaterialPass::ReleaseMaterial() {
    if (material_) engine::Object::DestroyImmediate(material_.get());
    // Clearing the reference makes a repeated call harmless and lets Execute detect the missing
    // material.
    material_ = {};
}

void ScreenMaterialPass::Configure(engine::CommandBuffer& cmd, engine::RenderTextureDescriptor descriptor) {
    // A divisor below 1 would divide by zero (or flip the size): it counts as 1.
    const int32_t d = settings_ && settings_->Downsample > 1 ? settings_->Downsample : 1;
    if (const engine::Camera* camera = engine::Camera::current()) {
        const engine::Rect pixels = camera->pixelRect();
        // The camera's pixel size replaces the descriptor's when there is a current camera. The
        // integer division drops the remainder: 1921 pixels with a divisor of 2 give 960.
        descriptor.width = static_cast<int32_t>(pixels.width()) / d;
        descriptor.height = static_cast<int32_t>(pixels.height()) / d;
    } else {
        descriptor.width /= d;
        descriptor.height /= d;
    }
    descriptor.colorFormat = kTargetFormat;
    descriptor.msaaSamples = 1;
    b_.SetId(1);
    c_.SetId(2);
    for (const TargetHandle* handle : {&a_, &b_, &c_}) {
        cmd.GetTemporaryRT(handle->id, descriptor, engine::FilterMode::Point);
        ConfigureTarget(handle->identifier);
    }
}

void ScreenMaterialPass::WriteProperties(engine::Material& material) const {
    const ScreenMaterialSettings& s = *settings_;
    // The indices must stay in step with kPropertyNames: a name inserted there shifts each later
    // value onto the wrong property.
    const auto& n = kPropertyNames;
    material.SetFloat(n[0], s.ValueB);
    material.SetFloat(n[1], s.ValueC);
    material.SetFloat(n[2], s.ValueF);
    material.SetFloat(n[3], s.ValueD);
    material.SetFloat(n[4], s.ValueE);
    material.SetFloat(n[5], s.ValueA);
    material.SetFloat(n[6], s.Extra.Spread);
    material.SetFloat(n[7], s.Extra.Amount);
    material.SetColor(n[8], s.Tint);
    material.SetFloat(n[9], s.ValueG);
    material.SetFloat(n[10], s.ValueH);
    material.SetFloat(n[11], s.ValueI);
    material.SetFloat(n[12], s.ValueJ);
    // The shader gets the reciprocal: the default 5 arrives as 0.2.
    material.SetFloat(n[13], 1.0f / s.ValueK);
    material.SetFloat(n[14], s.ValueL);
    material.SetVector(n[15], Vector4(s.Vector.x, s.Vector.y, s.Vector.z, 0.0f));
    material.SetTexture(n[16], s.Texture.get());
}

void ScreenMaterialPass::RecordChain(engine::CommandBuffer& cmd, engine::Material* material) const {
    const engine::RenderTargetIdentifier& a = a_.identifier;
    const engine::RenderTargetIdentifier& b = b_.identifier;
    const engine::RenderTargetIdentifier& c = c_.identifier;
    switch (settings_->Mode) {
        case ScreenMaterialMode::SinglePass:
            // The source is copied first because the next blit writes to it and cannot also read
            // from it.
            cmd.Blit(source_, a);
            cmd.Blit(a, source_, material, 0);
            break;
        case ScreenMaterialMode::ChainedPasses:
            cmd.Blit(source_, a, material, 0);
            cmd.Blit(a, b, material, 1);
            cmd.Blit(b, source_, material, 2);
            break;
        case ScreenMaterialMode::FinalPassOnly:
            cmd.Blit(source_, c, material, 3);
            cmd.Blit(c, source_);
            break;
        // Takes FullChain and any value outside the enum.
        default:
            cmd.Blit(source_, a, material, 0);
            if (settings_->Extra.Amount > 0.0f) {
                cmd.Blit(a, b, material, 1);
                // The second blit returns the result to a, so the steps below read the same target
                // whether or not this pair ran.
                cmd.Blit(b, a, material, 2);
            }
            // Each global is recorded ahead of the blit that follows it, as commands run in
            // recorded order: a is bound before pass 4, b before pass 3.
            cmd.SetGlobalTexture(kFirstGlobalTexture, a);
            cmd.Blit(source_, b, material, 4);
            cmd.SetGlobalTexture(kSecondGlobalTexture, b);
            cmd.Blit(source_, c, material, 3);
            cmd.Blit(c, source_);
            break;
    }
}

void ScreenMaterialPass::Execute(render::ScriptableRenderContext& context, render::RenderingData& /*renderingData*/) {
    engine::CommandBuffer* cmd = render::CommandBufferPool::Get(profilerTag_);
    cmd->Clear();
    try {
        // Both are dereferenced below, so a missing one becomes an exception that takes the
        // logging path.
        if (!material_ || !settings_) throw engine::NullReferenceException();
        WriteProperties(*material_);
        RecordChain(*cmd, material_.get());
        context.ExecuteCommandBuffer(*cmd);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        // The buffer goes back to the pool before the exception leaves; otherwise each failing
        // frame would lose one.
        render::CommandBufferPool::Release(cmd);
        throw;
    }
    cmd->Clear();
    render::CommandBufferPool::Release(cmd);
}

}  // namespace orvane

/*
 * Records full-screen blits into a command buffer. Each method turns its handles into identifiers,
 * calls Blit, then edits the command just added through lastCommand, so no other command may be
 * recorded between those two steps.
 */
#include "render/Blitter.h"

#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/Material.h"

namespace render {

namespace {
// A missing handle becomes a default identifier, so the blits below accept null sources and
// destinations without dereferencing them.
engine::RenderTargetIdentifier IdOf(const std::shared_ptr<RTHandle>& h) {
  return h ? h->nameID() : engine::RenderTargetIdentifier();
}
}  // namespace

void Blitter::BlitCameraTexture(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
                                const std::shared_ptr<RTHandle>& destination, float, bool bilinear) {
  cmd.Blit(IdOf(source), IdOf(destination));
  engine::RenderCommand& c = cmd.lastCommand();
  c.filter = bilinear ? engine::FilterMode::Bilinear : engine::FilterMode::Point;
  // Scale 1,1 with bias 0,0 covers the source exactly once, unshifted.
  c.vector = engine::Vector4(1.0f, 1.0f, 0.0f, 0.0f);
}

void Blitter::BlitCameraTexture(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
                                const std::shared_ptr<RTHandle>& destination, engine::Material* material,
                                int32_t pass) {
  cmd.Blit(IdOf(source), IdOf(destination), material, pass);
  cmd.lastCommand().vector = engine::Vector4(1.0f, 1.0f, 0.0f, 0.0f);
}

void Blitter::BlitTexture(engine::CommandBuffer& cmd, const std::shared_ptr<RTHandle>& source,
                          engine::Vector4 scaleBias, engine::Material* material, int32_t pass) {
  // CurrentActive names no texture, so the caller has to set the intended target before this
  // command.
  cmd.Blit(IdOf(source), engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CurrentActive), material,
           pass);
  cmd.lastCommand().vector = scaleBias;
}

}  // namespace render

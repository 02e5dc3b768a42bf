/*
 * Turns a render target identifier into short text by its type.
 */
#include <string>

#include "engine/rendering/RenderTypes.h"
#include "engine/rendering/Texture.h"

namespace engine {

std::string RenderTargetIdentifier::ToString() const {
  switch (type) {
    case BuiltinRenderTextureType::None: return "None";
    case BuiltinRenderTextureType::CurrentActive: return "CurrentActive";
    case BuiltinRenderTextureType::CameraTarget: return "CameraTarget";
    case BuiltinRenderTextureType::Depth: return "Depth";
    case BuiltinRenderTextureType::DepthNormals: return "DepthNormals";
    // A nameID of 7 gives "#7".
    case BuiltinRenderTextureType::PropertyName: return "#" + std::to_string(nameID);
    case BuiltinRenderTextureType::RenderTexture:
    // With no texture set the text is just "tex:", so null is never dereferenced.
    case BuiltinRenderTextureType::BindableTexture: return "tex:" + (texture ? texture->name() : std::string());
    case BuiltinRenderTextureType::BufferPtr: return "BufferPtr";
  }
  // Reached only when type holds a value outside the cases above.
  return "None";
}

}  // namespace engine

/*
 * Gives the numeric codes for formats, cameras, lights and meshes, and two value types: one
 * describes a render texture, the other names a target to draw into. Both structs compare member
 * by member and own no resource, so a copy equals its source and two can be checked for a match
 * with ==. Of the enumerations whose values are single bits, ClearFlag alone has operators here to
 * combine and test them.
 */
#pragma once
// Enumerations and small value types shared by the rendering stand-in.
#include <cstdint>
#include <string>

namespace engine {

class Texture;
template <class T>
class Fields;

// The numbers are written out and skip 21, so a value can't be worked out from its position in the
// list.
enum class RenderTextureFormat : int32_t {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  Shadowmap = 3,
  RGB565 = 4,
  ARGB4444 = 5,
  ARGB1555 = 6,
  Default = 7,
  ARGB2101010 = 8,
  DefaultHDR = 9,
  ARGB64 = 10,
  ARGBFloat = 11,
  RGFloat = 12,
  RGHalf = 13,
  RFloat = 14,
  RHalf = 15,
  R8 = 16,
  ARGBInt = 17,
  RGInt = 18,
  RInt = 19,
  BGRA32 = 20,
  RGB111110Float = 22,
  RG32 = 23,
  RGBAUShort = 24,
  RG16 = 25,
  BGRA10101010_XR = 26,
  BGR101010_XR = 27,
  R16 = 28,
};

enum class TextureFormat : int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGBAHalf = 17, RGBAFloat = 20 };
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class TextureDimension : int32_t { Unknown = -1, None = 0, Any = 1, Tex2D = 2, Tex3D = 3, Cube = 4, Tex2DArray = 5 };
enum class ColorSpace : int32_t { Uninitialized = -1, Gamma = 0, Linear = 1 };

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraType : int32_t { Game = 1, SceneView = 2, Preview = 4, VR = 8, Reflection = 16 };
enum class CameraEvent : int32_t {
  BeforeDepthTexture = 0,
  AfterDepthTexture = 1,
  BeforeDepthNormalsTexture = 2,
  AfterDepthNormalsTexture = 3,
  BeforeGBuffer = 4,
  AfterGBuffer = 5,
  BeforeLighting = 6,
  AfterLighting = 7,
  BeforeFinalPass = 8,
  AfterFinalPass = 9,
  BeforeForwardOpaque = 10,
  AfterForwardOpaque = 11,
  BeforeImageEffectsOpaque = 12,
  AfterImageEffectsOpaque = 13,
  BeforeSkybox = 14,
  AfterSkybox = 15,
  BeforeForwardAlpha = 16,
  AfterForwardAlpha = 17,
  BeforeImageEffects = 18,
  AfterImageEffects = 19,
  AfterEverything = 20,
};
// The values are separate bits, so Depth and DepthNormals together make 3. As a scoped enum it
// needs casts to be combined.
enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };
enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode : int32_t { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class DefaultReflectionMode : int32_t { Skybox = 0, Custom = 1 };
enum class ShadowCastingMode : int32_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class MeshTopology : int32_t { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };
enum class LineAlignment : int32_t { View = 0, TransformZ = 1 };

enum class BuiltinRenderTextureType : int32_t {
  None = 0,
  CurrentActive = 1,
  CameraTarget = 2,
  Depth = 3,
  DepthNormals = 4,
  PropertyName = -4,
  BufferPtr = -3,
  RenderTexture = -2,
  BindableTexture = -1,
};

// Color, Depth and Stencil are the single bits and the other names are their sums: DepthStencil is
// 2 + 4 = 6, ColorStencil is 1 + 4 = 5.
enum class ClearFlag : int32_t { None = 0, Color = 1, Depth = 2, Stencil = 4, DepthStencil = 6, ColorStencil = 5, All = 7 };
// The result may have no name of its own: Color | Depth is 3, which is still a valid value because
// the underlying type is fixed.
constexpr ClearFlag operator|(ClearFlag a, ClearFlag b) {
  return static_cast<ClearFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// True as soon as one bit is shared, so a combined f matches on partial overlap: Depth (2) tested
// against DepthStencil (6) gives 2, hence true. Testing for None gives false whatever the flags
// are.
constexpr bool HasFlag(ClearFlag flags, ClearFlag f) {
  return (static_cast<int32_t>(flags) & static_cast<int32_t>(f)) != 0;
}

// What a render texture is made of. Width and height below 1 are invalid for creation.
struct RenderTextureDescriptor {
  int32_t width = 0;
  int32_t height = 0;
  RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
  int32_t depthBufferBits = 0;
  int32_t msaaSamples = 1;
  int32_t volumeDepth = 1;
  int32_t mipCount = 1;
  TextureDimension dimension = TextureDimension::Tex2D;
  bool useMipMap = false;
  bool autoGenerateMips = true;
  bool sRGB = false;
  bool enableRandomWrite = false;
  bool useDynamicScale = false;

  RenderTextureDescriptor() = default;
  // The format defaults to Default here but to ARGB32 in the default constructor. A descriptor
  // built as (256, 128) therefore differs from a default one whose width and height are set to 256
  // and 128 afterwards.
  RenderTextureDescriptor(int32_t w, int32_t h, RenderTextureFormat format = RenderTextureFormat::Default,
                          int32_t depth = 0)
      : width(w), height(h), colorFormat(format), depthBufferBits(depth) {}
  bool operator==(const RenderTextureDescriptor&) const = default;
  static void DescribeFields(Fields<RenderTextureDescriptor>& f);
};

// Names a render target: a built-in target, a shader property id (temporary targets), or a texture.
struct RenderTargetIdentifier {
  BuiltinRenderTextureType type = BuiltinRenderTextureType::None;
  int32_t nameID = -1;
  // A plain pointer that doesn't keep the texture alive. Equality compares the address, not the
  // texture's content.
  const Texture* texture = nullptr;
  int32_t mipLevel = 0;
  int32_t cubeFace = -1;
  int32_t depthSlice = 0;

  RenderTargetIdentifier() = default;
  RenderTargetIdentifier(BuiltinRenderTextureType t) : type(t) {}
  // A literal 0 selects this constructor rather than the pointer one, so it means property id 0
  // and not "no target".
  RenderTargetIdentifier(int32_t propertyId) : type(BuiltinRenderTextureType::PropertyName), nameID(propertyId) {}
  // A null texture gives type None with the other members at their defaults, which makes it equal
  // to a default-constructed identifier.
  RenderTargetIdentifier(const Texture* tex)
      : type(tex ? BuiltinRenderTextureType::RenderTexture : BuiltinRenderTextureType::None), texture(tex) {}
  // Keeps the target of other but replaces its mip, face and slice, even where other had set them.
  // They are assigned in the body because a delegating constructor can't have member initialisers
  // as well.
  RenderTargetIdentifier(const RenderTargetIdentifier& other, int32_t mip, int32_t face, int32_t slice)
      : RenderTargetIdentifier(other) {
    mipLevel = mip;
    cubeFace = face;
    depthSlice = slice;
  }
  RenderTargetIdentifier(const RenderTargetIdentifier&) = default;
  RenderTargetIdentifier& operator=(const RenderTargetIdentifier&) = default;
  bool operator==(const RenderTargetIdentifier&) const = default;
  // For records: "CameraTarget", "#<id>", "tex:<name>", "None".
  std::string ToString() const;
};

}  // namespace engine

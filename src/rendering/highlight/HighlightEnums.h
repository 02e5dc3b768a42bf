#pragma once

#include <cstdint>

namespace orvane {

// How a highlight finds its renderers.
enum class TargetMode : int32_t {
    TargetAndChildren = 0,
    TargetOnly = 1,
    RootAndChildren = 2,
    LayerInScene = 3,
    LayerInChildren = 4,
    Scripted = 5,
};

// The normals the extruding passes push along.
enum class NormalsMode : int32_t { Smooth = 0, Preserve = 1, Radial = 2 };

// Outline and glow technique; EightOffsets and FourOffsets shift the silhouette in screen space.
enum class HighlightQuality : int32_t { Extrude = 0, EightOffsets = 1, Blurred = 2, FourOffsets = 3 };

// Depth test of a pass: LessEqual, Always, Greater.
enum class Visibility : int32_t { Normal = 0, AlwaysOnTop = 1, OnlyWhenOccluded = 2 };

enum class SeeThroughMode : int32_t { WhenHighlighted = 0, AlwaysWhenOccluded = 1, Never = 2 };

enum class ColorStyle : int32_t { SingleColor = 0, Gradient = 1 };

enum class GlowBlendMode : int32_t { Additive = 0, AlphaBlend = 1 };

enum class OutlineEdgeMode : int32_t { Exterior = 0, AnyEdge = 1 };

// Always draws the overlay and the hit flash while not highlighted too; any other value behaves as
// WhenHighlighted.
enum class OverlayMode : int32_t { WhenHighlighted = 0, Always = 10 };

enum class FlashMode : int32_t { Overlay = 0, InnerGlow = 1, LocalHit = 2 };

enum class SeeThroughSortMode : int32_t { None = 0, RenderQueueAscending = 1, RenderQueueDescending = 2 };

// Selects one of the three texture-mode keywords of the overlay and see-through textures.
enum class TextureUvSpace : int32_t { Mode0 = 0, Mode1 = 1, Mode2 = 2 };

}  // namespace orvane

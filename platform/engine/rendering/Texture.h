#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/rendering/RenderTypes.h"

namespace engine {

// Base of every texture: size and sampling state.
class Texture : public Object {
 public:
  virtual int32_t width() const { return width_; }
  virtual void set_width(int32_t w) { width_ = w; }
  virtual int32_t height() const { return height_; }
  virtual void set_height(int32_t h) { height_ = h; }
  FilterMode filterMode() const { return filterMode_; }
  void set_filterMode(FilterMode m) { filterMode_ = m; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void set_wrapMode(TextureWrapMode m) { wrapMode_ = m; }
  int32_t anisoLevel() const { return anisoLevel_; }
  void set_anisoLevel(int32_t v) { anisoLevel_ = v; }
  float mipMapBias() const { return mipMapBias_; }
  void set_mipMapBias(float v) { mipMapBias_ = v; }
  Vector2 texelSize() const;

 protected:
  int32_t width_ = 0;
  int32_t height_ = 0;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  int32_t anisoLevel_ = 1;
  float mipMapBias_ = 0.0f;
};

// A CPU-side 2D texture: pixels are kept row by row from the bottom; Apply counts uploads.
class Texture2D : public Texture {
 public:
  Texture2D() = default;
  // Throws std::invalid_argument for a negative size.
  Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  TextureFormat format() const { return format_; }
  bool isReadable() const { return readable_; }

  // Coordinates outside the texture follow the wrap mode.
  Color GetPixel(int32_t x, int32_t y) const;
  // u, v in [0, 1]; bilinear between the four nearest texel centres, wrapped as the wrap mode says.
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color> GetPixels() const;
  void SetPixel(int32_t x, int32_t y, Color c);
  // Throws std::invalid_argument unless colors holds width * height values.
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight, const std::vector<Color>& colors);
  void Reinitialize(int32_t width, int32_t height);
  // Sets every texel to one colour, kept as that one value until a texel is written.
  void Fill(Color c);
  // Uploads the pixels; makeNoLongerReadable drops the CPU copy (later reads throw std::logic_error).
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  int32_t applyCount() const { return applyCount_; }

  // Shared 4x4 textures.
  static Texture2D* whiteTexture();
  static Texture2D* blackTexture();

 private:
  int32_t Wrap(int32_t v, int32_t size) const;
  void CheckReadable() const;
  // Writes the fill colour into every texel before one texel is written.
  void Expand();
  TextureFormat format_ = TextureFormat::RGBA32;
  // Row by row; empty while the texture is one colour (fill_) or has no texels.
  std::vector<Color> pixels_;
  Color fill_ = Color::clear();
  bool readable_ = true;
  int32_t applyCount_ = 0;
};

}  // namespace engine

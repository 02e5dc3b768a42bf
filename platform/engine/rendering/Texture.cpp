/*
 * Stores 2D texture pixels on the CPU and samples them. A texture of one colour keeps just fill_
 * with pixels_ empty; the readers check for that, and a write calls Expand first to create real
 * texels. CheckReadable guards the pixel reads and writes, and Apply can close that access until
 * Reinitialize opens it again.
 */
#include "engine/rendering/Texture.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// A side of zero gives 0 instead of a division by zero; a 4 x 2 texture gives (0.25, 0.5).
Vector2 Texture::texelSize() const {
  return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f, height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool) : format_(format) {
  if (width < 0 || height < 0) throw std::invalid_argument("Texture2D: negative size");
  width_ = width;
  height_ = height;
  // A sized texture starts as one opaque light grey and allocates no texels yet.
  fill_ = Color(0.804f, 0.804f, 0.804f, 1.0f);
}

void Texture2D::Fill(Color c) {
  CheckReadable();
  pixels_.clear();
  // clear() alone keeps the capacity; this asks for the memory back, as one colour needs none.
  pixels_.shrink_to_fit();
  fill_ = c;
}

void Texture2D::Expand() {
  // Widened before multiplying, so large sides do not overflow 32 bits.
  const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (pixels_.size() != count) pixels_.assign(count, fill_);
}

void Texture2D::CheckReadable() const {
  if (!readable_) throw std::logic_error("Texture '" + name() + "' is not readable");
}

// Brings any coordinate into 0 to size - 1. With size 4, Clamp turns -1 into 0 and 5 into 3.
int32_t Texture2D::Wrap(int32_t v, int32_t size) const {
  if (size <= 0) return 0;
  switch (wrapMode_) {
    case TextureWrapMode::Clamp:
      return v < 0 ? 0 : (v >= size ? size - 1 : v);
    case TextureWrapMode::Mirror: {
      // One period is the row followed by its mirror image. With size 4 the period is 8: 5 becomes
      // 2, and -1 becomes 7 and then 0.
      const int32_t period = 2 * size;
      int32_t m = v % period;
      if (m < 0) m += period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
      // Mirrors once about the zero edge and clamps beyond: with size 4, -2 becomes 1 and -6
      // becomes 5, then 3.
      const int32_t m = v < 0 ? -v - 1 : v;
      return m >= size ? size - 1 : m;
    }
    case TextureWrapMode::Repeat:
    default: {
      // The remainder takes the sign of v, so a negative one is shifted up: -1 with size 4 becomes
      // 3.
      int32_t m = v % size;
      return m < 0 ? m + size : m;
    }
  }
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
  CheckReadable();
  if (width_ == 0 || height_ == 0) return Color::clear();
  if (pixels_.empty()) return fill_;
  return pixels_[static_cast<size_t>(Wrap(y, height_)) * width_ + Wrap(x, width_)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  CheckReadable();
  if (width_ == 0 || height_ == 0) return Color::clear();
  if (pixels_.empty()) return fill_;
  // Texel centres sit at half positions, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
  // even blend of texels 1 and 2.
  const float fx = u * static_cast<float>(width_) - 0.5f;
  const float fy = v * static_cast<float>(height_) - 0.5f;
  // floor, not a bare cast: at u = 0 fx is -0.5, which must give texel -1 (wrapped by GetPixel),
  // while a cast would give 0.
  const int32_t x0 = static_cast<int32_t>(std::floor(fx));
  const int32_t y0 = static_cast<int32_t>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
  CheckReadable();
  if (pixels_.empty()) return std::vector<Color>(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill_);
  return pixels_;
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color c) {
  CheckReadable();
  // A write outside is ignored; it neither wraps as GetPixel does nor throws as SetPixels does.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Expand();
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
                          const std::vector<Color>& colors) {
  CheckReadable();
  if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ || y + blockHeight > height_)
    throw std::invalid_argument("Texture2D.SetPixels: block outside the texture");
  if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight))
    throw std::invalid_argument("Texture2D.SetPixels: wrong number of colors");
  // An empty block is valid and returns before Expand, so a one-colour texture stays compact.
  if (blockWidth == 0 || blockHeight == 0) return;
  Expand();
  for (int32_t row = 0; row < blockHeight; ++row)
    for (int32_t col = 0; col < blockWidth; ++col)
      pixels_[static_cast<size_t>(y + row) * width_ + (x + col)] = colors[static_cast<size_t>(row) * blockWidth + col];
}

// Old texels are dropped, not rescaled, and the result is transparent and readable, even after
// Apply made the texture unreadable.
void Texture2D::Reinitialize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Texture2D.Reinitialize: negative size");
  width_ = width;
  height_ = height;
  pixels_.clear();
  fill_ = Color::clear();
  readable_ = true;
}

void Texture2D::Apply(bool, bool makeNoLongerReadable) {
  ++applyCount_;
  if (makeNoLongerReadable) {
    // Must go with emptying pixels_: without the flag, readers would take the empty vector for a
    // texture of fill_.
    readable_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
  }
}

namespace {
// The 16 colours fill the 4 x 4 texels. Keep takes over ownership, so the raw pointer is fetched
// before the move.
Texture2D* SharedTexture(const char* name, Color c) {
  auto t = std::make_shared<Texture2D>(4, 4);
  t->set_name(name);
  t->SetPixels(std::vector<Color>(16, c));
  t->Apply();
  t->set_hideFlags(HideFlags::HideAndDontSave);
  Texture2D* raw = t.get();
  Object::Keep(std::move(t));
  return raw;
}
}  // namespace

Texture2D* Texture2D::whiteTexture() {
  // The texture is made on the first call, and made anew if the Ref is found empty later.
  static Ref<Texture2D> tex;
  if (!tex) tex = Ref<Texture2D>(SharedTexture("UnityWhite", Color::white()));
  return tex.get();
}

Texture2D* Texture2D::blackTexture() {
  static Ref<Texture2D> tex;
  if (!tex) tex = Ref<Texture2D>(SharedTexture("UnityBlack", Color::black()));
  return tex.get();
}

}  // namespace engine

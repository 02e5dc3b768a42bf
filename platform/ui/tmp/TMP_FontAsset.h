#pragma once
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace engine {
class Material;
}

namespace ui {

// Metrics of a face at its design point size.
struct FaceInfo {
  float pointSize = 10.0f;
  float lineHeight = 12.0f;
  float ascentLine = 8.0f;
  float descentLine = -2.0f;
  float capLine = 7.0f;
  float meanLine = 5.0f;
};

// A font asset with fixed glyph metrics: every glyph advances by the default advance unless it has
// its own, so text layout is exact and testable.
class TMP_FontAsset : public engine::ScriptableObject {
 public:
  const FaceInfo& faceInfo() const { return faceInfo_; }
  void set_faceInfo(const FaceInfo& f) { faceInfo_ = f; }
  // Advances at the design point size.
  float defaultAdvance() const { return defaultAdvance_; }
  void set_defaultAdvance(float a) { defaultAdvance_ = a; }
  float spaceAdvance() const { return spaceAdvance_; }
  void set_spaceAdvance(float a) { spaceAdvance_ = a; }
  void SetGlyphAdvance(char32_t c, float advance) { advances_[c] = advance; }
  float GlyphAdvance(char32_t c) const;
  bool HasCharacter(char32_t c) const { return c != 0; }
  engine::Ref<engine::Material> material() const { return material_; }
  void set_material(engine::Ref<engine::Material> m) { material_ = std::move(m); }

  // The font every text uses when it has none of its own (made on first use).
  static engine::Ref<TMP_FontAsset> defaultFontAsset();

 private:
  FaceInfo faceInfo_;
  float defaultAdvance_ = 6.0f;
  float spaceAdvance_ = 3.0f;
  std::unordered_map<char32_t, float> advances_;
  engine::Ref<engine::Material> material_;
};

}  // namespace ui

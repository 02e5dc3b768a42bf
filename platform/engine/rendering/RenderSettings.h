/*
 * Keeps the scene's lighting environment, light probes and lightmaps as process-wide state behind
 * static accessors. RenderSettings stores its values in one lazily built State, while
 * LightmapSettings uses static inline members. The two meet in LightProbes::GetInterpolatedProbe,
 * which reads the probes set on LightmapSettings and falls back to the ambient colour of
 * RenderSettings. Setters store what they are given without range checks.
 */
#pragma once
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/rendering/RenderTypes.h"
#include "engine/rendering/Texture.h"

namespace engine {

class Light;
class Material;

// The scene's lighting environment as state.
class RenderSettings {
 public:
  static bool fog() { return s().fog; }
  static void set_fog(bool v) { s().fog = v; }
  static Color fogColor() { return s().fogColor; }
  static void set_fogColor(Color c) { s().fogColor = c; }
  static FogMode fogMode() { return s().fogMode; }
  static void set_fogMode(FogMode m) { s().fogMode = m; }
  static float fogDensity() { return s().fogDensity; }
  static void set_fogDensity(float v) { s().fogDensity = v; }
  static float fogStartDistance() { return s().fogStart; }
  static void set_fogStartDistance(float v) { s().fogStart = v; }
  static float fogEndDistance() { return s().fogEnd; }
  static void set_fogEndDistance(float v) { s().fogEnd = v; }
  static Material* skybox();
  static void set_skybox(Material* m);
  static Light* sun();
  static void set_sun(Light* l);
  static Texture* customReflectionTexture();
  static void set_customReflectionTexture(Texture* t);
  static DefaultReflectionMode defaultReflectionMode() { return s().reflectionMode; }
  static void set_defaultReflectionMode(DefaultReflectionMode m) { s().reflectionMode = m; }
  static float reflectionIntensity() { return s().reflectionIntensity; }
  static void set_reflectionIntensity(float v) { s().reflectionIntensity = v; }
  static AmbientMode ambientMode() { return s().ambientMode; }
  static void set_ambientMode(AmbientMode m) { s().ambientMode = m; }
  static Color ambientLight() { return s().ambientLight; }
  static void set_ambientLight(Color c) { s().ambientLight = c; }
  static float ambientIntensity() { return s().ambientIntensity; }
  static void set_ambientIntensity(float v) { s().ambientIntensity = v; }
  // The settings of a fresh process.
  static void ResetForTests() { s() = State{}; }

 private:
  // The initialisers are the defaults of a fresh process, and ResetForTests restores them by
  // assigning a new State, so a field added here with its initialiser is reset too.
  struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f, fogStart = 0.0f, fogEnd = 300.0f;
    // Held as Ref<Object> and cast back to the concrete type in the getters.
    Ref<Object> skybox, sun, reflection;
    DefaultReflectionMode reflectionMode = DefaultReflectionMode::Skybox;
    float reflectionIntensity = 1.0f;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
  };
  // The single instance shared by every caller, constructed on first use.
  static State& s() {
    static State st;
    return st;
  }
};

// Second-order spherical harmonics: 3 colour channels of 9 coefficients.
struct SphericalHarmonicsL2 {
  std::array<float, 27> c{};
  // Channels lie one after another, nine floats each: green (1), coefficient 3 is index 1 * 9 + 3
  // = 12. at() throws std::out_of_range outside 0..26, but it checks only the combined index, so
  // coefficient must stay in 0..8: (0, 9) would reach index 9, which is (1, 0).
  float& operator()(int rgb, int coefficient) { return c.at(static_cast<size_t>(rgb * 9 + coefficient)); }
  float operator()(int rgb, int coefficient) const { return c.at(static_cast<size_t>(rgb * 9 + coefficient)); }
  void Clear() { c.fill(0.0f); }
  // Adds to coefficient 0 of each channel, at 0, 9 and 18, and ignores alpha. It accumulates, so
  // call Clear first when only this light is wanted.
  void AddAmbientLight(Color color) {
    c[0] += color.r;
    c[9] += color.g;
    c[18] += color.b;
  }
  // Compares all 27 floats exactly, with no tolerance.
  bool operator==(const SphericalHarmonicsL2&) const = default;
};

// The baked probes of the scene: positions and their coefficients.
class LightProbes : public Object {
 public:
  // Returns a reference into the object, so copy the list if it must outlive the next
  // set_bakedProbes.
  const std::vector<SphericalHarmonicsL2>& bakedProbes() const { return baked_; }
  void set_bakedProbes(std::vector<SphericalHarmonicsL2> p) { baked_ = std::move(p); }
  const std::vector<Vector3>& positions() const { return positions_; }
  void set_positions(std::vector<Vector3> p) { positions_ = std::move(p); }
  // Counts coefficient sets, not positions; the two differ while only one list has been set.
  int32_t count() const { return static_cast<int32_t>(baked_.size()); }
  // The coefficients of the nearest probe of LightmapSettings.lightProbes (no blending); the
  // ambient colour when the scene has no probes.
  static void GetInterpolatedProbe(Vector3 position, const class Renderer* renderer, SphericalHarmonicsL2& probe);

 private:
  std::vector<SphericalHarmonicsL2> baked_;
  // Entry i belongs to baked_[i], so both lists must be set in the same order.
  std::vector<Vector3> positions_;
};

// The textures of one lightmap; each Ref starts empty and can be set on its own.
struct LightmapData {
  Ref<Texture> lightmapColor;
  Ref<Texture> lightmapDir;
  Ref<Texture> shadowMask;
};

// Lightmaps are replaced as a whole list: the getter gives a const reference, so changing one
// entry means copying the list, editing it and setting it again.
class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps() { return lightmaps_; }
  static void set_lightmaps(std::vector<LightmapData> l) { lightmaps_ = std::move(l); }
  // Null in a scene without light probes.
  static LightProbes* lightProbes() { return probes_.get(); }
  // Passing null removes the probes, after which lookups give the ambient colour.
  static void set_lightProbes(LightProbes* p) { probes_ = Ref<LightProbes>(p); }
  // No lightmaps and no probes, as in a fresh process.
  static void ResetForTests() {
    lightmaps_.clear();
    probes_ = {};
  }

 private:
  // Inline, so the header can define them while all translation units share one copy.
  static inline std::vector<LightmapData> lightmaps_;
  static inline Ref<LightProbes> probes_;
};

}  // namespace engine

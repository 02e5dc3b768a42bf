#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as a bit mask, with the project's layer names.
struct LayerMask {
  int32_t value = 0;

  LayerMask() = default;
  LayerMask(int32_t v) : value(v) {}
  operator int32_t() const { return value; }

  static int NameToLayer(std::string_view name) {
    for (int i = 0; i < 32; ++i)
      if (!names()[i].empty() && names()[i] == name) return i;
    return -1;
  }
  static std::string LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? names()[layer] : std::string();
  }
  static int32_t GetMask(std::initializer_list<std::string_view> layerNames) {
    int32_t mask = 0;
    for (auto n : layerNames)
      if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
  }
  // Content set-up of the project's layer names.
  static void SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[layer] = std::move(name);
  }

 private:
  static std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return n;
  }
};

}  // namespace engine

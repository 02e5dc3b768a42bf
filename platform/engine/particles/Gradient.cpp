/*
 * Evaluates a colour over time from two separate key lists, one for colour and one for alpha. The
 * setters sort their keys by time, and Evaluate depends on that order when it samples each list
 * and combines the results.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) -> decltype(get(keys.front())) {
  using V = decltype(get(keys.front()));
  if (keys.empty()) return V{};
  // Times before the first key hold its value. Past this point t is greater than keys[0].time, so
  // the loop can start at 1.
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    // Fixed mode takes the key that ends the segment, without blending.
    if (mode == GradientMode::Fixed) return get(keys[i]);
    const float span = keys[i].time - keys[i - 1].time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25. The fallback avoids dividing by zero.
    const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
    return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
  }
  return get(keys.back());
}
}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::set_colorKeys(std::vector<GradientColorKey> keys) {
  // A stable sort keeps keys with equal times in the order given, so a hard step between two
  // colours keeps its direction.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(keys);
}

void Gradient::set_alphaKeys(std::vector<GradientAlphaKey> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  set_colorKeys(std::move(colorKeys));
  set_alphaKeys(std::move(alphaKeys));
}

Color Gradient::Evaluate(float time) const {
  const float t = Mathf::Clamp01(time);
  Color c = colorKeys_.empty() ? Color::white()
                               : Sample(colorKeys_, t, mode_, [](const GradientColorKey& k) { return k.color; });
  // Overwrites whatever alpha the colour keys carried.
  c.a = alphaKeys_.empty() ? 1.0f : Sample(alphaKeys_, t, mode_, [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

bool operator==(const Gradient& a, const Gradient& b) {
  // Sizes must match before the loops, which index both lists together.
  if (a.mode_ != b.mode_ || a.colorKeys_.size() != b.colorKeys_.size() || a.alphaKeys_.size() != b.alphaKeys_.size())
    return false;
  for (size_t i = 0; i < a.colorKeys_.size(); ++i)
    if (!(a.colorKeys_[i].color == b.colorKeys_[i].color) || a.colorKeys_[i].time != b.colorKeys_[i].time) return false;
  for (size_t i = 0; i < a.alphaKeys_.size(); ++i)
    if (a.alphaKeys_[i].alpha != b.alphaKeys_[i].alpha || a.alphaKeys_[i].time != b.alphaKeys_[i].time) return false;
  return true;
}

}  // namespace engine

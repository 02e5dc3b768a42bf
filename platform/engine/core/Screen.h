#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RenderPipelineAsset;
enum class ColorSpace : int32_t;

enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct RefreshRate {
  unsigned numerator = 60;
  unsigned denominator = 1;
  double value() const { return denominator ? static_cast<double>(numerator) / denominator : 0.0; }
};

struct Resolution {
  int width = 1920;
  int height = 1080;
  RefreshRate refreshRateRatio{};
  bool operator==(const Resolution& o) const { return width == o.width && height == o.height; }
};

// The display as state: what the game asked for is what it reads back.
class Screen {
 public:
  static int width() { return current_.width; }
  static int height() { return current_.height; }
  static float dpi() { return dpi_; }
  // Test set-up: the dpi the display reports (96 by default; 0 when unknown, as some displays do).
  static void SetDpi(float dpi) { dpi_ = dpi; }
  static bool fullScreen() { return mode_ != FullScreenMode::Windowed; }
  static void set_fullScreen(bool v) { mode_ = v ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed; }
  static FullScreenMode fullScreenMode() { return mode_; }
  static void set_fullScreenMode(FullScreenMode m) { mode_ = m; }
  static Resolution currentResolution() { return native_; }
  static const std::vector<Resolution>& resolutions() { return resolutions_; }
  static void SetResolution(int width, int height, FullScreenMode mode) {
    current_.width = width;
    current_.height = height;
    mode_ = mode;
  }
  static void SetResolution(int width, int height, bool fullscreen) {
    SetResolution(width, height, fullscreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
  }
  // Test and runner set-up: the monitor's native resolution and the list it offers.
  static void SetDisplay(Resolution native, std::vector<Resolution> available) {
    native_ = native;
    resolutions_ = std::move(available);
  }

 private:
  static inline Resolution current_{1920, 1080, {}};
  static inline Resolution native_{1920, 1080, {}};
  static inline FullScreenMode mode_ = FullScreenMode::FullScreenWindow;
  static inline float dpi_ = 96.0f;
  static inline std::vector<Resolution> resolutions_{{1280, 720, {}}, {1600, 900, {}}, {1920, 1080, {}}};
};

class QualitySettings {
 public:
  static int vSyncCount() { return vSyncCount_; }
  static void set_vSyncCount(int v) { vSyncCount_ = v; }
  static int maxQueuedFrames() { return maxQueuedFrames_; }
  static void set_maxQueuedFrames(int v) { maxQueuedFrames_ = v; }
  static int antiAliasing() { return antiAliasing_; }
  static void set_antiAliasing(int v) { antiAliasing_ = v; }
  static int asyncUploadBufferSize() { return asyncUploadBufferSize_; }
  static void set_asyncUploadBufferSize(int v) { asyncUploadBufferSize_ = v; }
  // Distance from the camera up to which shadows are drawn (kept, nothing is drawn).
  static float shadowDistance() { return shadowDistance_; }
  static void set_shadowDistance(float v) { shadowDistance_ = v; }
  static int GetQualityLevel() { return level_; }
  static void SetQualityLevel(int level, bool = true) { level_ = level; }
  // The current level's pipeline asset, null when the level has none (rendering/RenderPipelineAsset.cpp).
  static Ref<RenderPipelineAsset> renderPipeline();
  static void set_renderPipeline(const Ref<RenderPipelineAsset>& asset);
  static ColorSpace activeColorSpace();

 private:
  static inline int vSyncCount_ = 1;
  static inline int maxQueuedFrames_ = 2;
  static inline int antiAliasing_ = 0;
  static inline int asyncUploadBufferSize_ = 4;
  static inline int level_ = 0;
  static inline float shadowDistance_ = 150.0f;
};

}  // namespace engine

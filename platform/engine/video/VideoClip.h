#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Fields;

// A video asset: its picture size, frame count and frame rate (no pictures are kept).
class VideoClip : public Object {
 public:
  static Ref<VideoClip> Create(std::string name, uint32_t width, uint32_t height, uint64_t frameCount,
                               double frameRate);

  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  uint64_t frameCount() const { return frameCount_; }
  double frameRate() const { return frameRate_; }
  // Seconds: frameCount / frameRate.
  double length() const { return frameRate_ > 0 ? static_cast<double>(frameCount_) / frameRate_ : 0.0; }

  static void DescribeFields(Fields<VideoClip>& f);

 private:
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  uint64_t frameCount_ = 0;
  double frameRate_ = 30.0;
};

}  // namespace engine

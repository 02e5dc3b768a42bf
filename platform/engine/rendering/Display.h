#pragma once
#include <vector>

namespace engine {

// The monitors. Display 0 follows Screen's size; more displays exist once tests add them.
class Display {
 public:
  int renderingWidth() const;
  int renderingHeight() const;
  int systemWidth() const { return renderingWidth(); }
  int systemHeight() const { return renderingHeight(); }
  bool active() const { return active_; }
  void Activate() { active_ = true; }
  void SetRenderingResolution(int w, int h) {
    width_ = w;
    height_ = h;
  }

  static std::vector<Display*> displays();
  static Display* main() { return displays().front(); }
  // Test set-up: the number of monitors (at least 1); new ones are 1920x1080 and inactive.
  static void SetDisplayCount(int count);

 private:
  int index_ = 0;
  int width_ = 1920;
  int height_ = 1080;
  bool active_ = false;
};

}  // namespace engine

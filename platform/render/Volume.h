#pragma once
#include "engine/core/Behaviour.h"
#include "engine/serialization/Fields.h"
#include "render/VolumeProfile.h"

namespace render {

// A post-processing volume. profile() is the volume's own copy of the shared profile, made on
// first access (as the engine does), so changes through it leave the shared asset alone.
class Volume : public engine::Behaviour {
 public:
  bool isGlobal() const { return isGlobal_; }
  void set_isGlobal(bool v) { isGlobal_ = v; }
  float weight() const { return weight_; }
  void set_weight(float v) { weight_ = std::clamp(v, 0.0f, 1.0f); }
  float priority() const { return priority_; }
  void set_priority(float v) { priority_ = v; }
  float blendDistance() const { return blendDistance_; }
  void set_blendDistance(float v) { blendDistance_ = v; }
  VolumeProfile* sharedProfile() const { return shared_.get(); }
  void set_sharedProfile(VolumeProfile* p) {
    shared_ = engine::Ref<VolumeProfile>(p);
    instance_.reset();
  }
  VolumeProfile* profile();
  void set_profile(VolumeProfile* p) { instance_ = engine::Ref<VolumeProfile>(p); }
  bool HasInstantiatedProfile() const { return static_cast<bool>(instance_); }

  static void DescribeFields(engine::Fields<Volume>& f) {
    f("isGlobal", &Volume::isGlobal_)("weight", &Volume::weight_)(
        "priority", &Volume::priority_)("blendDistance", &Volume::blendDistance_)("sharedProfile", &Volume::shared_);
  }

 private:
  bool isGlobal_ = true;
  float weight_ = 1.0f;
  float priority_ = 0.0f;
  float blendDistance_ = 0.0f;
  engine::Ref<VolumeProfile> shared_;
  engine::Ref<VolumeProfile> instance_;
};

}  // namespace render

#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component that can be enabled and disabled.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isActiveAndEnabled() const;

 protected:
  bool IsEnabledForLifecycle() const override { return enabled_; }

 private:
  friend class GameObject;
  friend class MonoBehaviour;
  bool enabled_ = true;
};

}  // namespace engine

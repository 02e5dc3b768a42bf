#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace engine {
template <class T>
class Fields;
}

namespace sound {

class SoundEvent;

// A group of sound data the kit loads when activated (SoundManager::SetSoundDataGroupActive).
class SoundDataGroup : public engine::ScriptableObject {
 public:
  std::vector<engine::Ref<SoundEvent>> soundEvents;
  bool active() const { return active_; }
  static void DescribeFields(engine::Fields<SoundDataGroup>& f);

 private:
  friend class SoundManager;
  bool active_ = false;
};

}  // namespace sound

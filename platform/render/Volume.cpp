/*
 * Builds a volume's private profile on first request, as a copy of the shared one or empty when
 * there is none, and returns that instance from then on.
 */
#include "render/Volume.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(render::Volume, Volume)
ENGINE_REGISTER_TYPE_NAMED(render::VolumeProfile, VolumeProfile)

namespace render {

VolumeProfile* Volume::profile() {
  if (!instance_) {
    engine::Ref<VolumeProfile> copy = engine::ScriptableObject::CreateInstance<VolumeProfile>();
    if (VolumeProfile* shared = shared_.get()) {
      copy->CopyFrom(*shared);
      copy->set_name(shared->name() + " (Instance)");
    }
    instance_ = copy;
  }
  return instance_.get();
}

}  // namespace render

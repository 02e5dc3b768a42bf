// Catalog entries of type RuntimeAnimatorController load through the controller loader.
#include "addressables/Addressables.h"
#include "engine/animation/AnimatorControllerLoader.h"

namespace {

const bool registered = [] {
  addressables::Addressables::RegisterKind(
      "RuntimeAnimatorController", typeid(engine::RuntimeAnimatorController), [](const std::filesystem::path& file) {
        engine::AnimatorControllerLoader::Options options;
        options.resolveController = [](const std::string& address) {
          engine::Object* o =
              addressables::Addressables::ResolveForContent(address, typeid(engine::RuntimeAnimatorController));
          return engine::Ref<engine::RuntimeAnimatorController>(dynamic_cast<engine::RuntimeAnimatorController*>(o));
        };
        options.resolveObject = [](const std::string& address) {
          return engine::Ref<engine::Object>(
              addressables::Addressables::ResolveForContent(address, typeid(engine::Object)));
        };
        std::shared_ptr<engine::Object> made = engine::AnimatorControllerLoader::LoadFile(file, options);
        return made;
      });
  return true;
}();

}  // namespace

// Catalog entries of type RuntimeAnimatorController load through the controller loader, entries of
// type AnimationClip through its clip reader; the assets they name resolve through the
// serialization's asset resolver.
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/content/AssetKinds.h"
#include "engine/serialization/Serialization.h"

namespace {

// Looks the resolver up on each call, so one installed after the kinds are registered is still
// used. With no resolver set the result is null instead of a call through an empty function.
engine::Object* Resolve(const std::string& address, const std::type_info& type) {
  const auto& resolver = engine::Serialization::assetResolver();
  return resolver ? resolver(address, type) : nullptr;
}

// Initialising this constant does the registering, so no other code has to call in; the returned
// true only gives the constant a value.
const bool registered = [] {
  engine::AssetKinds::Register(
      {"RuntimeAnimatorController", typeid(engine::RuntimeAnimatorController),
       [](const std::filesystem::path& file) {
         engine::AnimatorControllerLoader::Options options;
         options.resolveController = [](const std::string& address) {
           engine::Object* o = Resolve(address, typeid(engine::RuntimeAnimatorController));
           // The cast yields null both for an unresolved address and for an object of another
           // type, so an override naming such a base fails to load instead of holding the wrong
           // object.
           return engine::Ref<engine::RuntimeAnimatorController>(dynamic_cast<engine::RuntimeAnimatorController*>(o));
         };
         options.resolveObject = [](const std::string& address) {
           return engine::Ref<engine::Object>(Resolve(address, typeid(engine::Object)));
         };
         std::shared_ptr<engine::Object> made = engine::AnimatorControllerLoader::LoadFile(file, options);
         return made;
       },
       {}});
  engine::AssetKinds::Register({"AnimationClip", typeid(engine::AnimationClip),
                                [](const std::filesystem::path& file) {
                                  // No resolveController is set here because reading a clip never
                                  // follows an override; only events with an "object" parameter
                                  // need an address resolved.
                                  engine::AnimatorControllerLoader::Options options;
                                  options.resolveObject = [](const std::string& address) {
                                    return engine::Ref<engine::Object>(Resolve(address, typeid(engine::Object)));
                                  };
                                  std::shared_ptr<engine::Object> made =
                                      engine::AnimatorControllerLoader::LoadClipFile(file, options);
                                  return made;
                                },
                                {}});
  return true;
}();

}  // namespace

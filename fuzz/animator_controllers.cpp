// Arbitrary text as an animator controller file (controllers and override controllers) through the
// file loader the asset catalog uses. A file must load or be refused with std::runtime_error.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "engine/animation/AnimatorControllerLoader.h"

namespace {

// The one controller an input can refer to by address: a single clip played by a single state,
// enough for an override controller to have a base.
constexpr const char* kBase = R"({"name": "Base", "clips": [{"name": "Idle", "length": 1}],
  "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}]}]})";

engine::AnimatorControllerLoader::Options& Options() {
  static engine::AnimatorControllerLoader::Options options = [] {
    // Static so that it outlives each call: the resolver below builds its Ref from the raw
    // pointer, and can name the variable without capturing it.
    static std::shared_ptr<engine::RuntimeAnimatorController> base =
        engine::AnimatorControllerLoader::Load(nlohmann::json::parse(kBase));
    engine::AnimatorControllerLoader::Options o;
    o.resolveController = [](const std::string& address) {
      return address == "Base" ? engine::Ref<engine::RuntimeAnimatorController>(base.get())
                               : engine::Ref<engine::RuntimeAnimatorController>();
    };
    // Object addresses all resolve to an empty Ref, so inputs exercise the loader's handling of
    // unresolved objects.
    o.resolveObject = [](const std::string&) { return engine::Ref<engine::Object>(); };
    return o;
  }();
  return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Quiet();
  const auto file = fuzzing::Write(fuzzing::Scratch() / "controller.json",
                                   std::string_view(reinterpret_cast<const char*>(data), size));
  // Only std::runtime_error counts as a refusal. Anything else, such as an nlohmann::json
  // exception, which derives from std::exception directly, escapes and ends the run.
  try {
    auto controller = engine::AnimatorControllerLoader::LoadFile(file, Options());
    FUZZ_CHECK(controller != nullptr);
  } catch (const std::runtime_error&) {
  }
  return 0;
}

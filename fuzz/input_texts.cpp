// Arbitrary text through the input system's readers: action assets, binding overrides and input
// scripts. Bad text must be refused with std::invalid_argument; overrides that load must save and
// load back to the same text.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/core/Object.h"
#include "inputsys/InputActionAsset.h"
#include "inputsys/InputActionRebindingExtensions.h"
#include "inputsys/InputScript.h"

namespace {

constexpr const char* kAsset = R"({"maps":[{"name":"M","actions":[{"name":"A","type":"Button"}],
  "bindings":[{"id":"b1","path":"<Keyboard>/a","action":"A","groups":"K"},
              {"id":"b2","path":"<Gamepad>/buttonSouth","action":"A","groups":"G"}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto asset = inputsys::InputActionAsset::FromJson(text);
    engine::Object::DestroyImmediate(asset.get());
  } catch (const std::invalid_argument&) {
  }
  try {
    inputsys::InputScript::Parse(text, "fuzz");
  } catch (const std::invalid_argument&) {
  }
  static auto asset = inputsys::InputActionAsset::FromJson(kAsset);
  try {
    inputsys::LoadBindingOverridesFromJson(*asset, text);
    const std::string saved = inputsys::SaveBindingOverridesAsJson(*asset);
    inputsys::LoadBindingOverridesFromJson(*asset, saved);
    if (inputsys::SaveBindingOverridesAsJson(*asset) != saved) __builtin_trap();
  } catch (const std::invalid_argument&) {
  }
  return 0;
}

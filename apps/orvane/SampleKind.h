#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace runner {

// A sample type the samples report follows, with what it shows: a detail printed at the end and a
// state whose changes are noted frame by frame (empty: none).
struct SampleKind {
  std::string_view type;
  std::function<std::string(engine::MonoBehaviour&)> detail;
  std::function<std::string(engine::MonoBehaviour&)> state;
};

// Calls f on every component of type T in the scene, inactive ones too.
template <class T, class F>
void Each(F&& f) {
  for (const auto& c : engine::Object::FindObjectsOfType<T>(true))
    if (c) f(*c);
}

// The small utilities of the samples scene: the kinds they report, and the calls the game's own code
// makes on them (the HUD's, menus' and shops'), made here a second into the scene.
const std::vector<SampleKind>& UtilitySampleKinds();
// Once a frame while the samples scene is active, with the frames since it was first seen.
void DriveUtilitySamples(int framesIn);

// The presentation widgets and effects of the presentation samples scene, and the calls the game's
// code makes on them, made a second and two seconds into the scene.
const std::vector<SampleKind>& PresentationSampleKinds();
void DrivePresentationSamples(int framesIn);

}  // namespace runner

// A save of any values through the game's own load flow. The input becomes the field values of a
// slot save (a valid buffer, so every field is reachable), which is enciphered into slot 1's file of
// a booted game; the game loads it into its state, resumes at its map (the field scene starts, the
// player's bodies are set up from the save) and plays a few frames, then saves again and loads the
// saved file back. The game may refuse a save, but it must not crash, hang or let an exception out.
// The game boots once per process; each input is loaded into the running game, whose next load and
// resume replace what the last one changed.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/player/PlayerController.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/scene/GameResumeRoutes.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "save/format/SaveBufferReader.h"

#include "engine/core/Screen.h"

namespace {

constexpr std::int32_t kSlot = 1;
// Frames a resume may take to switch and start its field, and the frames played after.
constexpr int kSettleFrames = 1500;
constexpr int kPlayFrames = 20;

const fuzzing::Schema& SaveSchema() {
  static const fuzzing::Schema schema(fuzzing::Folders().source / "schemas/save/SaveDataBuffer.fbs",
                                      fuzzing::Folders().source / "schemas");
  return schema;
}

void WriteSlot(const std::vector<std::uint8_t>& payload) {
  orvane::SaveManager::Initialize();
  auto& storage = dynamic_cast<orvane::SaveFileStorage&>(orvane::SaveManager::Storage());
  const std::string path =
      (fuzzing::fs::path(orvane::SaveFileStorage::Directory()) / orvane::SaveFileStorage::GetSlotFileName(kSlot)).string();
  std::vector<std::uint8_t> cipher;
  FUZZ_CHECK(storage.Encrypt(payload, orvane::SaveFileStorage::PasswordOf(path), orvane::SaveFileStorage::SaltOf(path),
                             cipher));
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(cipher.data()), static_cast<std::streamsize>(cipher.size()));
}

// Where the controlled character stands, the origin outside a field.
engine::Vector3 ControlledPosition() {
  const auto directory = orvane::GlobalGameState::SceneObjects();
  if (!directory || !directory->Registry) return {};
  const auto player =
      directory->Registry->TryGetObject(orvane::PlayerController::ObjectName).As<orvane::PlayerController>();
  if (!player) return {};
  const auto& character = player->ControlledCharacter ? player->ControlledCharacter : player->Partner;
  return character ? character->transform()->position() : engine::Vector3();
}

bool Loaded(const task::Task<bool>& task, const char* what) {
  fuzzing::Finish(task, what);
  try {
    return task.GetResult();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", what, e.what());
    fuzzing::Fail("a load or save task faulted");
  }
}

// The two screen-capture fades of each resume's switch hold no value of the save: they end in the
// frame they start, on a small screen (the settings set the screen size again as the game runs),
// so an input's time goes to the load, the field start and the play.
void QuickFades() {
  for (const auto& fade : engine::Object::FindObjectsOfType<orvane::CaptureFadeOutTransition>(true)) fade->Duration = 0.0f;
  for (const auto& fade : engine::Object::FindObjectsOfType<orvane::CaptureFadeInTransition>(true)) fade->Duration = 0.0f;
  engine::Screen::SetResolution(64, 36, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::BootGame();
  engine::Debug::ClearCaptured();
  const size_t before = fuzzing::Exceptions();

  fuzzing::ValueSource source(data, size, fuzzing::Masters().pools);
  const auto payload = fuzzing::TableBuilder(source).BuildRoot(SaveSchema().Root());
  FUZZ_CHECK(orvane::SaveBufferReader::ReadSaveDataBuffer(payload).has_value());
  WriteSlot(payload);

  if (!Loaded(orvane::GameState::LoadAsync(kSlot), "loading the save")) {
    fuzzing::CheckNoException(before, "load");
    return 0;
  }
  fuzzing::CheckNoException(before, "load");

  QuickFades();
  orvane::GameResumeRoutes::Resume();
  // The switch and the field start run in the frames; the player then has the field for a while.
  fuzzing::StepUntil(fuzzing::Settled, kSettleFrames);
  for (int i = 0; i < kPlayFrames; ++i) fuzzing::Step();
  fuzzing::CheckNoException(before, "resume");
  FUZZ_CHECK(fuzzing::StepUntil(fuzzing::Settled, kSettleFrames));

  FUZZ_CHECK(Loaded(orvane::GameState::SaveAsync(orvane::GlobalGameState::CurrentMapId(), ControlledPosition()),
                    "saving the game"));
  FUZZ_CHECK(Loaded(orvane::GameState::LoadAsync(orvane::GameState::CurrentSave->Slot()), "loading the saved game"));
  fuzzing::CheckNoException(before, "save");
  engine::Debug::ClearCaptured();
  return 0;
}

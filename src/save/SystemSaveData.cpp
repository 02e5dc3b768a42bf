#include "save/SystemSaveData.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Debug.h"
#include "save/SystemSaveDefaults.h"
#include "save/format/SaveBufferReader.h"

namespace orvane {

namespace {

// Asked once per process.
std::optional<bool>& HandheldAnswer() {
  static std::optional<bool> handheld;
  return handheld;
}

bool Handheld() {
  std::optional<bool>& handheld = HandheldAnswer();
  if (!handheld) handheld = SystemSaveDefaults::IsHandheld();
  return *handheld;
}

std::int32_t ResolutionIndexFor(bool handheld) { return handheld ? 2 : 5; }

}  // namespace

SystemSaveData::SystemSaveData() { ReconcileFormatVersion(false); }

SystemSaveData::SystemSaveData(const save::SystemSaveDataBuffer& root, SaveBufferPtr buffer)
    : buffer_(std::move(buffer)) {
  SystemSaveDataBufferT::UnPackTo(root, *this);
  Reserved0 = -1;
  ReconcileFormatVersion(true);
}

std::shared_ptr<SystemSaveData> SystemSaveData::FromBytes(std::span<const std::uint8_t> bytes) {
  auto buffer = std::make_shared<const SaveBytes>(bytes.begin(), bytes.end());
  const auto* root = SaveBufferReader::GetRootAsSystemSaveDataBuffer(*buffer);
  if (root == nullptr) return nullptr;
  return std::make_shared<SystemSaveData>(*root, buffer);
}

std::int32_t SystemSaveData::DefaultResolutionIndex() { return ResolutionIndexFor(Handheld()); }
bool SystemSaveData::DefaultVSync() { return Handheld(); }
void SystemSaveData::ResetForTests() { HandheldAnswer().reset(); }
std::int32_t SystemSaveData::CurrentDefaultResolutionIndex() { return ResolutionIndexFor(SystemSaveDefaults::IsHandheld()); }
bool SystemSaveData::CurrentDefaultVSync() { return SystemSaveDefaults::IsHandheld(); }

task::Task<std::shared_ptr<SystemSaveData>> SystemSaveData::CreateDefaultAsync() {
  task::TaskCompletionSource<std::shared_ptr<SystemSaveData>> source;
  try {
    auto data = std::make_shared<SystemSaveData>();
    data->Channel3Volume = 100;
    data->Channel2Volume = 80;
    data->Channel6Volume = 80;
    data->Channel8Volume = 80;
    data->Channel9Volume = 80;
    data->Channel1Volume = 144;
    data->DecalEffectsEnabled = true;
    data->LocaleCode = SystemSaveDefaults::SelectedLocaleCode();
    data->SliderValue7 = static_cast<std::int32_t>(std::ceil(SystemSaveDefaults::ScreenBrightness() * 100.0f));
    data->KeyBindingOverrides.reset();
    data->VibrationEnabled = true;
    data->FormatVersion = CurrentFormatVersion;
    data->ResolutionIndex = DefaultResolutionIndex();
    data->FullScreen = DefaultFullScreen();
    data->OptionChoice16 = 2;
    data->TargetFrameRate = 60;
    data->VSyncEnabled = DefaultVSync();
    source.TrySetResult(std::move(data));
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
  return source.Task();
}

SystemSaveData& SystemSaveData::CopyTo(SystemSaveData& target) const {
  target.Channel3Volume = Channel3Volume;
  target.Channel2Volume = Channel2Volume;
  target.Channel6Volume = Channel6Volume;
  target.Channel8Volume = Channel8Volume;
  target.Channel1Volume = Channel1Volume;
  target.Channel9Volume = Channel9Volume;
  target.SliderValue7 = SliderValue7;
  target.VibrationEnabled = VibrationEnabled;
  target.DecalEffectsEnabled = DecalEffectsEnabled;
  target.LocaleCode = LocaleCode;
  target.KeyBindingOverrides = KeyBindingOverrides;
  target.OptionChoice16 = OptionChoice16;
  target.GameCleared = GameCleared;
  target.FullScreen = FullScreen;
  target.ResolutionIndex = ResolutionIndex;
  target.VSyncEnabled = VSyncEnabled;
  target.TargetFrameRate = std::clamp(TargetFrameRate, 30, 240);
  target.FormatVersion = target.dataVersion_;
  return target;
}

void SystemSaveData::ReconcileFormatVersion(bool loaded) {
  if (!loaded) {
    FormatVersion = CurrentFormatVersion;
    return;
  }
  dataVersion_ = FormatVersion;
  if (FormatVersion != CurrentFormatVersion) {
    engine::Debug::LogFormat("System save: format version {} loaded, current version is {}", FormatVersion,
                             CurrentFormatVersion);
  }
}

void SystemSaveData::Serialize() {
  flatbuffers::FlatBufferBuilder builder(1);
  Reserved0 = -1;
  StampFormatVersion(*this);
  builder.Finish(SystemSaveDataBufferT::Pack(builder, this));
  buffer_ = std::make_shared<const SaveBytes>(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
  dataVersion_ = CurrentFormatVersion;
}

void SystemSaveData::StampFormatVersion(SystemSaveDataBufferT& target) {
  target.FormatVersion = CurrentFormatVersion;
  FormatVersion = CurrentFormatVersion;
  dataVersion_ = CurrentFormatVersion;
}

}  // namespace orvane

/*
 * Holds the settings as observable values and carries them between the system save and the running
 * game. OnInitialize creates the values, LoadFrom fills them from a save, and the Bind methods
 * subscribe what a change must reach, such as the mixer, the locale or the screen. On each update
 * the full-screen value is also matched with the real window. A commit compares the values with
 * the last stored save, takes a snapshot if they differ or the commit is forced, and writes it at
 * once or on a worker. Commits are numbered so that an older snapshot cannot overwrite a newer
 * one.
 */
#include "boot/settings/SystemSettingsModel.h"

#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "presentation/sound/MixerSettings.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"
#include "boot/settings/ResolutionList.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/core/text/TextUtil.h"
#include "localization/LocalizationSettings.h"
#include "rx/ObservableTriggers.h"
#include "task/ThreadPool.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>

namespace orvane {

namespace {

template <class T>
SystemSettingsModel::Property<T> MakeProperty(T value) {
    return std::make_shared<rx::ReactiveProperty<T>>(std::move(value));
}

// The property is taken by reference so that the reset clears the caller's own member. A null
// property is accepted.
template <class T>
void Dispose(SystemSettingsModel::Property<T>& property) {
    if (property) property->Dispose();
    property.reset();
}

// Absent and empty text count as the same. The snapshot stores an empty text as absent, so without
// this DiffersFrom would report a change straight after a save.
std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

engine::FullScreenMode ModeFor(bool fullScreen) {
    return fullScreen ? engine::FullScreenMode::FullScreenWindow : engine::FullScreenMode::Windowed;
}

bool IsPreset(int32_t index) { return index >= 0 && index < ResolutionList::PresetCount; }

// The order of the commits of the one system-save file. Each commit is numbered on the main thread
// when it reads the model; writes hold the mutex, and one older than the newest written is dropped.
struct CommitOrder {
    std::mutex mutex;
    std::uint64_t written = 0;  // guarded by the mutex
    std::uint64_t prepared = 0;  // main thread
    std::uint64_t completed = 0;  // main thread: the newest snapshot made the basis
};

// The object is never deleted, so its mutex stays valid for a worker that is still writing while
// the program shuts down.
CommitOrder& Order() {
    static auto* order = new CommitOrder();
    return *order;
}

enum class WriteResult { Failed, Written, Superseded };

// The mutex is held through the whole write, so two commits never write the file at the same time.
// If commit 2 gets the lock before commit 1, written becomes 2 and commit 1 is dropped as
// superseded. A failed write leaves written as it was, so an older snapshot that is still waiting
// may yet be written.
WriteResult WriteInOrder(const std::shared_ptr<SystemSaveData>& save, std::uint64_t number) {
    CommitOrder& order = Order();
    const std::lock_guard<std::mutex> lock(order.mutex);
    if (number < order.written) return WriteResult::Superseded;
    if (!SaveManager::SaveSystem(save)) return WriteResult::Failed;
    order.written = number;
    return WriteResult::Written;
}

}  // namespace

// Must run before the load, bind, reset and commit methods, which use the properties without a
// null check.
void SystemSettingsModel::OnInitialize() {
    SaveVersion = 0;
    Channel3Volume = MakeProperty<int32_t>(0);
    Channel2Volume = MakeProperty<int32_t>(0);
    Channel6Volume = MakeProperty<int32_t>(0);
    Channel8Volume = MakeProperty<int32_t>(0);
    Channel1Volume = MakeProperty<int32_t>(0);
    Channel9Volume = MakeProperty<int32_t>(0);
    ExtraLevel = MakeProperty<int32_t>(0);
    RumbleEnabled = MakeProperty(true);
    EffectsEnabled = MakeProperty(true);
    LocaleCode = MakeProperty(std::string());
    KeyBindingOverrides = MakeProperty(std::string());
    Resolution = MakeProperty(ResolutionPreset{0});
    FullScreen = MakeProperty(false);
    FrameRate = MakeProperty<int32_t>(0);
    VSync = MakeProperty(true);
    FullScreenChangePending = false;
    GameCleared = false;
    MessageSpeed = MakeProperty(MessageSpeedLevel::Level0);
    rx::UpdateAsObservable(this).Subscribe([this](const rx::Unit&) { FollowFullScreen(); }).AddTo(this);
}

void SystemSettingsModel::OnRelease() {
    // The list holds pointers to the members; a list of the shared pointers themselves would reset
    // only its copies.
    for (IntProperty* property : {&Channel3Volume, &Channel2Volume, &Channel6Volume, &Channel8Volume, &Channel1Volume,
                                  &Channel9Volume, &ExtraLevel})
        Dispose(*property);
    Dispose(RumbleEnabled);
    Dispose(EffectsEnabled);
    Dispose(LocaleCode);
    Dispose(KeyBindingOverrides);
    Dispose(Resolution);
    Dispose(FullScreen);
    Dispose(MessageSpeed);
    Dispose(FrameRate);
    Dispose(VSync);
}

void SystemSettingsModel::LoadFrom(const std::shared_ptr<SystemSaveData>& save) {
    if (!save) throw std::invalid_argument("SystemSettingsModel.LoadFrom: no system save");
    // The save becomes the basis as it was read, before its values are checked. A resolution or
    // message speed replaced below therefore differs from it, and the next commit writes the
    // replacement.
    StoredSave = save;
    Channel3Volume->SetValue(save->Channel3Volume);
    Channel2Volume->SetValue(save->Channel2Volume);
    Channel6Volume->SetValue(save->Channel6Volume);
    Channel8Volume->SetValue(save->Channel8Volume);
    Channel1Volume->SetValue(save->Channel1Volume);
    Channel9Volume->SetValue(save->Channel9Volume);
    ExtraLevel->SetValue(save->SliderValue7);
    RumbleEnabled->SetValue(save->VibrationEnabled);
    EffectsEnabled->SetValue(save->DecalEffectsEnabled);
    LocaleCode->SetValue(TextOf(save->LocaleCode));
    KeyBindingOverrides->SetValue(TextOf(save->KeyBindingOverrides));
    SaveVersion = save->FormatVersion;
    int32_t preset = save->ResolutionIndex;
    // GetPresetSize throws for an index outside the table, so a bad one must be replaced before it
    // reaches the Resolution property and its subscriber.
    if (!IsPreset(preset)) {
        // The file is outside input: a preset the table lacks must not stop the boot.
        const int32_t fallback = SystemSaveData::DefaultResolutionIndex();
        engine::Debug::LogWarning(fmt::format(fmt::runtime(BadResolutionLog), preset, fallback));
        preset = fallback;
    }
    Resolution->SetValue(ResolutionPreset{preset});
    FullScreen->SetValue(save->FullScreen);
    int32_t speed = save->OptionChoice16;
    if (speed < static_cast<int32_t>(MessageSpeedLevel::Level0) || speed > static_cast<int32_t>(MessageSpeedLevel::Level3)) {
        // Outside input as the resolution is: a level the player cannot choose is replaced.
        const auto fallback = static_cast<int32_t>(DefaultMessageSpeed);
        engine::Debug::LogWarning(fmt::format(fmt::runtime(BadMessageSpeedLog), speed, fallback));
        speed = fallback;
    }
    MessageSpeed->SetValue(static_cast<MessageSpeedLevel>(speed));
    GameCleared = save->GameCleared;
    FrameRate->SetValue(save->TargetFrameRate);
    VSync->SetValue(save->VSyncEnabled);
}

void SystemSettingsModel::BindVolumes(const MixerSettings& mixer) {
    // The subscriptions share this copy of the mixer settings and keep it alive, so the caller's
    // object may go away after the call.
    auto captured = std::make_shared<MixerSettings>(mixer);
    const auto bind = [this, captured](IntProperty& property, bool (MixerSettings::*set)(int32_t) const) {
        // There is no Skip here, unlike for the locale and rumble: the value held at binding time
        // goes to the mixer at once.
        property->Subscribe([captured, set](const int32_t& percent) { ((*captured).*set)(percent); }).AddTo(this);
    };
    bind(Channel3Volume, &MixerSettings::SetChannel3Volume);
    bind(Channel2Volume, &MixerSettings::SetChannel2Volume);
    bind(Channel6Volume, &MixerSettings::SetChannel6Volume);
    bind(Channel8Volume, &MixerSettings::SetChannel8Volume);
    bind(Channel1Volume, &MixerSettings::SetChannel1Volume);
    bind(Channel9Volume, &MixerSettings::SetChannel9Volume);
}

void SystemSettingsModel::BindLocale() {
    // A new subscriber first receives the current value; Skip(1) drops it, so only later changes
    // switch the locale.
    LocaleCode->AsObservable().Skip(1).Subscribe([](const std::string& code) { ApplyLocale(code); }).AddTo(this);
}

void SystemSettingsModel::BindRumble() {
    RumbleEnabled->AsObservable()
        .Skip(1)
        .Subscribe([](const bool& enabled) {
            if (RumbleService* rumble = InputHub::Rumble()) rumble->SetEnabled(enabled);
        })
        .AddTo(this);
}

void SystemSettingsModel::BindKeyBindings() {
    // The text reaches the input hub at boot and through the key rebinding screen, not from here.
    KeyBindingOverrides->AsObservable().Skip(1).Subscribe([](const std::string&) {}).AddTo(this);
}

void SystemSettingsModel::BindResolution() {
    Resolution->Subscribe([this](const ResolutionPreset&) { ApplyResolution(); }).AddTo(this);
}

void SystemSettingsModel::BindFullScreen() {
    FullScreen->Subscribe([this](const bool&) {
                  // Set before the screen is touched, so that FollowFullScreen does not take the
                  // window's old state for a change made outside the settings.
                  FullScreenChangePending = true;
                  ApplyResolution();
              })
        .AddTo(this);
}

void SystemSettingsModel::BindFrameRate() {
    FrameRate->Subscribe([](const int32_t& rate) { engine::Application::set_targetFrameRate(rate); }).AddTo(this);
}

void SystemSettingsModel::BindVSync() {
    VSync->Subscribe([](const bool& on) { engine::QualitySettings::set_vSyncCount(on ? 1 : 0); }).AddTo(this);
}

// Asks for the chosen size first, then for a substitute if the display cannot show it. With a
// full-screen display that reports 1920 x 1080 as its largest size, preset 5 (3840 x 2160)
// resolves to preset 1. The Resolution property keeps the player's choice; only the screen gets
// the substitute.
void SystemSettingsModel::ApplyResolution() {
    const bool fullScreen = FullScreen->Value();
    const int32_t preset = static_cast<int32_t>(Resolution->Value());
    engine::Screen::set_fullScreen(fullScreen);
    const auto size = ResolutionList::GetPresetSize(preset);
    engine::Screen::SetResolution(size.first, size.second, ModeFor(fullScreen));
    if (ResolutionList::IsPresetSupported(preset)) return;
    const auto fallback = ResolutionList::GetPresetSize(ResolutionList::ResolveIndex(preset));
    // The sizes are equal when preset 4 was chosen and not even that is supported; a second
    // request would change nothing.
    if (fallback == size) return;
    engine::Screen::SetResolution(fallback.first, fallback.second, ModeFor(fullScreen));
}

// While a requested change is pending, the window may still show the old mode, so the model waits
// for it. If the player turns full screen on, the value is true and shown is still false; copying
// shown back now would undo the choice. Once both agree, the flag is cleared and later differences
// are taken from the window.
void SystemSettingsModel::FollowFullScreen() {
    const bool shown = engine::Screen::fullScreen();
    if (FullScreenChangePending) {
        if (FullScreen->Value() == shown) FullScreenChangePending = false;
        return;
    }
    if (FullScreen->Value() != shown) {
        FullScreen->SetValue(shown);
        // The flag is cleared after SetValue because the subscriber from BindFullScreen raises it
        // during that call. The window already has this mode, so there is nothing to wait for.
        FullScreenChangePending = false;
    }
}

// The locale, the key bindings and the game-cleared flag keep their values. Bound subscribers
// apply the new values as they are set, but nothing reaches the file until a commit.
void SystemSettingsModel::ResetToDefaults() {
    Channel3Volume->SetValue(100);
    Channel8Volume->SetValue(80);
    Channel9Volume->SetValue(80);
    Channel6Volume->SetValue(80);
    Channel2Volume->SetValue(80);
    Channel1Volume->SetValue(144);
    ExtraLevel->SetValue(50);
    EffectsEnabled->SetValue(true);
    RumbleEnabled->SetValue(true);
    Resolution->SetValue(ResolutionPreset{SystemSaveData::DefaultResolutionIndex()});
    FullScreen->SetValue(SystemSaveData::DefaultFullScreen());
    MessageSpeed->SetValue(DefaultMessageSpeed);
    FrameRate->SetValue(60);
    VSync->SetValue(SystemSaveData::DefaultVSync());
}

// Must cover every setting that FromSettingsModel stores, or a change to a missing one would not
// cause an unforced write. The format version is not compared, so it alone causes no write.
bool SystemSettingsModel::DiffersFrom(const SystemSaveData& basis) const {
    return Channel3Volume->Value() != basis.Channel3Volume || Channel2Volume->Value() != basis.Channel2Volume ||
           Channel6Volume->Value() != basis.Channel6Volume || Channel8Volume->Value() != basis.Channel8Volume ||
           Channel1Volume->Value() != basis.Channel1Volume || Channel9Volume->Value() != basis.Channel9Volume ||
           ExtraLevel->Value() != basis.SliderValue7 || RumbleEnabled->Value() != basis.VibrationEnabled ||
           EffectsEnabled->Value() != basis.DecalEffectsEnabled || LocaleCode->Value() != TextOf(basis.LocaleCode) ||
           KeyBindingOverrides->Value() != TextOf(basis.KeyBindingOverrides) ||
           static_cast<int32_t>(Resolution->Value()) != basis.ResolutionIndex ||
           FullScreen->Value() != basis.FullScreen ||
           static_cast<int32_t>(MessageSpeed->Value()) != basis.OptionChoice16 || GameCleared != basis.GameCleared ||
           FrameRate->Value() != basis.TargetFrameRate || VSync->Value() != basis.VSyncEnabled;
}

// Writes on the calling thread, waiting for the mutex if a worker is in the middle of a write.
// Returns true when nothing needed saving or when a newer snapshot is already in the file; false
// means that the write failed.
bool SystemSettingsModel::Commit(bool force) {
    const std::shared_ptr<SystemSaveData> save = PrepareCommit(force);
    if (!save) return true;
    const std::uint64_t number = ++Order().prepared;
    const WriteResult result = WriteInOrder(save, number);
    if (result == WriteResult::Written && number > Order().completed) {
        Order().completed = number;
        CompleteCommit(save, true);
    }
    return result != WriteResult::Failed;
}

task::Task<bool> SystemSettingsModel::CommitOnWorkerAsync(bool force) {
    const std::shared_ptr<SystemSaveData> save = PrepareCommit(force);
    if (!save) co_return true;
    const std::uint64_t number = ++Order().prepared;
    // The model can be destroyed while the write runs, so it is reached through a reference that
    // is checked after the wait. The worker itself gets only the snapshot and the number, never
    // the model.
    const engine::Ref<SystemSettingsModel> self(this);
    const task::Task<WriteResult> write =
        task::RunOnThreadPool([save, number] { return WriteInOrder(save, number); });
    const WriteResult result = co_await write;
    // Completions can arrive out of order. If commit 1 is written on a worker and a direct commit
    // 2 finishes before this coroutine resumes, completed is already 2, and snapshot 1 must not
    // replace the newer basis.
    if (result == WriteResult::Written && number > Order().completed) {
        Order().completed = number;
        if (self) self->CompleteCommit(save, true);
    }
    co_return result != WriteResult::Failed;
}

// Returns the snapshot to write, or null when an unforced commit finds no difference. Without a
// stored save, the one on disk serves as the basis for this comparison but is not kept. With
// neither, a snapshot is returned even when not forced.
std::shared_ptr<SystemSaveData> SystemSettingsModel::PrepareCommit(bool force) {
    std::shared_ptr<SystemSaveData> basis = StoredSave;
    if (!basis) {
        SaveManager::Initialize();
        std::shared_ptr<SystemSaveData> loaded;
        if (SaveManager::TryLoadSystem(loaded) && loaded) basis = std::move(loaded);
    }
    if (basis && !force && !DiffersFrom(*basis)) return nullptr;
    SaveManager::Initialize();
    return SystemSaveData::FromSettingsModel(*this);
}

void SystemSettingsModel::CompleteCommit(const std::shared_ptr<SystemSaveData>& save, bool written) {
    // Only a written save becomes the basis: after a failed write the next commit tries again.
    if (written && save) StoredSave = save;
}

// A blank code, or one with no available locale, leaves the current language in place. A code for
// the locale already selected returns before the log and the switch.
void SystemSettingsModel::ApplyLocale(const std::string& code) {
    if (TextUtil::IsNullOrWhiteSpace(code)) return;
    engine::Ref<localization::Locale> locale =
        localization::LocalizationSettings::AvailableLocales().GetLocale(localization::LocaleIdentifier(code));
    if (!locale) return;
    if (locale == localization::LocalizationSettings::SelectedLocale()) return;
    engine::Debug::Log(std::string(LocaleChangeLog).append(code).append(LocaleChangeLogEnd));
    localization::LocalizationSettings::SetSelectedLocale(locale);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SystemSettingsModel, SystemSettingsModel)

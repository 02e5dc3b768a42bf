/*
 * Drives the start-up as one coroutine, RunAsync, whose order matters: each step logs and leaves
 * something later steps use. LoadSystemSave supplies the save that input set-up and settings
 * binding share. Input, the locale hook and the data asset then load side by side, while the asset
 * preload runs detached and is met again only through the polled IsAssetManagerReady. Progress
 * goes into a single RunState, which State() exposes for reading. Failed asset and localization
 * handles become exceptions through the ThrowIf helpers, so such a failure ends the routine before
 * the booted flag is set.
 */
#include "boot/BootSequence.h"

#include "boot/AssetAddress.h"
#include "boot/BootComponent.h"
#include "boot/BootSteps.h"
#include "boot/scenes/SceneDirector.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/state/GameState.h"
#include "input/GlyphDatabase.h"
#include "input/GlyphProviderRegistry.h"
#include "input/InputHub.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "save/AchievementService.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "save/SystemSaveData.h"

#include "addressables/Addressables.h"
#include "addressables/Exceptions.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "localization/LocalizationSettings.h"
#include "task/Waits.h"
#include "task/WhenAll.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace orvane {

namespace {

// Fills exactly one placeholder. A text with a second {} would make fmt throw, so LocalizationLog
// is formatted separately.
std::string WithMilliseconds(std::string_view text) {
    return fmt::format(fmt::runtime(text), BootComponent::ElapsedMilliseconds());
}

// What an awaited operation of a kit that failed throws: its own error, else one naming it.
template <class H>
void ThrowIfFailed(const H& handle, const std::string& what) {
    if (handle.Status() == addressables::AsyncOperationStatus::Succeeded) return;
    if (std::exception_ptr error = handle.OperationException()) std::rethrow_exception(error);
    throw addressables::OperationException(what);
}

// The localization kit has its own handle and status types, so the template above does not fit; a
// failure without a stored error becomes a runtime_error.
void ThrowIfLocalizationFailed(const localization::AsyncOperationHandle<localization::LocalizationSettings*>& handle) {
    if (handle.Status() == localization::AsyncOperationStatus::Succeeded) return;
    if (std::exception_ptr error = handle.OperationException()) std::rethrow_exception(error);
    throw std::runtime_error("Localization: the initialization failed");
}

// A null locale gives an empty text, so log lines can be built when none is selected.
std::string LocaleText(const engine::Ref<localization::Locale>& locale) { return locale ? locale->ToString() : std::string(); }

// A system-save file that exists but does not read is copied aside before the defaults replace it.
void KeepUnreadableSystemSave() {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(SaveFileStorage::Directory()) / SaveFileStorage::SystemFileName;
    std::error_code ec;
    // The error_code overload does not throw; a failed lookup counts as no file, and then there is
    // nothing to keep.
    if (!fs::exists(file, ec)) return;
    const fs::path copy = fs::path(file.string() + BootSequence::UnreadableSuffix.data());
    // The file is copied, not moved, and an earlier copy is overwritten, so only the latest
    // unreadable save is kept.
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    // A failed copy is only logged; the boot goes on and the defaults still replace the file.
    if (ec)
        engine::Debug::LogError(fmt::format(fmt::runtime(BootSequence::UnreadableCopyFailedLog), file.string(), ec.message()));
    else
        engine::Debug::LogWarning(fmt::format(fmt::runtime(BootSequence::UnreadableKeptLog), copy.string()));
}

}  // namespace

// Built on first use and never destroyed, so the state stays valid during static destruction at
// exit.
BootSequence::RunState& BootSequence::MutableState() {
    static auto* state = new RunState();
    return *state;
}

const BootSequence::RunState& BootSequence::State() { return MutableState(); }

// Assigns into the same object, so references obtained from State() stay valid and show the
// cleared values.
void BootSequence::ResetForTests() { MutableState() = RunState{}; }

void BootSequence::Log(const std::string& line) { engine::Debug::Log(line); }

void BootSequence::Run(engine::Ref<BootComponent> owner) {
    // Started is set before the routine is created, so code run in its first stretch already sees
    // it.
    RunState& state = MutableState();
    state.Started = true;
    state.Routine = RunAsync(std::move(owner));
    // An error is the engine's to log; the routine's task keeps it for whoever looks.
    state.Routine.Forget();
}

task::Task<void> BootSequence::RunAsync(engine::Ref<BootComponent> owner) {
    RunState& state = MutableState();
    // The old priority must be read before the next line overwrites it; the last line of the
    // routine puts it back.
    state.SavedLoadingPriority = engine::Application::backgroundLoadingPriority();
    engine::Application::set_backgroundLoadingPriority(BootLoadingPriority);
    // The budget is 16777216 KB, which is 16 GiB.
    engine::AssetBundle::set_memoryBudgetKB(AssetBundleBudgetKB);
    Log(WithMilliseconds(StartLog));
    Log(WithMilliseconds(SettingsLog));
    BootSteps::CreateRenderScale();
    engine::QualitySettings::set_maxQueuedFrames(0);
    engine::Application::set_targetFrameRate(BootFrameRate);
    Log(WithMilliseconds(EngineSettingsLog));

    auto initialization = addressables::Addressables::InitializeAsync();
    co_await initialization;
    // Checked before any other addressable load, since the glyphs and the event system are looked
    // up by address.
    ThrowIfFailed(initialization, "the asset catalog could not be read");
    Log(WithMilliseconds(AssetSystemLog));

    std::shared_ptr<SystemSaveData> save = co_await LoadSystemSave();
    state.SystemSave = save;
    Log(WithMilliseconds(SystemSaveLog));

    std::shared_ptr<const SaveManager::SlotList> slots = co_await SaveManager::LoadAllAsync();
    // A null list ends the boot here, because the next line dereferences it.
    if (!slots) throw engine::NullReferenceException("BootSequence: the save service gave no slot list");
    GameState::UpdateAnyMatchFlag(*slots);
    ServiceSingleton<SelectableNavigation>::CreateInstance();
    ServiceSingleton<SelectableNavigation>::Instance()->SetIsActive(true);
    Log(WithMilliseconds(SlotsLog));

    // Not awaited: the boot can finish while assets still load. Only the manager's existence is
    // waited for, further down.
    StartAssetPreload(owner).Forget();

    std::vector<task::Task<void>> parallel;
    parallel.push_back(InitInput(owner, save));
    parallel.push_back(HookLocale(owner));
    parallel.push_back(LoadDataAsset(owner));
    // The three tasks do not use each other's results, so they may finish in any order; the steps
    // below start after all three.
    task::Task<void> together = task::WhenAll(std::move(parallel));
    co_await together;

    // The tasks above do not wait for the detached preload, so the manager may still be absent
    // here.
    task::Task<void> assetManager = task::WaitUntil(&BootSequence::IsAssetManagerReady);
    co_await assetManager;
    BootComponent::BindSettings(save);
    co_await task::Yield(task::PlayerLoopTiming::Update);
    Log(WithMilliseconds(BindingsLog));

    auto localization = localization::LocalizationSettings::InitializationOperation();
    co_await localization;
    ThrowIfLocalizationFailed(localization);
    engine::Ref<localization::Locale> selected = localization::LocalizationSettings::SelectedLocale();
    // The locale hook reports only later changes, so a placeholder that was already selected has
    // to be caught here.
    if (IsPlaceholder(*selected)) {
        Log(WithMilliseconds(PlaceholderLocaleLog));
        localization::LocalizationSettings::SetSelectedLocale(localization::LocalizationSettings::ProjectLocale());
        // The operation is requested again after the switch, as the first handle belongs to the
        // initialization under the placeholder.
        auto again = localization::LocalizationSettings::InitializationOperation();
        co_await again;
        ThrowIfLocalizationFailed(again);
    }
    // Reads the selected locale afresh, because the local variable may still hold the placeholder.
    Log(fmt::format(fmt::runtime(LocalizationLog), BootComponent::ElapsedMilliseconds(),
                    LocaleText(localization::LocalizationSettings::SelectedLocale())));

    co_await SpawnEventSystem(owner);
    ServiceSingleton<AchievementService>::CreateInstance();
    BootComponent::ApplyVolumes();
    // An existing director is kept; one is created only when there is none.
    if (!SceneDirector::HasInstance()) SceneDirector::CreateIfMissing();
    // Set after every awaited step, so whoever sees the flag can rely on the save, input,
    // localization and event player.
    BootComponent::SetBooted(true);
    state.BootedFrame = engine::Time::frameCount();
    state.BootedMilliseconds = BootComponent::ElapsedMilliseconds();
    Log(WithMilliseconds(BootedLog) + LocaleText(localization::LocalizationSettings::SelectedLocale()));
    engine::Application::set_backgroundLoadingPriority(state.SavedLoadingPriority);
}

task::Task<std::shared_ptr<SystemSaveData>> BootSequence::LoadSystemSave() {
    RunState& state = MutableState();
    Log(std::string(ReadSystemSaveLog));
    std::shared_ptr<SystemSaveData> save = co_await SaveManager::LoadSystemAsync();
    // Null covers both a missing and an unreadable file. The copy must be made before
    // SaveSystemAsync writes the defaults.
    if (!save) {
        Log(std::string(NoSystemSaveLog));
        KeepUnreadableSystemSave();
        save = co_await SystemSaveData::CreateDefaultAsync();
        co_await SaveManager::SaveSystemAsync(save);
        state.SystemSaveCreated = true;
        state.SystemSaveVersion = SystemSaveData::CurrentFormatVersion;
        state.SystemSaveMigrated = false;
    } else {
        const int32_t version = save->FormatVersion;
        bool changed = false;
        // The branches exclude each other. Version 3 resets display settings, frame rate and
        // VSync; version 4 or later, if below the current one, resets only the last two. A current
        // save is touched only for a frame rate outside 30 to 240: 20 or 300 becomes 60, while 30
        // and 240 stay.
        if (version < 4) {
            Log(fmt::format(fmt::runtime(OldSystemSaveLog), version));
            save->ResolutionIndex = SystemSaveData::DefaultResolutionIndex();
            save->FullScreen = SystemSaveData::DefaultFullScreen();
            save->OptionChoice16 = 2;
            save->TargetFrameRate = BootFrameRate;
            save->VSyncEnabled = SystemSaveData::DefaultVSync();
            changed = true;
        } else if (version < SystemSaveData::CurrentFormatVersion) {
            save->TargetFrameRate = BootFrameRate;
            save->VSyncEnabled = SystemSaveData::DefaultVSync();
            changed = true;
        } else if (save->TargetFrameRate < MinFrameRate || save->TargetFrameRate > MaxFrameRate) {
            save->TargetFrameRate = BootFrameRate;
            changed = true;
        }
        // A save that needed no change is not written back.
        if (changed) co_await SaveManager::SaveSystemAsync(save);
        state.SystemSaveCreated = false;
        // Records the version as read, before migration, so the line below can say "version 3,
        // migrated".
        state.SystemSaveVersion = version;
        state.SystemSaveMigrated = changed;
    }
    Log(fmt::format(fmt::runtime(SystemSaveReadyLog), state.SystemSaveVersion,
                    state.SystemSaveCreated ? ", created" : (state.SystemSaveMigrated ? ", migrated" : "")));
    co_return save;
}

task::Task<void> BootSequence::InitInput(engine::Ref<BootComponent> /*owner*/, std::shared_ptr<SystemSaveData> save) {
    Log(WithMilliseconds(InputStartLog));
    // A null save or one without overrides passes an empty text.
    InputHub::Initialize(save && save->KeyBindingOverrides ? *save->KeyBindingOverrides : std::string());
    std::vector<task::Task<void>> loads;
    // One task per address, so the databases load together and the glyph step ends when all have.
    for (std::string_view address : BootComponent::InputDisplayAssetNames)
        loads.push_back(LoadInputDisplayAsset(std::string(address)));
    task::Task<void> all = task::WhenAll(std::move(loads));
    co_await all;
    Log(WithMilliseconds(InputDoneLog));
}

// The address is taken by value because the coroutine outlives the caller's temporary string
// across its suspension.
task::Task<void> BootSequence::LoadInputDisplayAsset(std::string address) {
    // The handle is never released: the database stays loaded for the whole run.
    auto handle = addressables::Addressables::LoadAssetAsync<GlyphDatabase>(address);
    co_await handle;
    ThrowIfFailed(handle, "the glyph database '" + address + "' could not be loaded");
    // Reached only after the status check, so a failed load registers nothing.
    GlyphProviderRegistry::Register(engine::Ref<IGlyphProvider>(handle.Result()));
}

task::Task<void> BootSequence::HookLocale(engine::Ref<BootComponent> /*owner*/) {
    Log(WithMilliseconds(LocaleWaitLog));
    auto selected = localization::LocalizationSettings::SelectedLocaleAsync();
    // Waiting first means the handler is added once the initial selection is settled.
    co_await selected;
    Log(WithMilliseconds(LocaleHookedLog));
    RunState& state = MutableState();
    // The flag keeps a repeated call from adding the handler twice, which would handle each change
    // twice.
    if (!state.LocaleHooked) {
        state.LocaleHooked = true;
        localization::LocalizationSettings::SelectedLocaleChanged().Add(&BootSequence::OnSelectedLocaleChanged);
    }
}

void BootSequence::OnSelectedLocaleChanged(const engine::Ref<localization::Locale>& locale) {
    // A null locale is not a placeholder; it falls through and is logged with an empty name.
    if (locale && IsPlaceholder(*locale)) {
        Log(std::string(LocaleChangedToPlaceholderLog));
        localization::LocalizationSettings::SetSelectedLocale(localization::LocalizationSettings::ProjectLocale());
        return;
    }
    Log(fmt::format(fmt::runtime(LocaleChangedLog), LocaleText(locale)));
}

bool BootSequence::IsPlaceholder(const localization::Locale& locale) {
    std::string code = locale.Identifier().Code();
    // Taking unsigned char matters: tolower is undefined for negative char values. "ZXX" becomes
    // "zxx" and matches; a longer code such as "zxx-A" does not.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code == PlaceholderLocaleCode;
}

task::Task<void> BootSequence::LoadDataAsset(engine::Ref<BootComponent> /*owner*/) {
    Log(WithMilliseconds(DataAssetStartLog));
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(DataAssetPath);
    co_await request;
    // Registration happens inside the task, so the settings are in place once the parallel group
    // completes.
    IGameSettings::Register(request->asset().As<IGameSettings>());
    Log(WithMilliseconds(DataAssetDoneLog));
}

task::Task<void> BootSequence::SpawnEventSystem(engine::Ref<BootComponent> /*owner*/) {
    Log(WithMilliseconds(EventSystemStartLog));
    Log(WithMilliseconds(EventSystemSpawnLog));
    const std::string address = AssetAddress::UiPrefab(EventSystemPrefabName);
    auto instance = addressables::Addressables::InstantiateAsync(address, nullptr, false, true);
    co_await instance;
    ThrowIfFailed(instance, "the event system '" + address + "' could not be instantiated");
    // A finished instantiation does not yet prove that the player exists, and EnsureInitialized is
    // called through it. Until one appears the boot stays here, unbooted.
    task::Task<void> player = task::WaitUntil(&BootSequence::IsEventScriptPlayerReady);
    co_await player;
    co_await task::Yield(task::PlayerLoopTiming::Update);
    Log(WithMilliseconds(EventSystemReadyLog));
    EventPlayback::Player()->EnsureInitialized();
    Log(WithMilliseconds(EventPlayerLog));
}

task::Task<void> BootSequence::StartAssetPreload(engine::Ref<BootComponent> /*owner*/) {
    Log(WithMilliseconds(PreloadStartLog));
    co_await task::AwaitCoroutine(SoundHelper::SpawnSoundManager());
    Log(WithMilliseconds(PreloadSpawnedLog));
    // Spawning ends before loading does; this wait only times the final log line, and no boot step
    // depends on it.
    task::Task<void> idle = task::WaitUntil(&BootSequence::IsAssetManagerIdle);
    co_await idle;
    Log(WithMilliseconds(PreloadDoneLog));
}

// Asks only for existence, so the boot can pass while the manager is still loading.
bool BootSequence::IsAssetManagerReady() { return AssetManager::HasInstance(); }

// Never creates a manager: a preload whose audio root failed keeps waiting, and so does the boot.
bool BootSequence::IsAssetManagerIdle() { return AssetManager::HasInstance() && !AssetManager::Instance()->IsLoading; }

// Polled by SpawnEventSystem before it uses the player.
bool BootSequence::IsEventScriptPlayerReady() { return EventPlayback::HasPlayer(); }

}  // namespace orvane

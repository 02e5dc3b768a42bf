#pragma once

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "localization/Locale.h"
#include "task/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class BootComponent;
class SystemSaveData;

// The one asynchronous routine that brings the game from the engine's start to a state in which the
// title can run: loading settings, the asset system, the system save (created or migrated), the save
// slots, the focus service, the background preload of the audio root, input with its glyphs, the
// locale hook, the game settings asset, the settings bindings, localization, the event system, the
// achievement service, the mixer volumes and the scene director; then it sets
// BootComponent::IsBooted. Every step logs a line, most with the milliseconds since start-up. An
// exception in a step ends the routine there (the engine logs it); nothing is undone: the booted
// flag stays false and the loading priority High. Everything runs on the main thread.
class BootSequence {
public:
    // Every line of the boot starts with this text.
    static constexpr std::string_view LogPrefix = "Boot: ";
    static constexpr std::string_view StartLog = "Boot: sequence started at {} ms";
    static constexpr std::string_view SettingsLog = "Boot: loading settings raised at {} ms";
    static constexpr std::string_view EngineSettingsLog = "Boot: engine settings set at {} ms";
    static constexpr std::string_view AssetSystemLog = "Boot: asset system ready at {} ms";
    static constexpr std::string_view SystemSaveLog = "Boot: system save ready at {} ms";
    static constexpr std::string_view SlotsLog = "Boot: save slots read and focus service started at {} ms";
    static constexpr std::string_view BindingsLog = "Boot: settings bound at {} ms";
    static constexpr std::string_view PlaceholderLocaleLog = "Boot: the placeholder locale is selected; switching to the project locale at {} ms";
    static constexpr std::string_view LocalizationLog = "Boot: localization ready at {} ms, locale {}";
    static constexpr std::string_view BootedLog = "Boot: booted at {} ms, locale ";
    static constexpr std::string_view ReadSystemSaveLog = "Boot: reading the system save";
    static constexpr std::string_view NoSystemSaveLog = "Boot: no system save; writing the defaults";
    static constexpr std::string_view OldSystemSaveLog = "Boot: system save of version {} below 4; display settings reset";
    static constexpr std::string_view SystemSaveReadyLog = "Boot: system save version {}{}";
    static constexpr std::string_view UnreadableKeptLog = "Boot: the unreadable system save was kept as {}";
    static constexpr std::string_view UnreadableCopyFailedLog =
        "Boot: the unreadable system save {} could not be kept ({}); the defaults replace it";
    // Where an unreadable system-save file is copied before the defaults are written over it.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";
    static constexpr std::string_view InputStartLog = "Boot: input set-up started at {} ms";
    static constexpr std::string_view InputDoneLog = "Boot: input and glyphs ready at {} ms";
    static constexpr std::string_view LocaleWaitLog = "Boot: waiting for the selected locale at {} ms";
    static constexpr std::string_view LocaleHookedLog = "Boot: locale hooked at {} ms";
    static constexpr std::string_view LocaleChangedLog = "Boot: locale changed to {}";
    static constexpr std::string_view LocaleChangedToPlaceholderLog =
        "Boot: the placeholder locale was selected; switching to the project locale";
    static constexpr std::string_view DataAssetStartLog = "Boot: loading the game settings at {} ms";
    static constexpr std::string_view DataAssetDoneLog = "Boot: game settings registered at {} ms";
    static constexpr std::string_view EventSystemStartLog = "Boot: event system requested at {} ms";
    static constexpr std::string_view EventSystemSpawnLog = "Boot: instantiating the event system at {} ms";
    static constexpr std::string_view EventSystemReadyLog = "Boot: event player present at {} ms";
    static constexpr std::string_view EventPlayerLog = "Boot: event player initialised at {} ms";
    static constexpr std::string_view PreloadStartLog = "Boot: audio root requested at {} ms";
    static constexpr std::string_view PreloadSpawnedLog = "Boot: audio root present at {} ms";
    static constexpr std::string_view PreloadDoneLog = "Boot: asset preload finished at {} ms";

    // A locale of the project that stands for none chosen; when it is selected the project locale
    // takes over.
    static constexpr std::string_view PlaceholderLocaleCode = "zxx";
    // The game settings asset in the resources, and the event system's UI prefab name.
    static constexpr std::string_view DataAssetPath = "Boot/GameSettings";
    static constexpr std::string_view EventSystemPrefabName = "EventSystem";
    static constexpr engine::ThreadPriority BootLoadingPriority = engine::ThreadPriority::High;
    static constexpr uint32_t AssetBundleBudgetKB = 16777216;
    static constexpr int32_t BootFrameRate = 60;
    static constexpr int32_t MinFrameRate = 30;
    static constexpr int32_t MaxFrameRate = 240;

    // What the routine of this run has done so far.
    struct RunState {
        bool Started = false;
        // The routine; completed with its error when a step failed.
        task::Task<void> Routine;
        engine::ThreadPriority SavedLoadingPriority = engine::ThreadPriority::Normal;
        std::shared_ptr<SystemSaveData> SystemSave;
        // The system save: created (no readable file), else the version read and whether it was
        // migrated and written.
        bool SystemSaveCreated = false;
        int32_t SystemSaveVersion = 0;
        bool SystemSaveMigrated = false;
        // When the booted flag was set.
        int64_t BootedFrame = -1;
        int64_t BootedMilliseconds = -1;
        // The selected-locale handler is registered once per run.
        bool LocaleHooked = false;
    };
    static const RunState& State();
    // Not started, as in a fresh process.
    static void ResetForTests();

    // Starts the routine and returns at its first suspension; nothing waits for it.
    static void Run(engine::Ref<BootComponent> owner);

    static task::Task<std::shared_ptr<SystemSaveData>> LoadSystemSave();
    static task::Task<void> InitInput(engine::Ref<BootComponent> owner, std::shared_ptr<SystemSaveData> save);
    static task::Task<void> LoadInputDisplayAsset(std::string address);
    static task::Task<void> HookLocale(engine::Ref<BootComponent> owner);
    static task::Task<void> LoadDataAsset(engine::Ref<BootComponent> owner);
    static task::Task<void> SpawnEventSystem(engine::Ref<BootComponent> owner);
    static task::Task<void> StartAssetPreload(engine::Ref<BootComponent> owner);

    static bool IsAssetManagerReady();
    static bool IsAssetManagerIdle();
    static bool IsEventScriptPlayerReady();

    // The selected-locale handler the locale hook registers: the placeholder locale gives way to
    // the project locale; any other locale is logged.
    static void OnSelectedLocaleChanged(const engine::Ref<localization::Locale>& locale);

    // Whether the locale's code, lower-cased, is the placeholder's.
    static bool IsPlaceholder(const localization::Locale& locale);

private:
    static task::Task<void> RunAsync(engine::Ref<BootComponent> owner);
    static void Log(const std::string& line);
    static RunState& MutableState();
};

}  // namespace orvane

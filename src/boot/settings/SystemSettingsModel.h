#pragma once

#include "boot/settings/MessageSpeedLevel.h"
#include "boot/settings/ResolutionPreset.h"
#include "foundation/core/services/Singleton.h"

#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace task {
template <class T>
class Task;
}  // namespace task

namespace orvane {

class SystemSaveData;
struct MixerSettings;

// The player's system settings in memory, one reactive property per setting; a service kept across
// scene loads. The properties exist from the initialisation hook to the release hook. Once the boot
// has bound the appliers, a write of a property applies it at once (mixer, locale, rumble, screen,
// frame rate, vertical sync); Commit writes the system save when something differs from the copy
// last loaded or written.
class SystemSettingsModel : public Singleton<SystemSettingsModel> {
public:
    template <class T>
    using Property = std::shared_ptr<rx::ReactiveProperty<T>>;
    using IntProperty = Property<int32_t>;
    using BoolProperty = Property<bool>;
    using TextProperty = Property<std::string>;

    static constexpr std::string_view LocaleChangeLog = "SystemSettingsModel: selecting the locale ";
    static constexpr std::string_view LocaleChangeLogEnd = " from the settings";
    static constexpr std::string_view BadResolutionLog =
        "SystemSettingsModel: the system save holds no resolution preset {}; preset {} is used";
    static constexpr std::string_view BadMessageSpeedLog =
        "SystemSettingsModel: the system save holds no message speed level {}; level {} is used";
    // The message speed of the default column.
    static constexpr MessageSpeedLevel DefaultMessageSpeed = MessageSpeedLevel::Level2;

    // The format version of the system save the settings were loaded from; handed back unchanged.
    int32_t SaveVersion = 0;
    // Volume percents of the mixer channels 3, 2 (music), 6, 8, 1 and 9, in the order of the save.
    IntProperty Channel3Volume;
    IntProperty Channel2Volume;
    IntProperty Channel6Volume;
    IntProperty Channel8Volume;
    IntProperty Channel1Volume;
    IntProperty Channel9Volume;
    // A level of one slider of the options screen, stored and restored; nothing else reads it.
    IntProperty ExtraLevel;
    BoolProperty RumbleEnabled;
    // When false, keyed pooled effects are skipped.
    BoolProperty EffectsEnabled;
    // The locale identifier code of the text locale.
    TextProperty LocaleCode;
    // The input system's binding-override text.
    TextProperty KeyBindingOverrides;
    Property<ResolutionPreset> Resolution;
    BoolProperty FullScreen;
    IntProperty FrameRate;
    BoolProperty VSync;
    // A full-screen change made by the model that the screen has not shown yet.
    bool FullScreenChangePending = false;
    // The game has been cleared once; persisted.
    bool GameCleared = false;
    Property<MessageSpeedLevel> MessageSpeed;
    // The system save last loaded or written: the basis of Commit's comparison.
    std::shared_ptr<SystemSaveData> StoredSave;

    // Takes every setting from the save (which becomes StoredSave); each changed property applies
    // itself. A stored resolution outside the presets is logged and replaced by the default preset.
    // std::invalid_argument without a save.
    void LoadFrom(const std::shared_ptr<SystemSaveData>& save);

    // The appliers, each subscribed for the model object's life. Volumes, resolution, full screen,
    // frame rate and vertical sync apply their current value at once; locale, rumble and key bindings
    // react only to a later change.
    void BindVolumes(const MixerSettings& mixer);
    void BindLocale();
    void BindRumble();
    void BindKeyBindings();
    void BindResolution();
    void BindFullScreen();
    void BindFrameRate();
    void BindVSync();

    // Puts the screen into the preset's size and mode, or the fallback preset's size when the display
    // cannot show it (the property keeps the preset). std::out_of_range for a preset outside 0..11.
    void ApplyResolution();
    // Per frame: clears the pending flag once the screen shows the mode, and takes over a mode the
    // player switched outside the game's menus.
    void FollowFullScreen();
    // The defaults of the options screen's reset; the locale, key bindings, game-cleared mark and
    // version stay. Does not commit.
    void ResetToDefaults();
    // Does not commit.
    void MarkGameCleared() { GameCleared = true; }
    // Writes the system save unless nothing differs from the basis (and force is false); true when
    // nothing needed writing or the write succeeded. A failed write keeps the old basis, so the next
    // commit tries again.
    bool Commit(bool force);
    // Commit in two halves, for a caller that writes the file on a worker: the first (main thread)
    // reads the model and gives the save to write, or none when nothing needs writing; the second
    // (main thread again) makes a written save the basis.
    std::shared_ptr<SystemSaveData> PrepareCommit(bool force);
    void CompleteCommit(const std::shared_ptr<SystemSaveData>& save, bool written);
    // Commit with the file written on a worker (the menus' commits: the options screen's close, a
    // rebinding, a language change, quitting). The model is read at the call. Commits may overlap,
    // also with Commit: the one system-save file is written by one commit at a time, and a snapshot
    // older than one already written is dropped, so neither the file nor the basis goes back to an
    // older snapshot. True when nothing needed writing, the save was written or a newer commit wrote
    // over it; false when the write failed. An error of the write ends the task.
    task::Task<bool> CommitOnWorkerAsync(bool force);

    // The locale applier: selects the available locale of the code unless the code is blank, names
    // no available locale, or names the selected one.
    static void ApplyLocale(const std::string& code);

protected:
    void OnInitialize() override;
    void OnRelease() override;

private:
    bool DiffersFrom(const SystemSaveData& basis) const;
};

}  // namespace orvane

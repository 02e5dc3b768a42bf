#pragma once

#include "foundation/core/services/Singleton.h"
#include "presentation/assets/AssetKind.h"
#include "presentation/sound/MixerSettings.h"
#include "presentation/assets/SoundGroupStore.h"
#include "presentation/assets/SoundSelectorKinds.h"

#include "addressables/AssetReference.h"
#include "engine/core/Ref.h"
#include "masterdata/FoodData_generated.h"
#include "masterdata/KindWeapon_generated.h"
#include "sound/SoundEvent.h"
#include "task/Task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class VolumeFade;

// The game's store of loaded sound events, on the audio root. Sounds are held by (kind, name) in the
// handle map, one load each, and in sound groups loaded by label; a kind-3 name lives in one of the
// two, never in both. The start-up sequence (run by the initialisation hook) activates the sound
// kit's data, preloads the catalog and creates the volume fade; IsLoading is true meanwhile.
// After ReleaseAll (the release hook) the store stays empty: loads store nothing and report false.
class AssetManager : public Singleton<AssetManager> {
public:
    using SoundRef = engine::Ref<sound::SoundEvent>;
    using SoundHandle = addressables::AsyncOperationHandle<sound::SoundEvent>;

    struct StoreKey {
        int32_t Kind = 0;
        std::string Name;
        bool operator==(const StoreKey&) const = default;
    };

    // Every kind in ascending order (Any first; loops over kinds skip it).
    static const std::array<AssetKind, 6>& AllKinds();

    // The address part between a kind's text and the sound name.
    static constexpr std::string_view KindSeparator = "/";
    // The label every grouped sound carries besides its group's key.
    static constexpr std::string_view GroupLabel = "soundgroup";
    // The catalog slot of the kit's data group, activated at start-up.
    static constexpr int32_t SoundDataSlot = 80;
    // The catalog slot of the item pickup sound.
    static constexpr int32_t PickupSoundSlot = 61;

    // True while the start-up sequence runs.
    bool IsLoading = false;

    // The mixer and the catalog of the audio root.
    MixerSettings& Settings() { return settings_; }
    const MixerSettings& Settings() const { return settings_; }
    // The scene-switch fade; null until the start-up sequence has ended.
    VolumeFade* Fade() const { return fade_.get(); }

    // --- the store ---
    // The loaded sound of (kind, name), or null; Any tries every kind in turn. With loadIfMissing a
    // missing sound is loaded by name first.
    SoundRef GetLoaded(const std::string& name, AssetKind kind, bool loadIfMissing);
    // Stores the reference's sound under (kind, asset name), loading it first when its handle is not
    // valid. Any is an argument error; no reference, an empty key or a failed load (logged) give false.
    bool Register(addressables::AssetReference* reference, AssetKind kind);
    // The reference's sound, registering it first when asked.
    SoundRef GetOrRegister(addressables::AssetReference* reference, AssetKind kind, bool registerIfMissing);
    // Loads the sound of the name at its kind's address unless it is held already.
    bool LoadByName(const std::string& name, AssetKind kind);
    task::Task<bool> RegisterAsync(addressables::AssetReference* reference, AssetKind kind);
    task::Task<bool> LoadByNameAsync(std::string name, AssetKind kind);
    // Releases the entry of (kind, name); a kind-3 name of a group is kept (true).
    bool ReleaseHandle(const std::string& name, AssetKind kind);
    // Releases every entry of the kind; kind 3 also releases every sound group.
    void ReleaseKind(AssetKind kind);
    // Releases everything; afterwards the store stays empty.
    void ReleaseAll();

    // --- sound groups (keys from AssetAddress::Combine) ---
    bool LoadSoundGroup(std::string_view first, std::string_view second);
    task::Task<bool> LoadSoundGroupAsync(std::string key);
    task::Task<bool> LoadSoundGroupAsync(std::string_view first, std::string_view second);
    std::optional<std::vector<SoundRef>> GetSoundGroupSounds(std::string_view first, std::string_view second) const;
    bool RemoveSoundGroup(std::string_view key);
    bool RemoveSoundGroup(std::string_view first, std::string_view second);
    std::vector<std::string> GetSoundGroupKeys() const;

    // --- start-up ---
    // Starts the start-up sequence (not awaited).
    void Initialize();
    task::Task<void> ActivateSoundData();
    task::Task<void> PreloadAll();
    task::Task<void> PreloadSlot(addressables::AssetReference* reference, AssetKind kind);

    // --- catalog slots: the slot's loaded sound, or null; they never load, except slots 77 and 78 ---
    SoundRef GetAssetSlot00() const { return SlotSound(0); }
    SoundRef GetAssetSlot02() const { return SlotSound(2); }
    SoundRef GetAssetSlot03() const { return SlotSound(3); }
    SoundRef GetAssetSlot04() const { return SlotSound(4); }
    SoundRef GetAssetSlot05() const { return SlotSound(5); }
    SoundRef GetAssetSlot06() const { return SlotSound(6); }
    SoundRef GetAssetSlot07() const { return SlotSound(7); }
    SoundRef GetAssetSlot08() const { return SlotSound(8); }
    SoundRef GetAssetSlot09() const { return SlotSound(9); }
    SoundRef GetAssetSlot10() const { return SlotSound(10); }
    SoundRef GetAssetSlot11() const { return SlotSound(11); }
    SoundRef GetAssetSlot12() const { return SlotSound(12); }
    SoundRef GetAssetSlot13() const { return SlotSound(13); }
    SoundRef GetAssetSlot14() const { return SlotSound(14); }
    SoundRef GetAssetSlot15() const { return SlotSound(15); }
    SoundRef GetAssetSlot16() const { return SlotSound(16); }
    SoundRef GetAssetSlot17() const { return SlotSound(17); }
    SoundRef GetAssetSlot18() const { return SlotSound(18); }
    SoundRef GetAssetSlot19() const { return SlotSound(19); }
    SoundRef GetAssetSlot20() const { return SlotSound(20); }
    SoundRef GetAssetSlot26() const { return SlotSound(26); }
    SoundRef GetAssetSlot51() const { return SlotSound(51); }
    SoundRef GetAssetSlot52() const { return SlotSound(52); }
    SoundRef GetAssetSlot53() const { return SlotSound(53); }
    SoundRef GetAssetSlot54() const { return SlotSound(54); }
    SoundRef GetAssetSlot55() const { return SlotSound(55); }
    SoundRef GetAssetSlot65() const { return SlotSound(65); }
    SoundRef GetAssetSlot66() const { return SlotSound(66); }
    SoundRef GetAssetSlot67() const { return SlotSound(67); }
    SoundRef GetAssetSlot68() const { return SlotSound(68); }
    SoundRef GetAssetSlot69() const { return SlotSound(69); }
    SoundRef GetAssetSlot70() const { return SlotSound(70); }
    SoundRef GetAssetSlot71() const { return SlotSound(71); }
    SoundRef GetAssetSlot72() const { return SlotSound(72); }
    SoundRef GetAssetSlot73() const { return SlotSound(73); }
    SoundRef GetAssetSlot74() const { return SlotSound(74); }
    SoundRef GetAssetSlot75() const { return SlotSound(75); }
    SoundRef GetAssetSlot76() const { return SlotSound(76); }
    SoundRef GetAssetSlot79() const { return SlotSound(79); }
    // Loaded on first use, under kind 3 (null while the sound lives in a loaded group).
    SoundRef GetSoundAssetSlot77() { return SlotSoundOnDemand(77); }
    SoundRef GetSoundAssetSlot78() { return SlotSoundOnDemand(78); }
    // The sound played when an item is picked up.
    SoundRef GetPickupSound() const { return SlotSound(PickupSoundSlot); }

    // --- sounds by selector: the slot's loaded sound; null with a warning when it has none ---
    SoundRef GetHitSound(HitAssetCategory category, masterdata::AssetVariantKind variant) const;
    SoundRef GetFlaggedSound(SoundFlagKind flag, masterdata::AssetVariantKind variant) const;
    SoundRef GetFoodSound(masterdata::FoodKind kind) const;
    SoundRef GetSetSoundA(SoundSetKind kind) const;
    SoundRef GetSetSoundB(SoundSetKind kind) const;
    SoundRef GetChoiceSound(SoundChoiceKind kind) const;
    SoundRef GetRequiredSlot35() const;
    SoundRef GetRequiredSlot63() const;
    SoundRef GetRequiredSlot64() const;

    static void DescribeFields(engine::Fields<AssetManager>& f);

protected:
    void OnInitialize() override;
    // The release hook: releases everything and, unless quitting, the kit data's reference.
    void OnRelease() override;

private:
    struct StoreKeyHash {
        std::size_t operator()(const StoreKey& key) const noexcept;
    };

    task::Task<void> RunStartUp();
    bool LoadByNameOfKind(const std::string& name, AssetKind kind);
    task::Task<bool> LoadByNameOfKindAsync(std::string name, AssetKind kind);
    // Stores a loaded sound unless the group holds its name (kind 3) or the store is released; false
    // when the handle was released instead of stored because the store is released.
    bool Store(AssetKind kind, const std::string& name, const SoundHandle& handle);
    // Whether (kind, name) is held already, logged when it is.
    bool HeldAlready(AssetKind kind, const std::string& name) const;
    bool GroupHeldAlready(const std::string& key) const;
    // Keeps a finished load (false, logged and released, when it failed).
    bool KeepNamedLoad(AssetKind kind, const std::string& name, const SoundHandle& handle);
    bool KeepReferenceLoad(const std::string& guid, AssetKind kind, const SoundHandle& handle);
    static void LogNamedLoadError(AssetKind kind, const std::string& name, const std::string& message);
    static void LogGroupLoadWarning(const std::string& key, const std::string& message);
    // True (with a warning) once the store is released.
    bool RefuseWhenReleased(const std::string& what) const;
    // Keeps a finished group load (false, logged and released, when it failed).
    bool StoreGroup(const std::string& key, const SoundGroup::Handle& handle);
    bool IsHeld(AssetKind kind, const std::string& name) const;
    SoundRef Lookup(AssetKind kind, const std::string& name) const;
    // The slot's reference when the catalog exists and the slot is set, else null.
    addressables::AssetReference* CatalogSlot(int32_t index) const;
    SoundRef SlotSound(int32_t index) const;
    SoundRef SlotSoundOnDemand(int32_t index);
    SoundRef SlotSoundOrWarn(std::optional<int32_t> index, const std::string& warning) const;

    std::unordered_map<StoreKey, SoundHandle, StoreKeyHash> handles_;
    SoundGroupStore groups_;
    MixerSettings settings_;
    std::shared_ptr<VolumeFade> fade_;
    mutable std::recursive_mutex lock_;
    bool released_ = false;
};

}  // namespace orvane

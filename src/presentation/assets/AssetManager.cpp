/*
 * Loads sound assets through Addressables and keeps their handles until they are released, one by
 * one, by kind or all together. A sound comes in through a catalog reference, by kind and name, or
 * as a member of a sound group; single loads end up in Store under (kind, name), groups in
 * StoreGroup, and both refuse new entries once ReleaseAll has run. Start-up activates the sound
 * data group, preloads the catalog slots and then creates the volume fade; the slot getters read
 * what was preloaded. The coroutines hold a reference to the manager and test it after each wait,
 * before they touch a member again.
 */
#include "presentation/assets/AssetManager.h"

#include "boot/AssetAddress.h"
#include "foundation/core/text/TextUtil.h"
#include "presentation/assets/SoundCatalog.h"
#include "presentation/sound/VolumeFade.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundDataGroup.h"
#include "sound/SoundManager.h"
#include "task/WhenAll.h"

#include <functional>
#include <stdexcept>

namespace orvane {

namespace {

using addressables::Addressables;
using addressables::AsyncOperationStatus;

// An exception_ptr can only be read by rethrowing it. The null test comes first because
// std::rethrow_exception requires a non-null pointer.
std::string MessageOf(std::exception_ptr error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string KindAndName(AssetKind kind, const std::string& name) {
    return std::string(orvane::ToString(kind)) + " '" + name + "'";
}

// The sound address of a name of a kind: the kind's text, the separator and the name.
std::string AddressOf(AssetKind kind, const std::string& name) {
    return AssetAddress::SoundEvent(std::string(orvane::ToString(kind)).append(AssetManager::KindSeparator).append(name));
}

// A group is loaded with two keys, the common group label and its own key. The callers merge them
// by intersection, so only assets that carry both are loaded.
std::vector<std::string> GroupKeys(const std::string& key) { return {std::string(AssetManager::GroupLabel), key}; }

// A catalog slot that was left unfilled has a reference with an empty GUID, and it is treated like
// a missing one.
bool HasKey(const addressables::AssetReference* reference) { return reference && !reference->AssetGUID().empty(); }

// An asset of another type, or no asset, makes the cast null and so gives an empty reference.
AssetManager::SoundRef AsSound(const engine::Ref<engine::Object>& asset) {
    return AssetManager::SoundRef(dynamic_cast<sound::SoundEvent*>(asset.get()));
}

}  // namespace

// The same name can be stored under several kinds. Multiplying the small kind number spreads it
// over the high bits, and as the factor is odd, "x" as Music and "x" as Effect get different
// hashes.
std::size_t AssetManager::StoreKeyHash::operator()(const StoreKey& key) const noexcept {
    return std::hash<std::string>()(key.Name) ^ (static_cast<std::size_t>(key.Kind) * 0x9E3779B97F4A7C15ull);
}

// The order is the search order for Any, so a name held as both Music and Effect is found as
// Music. Any itself is in the list, and every loop over it has to skip that entry, or the calls
// that recurse would not end.
const std::array<AssetKind, 6>& AssetManager::AllKinds() {
    static const std::array<AssetKind, 6> kinds{AssetKind::Any,    AssetKind::Music,     AssetKind::Effect,
                                                AssetKind::Single, AssetKind::Interface, AssetKind::Extra};
    return kinds;
}

void AssetManager::DescribeFields(engine::Fields<AssetManager>& f) { f("settings", &AssetManager::settings_); }

// --- the store -------------------------------------------------------------------------------------

AssetManager::SoundRef AssetManager::Lookup(AssetKind kind, const std::string& name) const {
    // Gives an empty reference both for an unknown key and for a handle that is no longer valid.
    // IsHeld, in contrast, looks only at the key.
    auto it = handles_.find(StoreKey{static_cast<int32_t>(kind), name});
    if (it == handles_.end() || !it->second.IsValid()) return {};
    return it->second.Result();
}

bool AssetManager::IsHeld(AssetKind kind, const std::string& name) const {
    return handles_.contains(StoreKey{static_cast<int32_t>(kind), name});
}

// For Any, each kind goes through the full search before the next one is looked at. With
// loadIfMissing set, a name that is held only as Effect is therefore first tried as a Music load.
AssetManager::SoundRef AssetManager::GetLoaded(const std::string& name, AssetKind kind, bool loadIfMissing) {
    if (TextUtil::IsNullOrWhiteSpace(name)) return {};
    if (kind == AssetKind::Any) {
        for (AssetKind k : AllKinds()) {
            if (k == AssetKind::Any) continue;
            if (SoundRef sound = GetLoaded(name, k, loadIfMissing)) return sound;
        }
        return {};
    }
    // Sounds of a group are not in the handle map, so for Single the groups are asked first.
    if (kind == AssetKind::Single)
        if (SoundRef sound = groups_.Find(name)) return sound;
    std::lock_guard guard(lock_);
    SoundRef result = Lookup(kind, name);
    // The load puts its handle into the map and reports only success, so the sound itself is read
    // with a second lookup.
    if (!result && loadIfMissing && LoadByName(name, kind)) result = Lookup(kind, name);
    return result;
}

// After ReleaseAll nothing would free a newly stored handle, so a load that finishes late is
// turned away here and logged.
bool AssetManager::RefuseWhenReleased(const std::string& what) const {
    if (!released_) return false;
    engine::Debug::LogWarning("AssetManager: the store is released; " + what + " is not kept");
    return true;
}

// Takes over the handle: it is either kept in the map or released here, and the caller must not
// release it again. True means that the sound is available, not that this handle was kept, since a
// grouped sound is served by its group.
bool AssetManager::Store(AssetKind kind, const std::string& name, const SoundHandle& handle) {
    if (RefuseWhenReleased(KindAndName(kind, name))) {
        Addressables::Release(handle);
        return false;
    }
    if (kind == AssetKind::Single && groups_.ContainsSound(name)) {
        // The group already provides the sound.
        Addressables::Release(handle);
        return true;
    }
    handles_.insert_or_assign(StoreKey{static_cast<int32_t>(kind), name}, handle);
    return true;
}

bool AssetManager::Register(addressables::AssetReference* reference, AssetKind kind) {
    if (kind == AssetKind::Any) throw std::invalid_argument("AssetManager.Register: kind 0 (any) cannot be registered");
    if (!HasKey(reference)) return false;
    try {
        // The reference already has a load, so no second one is started and its own operation
        // handle is stored under the asset's name. A load without an asset throws, and the catch
        // below turns that into a log entry and false.
        if (reference->IsValid()) {
            engine::Ref<engine::Object> asset = reference->Asset();
            if (!asset) throw std::runtime_error("its load has not completed with an asset");
            const StoreKey key{static_cast<int32_t>(kind), asset->name()};
            if (handles_.contains(key)) return true;
            // The handle is not released on refusal, unlike in Store, because this call did not
            // start the load.
            if (RefuseWhenReleased(KindAndName(kind, key.Name))) return false;
            handles_.insert_or_assign(key, reference->OperationHandle().Convert<sound::SoundEvent>());
            return true;
        }
        SoundHandle handle = reference->LoadAssetAsync<sound::SoundEvent>();
        // Blocks the calling thread until the load is done; RegisterAsync is the variant that
        // waits without blocking.
        handle.WaitForCompletion();
        return KeepReferenceLoad(reference->AssetGUID(), kind, handle);
    } catch (const std::exception& e) {
        engine::Debug::LogError("AssetManager: cannot register reference " + reference->AssetGUID() + ": " + e.what());
        return false;
    }
}

// A valid reference is answered from its own asset, whatever kind was asked for, and the store is
// not consulted.
AssetManager::SoundRef AssetManager::GetOrRegister(addressables::AssetReference* reference, AssetKind kind,
                                                   bool registerIfMissing) {
    if (!reference) return {};
    if (reference->IsValid()) return AsSound(reference->Asset());
    // The reference is tested again after Register, because Store may have released the new handle
    // in favour of a group and still have returned true.
    if (registerIfMissing && Register(reference, kind) && reference->IsValid()) return AsSound(reference->Asset());
    return {};
}

bool AssetManager::LoadByName(const std::string& name, AssetKind kind) {
    if (kind != AssetKind::Any) return LoadByNameOfKind(name, kind);
    for (AssetKind k : AllKinds())
        if (k != AssetKind::Any && LoadByNameOfKind(name, k)) return true;
    return false;
}

// A Single sound counts as held when a group contains it, even without an entry of its own.
// Loading by name then succeeds without a new request.
bool AssetManager::HeldAlready(AssetKind kind, const std::string& name) const {
    if (!(kind == AssetKind::Single && groups_.ContainsSound(name)) && !IsHeld(kind, name)) return false;
    engine::Debug::Log("AssetManager: already loaded: " + name);
    return true;
}

void AssetManager::LogNamedLoadError(AssetKind kind, const std::string& name, const std::string& message) {
    engine::Debug::LogError("AssetManager: cannot load the sound " + name + " of kind " +
                            std::string(orvane::ToString(kind)) + ": " + message);
}

bool AssetManager::KeepNamedLoad(AssetKind kind, const std::string& name, const SoundHandle& handle) {
    if (handle.Status() == AsyncOperationStatus::Succeeded) return Store(kind, name, handle);
    // The message has to be read before the handle is released, as the error belongs to the
    // operation behind it.
    const std::string message = MessageOf(handle.OperationException());
    Addressables::Release(handle);
    LogNamedLoadError(kind, name, message);
    return false;
}

// The sound is stored under its own name, so it can later be found by name although it was loaded
// by GUID. On failure the handle is not released but stays with its reference, which is why a slot
// can be valid and still have no sound.
bool AssetManager::KeepReferenceLoad(const std::string& guid, AssetKind kind, const SoundHandle& handle) {
    if (handle.Status() == AsyncOperationStatus::Succeeded && handle.Result())
        return Store(kind, handle.Result()->GetName(), handle);
    engine::Debug::LogError("AssetManager: cannot load the sound of reference " + guid + ": " +
                            MessageOf(handle.OperationException()));
    return false;
}

bool AssetManager::LoadByNameOfKind(const std::string& name, AssetKind kind) {
    if (HeldAlready(kind, name)) return true;
    try {
        SoundHandle handle = Addressables::LoadAssetAsync<sound::SoundEvent>(AddressOf(kind, name));
        handle.WaitForCompletion();
        return KeepNamedLoad(kind, name, handle);
    } catch (const std::exception& e) {
        LogNamedLoadError(kind, name, e.what());
        return false;
    }
}

task::Task<bool> AssetManager::RegisterAsync(addressables::AssetReference* reference, AssetKind kind) {
    if (kind == AssetKind::Any) throw std::invalid_argument("AssetManager.RegisterAsync: kind 0 (any) cannot be registered");
    if (!HasKey(reference)) co_return false;
    if (reference->IsValid()) co_return Register(reference, kind);
    const engine::Ref<AssetManager> self(this);
    // The GUID is copied before the wait, so that nothing after it has to read the reference,
    // which might be gone along with its owner.
    const std::string guid = reference->AssetGUID();
    SoundHandle handle;
    try {
        handle = reference->LoadAssetAsync<sound::SoundEvent>();
    } catch (const std::exception& e) {
        engine::Debug::LogError("AssetManager: cannot register reference " + guid + ": " + e.what());
        co_return false;
    }
    co_await handle;
    if (!self) {
        // The manager went away while the sound loaded.
        Addressables::Release(handle);
        co_return false;
    }
    co_return KeepReferenceLoad(guid, kind, handle);
}

// The name is taken by value because the coroutine can outlive the caller's string.
task::Task<bool> AssetManager::LoadByNameAsync(std::string name, AssetKind kind) {
    if (kind != AssetKind::Any) co_return co_await LoadByNameOfKindAsync(std::move(name), kind);
    const engine::Ref<AssetManager> self(this);
    for (AssetKind k : AllKinds()) {
        if (k == AssetKind::Any) continue;
        if (co_await LoadByNameOfKindAsync(name, k)) co_return true;
        // False can also mean that the manager went away during the inner load. The loop must stop
        // then, since the next round would use its members.
        if (!self) co_return false;
    }
    co_return false;
}

task::Task<bool> AssetManager::LoadByNameOfKindAsync(std::string name, AssetKind kind) {
    if (HeldAlready(kind, name)) co_return true;
    const engine::Ref<AssetManager> self(this);
    SoundHandle handle = Addressables::LoadAssetAsync<sound::SoundEvent>(AddressOf(kind, name));
    co_await handle;
    if (!self) {
        Addressables::Release(handle);
        co_return false;
    }
    co_return KeepNamedLoad(kind, name, handle);
}

// With Any, only the first kind that holds the name is released. True is also returned for a sound
// that stays loaded because its group needs it.
bool AssetManager::ReleaseHandle(const std::string& name, AssetKind kind) {
    if (kind == AssetKind::Any) {
        for (AssetKind k : AllKinds())
            if (k != AssetKind::Any && ReleaseHandle(name, k)) return true;
        return false;
    }
    if (kind == AssetKind::Single && groups_.ContainsSound(name)) {
        engine::Debug::Log("AssetManager: kept by its sound group: " + name);
        return true;
    }
    std::lock_guard guard(lock_);
    auto it = handles_.find(StoreKey{static_cast<int32_t>(kind), name});
    if (it == handles_.end()) return false;
    // A failing release is logged and the entry is erased all the same, so the map does not keep a
    // handle that was already given up.
    try {
        Addressables::Release(it->second);
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
    handles_.erase(it);
    return true;
}

void AssetManager::ReleaseKind(AssetKind kind) {
    {
        std::lock_guard guard(lock_);
        // The keys are copied first because ReleaseHandle erases from the map, which would
        // invalidate the iterator of a loop over it. ReleaseHandle also takes lock_ again on this
        // thread, so the lock has to allow re-entry.
        std::vector<StoreKey> keys;
        keys.reserve(handles_.size());
        for (const auto& [key, handle] : handles_) keys.push_back(key);
        for (const StoreKey& key : keys)
            if (key.Kind == static_cast<int32_t>(kind)) ReleaseHandle(key.Name, kind);
    }
    // Grouped sounds are passed over by ReleaseHandle, so for Single the groups have to be cleared
    // as a separate step.
    if (kind == AssetKind::Single) groups_.Clear();
}

void AssetManager::ReleaseAll() {
    std::lock_guard guard(lock_);
    for (auto& [key, handle] : handles_) {
        if (!handle.IsValid()) continue;
        // The catch is inside the loop so that one failing release does not leave the remaining
        // handles loaded.
        try {
            Addressables::Release(handle);
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
    }
    handles_.clear();
    groups_.Clear();
    // From here on Store and StoreGroup release what they are given, which covers loads that were
    // still running when the store was emptied.
    released_ = true;
}

// --- sound groups --------------------------------------------------------------------------------------

bool AssetManager::StoreGroup(const std::string& key, const SoundGroup::Handle& handle) {
    if (handle.Status() != AsyncOperationStatus::Succeeded) {
        const std::string message = MessageOf(handle.OperationException());
        Addressables::Release(handle);
        LogGroupLoadWarning(key, message);
        return false;
    }
    if (RefuseWhenReleased("the sound group " + key)) {
        Addressables::Release(handle);
        return false;
    }
    // No individually loaded copy of a grouped sound stays in the handle map.
    for (const SoundRef& sound : handle.Result())
        if (sound) ReleaseHandle(sound->GetName(), AssetKind::Single);
    // The group is added only after the single copies are gone. ReleaseHandle leaves a sound alone
    // once a group contains it, so in the opposite order those copies would stay in the map.
    groups_.Add(key, handle);
    return true;
}

void AssetManager::LogGroupLoadWarning(const std::string& key, const std::string& message) {
    engine::Debug::LogWarning("AssetManager: cannot load the sound group " + key + ": " + message);
}

bool AssetManager::GroupHeldAlready(const std::string& key) const {
    if (!groups_.ContainsGroup(key)) return false;
    engine::Debug::Log("AssetManager: sound group already loaded: " + key);
    return true;
}

bool AssetManager::LoadSoundGroup(std::string_view first, std::string_view second) {
    const std::string key = AssetAddress::Combine(first, second);
    if (GroupHeldAlready(key)) return true;
    try {
        SoundGroup::Handle handle =
            Addressables::LoadAssetsAsync<sound::SoundEvent>(GroupKeys(key), nullptr, addressables::MergeMode::Intersection);
        handle.WaitForCompletion();
        return StoreGroup(key, handle);
    } catch (const std::exception& e) {
        LogGroupLoadWarning(key, e.what());
        return false;
    }
}

task::Task<bool> AssetManager::LoadSoundGroupAsync(std::string key) {
    if (GroupHeldAlready(key)) co_return true;
    const engine::Ref<AssetManager> self(this);
    SoundGroup::Handle handle =
        Addressables::LoadAssetsAsync<sound::SoundEvent>(GroupKeys(key), nullptr, addressables::MergeMode::Intersection);
    co_await handle;
    if (!self) {
        Addressables::Release(handle);
        co_return false;
    }
    co_return StoreGroup(key, handle);
}

// This overload is not a coroutine: it combines the two parts into an owned string at once, so the
// views need to live only for the duration of the call.
task::Task<bool> AssetManager::LoadSoundGroupAsync(std::string_view first, std::string_view second) {
    return LoadSoundGroupAsync(AssetAddress::Combine(first, second));
}

std::optional<std::vector<AssetManager::SoundRef>> AssetManager::GetSoundGroupSounds(std::string_view first,
                                                                                     std::string_view second) const {
    return groups_.GetSounds(AssetAddress::Combine(first, second));
}

bool AssetManager::RemoveSoundGroup(std::string_view key) { return groups_.Remove(key); }

bool AssetManager::RemoveSoundGroup(std::string_view first, std::string_view second) {
    return groups_.Remove(AssetAddress::Combine(first, second));
}

std::vector<std::string> AssetManager::GetSoundGroupKeys() const { return groups_.GetKeys(); }

// --- start-up ------------------------------------------------------------------------------------------

void AssetManager::OnInitialize() { Initialize(); }

// Returns while start-up is still running. The task is not awaited by anyone, so IsLoading is what
// tells when it is over.
void AssetManager::Initialize() { RunStartUp().Forget(); }

task::Task<void> AssetManager::RunStartUp() {
    const engine::Ref<AssetManager> self(this);
    IsLoading = true;
    co_await ActivateSoundData();
    if (!self) co_return;
    co_await PreloadAll();
    if (!self) co_return;
    // The fade is created before IsLoading is cleared, so code that waits for the flag finds it in
    // place.
    fade_ = std::make_shared<VolumeFade>(settings_);
    IsLoading = false;
}

task::Task<void> AssetManager::ActivateSoundData() {
    if (!settings_.Catalog) co_return;
    addressables::AssetReference& reference = settings_.Catalog->Slot(SoundDataSlot);
    if (reference.AssetGUID().empty()) co_return;
    const engine::Ref<AssetManager> self(this);
    try {
        auto handle = reference.LoadAssetAsync<sound::SoundDataGroup>();
        co_await handle;
        if (!self) co_return;
        // Both failure paths throw into the catch below, which logs the error. Start-up then goes
        // on to the preloading even without the sound data group.
        if (handle.Status() != AsyncOperationStatus::Succeeded) {
            if (auto error = handle.OperationException()) std::rethrow_exception(error);
            throw addressables::OperationException("the sound data group of slot 80 did not load");
        }
        sound::SoundManager::SetSoundDataGroupActive(handle.Result(), true);
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
}

task::Task<void> AssetManager::PreloadAll() {
    if (!settings_.Catalog) co_return;
    SoundCatalog& catalog = *settings_.Catalog;
    struct Run {
        AssetKind kind;
        std::vector<int32_t> slots;
    };
    // The kind of a run is the kind its sounds are stored under, so a slot moved to another run is
    // no longer found by name under the old kind. Slots 1, 77 and 78 are in no run and are not
    // preloaded.
    const Run runs[] = {
        {AssetKind::Interface, {5, 4, 6, 7, 8, 9, 10, 20}},
        {AssetKind::Music, {0, 2, 3}},
        {AssetKind::Extra, {21, 23, 22, 24, 25, 26}},
        {AssetKind::Effect, {27, 28, 33, 31, 34, 32, 29, 30, 35, 36, 37, 42, 40, 41, 38, 39, 43, 44, 45, 46,
                             47, 48, 49, 50, 55, 57, 56, 58, 59, 61, 60, 62, 63, 64, 65, 51, 52, 54, 53}},
        {AssetKind::Interface, {11}},
        {AssetKind::Effect, {13, 14, 16, 15, 17, 18}},
        {AssetKind::Interface, {19}},
        {AssetKind::Effect, {67, 68, 69, 70, 71, 72, 73, 74, 66, 75, 76, 12, 79}},
    };
    std::vector<task::Task<void>> tasks;
    // The number of slots in the runs: 8 + 3 + 6 + 39 + 1 + 6 + 1 + 13 = 77. It only saves
    // reallocations, so a changed run does not break anything here.
    tasks.reserve(77);
    // The tasks keep plain pointers to the catalog's references, so the catalog has to outlive
    // them.
    for (const Run& run : runs)
        for (int32_t slot : run.slots) tasks.push_back(PreloadSlot(&catalog.Slot(slot), run.kind));
    co_await task::WhenAll(std::move(tasks));
}

// Unfilled slots are skipped, and a failed load ends in a log entry with "null" as the name, so
// one bad slot does not stop the others.
task::Task<void> AssetManager::PreloadSlot(addressables::AssetReference* reference, AssetKind kind) {
    if (!HasKey(reference)) co_return;
    const engine::Ref<AssetManager> self(this);
    if (!reference->IsValid()) {
        co_await RegisterAsync(reference, kind);
        if (!self) co_return;
    }
    const engine::Ref<engine::Object> asset = reference->Asset();
    engine::Debug::Log("AssetManager: preloaded " + (asset ? asset->name() : std::string("null")));
}

// --- catalog slots ---------------------------------------------------------------------------------------

addressables::AssetReference* AssetManager::CatalogSlot(int32_t index) const {
    if (!settings_.Catalog) return nullptr;
    addressables::AssetReference& reference = settings_.Catalog->Slot(index);
    return HasKey(&reference) ? &reference : nullptr;
}

// Never starts a load: a slot that is not loaded yet gives an empty reference. SlotSoundOnDemand
// loads it instead, blocking the caller, and stores it as Single.
AssetManager::SoundRef AssetManager::SlotSound(int32_t index) const {
    const addressables::AssetReference* reference = CatalogSlot(index);
    return reference && reference->IsValid() ? AsSound(reference->Asset()) : SoundRef();
}

AssetManager::SoundRef AssetManager::SlotSoundOnDemand(int32_t index) {
    return GetOrRegister(CatalogSlot(index), AssetKind::Single, true);
}

// The index is empty when the catalog has no slot for the requested combination. That case and a
// slot without a sound end in the same warning and an empty reference.
AssetManager::SoundRef AssetManager::SlotSoundOrWarn(std::optional<int32_t> index, const std::string& warning) const {
    // A slot whose load failed keeps its handle but has no sound: it warns like an empty one.
    if (index)
        if (SoundRef sound = SlotSound(*index)) return sound;
    engine::Debug::LogWarning(warning);
    return {};
}

AssetManager::SoundRef AssetManager::GetHitSound(HitAssetCategory category, masterdata::AssetVariantKind variant) const {
    return SlotSoundOrWarn(SoundCatalog::HitSlot(category, variant),
                           "AssetManager: no hit sound for category " + orvane::ToString(category) + " and variant " +
                               orvane::ToString(variant));
}

AssetManager::SoundRef AssetManager::GetFlaggedSound(SoundFlagKind flag, masterdata::AssetVariantKind variant) const {
    return SlotSoundOrWarn(SoundCatalog::FlaggedSlot(flag, variant),
                           "AssetManager: no flagged sound for flag " + orvane::ToString(flag) + " and variant " +
                               orvane::ToString(variant));
}

AssetManager::SoundRef AssetManager::GetFoodSound(masterdata::FoodKind kind) const {
    return SlotSoundOrWarn(SoundCatalog::FoodSlot(kind),
                           "AssetManager: no food sound for " +
                               orvane::ToString(kind));
}

AssetManager::SoundRef AssetManager::GetSetSoundA(SoundSetKind kind) const {
    return SlotSoundOrWarn(SoundCatalog::SetSlotA(kind), "AssetManager: no first set sound for " + orvane::ToString(kind));
}

AssetManager::SoundRef AssetManager::GetSetSoundB(SoundSetKind kind) const {
    return SlotSoundOrWarn(SoundCatalog::SetSlotB(kind), "AssetManager: no second set sound for " + orvane::ToString(kind));
}

AssetManager::SoundRef AssetManager::GetChoiceSound(SoundChoiceKind kind) const {
    return SlotSoundOrWarn(SoundCatalog::ChoiceSlot(kind), "AssetManager: no choice sound for " + orvane::ToString(kind));
}

// Slot 35, like 63 and 64 below, is loaded by the large Effect run of PreloadAll. A call made
// before that load is done logs the warning and gives an empty reference.
AssetManager::SoundRef AssetManager::GetRequiredSlot35() const {
    return SlotSoundOrWarn(35, "AssetManager: the sound of slot 35 is not loaded");
}

AssetManager::SoundRef AssetManager::GetRequiredSlot63() const {
    return SlotSoundOrWarn(63, "AssetManager: the sound of slot 63 is not loaded");
}

AssetManager::SoundRef AssetManager::GetRequiredSlot64() const {
    return SlotSoundOrWarn(64, "AssetManager: the sound of slot 64 is not loaded");
}

// --- release -----------------------------------------------------------------------------------------------

void AssetManager::OnRelease() {
    // The fade listens to the scene director: it stops listening with the manager.
    if (fade_) fade_->Detach();
    ReleaseAll();
    // The sound data group is not in the handle map, so ReleaseAll does not reach it and it is
    // released through its own reference. This is skipped while the application quits.
    if (IsQuitting() || !settings_.Catalog) return;
    addressables::AssetReference& data = settings_.Catalog->Slot(SoundDataSlot);
    // Only a load that has finished is released here.
    if (!data.AssetGUID().empty() && data.IsDone()) data.ReleaseAsset();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AssetManager, AssetManager)

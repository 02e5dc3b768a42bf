/*
 * Loads the effect table, builds one hidden instance per named prefab, then hands instances out by
 * name and makes more when all of a name's are busy. OnInitialize starts the load, LoadAsync waits
 * on that same handle, and LoadFrom fills pool_; until then Spawn finds no name and returns an
 * empty Ref. An instance is busy while its object is active, so it becomes free as soon as
 * PooledEffect hides it, with no call back into the pool. globalSpeed_ is a pool-wide speed that
 * also reaches effects spawned after it was set.
 */
#include "presentation/effects/EffectPool.h"

#include "presentation/effects/MarkerCharacterKinds.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <map>

namespace orvane {

namespace {

constexpr const char* kMissingPrefab = "EffectPool: no prefab for effect ";

const std::map<int32_t, std::string>& BuffNames() {
    static const std::map<int32_t, std::string> names{
        {0, "BuffAttack"}, {1, "BuffDefense"}, {2, "BuffSpeed"}, {3, "BuffRegen"}, {4, "BuffGuard"}, {5, "BuffCritical"}};
    return names;
}

// Several ids share one effect: 4, 9, 12 and 15 all give "TurnBlunt". Ids 0 to 21 are covered
// except 6, which GetEffectNameById answers with the empty text.
const std::map<int32_t, std::string>& NamesById() {
    static const std::map<int32_t, std::string> names = [] {
        std::map<int32_t, std::string> m;
        m[0] = "TurnSlash";
        for (int32_t k : {4, 9, 12, 15}) m[k] = "TurnBlunt";
        for (int32_t k : {1, 18, 19}) m[k] = "TurnPierce";
        for (int32_t k : {2, 10, 14, 21}) m[k] = "TurnHeavy";
        m[7] = "TurnBow";
        m[8] = "TurnStaff";
        for (int32_t k : {5, 13, 16, 20}) m[k] = "TurnDual";
        for (int32_t k : {3, 11, 17}) m[k] = "TurnFist";
        return m;
    }();
    return names;
}

constexpr const char* kHit1 = "HitSpark";
constexpr const char* kHit2 = "HitMagic";
constexpr const char* kHit3 = "HitNormal";
constexpr const char* kKindStrong = "HitStrong";
constexpr const char* kKind2 = "HitGuard";
constexpr const char* kKindOther = "HitSmall";
constexpr const char* kMarkerDefault = "MarkerDefault";
constexpr const char* kMarkerKindB = "MarkerKindB";
constexpr const char* kMarkerKindC = "MarkerKindC";

}  // namespace

// Must run before LoadAsync, which attaches its callback to the handle stored here.
void EffectPool::OnInitialize() {
    tableHandle_ = addressables::Addressables::LoadAssetAsync<EffectPrefabTable>(kTableAddress);
}

void EffectPool::OnRelease() { ReleaseTable(); }

void EffectPool::ReleaseTable() {
    if (tableHandle_.IsValid()) addressables::Addressables::Release(tableHandle_);
    // Cleared so that a second call does not release the same handle again.
    tableHandle_ = {};
}

void EffectPool::LoadAsync() {
    // The callback may run long after this call, so it holds a Ref it can test for a destroyed
    // pool. It also has its own copy of the handle and does not depend on tableHandle_ still being
    // set.
    engine::Ref<EffectPool> self(this);
    auto handle = tableHandle_;
    handle.OnCompleted([self, handle] {
        if (!self || self->loaded_) return;
        const engine::Ref<EffectPrefabTable>& table = handle.Result();
        if (!table) {
            engine::Debug::LogWarning(std::string("EffectPool: the effect table did not load from ") + kTableAddress);
            return;
        }
        self->LoadFrom(*table);
    });
}

// A name without a prefab is logged and skipped while the rest still load. loaded_ is set even
// then, so a later table is ignored.
void EffectPool::LoadFrom(const EffectPrefabTable& table) {
    if (loaded_) return;
    for (const auto& [name, prefab] : table.Effects) {
        if (pool_.contains(name)) continue;
        if (!prefab) {
            engine::Debug::LogWarning(kMissingPrefab + name);
            continue;
        }
        engine::Ref<PooledEffect> effect = MakeInstance(prefab);
        auto speeds = std::make_shared<std::vector<float>>();
        // Read before any speed override can touch the instance. The list follows the order of
        // ChildSystems, and PooledEffect::RestoreSpeeds matches the two by index.
        for (const auto& system : effect->ChildSystems()) speeds->push_back(system->main().simulationSpeed());
        pool_[name] = std::vector<Entry>{Entry{effect, std::move(speeds), prefab}};
    }
    loaded_ = true;
}

engine::Ref<PooledEffect> EffectPool::MakeInstance(const engine::Ref<engine::GameObject>& prefab) {
    engine::Ref<engine::GameObject> instance = engine::Object::Instantiate(prefab, transformPtr());
    auto effect = instance->AddComponent<PooledEffect>();
    effect->Init(instance->GetComponent<engine::ParticleSystem>());
    // Spawn takes only inactive instances, so a new one has to start hidden to count as free.
    instance->SetActive(false);
    return effect;
}

// Null for an unknown name. Do not keep references to the entries across a Spawn, which may grow
// the vector and move them.
const std::vector<EffectPool::Entry>* EffectPool::Find(const std::string& name) const {
    auto it = pool_.find(name);
    return it == pool_.end() ? nullptr : &it->second;
}

// Tries the name's instances in order and takes the first hidden one; if all are shown, it adds
// another made from the same prefab. The pool therefore grows to the largest number shown at once
// and does not shrink. An empty or unknown name gives an empty Ref.
engine::Ref<PooledEffect> EffectPool::Spawn(const std::string& name, const engine::Vector3& position,
                                            const engine::Vector3& rotation, const engine::Vector3& scale,
                                            const engine::Ref<engine::GameObject>& parent, bool lockSpeed) {
    if (name.empty()) return {};
    auto it = pool_.find(name);
    if (it == pool_.end() || it->second.empty()) return {};
    // The map's iterator gives only const access through it->second; value() is the way to a
    // vector that can grow.
    std::vector<Entry>& entries = it.value();
    for (const Entry& entry : entries) {
        PooledEffect& effect = *entry.Instance;
        // A shown instance keeps its speeds: resetting them would undo a slow motion on an effect
        // still playing.
        if (effect.gameObject()->activeSelf()) continue;
        // Unlocked first, because RestoreSpeeds does nothing on a locked effect and the speeds of
        // the previous use would stay.
        effect.SetSpeedLocked(false);
        effect.RestoreSpeeds(entry.BaseSpeeds);
        effect.SetSpeedLocked(lockSpeed);
        if (!effect.TryActivate(position, rotation, scale, parent)) continue;
        // Ignored when lockSpeed has just locked the effect, which then plays at its base speeds
        // even under a pool-wide speed.
        if (globalSpeed_) effect.SetSimulationSpeed(*globalSpeed_);
        return entry.Instance;
    }
    // Copied out: the push_back below may move the entries.
    const Entry first = entries.front();
    if (!first.Prefab) return {};
    // The size is taken before the push_back, so the second instance of a name ends in "_1" and
    // the third in "_2".
    const std::string cloneName = first.Instance->gameObject()->name() + "_" + std::to_string(entries.size());
    // Made from the prefab, not from the busy first instance: its start has already adapted it
    // (particle counts scaled), and a copy of it would be adapted again.
    engine::Ref<PooledEffect> effect = MakeInstance(first.Prefab);
    effect->gameObject()->set_name(cloneName);
    entries.push_back(Entry{effect, first.BaseSpeeds, first.Prefab});
    effect->SetSpeedLocked(false);
    // Either speed has to be written before the lock below, which turns both calls into no-ops.
    if (globalSpeed_) {
        effect->SetSimulationSpeed(*globalSpeed_);
    } else {
        effect->RestoreSpeeds(first.BaseSpeeds);
    }
    effect->SetSpeedLocked(true);
    effect->TryActivate(position, rotation, scale, parent);
    return effect;
}

engine::Ref<PooledEffect> EffectPool::SpawnDefault(const std::string& name, const engine::Vector3& position,
                                                   const engine::Vector3& rotation,
                                                   const engine::Ref<engine::GameObject>& parent, bool lockSpeed) {
    return Spawn(name, position, rotation, engine::Vector3(1.0f, 1.0f, 1.0f), parent, lockSpeed);
}

void EffectPool::DeactivateByName(const std::string& name) {
    auto it = pool_.find(name);
    if (it == pool_.end()) return;
    for (const Entry& entry : it->second) entry.Instance->Deactivate();
}

void EffectPool::DeactivateAll() {
    for (const auto& [name, entries] : pool_)
        for (const Entry& entry : entries) entry.Instance->Deactivate();
}

void EffectPool::PauseAll() {
    for (const auto& [name, entries] : pool_)
        for (const Entry& entry : entries) entry.Instance->Pause();
}

void EffectPool::ResumeAll() {
    for (const auto& [name, entries] : pool_)
        for (const Entry& entry : entries) entry.Instance->Play();
}

// Only playing effects change now. A hidden one gets the speed when Spawn next shows it, and a
// locked one keeps its own.
void EffectPool::SetSpeedForPlaying(float speed) {
    globalSpeed_ = speed;
    for (const auto& [name, entries] : pool_)
        for (const Entry& entry : entries)
            if (entry.Instance->IsPlaying()) entry.Instance->SetSimulationSpeed(speed);
}

void EffectPool::RestoreSpeeds() {
    // Hidden instances need no work here: Spawn restores their base speeds on reuse and, with the
    // override gone, leaves them so.
    globalSpeed_.reset();
    for (const auto& [name, entries] : pool_)
        for (const Entry& entry : entries)
            if (entry.Instance->IsPlaying()) entry.Instance->RestoreSpeeds(entry.BaseSpeeds);
}

std::optional<std::string> EffectPool::GetBuffEffectName(int32_t key) {
    auto it = BuffNames().find(key);
    if (it == BuffNames().end()) return std::nullopt;
    return it->second;
}

// The empty text for an unknown id can go straight to Spawn, which shows nothing for it.
std::string EffectPool::GetEffectNameById(int32_t key) {
    auto it = NamesById().find(key);
    return it == NamesById().end() ? std::string() : it->second;
}

std::string EffectPool::HitEffectNameByType(int32_t type) {
    if (type == 1) return kHit1;
    if (type == 6) return kHit2;
    return kHit3;
}

// Numbered differently from HitEffectNameByType: 2 gives "HitMagic" here but "HitNormal" there,
// where 6 is the magic one.
std::string EffectPool::ScriptEffectNameByType(int32_t type) {
    if (type == 1) return kHit1;
    if (type == 2) return kHit2;
    return kHit3;
}

// The order of the tests decides: kind 0 has no effect even when strong, and strong wins over the
// kind. So (2, true) gives "HitStrong", (2, false) "HitGuard" and (3, false) "HitSmall".
std::optional<std::string> EffectPool::HitEffectNameByKind(int32_t kind, bool strong) {
    if (kind == 0) return std::nullopt;
    if (strong) return kKindStrong;
    if (kind == 2) return kKind2;
    return kKindOther;
}

std::string EffectPool::EffectNameForCharacter(const engine::Ref<CharacterBase>& character) {
    // Kind B is asked first and wins if both tests hold.
    if (MarkerCharacterKinds::IsKindB(character)) return kMarkerKindB;
    if (MarkerCharacterKinds::IsKindC(character)) return kMarkerKindC;
    return kMarkerDefault;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectPool, EffectPool)
ENGINE_REGISTER_TYPE_NAMED(orvane::EffectPrefabTable, EffectPrefabTable)

#pragma once

#include "foundation/core/services/Singleton.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "presentation/effects/PooledEffect.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class CharacterBase;

// Every particle effect shown during play, spawned by name: reuses an idle instance of the name or
// clones a new one, and pauses, resumes and re-speeds all instances together. Kept across scenes.
class EffectPool : public Singleton<EffectPool> {
public:
    static constexpr const char* kTableAddress = "Effects/EffectTable";

    struct Entry {
        engine::Ref<PooledEffect> Instance;
        // The simulation speeds of the instance's systems as first made; shared by every instance of a name.
        std::shared_ptr<const std::vector<float>> BaseSpeeds;
        // What the instance was made from; later copies of the name are made from it too.
        engine::Ref<engine::GameObject> Prefab;
    };

    // Turns the table into instances once it has loaded (started and forgotten).
    void LoadAsync();
    // The conversion step of LoadAsync: one hidden instance per name not held yet; runs once.
    void LoadFrom(const EffectPrefabTable& table);
    bool IsLoaded() const { return loaded_; }

    engine::Ref<PooledEffect> Spawn(const std::string& name, const engine::Vector3& position,
                                    const engine::Vector3& rotation, const engine::Vector3& scale,
                                    const engine::Ref<engine::GameObject>& parent, bool lockSpeed);
    engine::Ref<PooledEffect> SpawnDefault(const std::string& name, const engine::Vector3& position,
                                           const engine::Vector3& rotation, const engine::Ref<engine::GameObject>& parent,
                                           bool lockSpeed);
    void DeactivateByName(const std::string& name);
    void DeactivateAll();
    void PauseAll();
    void ResumeAll();
    void SetSpeedForPlaying(float speed);
    void RestoreSpeeds();

    const std::vector<Entry>* Find(const std::string& name) const;
    std::optional<float> GlobalSpeed() const { return globalSpeed_; }
    // Whether hits that knock a character down show the knock-down effect and sound.
    bool KnockDownEffects = true;

    // Name tables; an absent key gives none (or the empty text for the by-id table).
    static std::optional<std::string> GetBuffEffectName(int32_t key);
    static std::string GetEffectNameById(int32_t key);
    static std::string HitEffectNameByType(int32_t type);
    static std::string ScriptEffectNameByType(int32_t type);
    static std::optional<std::string> HitEffectNameByKind(int32_t kind, bool strong);
    // The marker effect of a character: one for kind B, one for kind C (subclasses included), and
    // one for every other character and for none.
    static std::string EffectNameForCharacter(const engine::Ref<CharacterBase>& character);

protected:
    void OnInitialize() override;
    void OnRelease() override;

private:
    void ReleaseTable();
    // A hidden instance of the prefab under the pool, with its PooledEffect.
    engine::Ref<PooledEffect> MakeInstance(const engine::Ref<engine::GameObject>& prefab);

    addressables::AsyncOperationHandle<EffectPrefabTable> tableHandle_;
    tsl::ordered_map<std::string, std::vector<Entry>> pool_;
    bool loaded_ = false;
    std::optional<float> globalSpeed_;
};

}  // namespace orvane

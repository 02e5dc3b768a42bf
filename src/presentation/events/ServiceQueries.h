#pragma once

#include "foundation/scripting/IEventService583.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "task/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

// Event scripts' quest service: forwards to the game state's id collection, switches the current
// quest, waits for the HUD's quest notice and makes a named character vanish.
class ServiceQueries : public IEventService583 {
public:
    static constexpr const char* VanishPrefabName = "CharacterVanish";
    static constexpr const char* VanishEffectName = "VanishSmoke";
    static constexpr int32_t SecondEffectDelayFrames = 80;
    static constexpr float VanishFadeSeconds = 1.0f;
    static constexpr const char* NotActiveLog = "ServiceQueries: quest {0} is not active and is not cleared";

    void AddIdFirst(int32_t id) override;
    // Clears an active quest; one that is not active is logged and changes nothing.
    void AddIdSecond(int32_t id) override;
    void RegisterId(int32_t id) override;
    bool IsRegistered(int32_t id) override;
    bool IsContainedOrSecond(int32_t id, bool alsoSecond) override;
    bool IsContained(int32_t id) override;
    // An unskippable step; each vanish holds and releases its own two loads.
    std::shared_ptr<IEventStep> VanishCharacter(const std::string& name) override;
    void SetQuestActive(bool active) override;
    // Without a current quest or a HUD popup sequencer there is nothing to wait for.
    std::shared_ptr<IEventStep> WaitQuestNotice() override;
    void RequestQuestNotice() override;

    // The objects vanishes have placed that still exist; destroyed ones are dropped as new ones come.
    const std::vector<engine::Ref<engine::GameObject>>& SpawnedObjects() const { return spawnedObjects_; }

private:
    struct VanishLoads;
    static task::Task<void> VanishJob(ServiceQueries* self, std::string name, std::shared_ptr<VanishLoads> loads);
    void AddSpawned(const engine::Ref<engine::GameObject>& object);

    std::vector<engine::Ref<engine::GameObject>> spawnedObjects_;
};

}  // namespace orvane

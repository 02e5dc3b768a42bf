#pragma once

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class IGameObjectList;
class SceneObjectRegistry;
class TablePrefabSpawner;

// The event scripts' service for effect objects, pooled effects, map changes and a few pieces of
// map state. An operation left out by an implementation starts nothing and answers false or 0.
class IEventEffectService {
public:
    virtual ~IEventEffectService() = default;

    virtual void Bind(const engine::Ref<IGameObjectList>& /*mapSwitcher*/, const engine::Ref<engine::GameObject>& /*hiddenRoot*/,
                      const std::shared_ptr<TablePrefabSpawner>& /*prefabSpawner*/,
                      const engine::Ref<SceneObjectRegistry>& /*notifier*/) {}
    virtual std::shared_ptr<IEventStep> ChangeMap(const std::string& /*mapId*/, bool /*withTransition*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> Notify(int32_t) { return EmptyEventStep::Instance(); }
    virtual bool IsMapVariant(int32_t) const { return false; }
    virtual std::shared_ptr<IEventStep> PlayTransformSequence(int32_t /*sequenceId*/, bool /*flag*/) {
        return EmptyEventStep::Instance();
    }
    // Places the keyed effect object and fades it in.
    virtual std::shared_ptr<IEventStep> SpawnEffect(const std::string& /*effectName*/, engine::Vector3 /*position*/,
                                                    engine::Vector3 /*rotation*/, engine::Vector3 /*scale*/,
                                                    const std::string& /*key*/, float /*fadeSeconds*/) {
        return EmptyEventStep::Instance();
    }
    virtual void SpawnPooledEffect(int32_t /*kind*/, engine::Vector3 /*position*/, engine::Vector3 /*rotation*/,
                                   engine::Vector3 /*scale*/) {}
    virtual bool SpawnMarkerAt(engine::Vector3) { return false; }
    virtual std::shared_ptr<IEventStep> FadeOutObject(const std::string& /*key*/, float /*seconds*/) {
        return EmptyEventStep::Instance();
    }
    virtual std::shared_ptr<IEventStep> FadeInObject(const std::string& /*key*/, float /*seconds*/) {
        return EmptyEventStep::Instance();
    }
    // The number of lighting switches visited.
    virtual int32_t SetLightingState(int32_t) { return 0; }
    virtual void SetSavedMapId(int32_t) {}
};

}  // namespace orvane

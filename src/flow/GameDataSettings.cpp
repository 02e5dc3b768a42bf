/*
 * Guards a static slot that is filled once: the null check comes first, so a null asset throws
 * even when an instance is already registered.
 */
#include "flow/GameDataSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

ENGINE_REGISTER_TYPE_NAMED(orvane::GameDataSettings, GameDataSettings)

namespace orvane {

void GameDataSettings::Register(const engine::Ref<GameDataSettings>& settings) {
    if (!settings) throw std::invalid_argument("GameDataSettings.Register: the settings asset is missing (null)");
    if (instance_) {
        engine::Debug::LogWarning(AlreadyRegisteredLog);
        return;
    }
    instance_ = settings;
}

}  // namespace orvane

/*
 * Registers the shared settings object, keeping the first, and hands out default difficulty sets
 * by checked position.
 */
#include "foundation/core/services/IGameSettings.h"

#include "engine/core/Debug.h"

#include <stdexcept>
#include <string>

namespace orvane {

void IGameSettings::Register(const engine::Ref<IGameSettings>& settings) {
    if (!settings) throw std::invalid_argument(std::string(MissingAssetMessage));
    // Tested after the null check, so a missing asset throws even when an instance is already
    // held.
    if (instance_) {
        engine::Debug::LogWarning(std::string(AlreadyRegisteredLog));
        return;
    }
    instance_ = settings;
}

std::size_t IGameSettings::DifficultyPosition(std::int32_t position) {
    // With four sets, 0 to 3 pass while -1 and 4 throw, so the cast below never sees a negative.
    if (position < 0 || position >= static_cast<std::int32_t>(DefaultDifficultyValues.size()))
        throw std::out_of_range("GameSettingsAsset: no difficulty position " + std::to_string(position));
    return static_cast<std::size_t>(position);
}

engine::Vector3 IGameSettings::DefaultDifficulty(std::int32_t position) {
    const auto& v = DefaultDifficultyValues[DifficultyPosition(position)];
    return engine::Vector3(v[0], v[1], v[2]);
}

}  // namespace orvane

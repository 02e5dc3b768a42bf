#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <string_view>

namespace orvane {

// The game's settings data asset, loaded by the boot from the resources and registered once for
// the whole run.
class GameDataSettings : public engine::ScriptableObject {
public:
    static constexpr std::string_view AlreadyRegisteredLog =
        "GameDataSettings: an instance is registered already; the first one is kept";

    // Registers the asset as the instance. std::invalid_argument for none; a second registration
    // logs a warning and keeps the first.
    static void Register(const engine::Ref<GameDataSettings>& settings);
    // The registered asset; empty before Register.
    static engine::Ref<GameDataSettings> Instance() { return instance_; }

private:
    static inline engine::Ref<GameDataSettings> instance_;
};

}  // namespace orvane

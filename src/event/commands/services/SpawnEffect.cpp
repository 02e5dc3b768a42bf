#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/ScriptEnum.h"
#include "presentation/effects/ScriptEffectKind.h"

#include <array>

namespace orvane {

// The effect kinds as scripts name them.
template <>
struct ScriptEnum<ScriptEffectKind> {
    static constexpr std::array<ScriptEnumMember<ScriptEffectKind>, 3> Members{
        {{"Normal", ScriptEffectKind::Normal}, {"Spark", ScriptEffectKind::Spark}, {"Magic", ScriptEffectKind::Magic}}};
};

// Spawns the pooled script effect of the kind (while effects are on): kind (name or number), position,
// rotation, scale (1, 1, 1). A confirm press does not reach it, and skipping waits for it.
class SpawnEffect final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }
    bool HoldsFastForward() const override { return true; }
    void Execute(PlayMode /*mode*/) override {
        const auto kind = static_cast<std::int32_t>(Args.NextEnum(ScriptEffectKind::Normal));
        const engine::Vector3 position = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        const engine::Vector3 rotation = Args.NextVector3(engine::Vector3(0.0f, 0.0f, 0.0f));
        const engine::Vector3 scale = Args.NextVector3(engine::Vector3(1.0f, 1.0f, 1.0f));
        if (Context->EffectService) Context->EffectService->SpawnPooledEffect(kind, position, rotation, scale);
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(SpawnEffect)

}  // namespace orvane

#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "boot/AssetAddress.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "event/commands/AssetPreload.h"
#include "event/commands/PoseRules.h"
#include "event/services/ActorScriptEnums.h"
#include "engine/animation/AnimationClip.h"

namespace orvane {

// Plays a clip on the named actor: name, clip name, mode (Keep), loop (false), speed (1), advance
// (false), each read at its position. The clip loads while the script prepares; without it nothing runs.
class ActorClip final : public AdvanceFlagCommand, public SameActorRule {
public:
    ActorClip() : AdvanceFlagCommand(5, false) {}
    bool HoldsFastForward() const override { return true; }
    bool Blocks(const ScriptCommand& other) const override { return SameActorRule::Blocks(*this, other); }
    task::Task<void> LoadAsync() override { return Clip.Load(Args); }
    void OnScriptEnd() override { Clip.Release(); }
    void Execute(PlayMode /*mode*/) override {
        const engine::Ref<engine::AnimationClip> clip = Clip.Asset();
        if (!clip) return;
        AddStep(Context->ActorService->PlayActorClip(Args.Get(0).value_or(std::string()), clip, Args.BoolAt(3, false), Args.FloatAt(4, 1.0f),
                                                    Args.EnumAt(2, ActorClipMode::Keep)));
    }

    AssetPreload<engine::AnimationClip> Clip{1, &AssetAddress::Animation};
};

ORVANE_REGISTER_SCRIPT_COMMAND(ActorClip)

}  // namespace orvane

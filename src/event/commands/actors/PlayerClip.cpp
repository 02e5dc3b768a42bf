#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "boot/AssetAddress.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "event/commands/AssetPreload.h"
#include "event/commands/PoseRules.h"
#include "event/services/ActorScriptEnums.h"
#include "engine/animation/AnimationClip.h"

namespace orvane {

// Plays a clip on the controlled character: clip name, mode (Keep), loop (false), speed (1), advance
// (false). The clip loads while the script prepares; without it nothing runs. Holds back the other player
// pose commands.
class PlayerClip final : public AdvanceFlagCommand, public PlayerPoseRule {
public:
    PlayerClip() : AdvanceFlagCommand(4, false) {}
    bool HoldsFastForward() const override { return true; }
    bool Blocks(const ScriptCommand& other) const override { return PlayerPoseRule::Blocks(other); }
    task::Task<void> LoadAsync() override { return Clip.Load(Args); }
    void OnScriptEnd() override { Clip.Release(); }
    void Execute(PlayMode /*mode*/) override {
        const engine::Ref<engine::AnimationClip> clip = Clip.Asset();
        if (!clip) return;
        AddStep(Context->ActorService->PlayPlayerClip(clip, Args.BoolAt(2, false), Args.FloatAt(3, 1.0f), Args.EnumAt(1, ActorClipMode::Keep)));
    }

    AssetPreload<engine::AnimationClip> Clip{0, &AssetAddress::Animation};
};

ORVANE_REGISTER_SCRIPT_COMMAND(PlayerClip)

}  // namespace orvane

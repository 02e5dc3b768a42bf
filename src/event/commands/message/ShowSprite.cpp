#include "boot/AssetAddress.h"
#include "event/CommandTypeRegistry.h"
#include "event/commands/AdvanceFlagCommand.h"
#include "event/commands/AssetPreload.h"

#include "engine/core/Debug.h"
#include "engine/rendering/Sprite.h"

#include <exception>

namespace orvane {

// Shows a sprite of the event sprites, loaded while the script prepares: name, position x and y
// (0), seconds (0), advance (true). A sprite that did not load shows nothing.
class ShowSprite final : public AdvanceFlagCommand {
public:
    ShowSprite() : AdvanceFlagCommand(4, true) {}

    task::Task<void> LoadAsync() override {
        try {
            co_await sprite_.Load(Args);
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
        }
    }

    void Execute(PlayMode /*mode*/) override {
        Args.NextString();
        const engine::Vector2 position = Args.NextVector2(engine::Vector2(0.0f, 0.0f));
        const float seconds = Args.NextFloat(0.0f);
        if (const engine::Ref<engine::Sprite> sprite = sprite_.Asset())
            AddStep(Context->MessageService->ShowSprite(sprite, position, seconds));
    }

    void OnScriptEnd() override { sprite_.Release(); }

private:
    AssetPreload<engine::Sprite> sprite_{0, &AssetAddress::ScriptSprite};
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowSprite)

}  // namespace orvane

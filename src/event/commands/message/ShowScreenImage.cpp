#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

#include "engine/core/Application.h"
#include "engine/rendering/RenderTexture.h"

namespace orvane {

// Captures what the output camera shows and puts it up as the window's picture: size x and y (0),
// fade seconds (0). A capture that gives no image shows nothing.
class ShowScreenImage final : public ScriptCommand {
public:
    // The players whose captures come out the right way up (WebGL, iPhone, Android and one more).
    static bool CapturesUpright(std::int32_t platform) {
        return platform == 17 || platform == 8 || platform == 11 || platform == 21;
    }

    bool HoldsFastForward() const override { return true; }
    std::int32_t PanelKind() const override { return 0; }

    void Execute(PlayMode /*mode*/) override {
        capturePending_ = true;
        AddStep(Context->ScreenService->Capture(Context->Service575->GetOutputCamera()));
    }

    bool IsRunning() override {
        if (!capturePending_) return !IsAllDone();
        const engine::Ref<engine::RenderTexture> image = Context->ScreenService->CapturedTexture();
        if (!image) return !IsAllDone();
        capturePending_ = false;
        const engine::Vector2 size(Args.FloatAt(0, 0.0f), Args.FloatAt(1, 0.0f));
        const float fade = Args.FloatAt(2, 0.0f);
        const bool flip = !CapturesUpright(static_cast<std::int32_t>(engine::Application::platform()));
        AddStep(Context->MessageService->ShowImage(image, size, fade, flip));
        return true;
    }

private:
    bool capturePending_ = false;
};

ORVANE_REGISTER_SCRIPT_COMMAND(ShowScreenImage)

}  // namespace orvane

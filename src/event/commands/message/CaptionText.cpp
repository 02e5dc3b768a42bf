#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/message/MessageText.h"

namespace orvane {

// Scrolls a caption: text key (its own text when missing), seconds (0), styled (false). A styled
// caption also reads its viewport size and offset (two whole numbers each), the effect colour
// (r, g, b, a), its offset (two whole numbers), an unused flag, the hold seconds, the scroll-out
// and its divisor. No confirm press cuts it short.
class CaptionText final : public ScriptCommand {
public:
    bool CanAdvance() const override { return false; }

    void Execute(PlayMode /*mode*/) override {
        const std::optional<std::string> key = Args.NextString();
        const std::string text = MessageText::Resolve(*Context->TextResolver, key, key.value_or(std::string()));
        const float seconds = Args.NextFloat(0.0f);
        if (!Args.NextBool(false)) {
            AddStep(Context->MessageService->ShowCaptionText(text, seconds));
            return;
        }
        const auto size = Args.NextInt2({0, 0});
        const auto offset = Args.NextInt2({0, 0});
        const engine::Color colour = Args.NextColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        const auto anchor = Args.NextInt2({0, 0});
        Args.NextBool(false);
        const float hold = Args.NextFloat(0.0f);
        const bool extend = Args.NextBool(false);
        const float divisor = Args.NextFloat(0.0f);
        AddStep(Context->MessageService->ShowCaptionStyled(text, seconds, {size.x, size.y}, {offset.x, offset.y},
                                                           colour, {anchor.x, anchor.y}, hold, extend, divisor));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(CaptionText)

}  // namespace orvane

#pragma once

#include "presentation/widgets/AnimatedWidget.h"
#include "presentation/widgets/FadingTextPanel.h"
#include "presentation/widgets/ICanvasFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>

namespace orvane {

// The full-screen caption of the event UI steps: an icon and a text that fades in, waits for the
// player (or for a time) and fades out, a message panel, and a sequence played to its end. Waits
// count real time and end quietly when cancelled.
class InputDrivenScreen : public engine::MonoBehaviour {
public:
    static constexpr std::string_view SequenceStartedLog = "InputDrivenScreen: sequence started";
    static constexpr std::string_view SequenceFinishedLog = "InputDrivenScreen: sequence finished";

    engine::Ref<ui::Image> IconImage;
    engine::Ref<ICanvasFader> Fader;
    engine::Ref<ui::TMP_Text> CaptionText;
    engine::Ref<FadingTextPanel> MessagePanel;
    // The press-to-continue indicator, shown while the caption waits for the player.
    engine::Ref<engine::GameObject> PromptObject;
    // Run by PlayAndWaitAsync: its show starts it, its hide stops it.
    engine::Ref<AnimatedWidget> Sequence;

    const std::string& Text() const { return CaptionText->text(); }
    void SetText(std::string text) { CaptionText->set_text(std::move(text)); }
    engine::Ref<engine::Sprite> Icon() const { return IconImage->sprite(); }
    void SetIcon(engine::Ref<engine::Sprite> sprite);
    // The lines the caption text lays the string out in; 0 when it gives none.
    int32_t GetLineCount(const std::string& text) const;

    void Open() { MessagePanel->Show(); }
    void ShowMessage(std::string message) { MessagePanel->SetText(std::move(message)); }
    void Close(bool immediate) { MessagePanel->Hide(immediate); }

    // Submit and back starting, and a click performed with its button down, count as input.
    void SubscribeInput();
    void UnsubscribeInput();
    void OnInputAction(const inputsys::InputAction::CallbackContext& context);
    // True once per input received.
    bool ConsumeInput();
    // Ends a running wait, hides the prompt and stops the sequence.
    void Hide();

    // Shows the text: fades in, holds for hold seconds plus perExtraLine for each line after the
    // first (hold <= 0: until the player presses), fades out. Input ends a fade at once; input or
    // cancellation ends the hold and leaves the caption at alpha 1 for the caller to close.
    task::Task<void> ShowTextAsync(std::string text, double fadeIn, double fadeOut, double hold, double perExtraLine,
                                   task::CancellationToken token);
    // Starts the screen's sequence and waits until it has finished; cancelling stops it.
    static task::Task<void> PlayAndWaitAsync(engine::Ref<InputDrivenScreen> screen, task::CancellationToken token);

    void OnDestroy() override { UnsubscribeInput(); }

    static void DescribeFields(engine::Fields<InputDrivenScreen>& f) {
        f("IconImage", &InputDrivenScreen::IconImage)("Fader", &InputDrivenScreen::Fader)(
            "CaptionText", &InputDrivenScreen::CaptionText)("MessagePanel", &InputDrivenScreen::MessagePanel)(
            "PromptObject", &InputDrivenScreen::PromptObject)("Sequence", &InputDrivenScreen::Sequence);
    }

private:
    void SetPromptActive(bool active);
    // Fades the caption in or out over seconds of real time, one step per frame; input (consumed) or
    // cancellation ends it early.
    task::Task<void> FadeCaption(double seconds, bool fadeIn, task::CancellationToken token);

    bool inputReceived_ = false;
    // The actions subscribed to, so that the same ones are left again.
    inputsys::InputAction* click_ = nullptr;
    inputsys::InputAction* submit_ = nullptr;
    inputsys::InputAction* back_ = nullptr;
};

}  // namespace orvane

#pragma once

#include "presentation/widgets/ICanvasFader.h"

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "ui/tmp/TMP_Text.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A text with animators that fades in and out through a canvas-group fader.
class FadingTextPanel : public engine::MonoBehaviour {
public:
    static constexpr float FadeSeconds = 0.5f;

    engine::Ref<ui::TMP_Text> Text;
    std::vector<engine::Ref<engine::Animator>> Animators;
    engine::Ref<ICanvasFader> Fader;

    // Activates the object and fades it in from alpha 0.
    void Show();
    // Sets the text and replays every animator's current state from its start.
    void SetText(std::string text);
    // Clears the text and puts every animator at the end of its state, disabled; then deactivates the
    // object at once, or after fading it out.
    void Hide(bool immediate);

    void OnDestroy() override;

    static void DescribeFields(engine::Fields<FadingTextPanel>& f) {
        f("Text", &FadingTextPanel::Text)("Animators", &FadingTextPanel::Animators)("Fader", &FadingTextPanel::Fader);
    }

private:
    // Ends the fade still running, so that only the latest show or hide acts on the panel.
    task::CancellationToken RestartFade();
    task::Task<void> FadeOutAndDeactivate(task::CancellationToken token);

    std::shared_ptr<task::CancellationTokenSource> fade_;
};

}  // namespace orvane

#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Shows a caption one line at a time, each line for secondsPerLine of game time, then hides it.
// Captions arrive through captionSource; true in stopRequest hides the caption at once. A caption
// arriving while another runs replaces it.
class CaptionTicker : public engine::MonoBehaviour {
public:
    // Shown while a caption runs.
    engine::Ref<ui::TMP_Text> text;
    rx::ReactiveProperty<std::string> captionSource{std::string()};
    rx::ReactiveProperty<bool> stopRequest{false};
    std::vector<std::string> lines;
    std::int32_t lineIndex = 0;
    bool finished = false;
    float secondsPerLine = 4.0f;

    void Start() override;
    // Starts the caption, split at line feeds, in place of one still running; empty is ignored.
    void OnCaption(const std::string& caption);
    // True hides the caption and ends its routine.
    void OnStop(bool stop);
    bool IsFinished() const { return finished; }

    static void DescribeFields(engine::Fields<CaptionTicker>& f) {
        f("text", &CaptionTicker::text)("secondsPerLine", &CaptionTicker::secondsPerLine);
    }

private:
    engine::Coroutine LineRoutine();
    void StopLineRoutine();
    void SetTextActive(bool active);

    std::optional<engine::StartedCoroutine> routine_;
};

}  // namespace orvane

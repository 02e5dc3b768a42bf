/*
 * Shows a caption line by line, each for a fixed time. Start listens to two streams: a caption is
 * split into lines and starts a coroutine that steps through them, and a stop request hides the
 * text and ends that coroutine. The lines and the index are members shared with the coroutine, so
 * a new caption replaces them and restarts it within one call.
 */
#include "ui/hud/widgets/CaptionTicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptionTicker, CaptionTicker)

namespace orvane {

void CaptionTicker::Start() {
    const engine::Ref<CaptionTicker> self(this);
    captionSource.AsObservable()
        .Where([](const std::string& caption) { return !caption.empty(); })
        .Subscribe([self](const std::string& caption) {
            if (self) self->OnCaption(caption);
        })
        .AddTo(gameObjectPtr());
    stopRequest.AsObservable()
        .Where([](const bool& stop) { return stop; })
        .Subscribe([self](const bool& stop) {
            if (self) self->OnStop(stop);
        })
        .AddTo(gameObjectPtr());
}

void CaptionTicker::OnCaption(const std::string& caption) {
    if (caption.empty()) return;
    lines.clear();
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = caption.find('\n', start);
        // A line break at the end leaves an empty last line: "a\n" gives "a" and "", and the blank
        // one takes its full time too.
        lines.push_back(caption.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    SetTextActive(true);
    lineIndex = 0;
    // A routine still running would tick the same lines a second time.
    StopLineRoutine();
    routine_ = StartCoroutine(LineRoutine());
}

void CaptionTicker::OnStop(bool stop) {
    if (!stop) return;
    SetTextActive(false);
    StopLineRoutine();
}

engine::Coroutine CaptionTicker::LineRoutine() {
    while (lineIndex < static_cast<std::int32_t>(lines.size())) {
        finished = false;
        if (text) text->set_text(lines[static_cast<std::size_t>(lineIndex)]);
        // The index moves on only after the wait, so it names the line on screen meanwhile.
        co_yield engine::WaitForSeconds(secondsPerLine);
        ++lineIndex;
    }
    SetTextActive(false);
    finished = true;
}

void CaptionTicker::StopLineRoutine() {
    if (routine_ && *routine_) StopCoroutine(*routine_);
    // Cleared even when nothing was running, so a stopped routine is not stopped twice.
    routine_.reset();
}

void CaptionTicker::SetTextActive(bool active) {
    if (!text) return;
    if (engine::GameObject* object = text->gameObjectPtr()) object->SetActive(active);
}

}  // namespace orvane

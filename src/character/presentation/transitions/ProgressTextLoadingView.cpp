/*
 * Show puts up the loading text, and each progress change then replaces it with a percentage.
 * Without a Text component the shown flag and the log still work.
 */
#include "character/presentation/transitions/ProgressTextLoadingView.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <cmath>
#include <string>

namespace orvane {

void ProgressTextLoadingView::DescribeFields(engine::Fields<ProgressTextLoadingView>& f) {
    f("Text", &ProgressTextLoadingView::Text);
}

void ProgressTextLoadingView::Show() {
    if (Text) {
        Text->set_enabled(true);
        Text->SetText(std::string(LoadingText));
    }
    shown_ = true;
}

void ProgressTextLoadingView::Hide() {
    if (Text) Text->set_enabled(false);
    shown_ = false;
}

void ProgressTextLoadingView::ShowProgress(float progress) {
    // A progress that is no number shows as 0 rather than an undefined whole number.
    const float percent = std::isfinite(progress) ? std::ceil(progress * 100.0f) : 0.0f;
    // A progress of 0.421 becomes 42.1, is rounded up and shows as "43%". Nothing is clamped, so
    // 1.5 shows as "150%".
    const std::string text = std::to_string(static_cast<int>(percent)).append(ProgressSuffix);
    engine::Debug::Log(text, this);
    if (Text) Text->SetText(text);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ProgressTextLoadingView, ProgressTextLoadingView)

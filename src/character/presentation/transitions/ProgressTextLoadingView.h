#pragma once

#include "boot/scenes/LoadingViewBase.h"

#include "engine/core/Ref.h"
#include "ui/tmp/TMP_Text.h"

#include <string_view>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// A loading view whose text shows the loading percentage.
class ProgressTextLoadingView : public LoadingViewBase<ProgressTextLoadingView> {
public:
    // Shown when the view appears, until the first progress arrives.
    static constexpr std::string_view LoadingText = "Now Loading";
    // Follows the percentage.
    static constexpr std::string_view ProgressSuffix = "%";

    engine::Ref<ui::TMP_Text> Text;

    static void DescribeFields(engine::Fields<ProgressTextLoadingView>& f);

    void Show() override;
    void Hide() override;
    bool IsShown() const { return shown_; }

    // Shows the progress rounded up to a whole percentage, and logs the text.
    void ShowProgress(float progress);

protected:
    void OnProgressChanged() override { ShowProgress(DisplayedProgress()); }

private:
    bool shown_ = false;
};

}  // namespace orvane

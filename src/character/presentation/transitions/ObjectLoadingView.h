#pragma once

#include "boot/scenes/LoadingViewBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// A loading view that shows an object while loading; it shows no progress.
class ObjectLoadingView : public LoadingViewBase<ObjectLoadingView> {
public:
    engine::Ref<engine::GameObject> ShownObject;

    void Show() override;
    void Hide() override;
    bool IsShown() const { return shown_; }

    static void DescribeFields(engine::Fields<ObjectLoadingView>& f) { f("ShownObject", &ObjectLoadingView::ShownObject); }

protected:
    void OnProgressChanged() override {}

private:
    bool shown_ = false;
};

}  // namespace orvane

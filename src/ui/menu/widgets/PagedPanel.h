#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// Pages through its page objects on the page action (not under the modal dialog) and goes back
// to the first page on the cancel action's performed event.
class PagedPanel : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Pages;
    // Selected by Reset.
    engine::Ref<engine::GameObject> StartObject;
    // Hidden and shown by Reset.
    engine::Ref<engine::GameObject> SecondObject;
    engine::Ref<engine::GameObject> ThirdObject;

    int32_t Index() const { return index_; }

    // A value above 0 pages forward (staying on the last page), 0 or below back (staying on the
    // first).
    void Page(float value);
    void Reset();
    // Hides every page, then shows the one at the index (when there is one).
    void ShowOnly(int32_t index);
    void ResetIndex() { index_ = 0; }

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<PagedPanel>& f);

private:
    void SetPage(int32_t index, bool shown);

    int32_t index_ = 0;
};

}  // namespace orvane

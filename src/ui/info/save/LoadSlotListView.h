#pragma once

#include "ui/menu/save/SaveSlotSummary.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

class SaveSlotButton;
class ScrollListCursor;

// The eight slot rows of the load screen under a scroll-list cursor. A chosen filled row asks the
// load question in the message dialog; only yes reports the slot to the owner. Empty rows ignore
// clicks. Opened stand-alone (from the title) it holds the cancel input until it closes.
class LoadSlotListView : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;
    using Summaries = std::vector<std::optional<SaveSlotSummary>>;

    static constexpr std::string_view TextTable = "System";
    static constexpr std::string_view QuestionKey = "LoadConfirm";
    static constexpr std::string_view YesKey = "LoadYes";
    static constexpr std::string_view NoKey = "No";

    engine::Ref<engine::Transform> RowContainer;
    engine::Ref<SaveSlotButton> RowPrefab;
    std::vector<engine::Ref<SaveSlotButton>> Rows;
    engine::Ref<ScrollListCursor> Cursor;
    engine::Ref<engine::GameObject> PanelObject;
    engine::Vector3 CursorOffset{-22.0f, 0.0f, 0.0f};

    void Build(const Summaries& summaries, std::function<void(int32_t)> chosen);
    void SetRow(const std::optional<SaveSlotSummary>& summary, int32_t slotIndex);
    void RefreshNavigation();
    void ResetCursor();
    void OnSubmit(int32_t slotIndex);
    void Select(bool answer, int32_t slotIndex);
    void Open();
    void Close(const CallbackContext& context);
    void Unbind();

    void OnDisable() override { Unbind(); }

    static void DescribeFields(engine::Fields<LoadSlotListView>& f);

private:
    std::function<void(int32_t)> chosen_;
};

}  // namespace orvane

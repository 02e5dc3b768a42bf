#pragma once

#include "ui/menu/save/SaveSlotSummary.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class SaveSlotButton;
class ScrollListCursor;

// The eight slot rows of the save screen. Every empty row and filled rows 1 to 7 can be chosen (a
// filled slot 0 cannot); a choice asks the save question and yes reports the slot. Stand-alone
// (a scene of its own) the back input leaves for the title, or continues the special mode.
class SaveSlotListView : public engine::MonoBehaviour {
public:
    using CallbackContext = inputsys::InputAction::CallbackContext;
    using Summaries = std::vector<std::optional<SaveSlotSummary>>;

    static constexpr std::string_view TextTable = "System";
    static constexpr std::string_view QuestionKey = "SaveConfirm";
    static constexpr std::string_view YesKey = "SaveYes";
    static constexpr std::string_view NoKey = "No";
    static constexpr std::string_view TitleSceneName = "Title";

    engine::Ref<engine::Transform> RowContainer;
    engine::Ref<SaveSlotButton> RowPrefab;
    std::vector<engine::Ref<SaveSlotButton>> Rows;
    engine::Ref<ScrollListCursor> Cursor;
    engine::Vector3 CursorOffset{-22.0f, 0.0f, 0.0f};

    void Build(const Summaries& summaries, std::function<void(int32_t)> chosen, bool standAlone);
    void SetRow(int32_t slotIndex, const std::optional<SaveSlotSummary>& summary);
    void SetFirstRow(const SaveSlotSummary& summary);
    void RefreshNavigation();
    void ResetCursor();
    void OnSubmit(int32_t slotIndex);
    void Select(bool answer, int32_t slotIndex);
    void EnableStandaloneInput();
    void Back(const CallbackContext& context);
    // One shot: the achievement queue on and the slot-0 save checked. Not tied to the view, which
    // the switch may destroy first.
    static void OnSwitchLoading(const std::string& from, const std::string& to);

    bool StandAlone() const { return standAlone_; }

    static void DescribeFields(engine::Fields<SaveSlotListView>& f);

private:
    bool standAlone_ = false;
    std::function<void(int32_t)> chosen_;
};

}  // namespace orvane

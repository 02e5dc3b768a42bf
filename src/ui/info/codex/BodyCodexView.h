#pragma once

#include "masterdata/tables/BodyData.h"
#include "ui/info/codex/CodexRowButton.h"
#include "ui/info/codex/CodexTabButton.h"
#include "ui/menu/cursors/ScrollListCursor.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Sprite.h"
#include "rx/ReactiveProperty.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The body codex's widgets: the kind tabs, the rows of the chosen tab (locked ones under the
// placeholder) and the detail pane with the body's texts, pictures and model. The tab list and the
// row list are shown one at a time; cancelling the row list returns to the tabs.
class BodyCodexView : public engine::MonoBehaviour {
public:
    engine::Ref<ui::ScrollRect> TabScrollView;
    engine::Ref<ui::ScrollRect> RowScrollView;
    engine::Ref<ui::Image> LocalizedImage;
    engine::Ref<ui::TMP_Text> TabTitle;
    engine::Ref<ui::TMP_Text> Description;
    engine::Ref<ui::TMP_Text> BodyTitle;
    engine::Ref<CodexTabButton> TabPrefab;
    std::vector<engine::Ref<CodexTabButton>> TabButtons;
    engine::Ref<ScrollListCursor> TabCursor;
    engine::Ref<ScrollListCursor> RowCursor;
    engine::Ref<CodexRowButton> RowPrefab;
    // The largest height of the body image.
    engine::Ref<ui::RectTransform> ImageFrame;
    engine::Ref<ui::Image> BodyImage;
    // Shown when there is no localized image.
    engine::Ref<engine::Behaviour> NoImageMark;
    std::vector<engine::Ref<CodexRowButton>> RowButtons;
    int32_t CurrentTab = 0;
    // The row cursor's index as the screen sees it; -1 for none.
    rx::ReactiveProperty<int32_t> SelectedRow{-1};
    // Whether the row cursor's object is active.
    rx::ReactiveProperty<bool> RowsVisible{false};
    engine::Ref<engine::Transform> ModelHolder;
    float LargeModelScale = 1.5f;
    float NormalScale = 1.0f;
    engine::Vector3 ModelLocalPosition{0.0f, -1.5f, 0.0f};
    engine::Vector3 ModelLocalRotation{0.0f, 90.0f, 0.0f};
    std::function<void(int32_t)> TabCallback;
    engine::Ref<engine::GameObject> DetailRoot;
    engine::Ref<ui::TMP_Text> HintText;
    engine::Ref<engine::Behaviour> HintDecoration;

    // Creates the tabs once (later calls keep them).
    void BuildTabs(const std::vector<std::string>& names);
    void RefreshTabNavigation();
    void OnTabClicked(int32_t tabIndex);
    // Moves to the row level with the tab's rows; an empty tab gives an empty list.
    void ShowRows(const std::vector<BodyData>& rows, const std::vector<bool>& unlockFlags, const std::string& tabName);
    void RefreshRowNavigation(const std::vector<BodyData>& rows);
    // The row list closed: back to the tab level.
    void ReturnToTabs();
    void Reset();
    void ShowDetail(const engine::Ref<engine::Sprite>& localizedImage, const engine::Ref<engine::GameObject>& model,
                    bool large, const std::optional<std::string>& description,
                    const std::optional<std::string>& bodyTitle, const engine::Ref<engine::Sprite>& bodyImage);
    void ShowEmptyDetail();
    // Native size, scaled down to the frame's height when taller.
    void FitImage();
    void ClearModel();
    void ClearDetail() { ShowEmptyDetail(); }
    void TrackRowsVisible();

    void Update() override;

    static void DescribeFields(engine::Fields<BodyCodexView>& f);

private:
    // Destroys the models under the holder, all but the one kept.
    void ClearModels(const engine::Ref<engine::GameObject>& kept = {});
    bool RowCursorActive() const;
};

}  // namespace orvane

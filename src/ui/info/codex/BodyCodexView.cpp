/*
 * Switches between a tab list and a row list and fills the detail pane beside them. A tab click
 * goes out through TabCallback, whose owner answers with ShowRows; from then on Update polls the
 * row cursor and publishes its index through SelectedRow, and the listener answers with ShowDetail
 * or ShowEmptyDetail. Closing the row list runs ReturnToTabs. BuildTabs has to come before Reset,
 * which needs the first button, and the navigation flag is off at the row level and on again at
 * the tab level.
 */
#include "ui/info/codex/BodyCodexView.h"

#include "presentation/focus/SelectableNavigation.h"
#include "ui/info/codex/BodyCodexModel.h"
#include "ui/info/codex/ListCursorSteps.h"
#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/catalogue/CommonText.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::BodyCodexView, BodyCodexView)

namespace orvane {

namespace {

void SetShown(const engine::Ref<ui::ScrollRect>& view, bool shown) {
    if (view) view->gameObject()->SetActive(shown);
}

void SetEnabled(const engine::Ref<engine::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->set_enabled(enabled);
}

engine::Transform* ContentOf(const engine::Ref<ui::ScrollRect>& view) {
    return view && view->content() ? view->content().get() : nullptr;
}

std::string CodexText(std::string_view key) { return MenuTextKeys::EntryOrFallback(BodyCodexModel::CodexTable, key); }

}  // namespace

void BodyCodexView::BuildTabs(const std::vector<std::string>& names) {
    // Existing buttons are kept even if the names differ, so a changed list of names has no effect
    // after the first build.
    if (!TabButtons.empty()) return;
    engine::Ref<BodyCodexView> self(this);
    for (size_t i = 0; i < names.size(); ++i) {
        const engine::Ref<CodexTabButton> tab = engine::Object::Instantiate(TabPrefab, ContentOf(TabScrollView));
        tab->gameObject()->SetActive(true);
        tab->Setup(names[i], static_cast<int32_t>(i), [self](int32_t index) {
            if (self) self->OnTabClicked(index);
        });
        TabButtons.push_back(tab);
    }
    // Linked only after the loop, since each tab needs the button after it to exist.
    RefreshTabNavigation();
}

void BodyCodexView::RefreshTabNavigation() {
    for (size_t i = 0; i < TabButtons.size(); ++i)
        TabButtons[i]->SetNavigation(i > 0 ? TabButtons[i - 1] : nullptr,
                                     i + 1 < TabButtons.size() ? TabButtons[i + 1] : nullptr);
}

void BodyCodexView::OnTabClicked(int32_t tabIndex) {
    // The callback runs first, so CurrentTab still holds the earlier tab during it. It is set
    // before the next Update publishes a row, which is when the listener looks up that tab's rows.
    if (TabCallback) TabCallback(tabIndex);
    CurrentTab = tabIndex;
}

void BodyCodexView::ShowRows(const std::vector<BodyData>& rows, const std::vector<bool>& unlockFlags,
                             const std::string& tabName) {
    if (TabTitle) TabTitle->set_text(tabName);
    // Buttons are reused from tab to tab and created only when short. With 5 buttons, a tab of 3
    // rows refills 0 to 2 and hides 3 and 4; a later tab of 7 reuses all 5 and creates 2.
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row without a flag counts as locked.
        const bool unlocked = i < unlockFlags.size() && unlockFlags[i];
        const std::string label =
            unlocked ? CommonText::GetA(std::to_string(rows[i]->Id())) : std::string(MenuTextKeys::MissingTextFallback);
        if (RowButtons.size() < i + 1)
            RowButtons.push_back(engine::Object::Instantiate(RowPrefab, ContentOf(RowScrollView)));
        RowButtons[i]->gameObject()->SetActive(true);
        RowButtons[i]->Setup(label, unlocked);
    }
    for (size_t i = rows.size(); i < RowButtons.size(); ++i)
        if (RowButtons[i]) RowButtons[i]->gameObject()->SetActive(false);

    // An empty tab has no first row to start on: the list opens with nothing selected.
    StartListOn(RowCursor, rows.empty() ? nullptr : RowButtons[0]->gameObject());
    RefreshRowNavigation(rows);
    RowCursor->BindInput();
    RowCursor->TakeCancelFromParent();

    SetShown(TabScrollView, false);
    if (TabCursor) TabCursor->set_enabled(true);
    SetShown(RowScrollView, true);
    // Makes the next Update see a change. If the last tab ended on row 0 and this one starts on
    // row 0, the comparison would find 0 equal to 0 and the new row's detail would never be
    // requested.
    SelectedRow.SetValue(-1);
    RowCursor->set_enabled(true);
    engine::Ref<BodyCodexView> self(this);
    RowCursor->SetOnClosed([self] {
        if (self) self->ReturnToTabs();
    });
    SelectableNavigation::Instance()->SetFlag(false);
}

void BodyCodexView::RefreshRowNavigation(const std::vector<BodyData>& rows) {
    // Counts the rows in use, not the buttons: with 3 rows and 5 buttons, row 2 gets no next
    // neighbour instead of a hidden button.
    const size_t count = std::min(rows.size(), RowButtons.size());
    for (size_t i = 0; i < count; ++i)
        RowButtons[i]->SetNavigation(i > 0 ? RowButtons[i - 1] : nullptr, i + 1 < count ? RowButtons[i + 1] : nullptr);
}

void BodyCodexView::ReturnToTabs() {
    SelectableNavigation::Instance()->SetFlag(true);
    // The default item first: a cursor on the tab list's own object binds again as the list shows.
    if (TabCursor && CurrentTab >= 0 && CurrentTab < static_cast<int32_t>(TabButtons.size()))
        TabCursor->SetDefaultItem(TabButtons[static_cast<size_t>(CurrentTab)]->gameObject());
    SetShown(TabScrollView, true);
    if (TabCursor) TabCursor->set_enabled(true);
    ShowEmptyDetail();
    // ShowRows installs the handler again for the next tab.
    RowCursor->SetOnClosed(nullptr);
}

// Back to the first tab with the row list hidden. Both cursors must be set, as they are used
// without a test.
void BodyCodexView::Reset() {
    SetShown(TabScrollView, true);
    SetShown(RowScrollView, false);
    CurrentTab = 0;
    TabCursor->SetCurrentIndex(0);
    TabCursor->set_enabled(true);
    TabCursor->SetStartHidden(false);
    TabCursor->SetDefaultItem(TabButtons.empty() ? nullptr : TabButtons[0]->gameObject());
    TabCursor->BindInput();
    SelectedRow.SetValue(-1);
    RowCursor->SetStartHidden(false);
    RowCursor->BindInput();
    RowCursor->set_enabled(false);
}

void BodyCodexView::ShowEmptyDetail() {
    if (HintText) {
        // This is the hint for the row level. Once the row cursor is inactive, Update replaces it
        // with the tab hint and switches the decoration on.
        HintText->set_text(CodexText(BodyCodexModel::RowHintKey));
        HintText->set_enabled(true);
    }
    SetEnabled(HintDecoration, false);
    if (DetailRoot) DetailRoot->SetActive(false);
    SetEnabled(BodyImage, false);
    SetEnabled(LocalizedImage, false);
    SetEnabled(Description, false);
    SetEnabled(BodyTitle, false);
    SetEnabled(NoImageMark, true);
    ClearModels();
}

// Each part is optional: a missing text or picture switches its widget off, so nothing of the
// previous row stays visible.
void BodyCodexView::ShowDetail(const engine::Ref<engine::Sprite>& localizedImage,
                               const engine::Ref<engine::GameObject>& model, bool large,
                               const std::optional<std::string>& description,
                               const std::optional<std::string>& bodyTitle, const engine::Ref<engine::Sprite>& bodyImage) {
    if (HintText) HintText->set_enabled(false);
    SetEnabled(HintDecoration, false);
    if (DetailRoot) DetailRoot->SetActive(true);
    if (BodyTitle) {
        BodyTitle->set_enabled(bodyTitle.has_value());
        if (bodyTitle) BodyTitle->set_text(*bodyTitle);
    }
    if (BodyImage) {
        BodyImage->set_enabled(static_cast<bool>(bodyImage));
        if (bodyImage) {
            BodyImage->set_sprite(bodyImage);
            // After the sprite is set, because the native size is taken from it.
            FitImage();
        }
    }
    if (LocalizedImage) {
        LocalizedImage->set_enabled(static_cast<bool>(localizedImage));
        if (localizedImage) LocalizedImage->set_sprite(localizedImage);
    }
    if (Description) {
        Description->set_enabled(description.has_value());
        if (description) Description->set_text(*description);
    }
    // Follows the localized picture only; a missing body image does not bring the mark up.
    SetEnabled(NoImageMark, !localizedImage);
    // The model about to be shown is spared, since it may already be under the holder from an
    // earlier call.
    ClearModels(model);
    if (!model || !ModelHolder) return;
    engine::Transform* t = model->transformPtr();
    // The loader hands back the model it shows for the same address: it is scaled once.
    if (t->parent().get() != ModelHolder.get()) {
        t->SetParent(ModelHolder.get(), false);
        // Multiplies the model's own scale, so repeating it would add up: at the default 1.5, a
        // second pass would give 2.25. The parent test above prevents that.
        t->set_localScale(t->localScale() * (large ? LargeModelScale : NormalScale));
    }
    t->set_localPosition(ModelLocalPosition);
    t->set_localEulerAngles(ModelLocalRotation);
    model->SetActive(true);
}

void BodyCodexView::FitImage() {
    if (!BodyImage) return;
    BodyImage->SetNativeSize();
    auto* rect = dynamic_cast<ui::RectTransform*>(BodyImage->transformPtr());
    if (!rect || !ImageFrame) return;
    const engine::Vector2 size = rect->sizeDelta();
    const float frameHeight = ImageFrame->rect().height();
    // Both sides shrink by the same factor: 600 by 900 in a frame 450 high becomes 300 by 450. A
    // smaller picture is not enlarged, and the width is not limited by the frame. The test against
    // zero keeps the division valid.
    if (size.y > frameHeight && size.y > 0.0f) rect->set_sizeDelta(size * (frameHeight / size.y));
}

// Also drops the row cursor's close handler, so closing the list no longer runs ReturnToTabs until
// ShowRows sets it again.
void BodyCodexView::ClearModel() {
    RowCursor->SetOnClosed(nullptr);
    ClearModels();
}

void BodyCodexView::ClearModels(const engine::Ref<engine::GameObject>& kept) {
    if (!ModelHolder) return;
    // Goes from the last child to the first, so a child leaving the holder does not shift those
    // still to be visited. With no model to keep, every child goes.
    for (int i = ModelHolder->childCount() - 1; i >= 0; --i) {
        const engine::Ref<engine::Transform> child = ModelHolder->GetChild(i);
        if (child && child->gameObject() != kept) engine::Object::Destroy(child->gameObject());
    }
}

bool BodyCodexView::RowCursorActive() const { return RowCursor && RowCursor->gameObject()->activeInHierarchy(); }

void BodyCodexView::Update() {
    TrackRowsVisible();
    if (!RowCursor) return;
    if (RowCursorActive()) {
        // Notifies only when the index has moved, not on each frame. ShowRows relies on this by
        // setting -1 first.
        if (RowCursor->CurrentIndex() != SelectedRow.Value()) SelectedRow.SetValueAndForceNotify(RowCursor->CurrentIndex());
        return;
    }
    // Reached on each frame without an active row list, so a hint text set elsewhere at the tab
    // level lasts only until the next Update.
    RowCursor->ParkCursor();
    if (HintText) {
        HintText->set_text(CodexText(BodyCodexModel::TabHintKey));
        HintText->set_enabled(true);
    }
    SetEnabled(HintDecoration, true);
}

void BodyCodexView::TrackRowsVisible() { RowsVisible.SetValue(RowCursorActive()); }

// TabButtons, RowButtons, CurrentTab, SelectedRow, RowsVisible and TabCallback are left out: they
// are state filled at run time.
void BodyCodexView::DescribeFields(engine::Fields<BodyCodexView>& f) {
    f("TabScrollView", &BodyCodexView::TabScrollView)("RowScrollView", &BodyCodexView::RowScrollView)(
        "LocalizedImage", &BodyCodexView::LocalizedImage)("TabTitle", &BodyCodexView::TabTitle)(
        "Description", &BodyCodexView::Description)("BodyTitle", &BodyCodexView::BodyTitle)(
        "TabPrefab", &BodyCodexView::TabPrefab)("TabCursor", &BodyCodexView::TabCursor)(
        "RowCursor", &BodyCodexView::RowCursor)("RowPrefab", &BodyCodexView::RowPrefab)(
        "ImageFrame", &BodyCodexView::ImageFrame)("BodyImage", &BodyCodexView::BodyImage)(
        "NoImageMark", &BodyCodexView::NoImageMark)("ModelHolder", &BodyCodexView::ModelHolder)(
        "LargeModelScale", &BodyCodexView::LargeModelScale)("NormalScale", &BodyCodexView::NormalScale)(
        "ModelLocalPosition", &BodyCodexView::ModelLocalPosition)(
        "ModelLocalRotation", &BodyCodexView::ModelLocalRotation)("DetailRoot", &BodyCodexView::DetailRoot)(
        "HintText", &BodyCodexView::HintText)("HintDecoration", &BodyCodexView::HintDecoration);
}

}  // namespace orvane

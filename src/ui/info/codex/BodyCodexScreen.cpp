/*
 * Turns the view's tab clicks and row changes into content: a tab index becomes rows with unlock
 * flags, a row index becomes texts, pictures and a 3D model. Enabling the page builds the data
 * model if there is none, binds the view and then resets it. Tab clicks arrive through the view's
 * TabCallback and row changes through rowSubscription_; Close ends both and gives back what was
 * loaded, but keeps the data model for the next opening.
 */
#include "ui/info/codex/BodyCodexScreen.h"

#include "boot/AssetAddress.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/catalogue/CommonText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <vector>

ENGINE_REGISTER_TYPE_NAMED(orvane::BodyCodexScreen, BodyCodexScreen)

namespace orvane {

namespace {

// A flatbuffers string field that is absent reads as a null pointer; it becomes an empty string
// here.
std::string TextOf(const flatbuffers::String* text) { return text ? text->str() : std::string(); }

}  // namespace

void BodyCodexScreen::Open() {
    if (!model_) model_ = std::make_unique<BodyCodexModel>();
    Bind();
}

// Does nothing before the first Open, as there are no tab names to bind yet.
void BodyCodexScreen::Rebind() {
    if (model_) Bind();
}

void BodyCodexScreen::Bind() {
    View->BuildTabs(model_->TabNames());
    engine::Ref<BodyCodexScreen> self(this);
    View->TabCallback = [self](int32_t tab) {
        if (self) self->OnTab(tab);
    };
    // The earlier subscription goes first, so that binding again does not leave two of them
    // calling OnRow. Skip(1) drops the value the property replays on subscribing; only later
    // changes count.
    rowSubscription_.Dispose();
    rowSubscription_ = View->SelectedRow.AsObservable().Skip(1).Subscribe([self](const int32_t& row) {
        if (self) self->OnRow(row);
    });
}

void BodyCodexScreen::ResetView() { View->Reset(); }

void BodyCodexScreen::OnTab(int32_t tabIndex) {
    if (AssetManager::HasInstance())
        if (const auto sound = AssetManager::Instance()->GetAssetSlot04())
            SoundHelper::PlayWithParameters(sound, std::vector<sound::SoundParameter>{});
    if (!model_) return;
    // The argument is used and not View->CurrentTab, which the view updates only after this
    // callback returns.
    const std::vector<BodyData> rows = model_->RowsOfTab(tabIndex);
    const std::vector<std::string>& names = model_->TabNames();
    View->ShowRows(rows, model_->UnlockFlags(rows),
                   tabIndex >= 0 && tabIndex < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(tabIndex)]
                                                                                   : std::string());
}

void BodyCodexScreen::OnRow(int32_t rowIndex) {
    // No row is selected. The view switches its images off before the localized picture behind
    // them is released.
    if (rowIndex < 0) {
        View->ShowEmptyDetail();
        localizedImage_.Release();
        if (ModelLoader) ModelLoader->Reset();
        return;
    }
    if (!model_) return;
    const std::vector<BodyData> rows = model_->RowsOfTab(View->CurrentTab);
    const int32_t selected = View->SelectedRow.Value();
    // A row the tab does not have (an empty tab) shows nothing, as a locked one does.
    if (rowIndex >= static_cast<int32_t>(rows.size()) || selected < 0 || selected >= static_cast<int32_t>(rows.size()) ||
        !BodyCodexModel::IsUnlocked(rows[static_cast<size_t>(selected)])) {
        View->ShowEmptyDetail();
        return;
    }
    const BodyData& row = rows[static_cast<size_t>(rowIndex)];
    const std::string key = TextOf(row->IllustrationKey());
    const std::optional<std::string> bodyTitle = BodyCodexModel::BodyText(key);
    const engine::Ref<engine::Sprite> bodyImage = model_->LoadBodyImage(key);
    const engine::Ref<engine::Sprite> localizedImage = LoadLocalizedImage(TextOf(row->PortraitName()));
    const engine::Ref<engine::GameObject> model = ModelLoader ? ModelLoader->ShowModel(row) : nullptr;
    // Passed on as a plain string, so the view's optional description is always present here, even
    // when the text is empty. The title, in contrast, is absent for an empty illustration key.
    const std::string description = CommonText::Get(TextOf(row->DescriptionKey()));
    View->ShowDetail(localizedImage, model, row->Kind() == 1, description, bodyTitle, bodyImage);
}

engine::Ref<engine::Sprite> BodyCodexScreen::LoadLocalizedImage(std::string_view name) {
    return localizedImage_.Load(AssetAddress::LocalizedImage(name, 0));
}

void BodyCodexScreen::OnEnable() {
    if (!View) return;
    Open();
    // Comes after Open because the reset makes the first tab button the cursor's default item, and
    // Open is what creates the buttons.
    ResetView();
}

// RowsVisible keeps what the view last stored, so it can still tell that the rows were up when the
// objects are already inactive.
void BodyCodexScreen::OnDisable() {
    // Hidden at the row level (the carousel stepped on): the navigation's auto-select comes back.
    if (View && View->RowsVisible.Value()) SelectableNavigation::Instance()->SetFlag(true);
    Close();
}

void BodyCodexScreen::Close() {
    if (View) View->TabCallback = nullptr;
    Release();
}

// Runs on closing and again on destruction, so each step has to bear being repeated.
void BodyCodexScreen::Release() {
    rowSubscription_.Dispose();
    localizedImage_.Release();
    if (model_) model_->ReleaseBodyImage();
    if (ModelLoader) ModelLoader->Release();
}

void BodyCodexScreen::DescribeFields(engine::Fields<BodyCodexScreen>& f) {
    f("View", &BodyCodexScreen::View)("ModelLoader", &BodyCodexScreen::ModelLoader);
}

}  // namespace orvane

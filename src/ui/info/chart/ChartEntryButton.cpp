/*
 * Keeps a row's own title, text and picture and copies them into the shared widgets when the
 * button enters the selected state. SetTexts and LoadPicture change just the stored values, so a
 * change made while the row is selected shows at the next transition to that state.
 */
#include "ui/info/chart/ChartEntryButton.h"

#include "foundation/character/AddressableLoader.h"
#include "boot/AssetAddress.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <exception>

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartEntryButton, ChartEntryButton)

namespace orvane {

void ChartEntryButton::DoStateTransition(SelectionState state, bool instant) {
    ui::Button::DoStateTransition(state, instant);
    // SharedImage is not part of this test: without it the title and text are still written.
    if (state != SelectionState::Selected || !SharedTitle || !SharedText || !Picture) return;
    SharedTitle->set_text(Title);
    SharedText->set_text(Text);
    if (SharedImage) SharedImage->set_sprite(Picture);
}

void ChartEntryButton::SetTexts(std::string title, std::string text) {
    Title = std::move(title);
    Text = std::move(text);
}

void ChartEntryButton::LoadPicture(const std::string& key) {
    // Cleared first, so a failed load cannot leave the previous key's picture in the row.
    Picture = {};
    const std::string address = AssetAddress::ChartImage(key);
    try {
        if (key.empty() || !AddressableLoader::HasLocation(address)) {
            engine::Debug::LogWarningFormat(NoPictureLog, address);
            return;
        }
        auto handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
        // Blocks until the load ends, so Picture is settled when this method returns.
        handle.WaitForCompletion();
        if (handle.Status() == addressables::AsyncOperationStatus::Succeeded) Picture = handle.Result();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, this);
        Picture = {};
    }
}

void ChartEntryButton::ShowDecorations() {
    // The target graphic is just tested for being an image; the behaviour switched on is Frame.
    if (Frame && targetGraphic().As<ui::Image>()) Frame->set_enabled(true);
    if (Accent) Accent->set_enabled(true);
    for (const auto& decoration : Decorations)
        if (decoration) decoration->set_enabled(true);
}

void ChartEntryButton::ApplyFlagDecorations() {
    for (const FlagGatedBehaviour& entry : FlagDecorations) entry.Apply();
}

void ChartEntryButton::RegisterMessages(engine::MessageTable<ChartEntryButton>& m) {
    // Events find the methods by these strings, so renaming a method must leave its string as it
    // is.
    m.Add("LoadPicture", &ChartEntryButton::LoadPicture)
        .Add("ShowDecorations", &ChartEntryButton::ShowDecorations)
        .Add("ApplyFlagDecorations", &ChartEntryButton::ApplyFlagDecorations);
}

void ChartEntryButton::DescribeFields(engine::Fields<ChartEntryButton>& f) {
    using B = ChartEntryButton;
    f.Base<ui::Button>()("Frame", &B::Frame)("SharedTitle", &B::SharedTitle)("SharedText", &B::SharedText)(
        "Accent", &B::Accent)("Order", &B::order_)("SharedImage", &B::SharedImage)("Decorations", &B::Decorations)(
        "FlagDecorations", &B::FlagDecorations)("Title", &B::Title)("Text", &B::Text)("Picture", &B::Picture);
}

}  // namespace orvane

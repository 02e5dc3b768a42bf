/*
 * Steps a text object through a fixed set of strings in answer to a navigation action. Start
 * subscribes to the action and shows page 0; the callback hands the horizontal part to Page, which
 * lets NextPage move the shared PageIndex and writes the matching string. OnDestroy drops the
 * subscription, which is keyed by this object.
 */
#include "boot/title/PagedTextViewer.h"

#include "input/ActionCallbacks.h"
#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

PagedTextViewer::PagedTextViewer()
    : Pages{"Orvane",
            "Direction and design: the Orvane team",
            "Programming: the Orvane team",
            "World and characters: the Orvane team",
            "Music and sound: the Orvane team",
            "Writing: the Orvane team",
            "Testing: the Orvane team",
            "With thanks to every player",
            "Thank you for playing"} {}

// Moves the index in place and returns it only on a real change, so the caller rewrites the text
// just then. With last 8, index 7 and x 1 give 8; a further x of 1 gives none and the index stays
// 8.
std::optional<std::int32_t> PagedTextViewer::NextPage(std::int32_t& index, float x, std::int32_t last) {
    if (x < 0.0f) {
        if (index < 1) return std::nullopt;
        return --index;
    }
    // Using >= rather than == also pulls an index beyond the end back to last.
    if (index >= last) {
        index = last;
        return std::nullopt;
    }
    return ++index;
}

void PagedTextViewer::Start() {
    Bind();
    ShowFirstPage();
}

void PagedTextViewer::OnDestroy() { RemoveStarted(UiAction(&UIActions::Action01), this); }

void PagedTextViewer::Bind() {
    AddStarted<PagedTextViewer>(UiAction(&UIActions::Action01), this, [](PagedTextViewer& viewer, const auto& context) {
        viewer.Page(context.template ReadValue<engine::Vector2>().x);
    });
}

void PagedTextViewer::ShowFirstPage() {
    if (PageText) PageText->set_text(Pages[0]);
    PageIndex = 0;
}

void PagedTextViewer::Page(float x) {
    // NextPage runs before PageText is tested, so the index moves even when there is no text to
    // write.
    if (const auto page = NextPage(PageIndex, x, static_cast<std::int32_t>(PageCount) - 1); page && PageText)
        PageText->set_text(Pages[static_cast<std::size_t>(*page)]);
}

void PagedTextViewer::Close() {
    if (Panel) Panel->SetActive(false);
    if (Opener)
        if (const auto graphic = Opener->GetComponent<ui::Graphic>()) graphic->set_color(engine::Color(1, 1, 1, 1));
    SelectableNavigation::Instance()->SelectGameObject(Opener);
}

void PagedTextViewer::DescribeFields(engine::Fields<PagedTextViewer>& f) {
    f("PageText", &PagedTextViewer::PageText)("Opener", &PagedTextViewer::Opener)("Panel", &PagedTextViewer::Panel);
}

void PagedTextViewer::RegisterMessages(engine::MessageTable<PagedTextViewer>& m) {
    m.Add("Close", &PagedTextViewer::Close);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PagedTextViewer, PagedTextViewer)

/*
 * Shows a fixed set of help pages and turns them from UI input. Start adds the input handlers and
 * puts up the first page; the handlers stay until OnDestroy, across any opening and closing in
 * between. Open and Close are reached by message name, Close also by an input action, and both
 * move the UI selection along with the panels.
 */
#include "boot/title/PagedHelpViewer.h"

#include "boot/title/PagedTextViewer.h"
#include "input/ActionCallbacks.h"
#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

PagedHelpViewer::PagedHelpViewer()
    : Pages{"Move with the stick or the arrow keys; confirm with Enter or the south button.",
            "Attack, guard and dodge from the action buttons; hold the modifier for the second set.",
            "Open the menu to look at your status, items and the map."} {}

void PagedHelpViewer::Start() {
    Bind();
    ShowFirstPage();
}

void PagedHelpViewer::OnDestroy() {
    RemoveStarted(UiAction(&UIActions::Action01), this);
    RemoveStarted(UiAction(&UIActions::Action03), this);
}

void PagedHelpViewer::Bind() {
    // The horizontal part of the action's 2D value carries the paging direction; the vertical part
    // is ignored.
    AddStarted<PagedHelpViewer>(UiAction(&UIActions::Action01), this, [](PagedHelpViewer& viewer, const auto& context) {
        viewer.Page(context.template ReadValue<engine::Vector2>().x, context.started());
    });
    AddStarted<PagedHelpViewer>(UiAction(&UIActions::Action03), this, [](PagedHelpViewer& viewer, const auto&) { viewer.Close(); });
}

void PagedHelpViewer::ShowFirstPage() {
    if (PageText) PageText->set_text(Pages[0]);
    PageIndex = 0;
}

void PagedHelpViewer::Open() {
    SelectableNavigation::Instance()->SelectGameObject(FirstSelection);
    if (OpenPanel) OpenPanel->SetActive(true);
    // Pages is indexed only when PageIndex lies in 0 to PageCount - 1; otherwise the text stays as
    // it was.
    if (PageIndex >= 0 && PageIndex < static_cast<std::int32_t>(PageCount) && OpenText)
        OpenText->set_text(Pages[static_cast<std::size_t>(PageIndex)]);
}

void PagedHelpViewer::Close() {
    if (ClosePanel) ClosePanel->SetActive(false);
    SelectableNavigation::Instance()->SelectGameObject(ReturnTarget);
}

void PagedHelpViewer::Page(float x, bool started) {
    // Only the start of an input turns a page, so holding the direction does not run through them.
    if (!started) return;
    // The limit passed is the last valid index, so three pages give 2. An empty result leaves the
    // shown page alone.
    if (const auto page = PagedTextViewer::NextPage(PageIndex, x, static_cast<std::int32_t>(PageCount) - 1);
        page && PageText)
        PageText->set_text(Pages[static_cast<std::size_t>(*page)]);
}

void PagedHelpViewer::DescribeFields(engine::Fields<PagedHelpViewer>& f) {
    using V = PagedHelpViewer;
    f("ReturnTarget", &V::ReturnTarget)("ClosePanel", &V::ClosePanel)("OpenPanel", &V::OpenPanel)(
        "FirstSelection", &V::FirstSelection)("OpenText", &V::OpenText)("PageText", &V::PageText);
}

void PagedHelpViewer::RegisterMessages(engine::MessageTable<PagedHelpViewer>& m) {
    // Page is not registered, since it needs the values read from the input context.
    m.Add("Open", &PagedHelpViewer::Open).Add("Close", &PagedHelpViewer::Close);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PagedHelpViewer, PagedHelpViewer)

/*
 * Turns pages within a page count, mirrors the position on arrows and labels, and tells listeners
 * about each change. Input arrives in OnNavigate and OnNextPressed and runs through Step to
 * SetPage. SetPage and SetPageCount both store the page, then refresh the indicators, then raise
 * PageChanged, so a listener finds the new state in place. Enabling starts a coroutine that waits
 * for the input actions before it adds handlers; disabling stops that wait and takes the handlers
 * off.
 */
#include "ui/info/tutorial/PageNavigator.h"

#include "input/ActionCallbacks.h"
#include "input/InputHub.h"
#include "input/UIActions.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <stdexcept>
#include <string>

namespace orvane {

void PageNavigator::SetPageCount(int32_t count) {
    if (count < 0) throw std::out_of_range(std::string(PageCountOutOfRangeMessage));
    PageCount = count;
    std::lock_guard guard(lock_);
    if (count <= 0) return;
    const int32_t previous = CurrentPage;
    CurrentPage = 1;
    RefreshIndicators();
    // A new book opened while on page 1 raises (1, 1); TutorialListPages, once bound, relies on
    // this to show its first page.
    PageChanged.Invoke(1, previous);
}

bool PageNavigator::SetPage(int32_t page, bool force) {
    // Force lifts only the refusal of the current page, not the range check. With 3 pages, page 4
    // is refused either way and page 3 can be set again only by force; with a count of 0 no page
    // passes.
    if (page < 1 || page > PageCount || (!force && page == CurrentPage)) return false;
    const int32_t previous = CurrentPage;
    CurrentPage = page;
    RefreshIndicators();
    PageChanged.Invoke(page, previous);
    return true;
}

void PageNavigator::Step(int32_t delta) {
    const int32_t target = CurrentPage + delta;
    if (target < 1 || target > PageCount || target == CurrentPage) return;
    SetPage(target, false);
}

void PageNavigator::PreviousPage() { Step(-1); }

void PageNavigator::NextPage() { Step(1); }

void PageNavigator::RefreshIndicators() {
    // A single page hides both arrows; page 2 of 3 shows both.
    if (previousArrow) previousArrow->SetActive(CurrentPage > 1);
    if (nextArrow) nextArrow->SetActive(CurrentPage < PageCount);
    if (currentPageLabel) currentPageLabel->set_text(std::to_string(CurrentPage));
    if (pageCountLabel) pageCountLabel->set_text(std::to_string(PageCount));
}

void PageNavigator::BeginInputBinding() { binding_ = StartCoroutine(BindInputWhenReady()); }

engine::Coroutine PageNavigator::BindInputWhenReady() {
    while (!InputHub::Actions()) co_yield nullptr;
    RemoveHandlers();  // never twice on one action
    // InputSources is read only while binding, so bits changed later count from the next binding
    // on.
    if (InputSources & PageSwitchSource) AddPerformed<PageNavigator>(UiAction(&UIActions::Action09), this, &PageNavigator::OnNavigate);
    if (InputSources & NavigationSource) AddPerformed<PageNavigator>(UiAction(&UIActions::Action01), this, &PageNavigator::OnNavigate);
    if (InputSources & SubmitSource) AddPerformed<PageNavigator>(UiAction(&UIActions::Action02), this, &PageNavigator::OnNextPressed);
}

void PageNavigator::UnbindInput() {
    // A binding still waiting for the input hub gives up.
    if (binding_) {
        StopCoroutine(binding_);
        binding_ = nullptr;
    }
    RemoveHandlers();
}

// Covers all three actions because the bits of InputSources may have changed since the handlers
// were added.
void PageNavigator::RemoveHandlers() {
    RemovePerformed(UiAction(&UIActions::Action09), this);
    RemovePerformed(UiAction(&UIActions::Action01), this);
    RemovePerformed(UiAction(&UIActions::Action02), this);
}

void PageNavigator::OnNavigate(const Context& context) {
    // A purely vertical input has an x of 0 and turns nothing.
    const float x = context.ReadValue<engine::Vector2>().x;
    // Held for the whole turn, PageChanged listeners included.
    std::lock_guard guard(lock_);
    if (x < 0.0f) PreviousPage();
    else if (x > 0.0f) NextPage();
}

void PageNavigator::OnNextPressed(const Context& /*context*/) {
    std::lock_guard guard(lock_);
    NextPage();
}

void PageNavigator::DescribeFields(engine::Fields<PageNavigator>& f) {
    using N = PageNavigator;
    f("previousArrow", &N::previousArrow)("nextArrow", &N::nextArrow)("currentPageLabel", &N::currentPageLabel)(
        "pageCountLabel", &N::pageCountLabel)("InputSources", &N::InputSources)("CurrentPage", &N::CurrentPage)(
        "PageCount", &N::PageCount);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PageNavigator, PageNavigator)

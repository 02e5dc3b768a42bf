/*
 * Shows one loading view at a time and feeds it the weighted mean of the listed progress sources.
 * ShowView picks the view by name, and Refresh pushes the current figure to it. Sources come as
 * shared pointers or engine references and are told apart by address. The source list is used
 * under sourcesLock_, which does not cover the current view.
 */
#include "boot/scenes/LoadingProgress.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <algorithm>

namespace orvane {

void LoadingProgress::DescribeFields(engine::Fields<LoadingProgress>& f) {
    f("Views", &LoadingProgress::Views)("ClearSourcesOnHide", &LoadingProgress::ClearSourcesOnHide);
}

void LoadingProgress::ShowView(const std::string& name) {
    if (current_) {
        if (current_->Name() == name) return;
        // Switching views counts as a hide, so with ClearSourcesOnHide set, sources added before
        // this call are cleared too.
        HideView();
    }
    current_.reset();
    for (const auto& view : Views) {
        if (!view || view->Name() != name) continue;
        current_ = view.As<ILoadingView>();
        break;
    }
    if (!current_) return;
    current_->Show();
    Refresh();
}

void LoadingProgress::HideView() {
    if (current_) current_->Hide();
    current_.reset();
    if (ClearSourcesOnHide) ClearSources();
}

bool LoadingProgress::AddSource(const std::shared_ptr<IProgressSource>& source) {
    return Add(Entry{source, {}, source.get()});
}

bool LoadingProgress::AddSource(const engine::Ref<IProgressSource>& source) {
    if (!source) return false;
    return Add(Entry{nullptr, source, source.raw()});
}

bool LoadingProgress::Add(Entry entry) {
    std::lock_guard lock(sourcesLock_);
    // Destroyed entries go first, so a new source at a reused address is not taken for one already
    // listed.
    DropDestroyed();
    IProgressSource* source = entry.get();
    // The negated comparison also refuses a NaN weight.
    if (!source || !(source->Weight() > 0.0f)) return false;
    const bool listed = std::any_of(sources_.begin(), sources_.end(),
                                    [&](const Entry& e) { return e.identity == entry.identity; });
    if (listed) return false;
    sources_.push_back(std::move(entry));
    return true;
}

void LoadingProgress::RemoveSource(const std::shared_ptr<IProgressSource>& source) { Remove(source.get()); }

void LoadingProgress::RemoveSource(const engine::Ref<IProgressSource>& source) { Remove(source.raw()); }

void LoadingProgress::Remove(const IProgressSource* identity) {
    if (!identity) return;
    std::lock_guard lock(sourcesLock_);
    std::erase_if(sources_, [&](const Entry& e) { return e.identity == identity; });
    DropDestroyed();
}

void LoadingProgress::ClearSources() {
    std::lock_guard lock(sourcesLock_);
    sources_.clear();
}

size_t LoadingProgress::SourceCount() const {
    std::lock_guard lock(sourcesLock_);
    return static_cast<size_t>(std::count_if(sources_.begin(), sources_.end(), [](const Entry& e) { return e.get(); }));
}

float LoadingProgress::TotalWeight() const {
    std::lock_guard lock(sourcesLock_);
    return TotalWeightLocked();
}

// Call with sourcesLock_ held, like TotalWeightLocked.
void LoadingProgress::DropDestroyed() {
    std::erase_if(sources_, [](const Entry& e) { return !e.get(); });
}

float LoadingProgress::TotalWeightLocked() const {
    float total = 0.0f;
    for (const auto& e : sources_)
        if (const IProgressSource* source = e.get(); source && source->Weight() > 0.0f) total += source->Weight();
    return total;
}

void LoadingProgress::Refresh() {
    if (!current_) return;
    float sum = 0.0f;
    {
        std::lock_guard lock(sourcesLock_);
        DropDestroyed();
        // The total is taken from the weights reported now, so a weight changed while listed
        // keeps the shown value a weighted mean.
        const float total = TotalWeightLocked();
        if (total > 0.0f) {
            for (const auto& e : sources_) {
                // Not checked for null, because DropDestroyed has just removed such entries under
                // the same lock.
                const IProgressSource* source = e.get();
                const float weight = source->Weight();
                // Weights 1 and 3 with progress 1.0 and 0.5 give 0.25 + 0.375 = 0.625.
                if (weight > 0.0f) sum += weight / total * source->Progress();
            }
        }
    }
    // Runs after the lock is released, so the view's code is not called under it. With no weighted
    // source the view is set to 0.
    current_->SetProgress(sum);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LoadingProgress, LoadingProgress)

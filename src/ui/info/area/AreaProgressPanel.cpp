/*
 * Passes what the resolver works out on to the view. The resolver is created by the first refresh
 * and dropped on dispose, so a refresh after that builds a new one.
 */
#include "ui/info/area/AreaProgressPanel.h"

#include "ui/info/area/AreaProgressView.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaProgressPanel, AreaProgressPanel)

namespace orvane {

void AreaProgressPanel::DescribeFields(engine::Fields<AreaProgressPanel>& f) {
    f("view", &AreaProgressPanel::view);
}

void AreaProgressPanel::Refresh() {
    if (!resolver_) resolver_ = std::make_unique<AreaNameResolver>();
    resolver_->Refresh();
    const std::string& notice = resolver_->NoticeText();
    std::string titleEntry;
    // The text between the first two separators: "a,b,c" and "a,b" both give "b", while a notice
    // without a comma leaves the title entry empty.
    if (const std::size_t comma = notice.find(NoticeSeparator); comma != std::string::npos) {
        const std::size_t end = notice.find(NoticeSeparator, comma + 1);
        titleEntry = notice.substr(comma + 1, end == std::string::npos ? std::string::npos : end - comma - 1);
    }
    const std::string currentKey = resolver_->CurrentAreaName();
    if (view) view->Setup(resolver_->AvailabilityMap(), currentKey, titleEntry, resolver_->DayLabel());
}

void AreaProgressPanel::Dispose() {
    if (!resolver_) return;
    resolver_->Release();
    resolver_.reset();
}

}  // namespace orvane

/*
 * Keeps a bounded list of recorded lines, oldest first and without duplicates.
 */
#include "event/Backlog.h"

#include <algorithm>
#include <stdexcept>

namespace orvane {

Backlog::Backlog(std::int32_t capacity) : capacity_(capacity) {
    if (capacity < 1) throw std::out_of_range("Backlog: the capacity must be at least 1");
    entries_.reserve(static_cast<std::size_t>(capacity));
}

std::int32_t Backlog::Add(const BacklogRequest& request) {
    if (!request.IsValid) return Count();
    // A repeat, matched on both script name and message key, keeps its old place.
    const bool recorded = std::any_of(entries_.begin(), entries_.end(), [&](const BacklogEntry& e) {
        return e.ScriptName == request.ScriptName && e.MessageKey == request.MessageKey;
    });
    if (recorded) return Count();
    // With capacity 3, adding D to A, B, C leaves B, C, D.
    if (Count() == capacity_) entries_.erase(entries_.begin());
    entries_.emplace_back(request);
    return Count();
}

}  // namespace orvane

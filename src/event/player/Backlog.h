#pragma once

#include "foundation/scripting/BacklogEntry.h"
#include "foundation/scripting/BacklogRequest.h"
#include "foundation/scripting/ITextResolver.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane {

// The history of the lines event scripts have shown, oldest first: at most Capacity entries (the
// oldest goes when a new line arrives at the limit) and never one line twice (same script name and
// message key). Not saved; the scene flow empties it.
class Backlog {
public:
    static constexpr std::int32_t DefaultCapacity = 100;

    Backlog() : Backlog(DefaultCapacity) {}
    // std::out_of_range for a capacity below 1.
    explicit Backlog(std::int32_t capacity);

    std::int32_t Capacity() const { return capacity_; }
    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    const std::vector<BacklogEntry>& Entries() const { return entries_; }

    // Records the request unless it is invalid or its line is recorded already; the count afterwards.
    std::int32_t Add(const BacklogRequest& request);
    // Removes every entry; the capacity stays.
    void Clear() { entries_.clear(); }
    // Starts over empty with a new capacity; std::out_of_range below 1.
    void Reset(std::int32_t capacity);

    static constexpr std::string_view DumpHeader = "Backlog, oldest first:";
    static constexpr std::string_view DumpFooter = "End of backlog.";
    // One log message: the header line, one line per entry (oldest first), the closing line.
    void DumpToLog() const;

    // What re-localises the entries (none: their texts become empty).
    std::shared_ptr<ITextResolver> Resolver;

    // Re-localises every entry made in another locale than the selected one.
    void Relocalize() { RelocalizeAll(entries_, Resolver.get()); }
    static void RelocalizeAll(std::vector<BacklogEntry>& entries, ITextResolver* resolver);
    // The same for one entry, against the given locale.
    static void RelocalizeEntry(BacklogEntry& entry, const engine::Ref<localization::Locale>& locale,
                                ITextResolver* resolver);

private:
    std::int32_t capacity_;
    std::vector<BacklogEntry> entries_;
};

}  // namespace orvane

/*
 * Keeps the shown script lines in a vector whose front is the oldest entry and brings their texts
 * into the selected locale in place. Add filters, evicts and appends, while RelocalizeAll reads
 * the selected locale once and hands it with each entry to RelocalizeEntry. Neither Add nor
 * DumpToLog re-localises, so a reader that needs current texts has to relocalise first.
 */
#include "event/player/Backlog.h"

#include "engine/core/Debug.h"
#include "localization/LocalizationSettings.h"

#include <algorithm>
#include <stdexcept>

namespace orvane {

namespace {

void CheckCapacity(std::int32_t capacity) {
    if (capacity < 1) throw std::out_of_range("Backlog: the capacity must be at least 1");
}

// Locales are equal by their identifier; none equals none.
bool SameLocale(const engine::Ref<localization::Locale>& a, const engine::Ref<localization::Locale>& b) {
    if (!a || !b) return !a && !b;
    return a->Identifier() == b->Identifier();
}

}  // namespace

Backlog::Backlog(std::int32_t capacity) : capacity_(capacity) {
    // Has to come before the reserve, where a negative capacity cast to size_t would turn into a
    // huge request.
    CheckCapacity(capacity);
    entries_.reserve(static_cast<std::size_t>(capacity));
}

void Backlog::Reset(std::int32_t capacity) {
    // Checked before any member changes, so a rejected capacity leaves the old entries and limit
    // in place.
    CheckCapacity(capacity);
    capacity_ = capacity;
    entries_ = {};
    entries_.reserve(static_cast<std::size_t>(capacity));
}

void Backlog::RelocalizeAll(std::vector<BacklogEntry>& entries, ITextResolver* resolver) {
    const engine::Ref<localization::Locale> selected = localization::LocalizationSettings::SelectedLocale();
    for (BacklogEntry& entry : entries) RelocalizeEntry(entry, selected, resolver);
}

void Backlog::RelocalizeEntry(BacklogEntry& entry, const engine::Ref<localization::Locale>& locale,
                              ITextResolver* resolver) {
    if (SameLocale(entry.Locale, locale)) return;
    std::optional<std::string> speaker;
    std::optional<std::string> message;
    if (resolver) {
        speaker = resolver->GetFromFixedTable1(entry.SpeakerKey.value_or(""), "");
        // The line is looked up in its own script's table (named like the script), then in the common
        // one; a key found in neither keeps the text shown so far.
        message = resolver->GetOrCommon(entry.MessageKey.value_or(""), entry.ScriptName,
                                        entry.MessageText.value_or(""));
    }
    entry.SetLocalized(locale, std::move(speaker), std::move(message));
}

void Backlog::DumpToLog() const {
    std::string text(DumpHeader);
    for (const BacklogEntry& entry : entries_) text += "\n" + entry.ToString();
    text += "\n";
    text += DumpFooter;
    engine::Debug::Log(text);
}

std::int32_t Backlog::Add(const BacklogRequest& request) {
    if (!request.IsValid) return Count();
    const bool recorded = std::any_of(entries_.begin(), entries_.end(), [&](const BacklogEntry& e) {
        return e.ScriptName == request.ScriptName && e.MessageKey == request.MessageKey;
    });
    if (recorded) return Count();
    // The duplicate test has already passed, so a repeated line evicts nothing. With capacity 3
    // and A, B, C held, a new D drops A and leaves B, C, D, and the count stays 3.
    if (Count() == capacity_) entries_.erase(entries_.begin());
    entries_.emplace_back(request);
    return Count();
}

}  // namespace orvane

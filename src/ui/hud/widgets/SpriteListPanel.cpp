/*
 * Maps sprite names to list entries and runs the show, fade and hide operations on them. A show
 * goes through EntryFor, which reuses the entry already holding that sprite name or takes the next
 * one; the operations by name go through FindEntry alone and do nothing without a match.
 * Operations on an entry are counted by Touch, and a fade-out compares that count after its await
 * to decide whether it may still disable the entry.
 */
#include "ui/hud/widgets/SpriteListPanel.h"

#include "foundation/core/text/TextUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {

// The file name of a path without its extension; '/' and '\' both separate folders.
std::string_view FileStem(std::string_view key) {
    // Folders are cut before the extension, so a dot in a folder name does no harm: "v1.2/room"
    // gives "room". Only the last dot counts, so "bg/night.v2.png" gives "night.v2".
    const size_t slash = key.find_last_of("/\\");
    if (slash != std::string_view::npos) key.remove_prefix(slash + 1);
    const size_t dot = key.rfind('.');
    if (dot != std::string_view::npos) key = key.substr(0, dot);
    return key;
}

}  // namespace

engine::Ref<SpriteListEntry> SpriteListPanel::FindEntry(std::string_view key) const {
    const std::string_view name = FileStem(key);
    for (const auto& entry : Entries) {
        const engine::Ref<engine::Sprite> sprite = entry->Sprite();
        if (sprite && TextUtil::EqualsIgnoreCase(sprite->name(), name)) return entry;
    }
    return {};
}

engine::Ref<SpriteListEntry> SpriteListPanel::TakeEntry() {
    if (Entries.empty() || !Entries.front()) return {};
    // With three entries all handed out, a clone is added as the fourth, Entries[3] is returned
    // and the count becomes 4. Setting the count to the list size first keeps that index right
    // even if the list has become shorter.
    if (usedCount_ >= static_cast<int32_t>(Entries.size())) {
        usedCount_ = static_cast<int32_t>(Entries.size());
        const engine::Ref<engine::GameObject> clone =
            engine::Object::Instantiate(Entries.front()->gameObject(), transformPtr());
        engine::Ref<SpriteListEntry> entry = clone->GetComponent<SpriteListEntry>();
        // The clone starts with the template's sprite; left in place, FindEntry could match two
        // entries for one name.
        entry->SetSprite({});
        Entries.push_back(entry);
    }
    return Entries[static_cast<size_t>(usedCount_++)];
}

// The sprite must not be null, as its name is read at once. A newly taken entry can't be found by
// name until the caller has set the sprite on it.
engine::Ref<SpriteListEntry> SpriteListPanel::EntryFor(const engine::Ref<engine::Sprite>& sprite) {
    engine::Ref<SpriteListEntry> entry = FindEntry(sprite->name());
    if (!entry) entry = TakeEntry();
    if (entry) Touch(entry);
    return entry;
}

uint64_t SpriteListPanel::Touch(const engine::Ref<SpriteListEntry>& entry) { return ++uses_[entry.get()]; }

void SpriteListPanel::Show(const engine::Ref<engine::Sprite>& sprite, engine::Vector2 position) {
    const engine::Ref<SpriteListEntry> entry = EntryFor(sprite);
    if (!entry) return;
    entry->transform()->set_localPosition(engine::Vector3(position.x, position.y, 0.0f));
    entry->SetSprite(sprite);
    entry->ResetWhite();
}

task::Task<void> SpriteListPanel::ShowAsync(const engine::Ref<engine::Sprite>& sprite, engine::Vector2 position,
                                            float duration, task::CancellationToken token) {
    const engine::Ref<SpriteListEntry> entry = EntryFor(sprite);
    if (!entry) return task::CompletedTask();
    entry->transform()->set_localPosition(engine::Vector3(position.x, position.y, 0.0f));
    // The sprite has to be in place before the entry's ShowAsync, which sizes the picture to it.
    entry->SetSprite(sprite);
    return entry->ShowAsync(duration, std::move(token));
}

void SpriteListPanel::SetAlpha(std::string_view name, float alpha) {
    if (const engine::Ref<SpriteListEntry> entry = FindEntry(name)) {
        Touch(entry);
        entry->SetAlpha(alpha);
    }
}

task::Task<void> SpriteListPanel::FadeAsync(std::string_view name, float from, float to, float duration,
                                            task::CancellationToken token) {
    const engine::Ref<SpriteListEntry> entry = FindEntry(name);
    if (!entry) return task::CompletedTask();
    Touch(entry);
    return entry->FadeAsync(from, to, duration, std::move(token));
}

task::Task<void> SpriteListPanel::FadeOutAsync(std::string_view name, float duration, task::CancellationToken token) {
    const engine::Ref<SpriteListEntry> entry = FindEntry(name);
    if (!entry) return task::CompletedTask();
    return FadeOutThenDisable(entry, duration, std::move(token));
}

// The entry is taken by value so that the reference lives in the coroutine across the await.
task::Task<void> SpriteListPanel::FadeOutThenDisable(engine::Ref<SpriteListEntry> entry, float duration,
                                                     task::CancellationToken token) {
    // If this gives 4 and a Show during the fade raises the count to 5, the entry stays enabled.
    const uint64_t use = Touch(entry);
    const engine::Ref<SpriteListPanel> self(this);
    // Another operation on the entry kills this fade and ends the await at once, inside that
    // operation, before it has changed the entry: only the use count tells it apart.
    co_await entry->FadeOutAsync(duration, token);
    // self is tested first because uses_ belongs to the panel, which may be gone after the await.
    if (self && entry && uses_[entry.get()] == use) entry->set_enabled(false);
}

void SpriteListPanel::Hide(std::string_view name) {
    const engine::Ref<SpriteListEntry> entry = FindEntry(name);
    if (!entry) return;
    // Counted before Clear, so a fade-out that ends during the clearing already sees a newer use.
    Touch(entry);
    entry->Clear();
    entry->set_enabled(false);
}

void SpriteListPanel::ClearAll() {
    for (const auto& entry : Entries) {
        Touch(entry);
        entry->Clear();
        entry->SetSprite({});
    }
    // uses_ is kept although the entries are free again: restarting the counts could let a pending
    // fade-out meet its old number.
    usedCount_ = 0;
}

void SpriteListPanel::HideAll() {
    for (const auto& entry : Entries) {
        // The sprites and usedCount_ stay, so these entries can still be found by name and are not
        // handed out again.
        Touch(entry);
        entry->Clear();
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SpriteListPanel, SpriteListPanel)

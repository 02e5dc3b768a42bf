#pragma once

#include "ui/hud/widgets/SpriteListEntry.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

// The still pictures of event scripts, one entry per sprite name. Entries are found by the name of
// the sprite they show and handed out in list order, cloning the first entry when all are out. An
// entry comes back when its sprite name is asked for again, and every entry is free again once
// ClearAll has dropped the sprites.
class SpriteListPanel : public engine::MonoBehaviour {
public:
    // The first is the template of the clones.
    std::vector<engine::Ref<SpriteListEntry>> Entries;

    // Entries handed out since the panel was made or last cleared.
    int32_t UsedCount() const { return usedCount_; }

    // The first entry whose image has a sprite named as the key's file name without its extension
    // (a path or a file name may be given), ignoring letter case; none when no entry matches.
    engine::Ref<SpriteListEntry> FindEntry(std::string_view key) const;
    // The next entry, cloning the first under the panel (without a sprite) when all are handed out;
    // none without a first entry.
    engine::Ref<SpriteListEntry> TakeEntry();

    // Shows the sprite at the position at once, on its entry or the next free one.
    void Show(const engine::Ref<engine::Sprite>& sprite, engine::Vector2 position);
    task::Task<void> ShowAsync(const engine::Ref<engine::Sprite>& sprite, engine::Vector2 position, float duration,
                               task::CancellationToken token);
    // The operations by name do nothing (or complete at once) when no entry shows the name.
    void SetAlpha(std::string_view name, float alpha);
    task::Task<void> FadeAsync(std::string_view name, float from, float to, float duration,
                               task::CancellationToken token);
    // Fades the entry out, then disables it unless it was shown again or taken for another sprite
    // meanwhile.
    task::Task<void> FadeOutAsync(std::string_view name, float duration, task::CancellationToken token);
    // Clears the entry and disables it.
    void Hide(std::string_view name);
    // Clears every entry and drops its sprite; the next shows take the entries from the first on.
    void ClearAll();
    // Clears every entry; the sprites stay.
    void HideAll();

    static void DescribeFields(engine::Fields<SpriteListPanel>& f) { f("Entries", &SpriteListPanel::Entries); }

private:
    engine::Ref<SpriteListEntry> EntryFor(const engine::Ref<engine::Sprite>& sprite);
    task::Task<void> FadeOutThenDisable(engine::Ref<SpriteListEntry> entry, float duration,
                                        task::CancellationToken token);
    // Counts an operation on the entry; gives the new count.
    uint64_t Touch(const engine::Ref<SpriteListEntry>& entry);

    int32_t usedCount_ = 0;
    // Operations per entry, so that a fade-out leaves an entry used since it started.
    std::unordered_map<const SpriteListEntry*, uint64_t> uses_;
};

}  // namespace orvane

#pragma once

#include "character/utilities/ComponentSingleton.h"
#include "character/utilities/SelfAnnouncer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace orvane {

// A pool of components made from prefabs (TSelf is the pool type itself, TItem the pooled component).
// Items are children of the pool named after their prefab; an item is idle while its object is
// inactive, and it goes back (its object deactivated) when it announces itself. A closed pool hands
// nothing out.
template <class TSelf, class TItem>
class ComponentPool : public ComponentSingleton<TSelf> {
    static_assert(std::is_base_of_v<SelfAnnouncer, TItem>, "pooled items announce themselves");

public:
    // An idle item of the prefab, activated: the first inactive one, else a new one. Nothing once
    // the pool is closed; a null access without a prefab.
    engine::Ref<TItem> Get(const engine::Ref<TItem>& prefab) {
        if (closed_) return {};
        engine::GameObject& source = *prefab.Checked().gameObject();
        Prune();
        auto entry = std::find_if(byPrefab_.begin(), byPrefab_.end(),
                                  [&](const PrefabItems& e) { return e.Prefab == prefab; });
        if (entry == byPrefab_.end()) entry = byPrefab_.insert(byPrefab_.end(), PrefabItems{prefab, {}});
        for (const engine::Ref<TItem>& item : entry->Items) {
            engine::GameObject& object = *item->gameObject();
            if (object.activeSelf()) continue;
            object.SetActive(true);
            return item;
        }
        engine::Ref<TItem> item = engine::Object::Instantiate(prefab, this->transformPtr());
        item->gameObject()->set_name(source.name());
        item->Announced
            .Subscribe([self = engine::Ref<ComponentPool>(this)](const engine::Ref<SelfAnnouncer>& announced) {
                if (self && announced) announced->gameObject()->SetActive(false);
            })
            .AddTo(this);
        entry->Items.push_back(item);
        items_.push_back(item);
        item->gameObject()->SetActive(true);
        return item;
    }

    // Every item goes back: its object deactivated.
    void ReturnAll() {
        Prune();
        for (const engine::Ref<TItem>& item : items_) item->gameObject()->SetActive(false);
    }

    // From now on the pool hands nothing out (when its scene is being torn down).
    void Close() { closed_ = true; }
    bool IsClosed() const { return closed_; }

    // Every live item the pool made, in the order made.
    const std::vector<engine::Ref<TItem>>& Items() {
        Prune();
        return items_;
    }

protected:
    ComponentPool() = default;

private:
    struct PrefabItems {
        engine::Ref<TItem> Prefab;
        std::vector<engine::Ref<TItem>> Items;
    };

    // Drops destroyed items, and the prefabs destroyed since.
    void Prune() {
        const auto dead = [](const engine::Ref<TItem>& item) { return !item; };
        std::erase_if(items_, dead);
        for (PrefabItems& entry : byPrefab_) std::erase_if(entry.Items, dead);
        std::erase_if(byPrefab_, [](const PrefabItems& e) { return !e.Prefab; });
    }

    std::vector<PrefabItems> byPrefab_;
    std::vector<engine::Ref<TItem>> items_;
    bool closed_ = false;
};

}  // namespace orvane

/*
 * Turns away repeated hits by keeping a pooled list of accepted ids for each source; only a new id
 * goes on to the attack, the character and the listeners. Clearing a source lets its ids land
 * again, and the release at the end of life empties both the listeners and the lists.
 */
#include "foundation/hits/HitTargetLog.h"

#include "foundation/character/CharacterBase.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void HitTargetLog::RecordHit(const std::shared_ptr<AttackSpec>& attack, const engine::Ref<engine::GameObject>& source) {
    // A null attack counts as id 0: the first from a source is recorded and announced, but a
    // second one, or a real attack whose id is 0, is then dropped as a repeat.
    const int32_t id = attack ? attack->DefinitionInt1() : 0;
    auto it = hitIdsBySource_.find(source);
    if (it != hitIdsBySource_.end()) {
        std::vector<int32_t>& ids = *it->second;
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
        ids.push_back(id);
    } else {
        IdList ids = engine::ListPool<int32_t>::Get();
        ids->push_back(id);
        hitIdsBySource_.emplace(source, std::move(ids));
    }
    if (attack) {
        attack->SetHitPoint(source->transform()->position());
        // The character this log belongs to has received it (before its states resolve it).
        if (const engine::Ref<CharacterBase> character = GetComponentInParent<CharacterBase>())
            character->LastAttack = attack;
    }
    listeners_.Notify([&](IHitListener& listener) { listener.OnHitReceived(attack); });
}

void HitTargetLog::Clear(const engine::Ref<engine::GameObject>& source) {
    auto it = hitIdsBySource_.find(source);
    if (it == hitIdsBySource_.end()) return;
    // The list is moved out first because erasing the entry destroys the handle stored in it.
    IdList ids = std::move(it->second);
    hitIdsBySource_.erase(it);
    engine::ListPool<int32_t>::Release(std::move(ids));
}

void HitTargetLog::Release() {
    listeners_.Clear();
    for (auto& [source, ids] : hitIdsBySource_) engine::ListPool<int32_t>::Release(std::move(ids));
    hitIdsBySource_.clear();
}

const std::vector<int32_t>* HitTargetLog::HitIdsOf(const engine::Ref<engine::GameObject>& source) const {
    auto it = hitIdsBySource_.find(source);
    return it == hitIdsBySource_.end() ? nullptr : it->second.get();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HitTargetLog, HitTargetLog)

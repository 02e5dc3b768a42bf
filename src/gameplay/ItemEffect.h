#pragma once

#include "masterdata/tables/BuffSkillEffect.h"
#include "masterdata/tables/ItemEffectData.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace orvane {

class CharacterBase;
class CharacterComponent;

// The handler of one effect kind (items, foods and buffs). Each registry keeps one instance per kind
// and hands it every row of that kind; an entry point a handler does not override does nothing.
// The id is the item id, the food id, or -1 for buffs.
class ItemEffect {
public:
    virtual ~ItemEffect() = default;

    // A row applied on behalf of the player (an item used, a food eaten).
    virtual void Apply(int32_t id, const ItemEffectData& row) { (void)id, (void)row; }
    // A row applied at a place (an item collected from the field).
    virtual void ApplyAt(int32_t id, const ItemEffectData& row, const engine::Vector3& position) {
        (void)id, (void)row, (void)position;
    }
    // A buff row applied to a character.
    virtual void ApplyTo(int32_t id, const BuffSkillEffect& row, CharacterBase& character) {
        (void)id, (void)row, (void)character;
    }
    // A row applied with a dish rate in percent.
    virtual void ApplyWithRate(int32_t id, const ItemEffectData& row, int32_t rate) { (void)id, (void)row, (void)rate; }

    // The status component of the body the scene's player object holds (its controlled character,
    // else its partner); none without a player object, body or component.
    static engine::Ref<CharacterComponent> FindPlayerBodyComponent();
    // The character of that body; none as above.
    static engine::Ref<CharacterBase> FindPlayerCharacter();
    // Heals the player's body: the amount through the passive recovery hook (kind 5), added to its
    // life within range, then GameState::StatMultiplier = life / maximum (left as it is for a
    // maximum of 0). Nothing without a body or life.
    static void HealPlayer(int32_t amount);
    // False when the holder is at least the value; otherwise the holder becomes the value.
    static bool RaiseTo(int32_t& holder, int32_t value);
};

}  // namespace orvane

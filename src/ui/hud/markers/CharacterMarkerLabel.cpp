/*
 * Fills a marker's name label. Init looks up the localized name, then picks one of two font
 * materials from the host and a text colour, depending on whether the character's body row is
 * featured. The label's original colour is kept from the first Init, so that a reused window can
 * return to it.
 */
#include "ui/hud/markers/CharacterMarkerLabel.h"

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/localization/StringTableCache.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"
#include "localization/StringTable.h"

#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterMarkerLabel, CharacterMarkerLabel)

namespace orvane {

namespace {

// An empty key, a missing table and an unknown key all give an empty string, which leaves the
// label blank.
std::string NameOf(const std::string& key) {
    if (key.empty()) return {};
    const engine::Ref<localization::StringTable> table = StringTableCache::GetTable(CharacterMarkerLabel::NameTable);
    const localization::StringTableEntry* entry = table ? table->GetEntry(key) : nullptr;
    return entry ? entry->GetLocalizedString() : std::string();
}

// Without master data or a row for the id, the character gets the ordinary style.
bool IsSpecial(int64_t id) {
    if (!MasterDataHost::HasInstance()) return false;
    const BodyData row = MasterDataHost::Instance()->Get<BodyData>(id);
    return row && row->IsFeatured();
}

}  // namespace

void CharacterMarkerLabel::Init(const CharacterBase& character, CharacterMarkerHost& host) {
    if (!nameText) return;
    nameText->set_text(NameOf(HudPartLookup::NameKeyOf(&character)));
    const bool special = IsSpecial(HudPartLookup::CharacterIdOf(&character));
    // Saved only once: on a later Init the text may already carry SpecialColour, and saving that
    // would lose the original.
    if (!colourSaved) {
        savedColour = nameText->color();
        colourSaved = true;
    }
    if (special) {
        ApplyStyleA(host);
        nameText->set_color(SpecialColour);
    } else {
        ApplyStyleB(host);
        nameText->set_color(savedColour);
    }
}

void CharacterMarkerLabel::ApplyStyleA(CharacterMarkerHost& host) {
    if (nameText) nameText->set_fontSharedMaterial(host.GetAsset(CharacterMarkerHost::StyleKeyA));
}

void CharacterMarkerLabel::ApplyStyleB(CharacterMarkerHost& host) {
    if (nameText) nameText->set_fontSharedMaterial(host.GetAsset(CharacterMarkerHost::StyleKeyB));
}

}  // namespace orvane

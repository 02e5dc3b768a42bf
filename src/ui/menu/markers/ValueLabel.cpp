/*
 * Projects a world anchor onto the HUD canvas every frame and places a text there, which is looked
 * up once per SetTarget call.
 */
#include "ui/menu/markers/ValueLabel.h"

#include "presentation/localization/StringTableCache.h"
#include "ui/menu/markers/CharacterMarker.h"

#include "engine/core/TypeRegistry.h"
#include "localization/StringTable.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ValueLabel, ValueLabel)

namespace orvane {

// The number itself is the key: 12 looks up the entry "12", and a missing table or entry gives
// "---".
std::string ValueLabel::TextOf(int32_t value) {
    if (const auto table = StringTableCache::GetTable(Table))
        if (const auto* entry = table->GetEntry(std::to_string(value))) return entry->GetLocalizedString();
    return std::string(Fallback);
}

void ValueLabel::Start() {
    rx::UpdateAsObservable(this).Subscribe([this](const rx::Unit&) { Follow(); }).AddTo(this);
}

void ValueLabel::SetTarget(int32_t value, const engine::Ref<engine::Transform>& anchor) {
    Anchor = anchor;
    if (!anchor) return;
    // Placing the label at once avoids a frame at the former anchor's position.
    Follow();
    if (Text) Text->set_text(TextOf(value));
}

void ValueLabel::Follow() {
    if (!Anchor) return;
    if (const std::optional<engine::Vector2> point = CharacterMarker::CanvasPoint(Anchor->position()))
        transform()->set_localPosition(engine::Vector3(point->x, point->y, 0.0f));
}

}  // namespace orvane

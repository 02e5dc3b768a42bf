/*
 * Puts one of two caption sprites, looked up by index, into an image.
 */
#include "ui/info/widgets/LocalizedImageSwitch.h"

#include "ui/menu/captions/CaptionTextKeys.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocalizedImageSwitch, LocalizedImageSwitch)

namespace orvane {

void LocalizedImageSwitch::ShowFirst() { Show(false); }

void LocalizedImageSwitch::ShowSecond() { Show(true); }

void LocalizedImageSwitch::Show(bool flag) {
    const engine::Ref<engine::Sprite> sprite = CaptionTextKeys::GetIndexedCaption(Index, flag);
    // Leaving before any change keeps the old sprite and size together when the lookup fails.
    if (!sprite || !TargetImage) return;
    TargetImage->set_sprite(sprite);
    // Must follow the assignment, because the native size is taken from the sprite currently set.
    TargetImage->SetNativeSize();
}

void LocalizedImageSwitch::DescribeFields(engine::Fields<LocalizedImageSwitch>& f) {
    f("TargetImage", &LocalizedImageSwitch::TargetImage)("Index", &LocalizedImageSwitch::Index);
}

}  // namespace orvane

// The serialized fields of the UI components: what prefabs and scenes set, what clones copy.
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Fields.h"
#include "ui/BaseRaycaster.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/MaskableGraphic.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Selectable.h"
#include "ui/Shadow.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/tmp/TMP_Text.h"

namespace engine {
// Applied last, once the anchors, pivot and size are in, relative to the parent's rect.
template <>
struct FieldValue<ui::RectTransform::AnchoredPositionField> {
  using F = ui::RectTransform::AnchoredPositionField;
  static void Read(const Json& j, F& v, ReadContext& c) {
    // Starts from the current position, so anything the Vector2 reader leaves untouched keeps its
    // present value.
    Vector2 p = v.owner->anchoredPosition();
    FieldValue<Vector2>::Read(j, p, c);
    v.owner->set_anchoredPosition(p);
  }
  // Computed from the owner at the time of writing, so there is no second stored copy to keep in
  // step.
  static Json Write(const F& v, WriteContext& c) { return FieldValue<Vector2>::Write(v.owner->anchoredPosition(), c); }
  // Copies the position and not the owner pointer: the clone's field must go on pointing at the
  // clone's own transform. A position holds no object references, so the remap is unused.
  static void Copy(const F& s, F& d, const CloneRemap&) { d.owner->set_anchoredPosition(s.owner->anchoredPosition()); }
};
}  // namespace engine

namespace ui {

// Without an anchored position the local position (the file's "position") places the rect.
void RectTransform::DescribeFields(engine::Fields<RectTransform>& f) {
  // Keep anchoredPosition at the end and add new geometry fields ahead of it, since its setter
  // works from the anchors, pivot and size.
  f("anchorMin", &RectTransform::anchorMin_)("anchorMax", &RectTransform::anchorMax_)("pivot", &RectTransform::pivot_)(
      "sizeDelta", &RectTransform::sizeDelta_)("anchoredPosition", &RectTransform::anchoredPositionField_);
}

void Canvas::DescribeFields(engine::Fields<Canvas>& f) {
  // The strings are the names used in saved data, so a member can be renamed freely while its
  // string has to stay the same.
  f("renderMode", &Canvas::renderMode_)("planeDistance", &Canvas::planeDistance_)("sortingOrder", &Canvas::sortingOrder_)(
      "sortingLayerID", &Canvas::sortingLayerID_)("overrideSorting", &Canvas::overrideSorting_)(
      "targetDisplay", &Canvas::targetDisplay_)("pixelPerfect", &Canvas::pixelPerfect_)(
      "worldCamera", &Canvas::worldCamera_);
}

void CanvasScaler::DescribeFields(engine::Fields<CanvasScaler>& f) {
  // The settings of every scale mode are listed whatever uiScaleMode_ is, so switching the mode
  // does not lose the values of the others.
  f("uiScaleMode", &CanvasScaler::uiScaleMode_)("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_)(
      "scaleFactor", &CanvasScaler::scaleFactor_)("referenceResolution", &CanvasScaler::referenceResolution_)(
      "screenMatchMode", &CanvasScaler::screenMatchMode_)("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_)(
      "physicalUnit", &CanvasScaler::physicalUnit_)("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI_)(
      "defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI_)("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit_);
}

void CanvasGroup::DescribeFields(engine::Fields<CanvasGroup>& f) {
  // These entries point at data members and not at setters, so any work a setter does is not
  // triggered by the binding itself.
  f("alpha", &CanvasGroup::alpha_)("interactable", &CanvasGroup::interactable_)(
      "blocksRaycasts", &CanvasGroup::blocksRaycasts_)("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void Graphic::DescribeFields(engine::Fields<Graphic>& f) {
  // MaskableGraphic pulls this list in, and through it Image, RawImage, Text and TMP_Text do too;
  // a field added here reaches all of them, so its name must not clash with theirs.
  f("color", &Graphic::color_)("raycastTarget", &Graphic::raycastTarget_)("raycastPadding", &Graphic::raycastPadding_)(
      "material", &Graphic::material_);
}

void MaskableGraphic::DescribeFields(engine::Fields<MaskableGraphic>& f) {
  // The Base call brings in Graphic's fields; without it, color, material and the raycast settings
  // would be missing from each type built on this one.
  f.Base<Graphic>()("maskable", &MaskableGraphic::maskable_);
}

void RectMask2D::DescribeFields(engine::Fields<RectMask2D>& f) {
  f("padding", &RectMask2D::padding_)("softness", &RectMask2D::softness_);
}

void Image::DescribeFields(engine::Fields<Image>& f) {
  // The fill settings are listed even for image types that do not use them, so they survive a
  // change of type.
  f.Base<MaskableGraphic>()("sprite", &Image::sprite_)("type", &Image::type_)("fillMethod", &Image::fillMethod_)("fillAmount", &Image::fillAmount_)(
      "fillClockwise", &Image::fillClockwise_)("fillOrigin", &Image::fillOrigin_)("fillCenter", &Image::fillCenter_)(
      "preserveAspect", &Image::preserveAspect_)("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

void RawImage::DescribeFields(engine::Fields<RawImage>& f) { f.Base<MaskableGraphic>()("texture", &RawImage::texture_)("uvRect", &RawImage::uvRect_); }

void Text::DescribeFields(engine::Fields<Text>& f) {
  // Writing straight to the members bypasses the dirty marking done by set_text() and the other
  // setters, so code that changes these values at run time should use the setters.
  f.Base<MaskableGraphic>()("text", &Text::text_)("fontSize", &Text::fontSize_)("alignment", &Text::alignment_)(
      "lineSpacing", &Text::lineSpacing_)("supportRichText", &Text::supportRichText_)(
      "horizontalOverflow", &Text::horizontalOverflow_)("verticalOverflow", &Text::verticalOverflow_);
}

void Navigation::DescribeFields(engine::Fields<Navigation>& f) {
  // Describes a block nested inside a Selectable, under its "navigation" entry, so these names
  // need to be unique only within that block.
  f("mode", &Navigation::mode)("wrapAround", &Navigation::wrapAround)("selectOnUp", &Navigation::selectOnUp)(
      "selectOnDown", &Navigation::selectOnDown)("selectOnLeft", &Navigation::selectOnLeft)(
      "selectOnRight", &Navigation::selectOnRight);
}

void ColorBlock::DescribeFields(engine::Fields<ColorBlock>& f) {
  // Stored as a block under the "colors" entry of a Selectable.
  f("normalColor", &ColorBlock::normalColor)("highlightedColor", &ColorBlock::highlightedColor)(
      "pressedColor", &ColorBlock::pressedColor)("selectedColor", &ColorBlock::selectedColor)(
      "disabledColor", &ColorBlock::disabledColor)("colorMultiplier", &ColorBlock::colorMultiplier)(
      "fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::DescribeFields(engine::Fields<SpriteState>& f) {
  // Stored as a block under the "spriteState" entry of a Selectable.
  f("highlightedSprite", &SpriteState::highlightedSprite)("pressedSprite", &SpriteState::pressedSprite)(
      "selectedSprite", &SpriteState::selectedSprite)("disabledSprite", &SpriteState::disabledSprite);
}

void Selectable::DescribeFields(engine::Fields<Selectable>& f) {
  // The navigation, color and sprite blocks describe their own contents above, so a field added to
  // one of them needs no entry here. Toggle, Slider and Scrollbar start from this list through
  // Base.
  f("navigation", &Selectable::navigation_)("transition", &Selectable::transition_)("colors", &Selectable::colors_)(
      "spriteState", &Selectable::spriteState_)(
      "targetGraphic", &Selectable::targetGraphic_)("interactable", &Selectable::interactable_);
}

void Toggle::DescribeFields(engine::Fields<Toggle>& f) {
  // Loading sets isOn_ and group_ directly, past Set() and set_group(): no callback runs and no
  // other toggle is switched off. OnEnable() later registers the toggle and shows its state, and
  // the group's EnsureValidState() settles the case of several being on.
  f.Base<Selectable>()("isOn", &Toggle::isOn_)("graphic", &Toggle::graphic_)("group", &Toggle::group_)(
      "toggleTransition", &Toggle::toggleTransition_);
}

// The list of toggles is not saved, because each toggle registers itself again when it is enabled.
void ToggleGroup::DescribeFields(engine::Fields<ToggleGroup>& f) { f("allowSwitchOff", &ToggleGroup::allowSwitchOff_); }

void Slider::DescribeFields(engine::Fields<Slider>& f) {
  // "onValueChanged" fills calls_ and not the event itself; Awake() turns those calls into
  // listeners. The value is loaded as it stands, so 7 in a 0..5 range remains 7 until OnEnable()
  // clamps it to 5 without notifying.
  f.Base<Selectable>()("minValue", &Slider::minValue_)("maxValue", &Slider::maxValue_)(
      "wholeNumbers", &Slider::wholeNumbers_)("value", &Slider::value_)("direction", &Slider::direction_)(
      "fillRect", &Slider::fillRect_)("handleRect", &Slider::handleRect_)("onValueChanged", &Slider::calls_);
}

void Scrollbar::DescribeFields(engine::Fields<Scrollbar>& f) {
  // OnEnable() clamps the value, but size and numberOfSteps arrive without the limits of their
  // setters, so the data must already keep them within 0..1 and 0..11.
  f.Base<Selectable>()("value", &Scrollbar::value_)("size", &Scrollbar::size_)(
      "numberOfSteps", &Scrollbar::numberOfSteps_)("direction", &Scrollbar::direction_)(
      "handleRect", &Scrollbar::handleRect_);
}

void ScrollRect::DescribeFields(engine::Fields<ScrollRect>& f) {
  // Elasticity and deceleration are listed regardless of the movement type and the inertia switch,
  // so turning a feature off and on again keeps its tuning.
  f("content", &ScrollRect::content_)("viewport", &ScrollRect::viewport_)("horizontal", &ScrollRect::horizontal_)(
      "vertical", &ScrollRect::vertical_)("movementType", &ScrollRect::movementType_)(
      "elasticity", &ScrollRect::elasticity_)("inertia", &ScrollRect::inertia_)(
      "decelerationRate", &ScrollRect::decelerationRate_)("scrollSensitivity", &ScrollRect::scrollSensitivity_)(
      "horizontalScrollbar", &ScrollRect::horizontalScrollbar_)("verticalScrollbar", &ScrollRect::verticalScrollbar_);
}

void RectOffset::DescribeFields(engine::Fields<RectOffset>& f) {
  f("left", &RectOffset::left)("right", &RectOffset::right)("top", &RectOffset::top)("bottom", &RectOffset::bottom);
}

void LayoutGroup::DescribeFields(engine::Fields<LayoutGroup>& f) {
  // Shared by the horizontal and vertical groups through the Base call below.
  f("padding", &LayoutGroup::padding_)("childAlignment", &LayoutGroup::childAlignment_);
}

void HorizontalOrVerticalLayoutGroup::DescribeFields(engine::Fields<HorizontalOrVerticalLayoutGroup>& f) {
  // The saved name "reverseArrangement" differs from the member reverse_; existing data depends on
  // the former.
  f.Base<LayoutGroup>()("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)(
      "reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverse_);
}

void LayoutElement::DescribeFields(engine::Fields<LayoutElement>& f) {
  // Minimum, preferred and flexible sizes are separate entries for width and height, so one
  // direction can be set without the other.
  f("ignoreLayout", &LayoutElement::ignoreLayout_)("minWidth", &LayoutElement::minWidth_)(
      "minHeight", &LayoutElement::minHeight_)("preferredWidth", &LayoutElement::preferredWidth_)(
      "preferredHeight", &LayoutElement::preferredHeight_)("flexibleWidth", &LayoutElement::flexibleWidth_)(
      "flexibleHeight", &LayoutElement::flexibleHeight_)("layoutPriority", &LayoutElement::layoutPriority_);
}

void ContentSizeFitter::DescribeFields(engine::Fields<ContentSizeFitter>& f) {
  f("horizontalFit", &ContentSizeFitter::horizontalFit_)("verticalFit", &ContentSizeFitter::verticalFit_);
}

void Shadow::DescribeFields(engine::Fields<Shadow>& f) {
  f("effectColor", &Shadow::effectColor_)("effectDistance", &Shadow::effectDistance_)(
      "useGraphicAlpha", &Shadow::useGraphicAlpha_);
}

void EventSystem::DescribeFields(engine::Fields<EventSystem>& f) {
  f("firstSelected", &EventSystem::firstSelected_)("sendNavigationEvents", &EventSystem::sendNavigationEvents_)(
      "pixelDragThreshold", &EventSystem::pixelDragThreshold_);
}

void GraphicRaycaster::DescribeFields(engine::Fields<GraphicRaycaster>& f) {
  f("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics_)(
      "blockingObjects", &GraphicRaycaster::blockingObjects_);
}

void TMP_Text::DescribeFields(engine::Fields<TMP_Text>& f) {
  // Graphic and masking fields come in through Base. The size limits are listed whether or not
  // auto sizing is on, and "enableWordWrapping" is the saved name of wordWrapping_, so a search
  // for the member's name in saved data finds nothing.
  f.Base<MaskableGraphic>()("text", &TMP_Text::text_)("font", &TMP_Text::font_)("fontSize", &TMP_Text::fontSize_)(
      "fontSizeMin", &TMP_Text::fontSizeMin_)("fontSizeMax", &TMP_Text::fontSizeMax_)(
      "enableAutoSizing", &TMP_Text::enableAutoSizing_)("margin", &TMP_Text::margin_)(
      "alignment", &TMP_Text::alignment_)("enableWordWrapping", &TMP_Text::wordWrapping_)(
      "overflowMode", &TMP_Text::overflowMode_)("richText", &TMP_Text::richText_)(
      "characterSpacing", &TMP_Text::characterSpacing_)("lineSpacing", &TMP_Text::lineSpacing_)(
      "maxVisibleCharacters", &TMP_Text::maxVisibleCharacters_)("sharedMaterial", &TMP_Text::sharedMaterial_);
}

}  // namespace ui

/*
 * Drives the stock widgets through setters, simulated pointer and navigation input, and content
 * parsed from JSON, then reads back their values, rects, vertices and listener calls. The fixture
 * supplies a 1920 x 1080 canvas with a raycaster and an event system; input goes in as screen
 * points measured from the canvas centre. Some effects show at once, while others wait for a frame
 * or a canvas update, so where Player::Step or ForceUpdateCanvases stands is part of what is
 * checked. Where a test changes the resolution, the next fixture sets it back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "ui/CanvasScaler.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/PrefabFile.h"

using namespace engine;
using namespace ui;
using uitest::Ui;

// The slider compares the value after clamping and rounding with the one it holds, and calls its
// listeners only when the two differ.
TEST(Slider, ValueIsClampedRoundedAndNotifiedOnlyOnChange) {
  Ui u;
  auto s = u.Widget<Slider>("S", Vector2(0, 0), Vector2(200, 20));
  s->set_minValue(0);
  s->set_maxValue(150);
  std::vector<float> seen;
  s->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
  // The cases run in order on one slider, and each starts from the value the last one left. -5 is
  // clamped to 0, so the final 0 is no change.
  struct Case {
    float in, out;
  } cases[] = {{80, 80}, {200, 150}, {-5, 0}, {0, 0}};
  for (const Case& c : cases) {
    s->set_value(c.in);
    EXPECT_EQ(s->value(), c.out) << c.in;
  }
  EXPECT_EQ(seen, (std::vector<float>{80, 150, 0}));  // the last set changed nothing
  // The fraction survives because whole numbers are still off, and no listener runs: the count of
  // 4 further down has room only for the rounding.
  s->SetValueWithoutNotify(40.6f);
  EXPECT_FLOAT_EQ(s->value(), 40.6f);
  s->set_wholeNumbers(true);
  EXPECT_EQ(s->value(), 41);
  EXPECT_EQ(seen.size(), 4u);  // rounding on the switch notifies
  // 41 lies above the new maximum and becomes 30, which is the end of the range, hence the
  // normalized 1.
  s->set_maxValue(30);  // a smaller range pulls the value in
  EXPECT_EQ(s->value(), 30);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 1.0f);
}

TEST(Slider, HandleFollowsTheValueAndArrowKeysStep) {
  Ui u;
  auto s = u.Widget<Slider>("S", Vector2(0, 0), Vector2(200, 20));
  // The handle needs a parent as wide as the track, because its position is expressed as anchors,
  // which are fractions of the parent's rect.
  auto area = u.Node("Handle Slide Area", Vector2(0, 0), Vector2(200, 20), s->gameObject().get());
  auto handle = u.Node("Handle", Vector2(0, 0), Vector2(10, 20), area.get());
  s->set_handleRect(Ref<RectTransform>(dynamic_cast<RectTransform*>(handle->transformPtr())));
  // With the default range of 0 to 1 the value is its own fraction. Both anchors go to that one
  // point, so the handle moves without being stretched.
  s->set_value(0.25f);
  auto* h = dynamic_cast<RectTransform*>(handle->transformPtr());
  EXPECT_FLOAT_EQ(h->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(h->anchorMax().x, 0.25f);
  // Navigation goes to the selected object, so without this the slider would not get the move.
  s->Select();
  u.events->Navigate(MoveDirection::Right);  // no neighbour: the slider steps by a tenth
  EXPECT_FLOAT_EQ(s->value(), 0.35f);
  // The 200-wide track runs from -100 to 100 around the centre, so 50 lies at 150 / 200 = 0.75.
  u.events->Click(Ui::Screen({50, 0}));  // three quarters along the track
  EXPECT_NEAR(s->value(), 0.75f, 1e-5f);
}

namespace {
// A viewport of 200 x 100 showing a 200 x 500 content anchored at its top.
struct Scroll : Ui {
  Ref<ScrollRect> scroll;
  // Not owned here; the object lives in the scene under the view.
  RectTransform* content = nullptr;
  Scroll() {
    auto view = Widget<ScrollRect>("View", Vector2(0, 0), Vector2(200, 100));
    scroll = view;
    auto c = Node("Content", Vector2(0, 0), Vector2(200, 500), view->gameObject().get());
    content = dynamic_cast<RectTransform*>(c->transformPtr());
    // The anchors stretch the content across the view's width and pin it to the top edge. The
    // width delta of 0 then means the full 200, while the height is a plain 500.
    content->set_anchorMin(Vector2(0, 1));
    content->set_anchorMax(Vector2(1, 1));
    // With the pivot at the top, the anchored y is the distance scrolled: 0 at the top and 500 -
    // 100 = 400 at the bottom.
    content->set_pivot(Vector2(0.5f, 1));
    content->set_sizeDelta(Vector2(0, 500));
    content->set_anchoredPosition(Vector2(0, 0));
    scroll->set_content(Ref<RectTransform>(content));
    scroll->set_horizontal(false);
    // Clamped movement allows no resting place outside the content, which the tests below depend
    // on when they scroll too far.
    scroll->set_movementType(ScrollRect::MovementType::Clamped);
  }
};
}  // namespace

// The normalized position runs against the content's y: 1 is the top with y = 0, and 0 is the
// bottom with y = 400, so y = (1 - position) * 400.
TEST(ScrollRect, NormalizedPositionMapsToContentAndIsClamped) {
  Scroll s;
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1.0f);  // at the top
  s.scroll->set_verticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 400.0f);  // scrolled to the bottom
  s.scroll->set_verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 200.0f);

  // The setter itself does not clamp: y becomes (1 - 1.5) * 400 = -200 and stays there until the
  // frame below.
  s.scroll->set_verticalNormalizedPosition(1.5f);  // past the top: clamped at the next LateUpdate
  EXPECT_LT(s.content->anchoredPosition().y, 0.0f);
  Player::Step();
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1.0f);

  PointerEventData wheel(s.events);
  // No frame is stepped between these and the checks, so the wheel handling must clamp by itself.
  for (int i = 0; i < 100; ++i) s.events->Scroll(Ui::Screen({0, 0}), Vector2(0, -20));  // far past the bottom
  EXPECT_FLOAT_EQ(s.content->anchoredPosition().y, 400.0f);
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0.0f);
}

TEST(ScrollRect, ScrollbarFollowsAndDrivesThePosition) {
  Scroll s;
  // Placed clear of the view, whose right edge is at 100; the bar covers 110 to 130.
  auto bar = s.Widget<Scrollbar>("Bar", Vector2(120, 0), Vector2(20, 100));
  // Makes the bar's 1 its upper end, in line with the normalized position, where 1 is the top of
  // the content.
  bar->set_direction(Scrollbar::Direction::BottomToTop);
  s.scroll->set_verticalScrollbar(bar);
  // The bar takes its size and value from the scroll rect during the frame. The other way round,
  // set_value below moves the content at once.
  Player::Step();
  EXPECT_FLOAT_EQ(bar->size(), 0.2f);  // 100 of 500 visible
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  bar->set_value(0.25f);
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0.25f);
  bar->set_value(3.0f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST(Toggle, GroupKeepsOneOn) {
  Ui u;
  auto group = u.Node("Group", Vector2(0, 0), Vector2(10, 10))->AddComponent<ToggleGroup>();
  auto a = u.Widget<Toggle>("A", Vector2(0, 0));
  auto b = u.Widget<Toggle>("B", Vector2(0, 100));
  // A toggle starts on, so B is turned off before it joins the group; that leaves A as the one
  // that is on.
  b->SetIsOnWithoutNotify(false);
  a->set_group(group);
  b->set_group(group);
  std::vector<bool> aSeen;
  a->onValueChanged().AddListener([&](bool v) { aSeen.push_back(v); });
  // Hits B, which sits 100 above A. Turning B on makes the group turn A off, and A's listener
  // hears of it exactly once.
  u.events->Click(Ui::Screen({0, 100}));
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  EXPECT_EQ(aSeen, (std::vector<bool>{false}));
  // The group does not allow all its toggles to be off, so the set is refused as long as no other
  // toggle is on.
  b->set_isOn(false);  // the last one on stays on
  EXPECT_TRUE(b->isOn());
}

TEST(Image, FillAmountIsClampedAndShortensAFilledQuad) {
  Ui u;
  auto go = u.Node("Bar", Vector2(0, 0), Vector2(200, 10));
  auto img = go->AddComponent<Image>();
  img->set_type(Image::Type::Filled);
  img->set_fillMethod(Image::FillMethod::Horizontal);
  // The in-range case comes last on purpose: its 0.25 is still in force when the mesh is built
  // below.
  for (auto [in, out] : {std::pair{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}}) {
    img->set_fillAmount(in);
    EXPECT_EQ(img->fillAmount(), out);
  }
  // The vertices reach the canvas renderer only with a canvas update, not with the setters.
  Canvas::ForceUpdateCanvases();
  const auto& verts = img->canvasRenderer()->vertices();
  ASSERT_EQ(verts.size(), 4u);
  EXPECT_FLOAT_EQ(verts[0].position.x, -100.0f);
  // A quarter of the 200 width is 50, so the quad runs from -100 to -50. The geometry is cut
  // short, while the rect keeps its size.
  EXPECT_FLOAT_EQ(verts[2].position.x, -50.0f);
  img->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(200, 10));
}

namespace {
// Matches width or height by the screen's aspect, as a game subclass would.
class AspectScaler : public CanvasScaler {
 public:
  // Overrides the base handler for the screen size mode, so it has to set both the scale factor
  // and the reference pixels per unit itself.
  void HandleScaleWithScreenSize() override {
    const Vector2 screen = canvas()->renderingDisplaySize();
    const Vector2 ref = referenceResolution();
    float m = matchWidthOrHeight();
    // Turns the match over when it favours the axis with room to spare. A screen wider than the
    // reference with match 0 gets 1 and so follows the height; a match of exactly 0.5 is left
    // alone.
    if ((screen.x / screen.y > ref.x / ref.y && m < 0.5f) || (screen.x / screen.y < ref.x / ref.y && m > 0.5f))
      m = 1 - m;
    // Blending the logarithms makes the scale a geometric mean: ratios of 2 and 1 at match 0.5
    // give 1.414 and not 1.5. Both screen sides must be above zero.
    const float lw = std::log2(screen.x / ref.x), lh = std::log2(screen.y / ref.y);
    SetScaleFactor(std::pow(2.0f, lw + (lh - lw) * m));
    SetReferencePixelsPerUnit(referencePixelsPerUnit());
  }
};
}  // namespace

TEST(CanvasScaler, ScaleFactorForScreenSizes) {
  Ui u;
  auto scaler = u.canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution(Vector2(1920, 1080));
  // At 3840 x 1080 the width ratio is 2 and the height ratio 1, so the match slides the scale
  // between them. Expand takes the smaller ratio and Shrink the larger, whatever the match.
  struct Case {
    int w, h;
    float match;
    CanvasScaler::ScreenMatchMode mode;
    float scale;
  } cases[] = {
      {1920, 1080, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f},
      {1280, 720, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2.0f / 3.0f},
      {3840, 1080, 0, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 2.0f},
      {3840, 1080, 1, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f},
      {3840, 1080, 0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.41421354f},
      {3840, 1080, 0, CanvasScaler::ScreenMatchMode::Expand, 1.0f},
      {3840, 1080, 0, CanvasScaler::ScreenMatchMode::Shrink, 2.0f},
  };
  for (const Case& c : cases) {
    Screen::SetResolution(c.w, c.h, FullScreenMode::Windowed);
    scaler->set_matchWidthOrHeight(c.match);
    scaler->set_screenMatchMode(c.mode);
    // The scaler picks up the new screen size and settings during a frame, so the scale factor is
    // read only after this step.
    Player::Step();
    EXPECT_NEAR(u.canvas->scaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    // The canvas covers the screen in reference units.
    EXPECT_NEAR(u.canvas->rectTransform()->rect().width() * c.scale, static_cast<float>(c.w), 1e-2f);
  }
}

TEST(Canvas, RootRectSyncTouchesNothingUntilTheDisplayOrScaleChanges) {
  Ui u;
  auto widget = u.Widget<Slider>("S", Vector2(30, 40), Vector2(200, 20));
  RectTransform* root = u.canvas->rectTransform();
  // Settles the first layout, so that the second update below has nothing left to do.
  Canvas::ForceUpdateCanvases();
  const Vector3 before = widget->transform()->localPosition();
  // The flag stays set once something has moved the transform, so both are cleared before the
  // update under test.
  root->set_hasChanged(false);
  widget->transform()->set_hasChanged(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_FALSE(root->hasChanged());
  EXPECT_FALSE(widget->transform()->hasChanged());
  EXPECT_EQ(widget->transform()->localPosition().x, before.x);
  EXPECT_EQ(widget->transform()->localPosition().y, before.y);
  // What differs is still set.
  Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
  Canvas::ForceUpdateCanvases();
  // The root rect is kept in canvas units, which are screen pixels divided by the scale factor.
  EXPECT_EQ(root->sizeDelta(), Vector2(1280, 720) / u.canvas->scaleFactor());
  EXPECT_TRUE(root->hasChanged());
  // Takes effect without a canvas update: the rect halves to 640 x 360 and the local scale of 2
  // brings it back to the size of the screen.
  u.canvas->set_scaleFactor(2.0f);
  EXPECT_EQ(root->sizeDelta(), Vector2(640, 360));
  EXPECT_EQ(root->localScale(), Vector3(2, 2, 2));
}

TEST(CanvasScaler, SubclassReplacesTheScreenSizeHandler) {
  Ui u;
  auto scaler = u.canvas->gameObject()->AddComponent<AspectScaler>();
  scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution(Vector2(800, 600));
  // 1600 x 900 is wider than 4:3, so match 0 is turned into 1 and both rows follow the height: 900
  // / 600 = 1.5. 800 x 1200 is taller, so match 1 becomes 0 and the width gives 800 / 800 = 1.
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {{1600, 900, 0, 1.5f}, {1600, 900, 1, 1.5f}, {800, 1200, 1, 1.0f}};
  for (const Case& c : cases) {
    Screen::SetResolution(c.w, c.h, FullScreenMode::Windowed);
    scaler->set_matchWidthOrHeight(c.match);
    Player::Step();
    EXPECT_NEAR(u.canvas->scaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h;
  }
}

TEST(Widgets, ClonesCarryTheirSerializedState) {
  Ui u;
  auto panel = u.Node("Panel", Vector2(0, 0), Vector2(300, 300));
  auto a = u.Widget<Slider>("A", Vector2(0, 50), Vector2(200, 20), panel.get());
  // With no type named, Widget adds a Button.
  auto b = u.Widget("B", Vector2(0, -50), Vector2(160, 30), panel.get());
  // The maximum goes first, or the 7 would be clamped to the default range.
  a->set_maxValue(10);
  a->set_wholeNumbers(true);
  a->set_value(7);
  Navigation nav;
  nav.mode = Navigation::Mode::Explicit;
  // A reference from one child of the panel to another. Copied as it stands, it would lead from
  // the clone back to the original B.
  nav.selectOnDown = b;
  a->set_navigation(nav);
  b->GetComponent<Image>()->set_color(Color::red());

  auto clone = Object::Instantiate(panel, u.canvas->transformPtr());
  auto ca = clone->GetComponentInChildren<Slider>();
  auto cb = clone->GetComponentsInChildren<Button>();
  ASSERT_TRUE(ca);
  ASSERT_EQ(cb.size(), 1u);  // a slider is no button: only the clone's B
  EXPECT_EQ(ca->value(), 7);
  EXPECT_TRUE(ca->wholeNumbers());
  // The explicit neighbour points into the clone, not back at the original.
  EXPECT_EQ(ca->navigation().selectOnDown->gameObject()->transformPtr()->parentPtr(), clone->transformPtr());
  EXPECT_EQ(ca->navigation().selectOnDown->GetComponent<Image>()->color(), Color::red());
}

TEST(Image, NativeSizeFromTheSpriteAndTheCanvasPixelsPerUnit) {
  Ui u;
  auto img = u.Node("Icon", Vector2(0, 0), Vector2(10, 10))->AddComponent<Image>();
  auto tex = Object::New<Texture2D>(64, 32);
  img->set_sprite(Sprite::Create(tex.get(), Rect(0, 0, 64, 32), Vector2(0.5f, 0.5f), 50));
  // The native size divides the sprite's pixels by this ratio: 64 / 0.5 = 128 and 32 / 0.5 = 64.
  EXPECT_FLOAT_EQ(img->pixelsPerUnit(), 0.5f);  // 50 sprite pixels per unit over the canvas's 100
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta(), Vector2(128, 64));
  EXPECT_EQ(img->mainTexture().get(), tex.get());
  auto raw = u.Node("Raw", Vector2(0, 0), Vector2(10, 10))->AddComponent<RawImage>();
  raw->set_texture(tex);
  // A raw image has no sprite and so no pixels per unit; its native size is the texture's size as
  // it is.
  raw->SetNativeSize();
  EXPECT_EQ(raw->rectTransform()->sizeDelta(), Vector2(64, 32));
}

namespace {

// Writes down each call with its argument as text, so a single comparison of the list checks the
// targets, the order and the values together.
struct ClickLog : MonoBehaviour {
  std::vector<std::string> calls;
  void Opened() { calls.push_back("Opened"); }
  void Named(const std::string& text) { calls.push_back("Named " + text); }
  // A call whose content gives no object arrives with an empty reference, which is logged as
  // "none".
  void From(Ref<MonoBehaviour> sender) { calls.push_back("From " + (sender ? sender->name() : std::string("none"))); }
  void Step(int32_t n) { calls.push_back("Step " + std::to_string(n)); }
  // std::to_string prints a float with six decimals, hence "0.500000" in the expected list.
  void Scale(float x) { calls.push_back("Scale " + std::to_string(x)); }
  void Expand(bool on) { calls.push_back(on ? "Expand on" : "Expand off"); }
  static void DescribeFields(Fields<ClickLog>&) {}
  // Content names its methods by these strings. A name not added here, such as "Missing" below,
  // cannot be called even if the type has such a method.
  static void RegisterMessages(MessageTable<ClickLog>& t) {
    t.Add("Opened", &ClickLog::Opened).Add("Named", &ClickLog::Named).Add("From", &ClickLog::From);
    t.Add("Step", &ClickLog::Step).Add("Scale", &ClickLog::Scale).Add("Expand", &ClickLog::Expand);
  }
};

}  // namespace

// Lets content name the component by its type, as the prefabs below do.
ENGINE_REGISTER_TYPE(ClickLog)

// The calls a prefab wires to a button's click run as its persistent listeners, in their order, in
// the copies made of it; a message the target lacks is logged, a call without a target does nothing.
TEST(Button, ClickCallsFromContentRunAsPersistentListeners) {
  Ui u;
  // The ids tie the parts together: 2 is the ClickLog on the root, and the button on the child
  // refers to it. The third call names a method but has no target.
  const auto r = engine::PrefabFile::Parse(R"({"root": {
      "id": 1, "name": "Menu", "components": [{"type": "ClickLog", "id": 2}],
      "children": [{"id": 3, "name": "Open", "components": [
        {"type": "Button", "id": 4, "fields": {"onClick": [
          {"target": {"ref": 2}, "method": "Opened"}, {"target": {"ref": 2}, "method": "Missing"}, {"method": "Opened"}]}}]}]}})",
                                           "Menu.json");
  ASSERT_TRUE(r.prefab) << (r.report.errors.empty() ? "" : r.report.errors.front());
  // From here on everything is read from the copy, so the references must have been carried over
  // to the copy's own ClickLog.
  auto menu = Object::Instantiate(Ref<GameObject>(r.prefab.get()), u.canvas->transformPtr());
  auto button = menu->GetComponentInChildren<Button>();
  ASSERT_TRUE(button);
  // All three count, even the two that will not reach a method.
  EXPECT_EQ(button->onClick().GetPersistentEventCount(), 3);
  EXPECT_EQ(button->onClick().GetPersistentMethodName(0), "Opened");
  // The error count is shared by the whole process, so only its growth says anything about this
  // click.
  const size_t errorsBefore = Debug::CountOf(LogType::Error);
  button->onClick().Invoke();
  EXPECT_EQ(menu->GetComponent<ClickLog>()->calls, (std::vector<std::string>{"Opened"}));
  // One more error, from "Missing" alone: the call without a target is skipped silently. The
  // failed call does not stop the ones after it either.
  EXPECT_EQ(Debug::CountOf(LogType::Error), errorsBefore + 1);
}

// A call may carry a fixed argument: a component, a number (whole or real), a yes/no or a text, the
// first of these it holds; a zero and a false are arguments too.
TEST(Button, ClickCallsFromContentCarryTheirArgument) {
  Ui u;
  // The second call holds both an object and a text; the object wins. The zero and the false are
  // there because a check for an empty value would take them for no argument.
  const auto r = engine::PrefabFile::Parse(R"({"root": {
      "id": 1, "name": "Menu", "components": [{"type": "ClickLog", "id": 2}],
      "children": [{"id": 3, "name": "Open", "components": [
        {"type": "Button", "id": 4, "fields": {"onClick": [
          {"target": {"ref": 2}, "method": "Named", "stringArgument": "ja"},
          {"target": {"ref": 2}, "method": "From", "objectArgument": {"ref": 4}, "stringArgument": "ja"},
          {"target": {"ref": 2}, "method": "From"},
          {"target": {"ref": 2}, "method": "Step", "intArgument": 3}, {"target": {"ref": 2}, "method": "Step", "intArgument": 0},
          {"target": {"ref": 2}, "method": "Scale", "floatArgument": 0.5},
          {"target": {"ref": 2}, "method": "Expand", "boolArgument": true}, {"target": {"ref": 2}, "method": "Expand", "boolArgument": false}]}}]}]}})",
                                           "Menu.json");
  ASSERT_TRUE(r.prefab) << (r.report.errors.empty() ? "" : r.report.errors.front());
  // The message is evaluated only when the check fails, and then the list has a first entry to
  // print.
  EXPECT_TRUE(r.report.errors.empty()) << r.report.errors.front();
  auto menu = Object::Instantiate(Ref<GameObject>(r.prefab.get()), u.canvas->transformPtr());
  menu->GetComponentInChildren<Button>()->onClick().Invoke();
  // The object argument is the Button with id 4; its name is that of the object it sits on, hence
  // "From Open".
  EXPECT_EQ(menu->GetComponent<ClickLog>()->calls,
            (std::vector<std::string>{"Named ja", "From Open", "From none", "Step 3", "Step 0", "Scale 0.500000",
                                      "Expand on", "Expand off"}));
}

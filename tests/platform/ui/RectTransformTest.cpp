/*
 * Checks rect transforms from several sides: replacing a plain transform, layout from anchors,
 * converting screen points, and loading from and dumping to a prefab file. The layout tests place
 * nodes on the Ui fixture's canvas, whose centre is at screen position (960, 540), and compare
 * positions worked out by hand. Two further tests cover the immediate mode GUI, where a
 * component's OnGUI runs inside a pass that must be installed before frames are stepped. Clicks
 * for that pass are queued, directly or through a mouse device, and take effect in the next frame.
 */
#include <gtest/gtest.h>

#include "inputsys/InputSystem.h"
#include "inputsys/Mouse.h"

#include "UiFixture.h"
#include "engine/gui/GUI.h"
#include "engine/serialization/PrefabFile.h"
#include "ui/RectTransformUtility.h"

using namespace engine;
using namespace ui;
using uitest::Ui;

TEST(RectTransform, ReplacesThePlainTransformKeepingTheHierarchy) {
  auto parent = GameObject::Create("Parent");
  auto go = GameObject::Create("Node");
  auto child = GameObject::Create("Child");
  go->transform()->SetParent(parent->transform(), false);
  child->transform()->SetParent(go->transform(), false);
  go->transform()->set_localPosition(Vector3(1, 2, 3));
  // A reference to the transform about to be replaced, kept to see what holders of the old one
  // get.
  Ref<Transform> old = go->transform();

  RectTransform* rt = EnsureRectTransform(go.get());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(go->transformPtr(), rt);
  EXPECT_FALSE(old);  // the plain transform reads as null
  EXPECT_EQ(rt->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(rt->parentPtr(), parent->transformPtr());
  // The new transform must take the old one's place among the parent's children, and the child
  // must point to it as its parent.
  EXPECT_EQ(parent->transform()->GetChild(0).get(), rt);
  EXPECT_EQ(child->transformPtr()->parentPtr(), rt);
  // A RectTransform is itself a Transform, so a count of 1 shows that the old one is gone.
  EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
}

TEST(RectTransform, AnchoredPositionSurvivesParentResizeAndCloning) {
  Ui u;
  auto panel = u.Node("Panel", Vector2(0, 0), Vector2(400, 200));
  auto item = u.Node("Item", Vector2(0, 0), Vector2(50, 20), panel.get());
  auto* rt = dynamic_cast<RectTransform*>(item->transformPtr());
  rt->set_anchorMin(Vector2(0, 1));  // top left corner, 10 in from each side
  rt->set_anchorMax(Vector2(0, 1));
  rt->set_pivot(Vector2(0, 1));
  rt->set_anchoredPosition(Vector2(10, -10));
  // The panel is 400 x 200 around its centre, so its top left corner is at (-200, 100). Adding
  // (10, -10) gives (-190, 90).
  EXPECT_EQ(rt->localPosition(), Vector3(-190, 90, 0));
  dynamic_cast<RectTransform*>(panel->transformPtr())->set_sizeDelta(Vector2(200, 100));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(10, -10));
  // After the resize the corner is at (-100, 50), and the same offset gives (-90, 40). The
  // anchored position is the fixed value; the local position follows from it.
  EXPECT_EQ(rt->localPosition(), Vector3(-90, 40, 0));

  // Stretching anchors size the rect from the parent.
  rt->set_anchorMax(Vector2(1, 1));
  // The anchors now span the parent's width of 200, so the size is added to that: 200 - 20 = 180.
  // Vertically they still coincide, so 20 is the height itself.
  rt->set_sizeDelta(Vector2(-20, 20));
  EXPECT_FLOAT_EQ(rt->rect().width(), 180.0f);

  // Cloning the panel has to bring the child's anchors along, as its width depends on them.
  auto clone = Object::Instantiate(panel, panel->transformPtr()->parentPtr());
  auto* cloneItem = dynamic_cast<RectTransform*>(clone->transformPtr()->GetChild(0).get());
  ASSERT_NE(cloneItem, nullptr);
  EXPECT_EQ(cloneItem->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(cloneItem->anchoredPosition(), Vector2(10, -10));
  EXPECT_FLOAT_EQ(cloneItem->rect().width(), 180.0f);
}

TEST(RectTransform, ScreenPointToLocalPointWithoutACamera) {
  Ui u;
  auto node = u.Node("Node", Vector2(100, 50), Vector2(40, 40));
  auto* rt = dynamic_cast<RectTransform*>(node->transformPtr());
  Vector2 local;
  // The node's centre is at (960 + 100, 540 + 50) = (1060, 590), so this point is 10 to the right
  // and 10 up. The empty argument stands for no camera.
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Vector2(1070, 600), {}, local));
  EXPECT_EQ(local, Vector2(10, 10));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, Vector2(1070, 600)));
  // 40 to the right of the centre, beyond the half width of 20.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, Vector2(1100, 600)));
  // A scaled canvas: screen pixels are twice the canvas units.
  u.canvas->set_scaleFactor(2);
  // At scale 2 the centre moves to (960 + 200, 540 + 100). The point is (20, 10) pixels from it,
  // which is (10, 5) in canvas units.
  EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Vector2(960 + 220, 540 + 110), {}, local));
  EXPECT_EQ(local, Vector2(10, 5));
}

namespace {
class Demo : public MonoBehaviour {
 public:
  int clicks = 0;
  // Can run more than once in a frame, once for each GUI event, so repaints are counted apart from
  // calls.
  void OnGUI() override {
    // A copy: changing the size here leaves the skin's own label style as it was.
    GUIStyle style = GUI::skin().label;
    style.fontSize = 24;
    GUI::Label(Rect(10, 10, 200, 30), "Frame", style);
    // True only in the run whose event completes a click on this rect, so the counter goes up once
    // for each click.
    if (GUI::Button(Rect(10, 50, 100, 30), "Next")) ++clicks;
    if (GUIEvent::current()->type == EventType::Repaint) ++repaints;
  }
  int repaints = 0;
};
}  // namespace

TEST(ImmediateGui, ButtonsClickAndControlsAreRecorded) {
  auto demo = GameObject::Create("Demo")->AddComponent<Demo>();
  GUI::InstallPass();
  Player::Step();
  EXPECT_EQ(demo->repaints, 1);
  // The list holds one frame's controls in the order OnGUI made them: the label, then the button.
  ASSERT_EQ(GUI::drawn().size(), 2u);
  EXPECT_EQ(GUI::drawn()[0].text, "Frame");
  EXPECT_EQ(GUI::drawn()[0].fontSize, 24);
  EXPECT_EQ(GUI::drawn()[1].control, "Button");
  // In GUI space, from the top left corner. The button covers x from 10 to 110 and y from 50 to
  // 80, so (50, 60) is inside.
  GUI::QueueClick(Vector2(50, 60));
  GUI::QueueClick(Vector2(500, 60));  // outside the button
  Player::Step();
  EXPECT_EQ(demo->clicks, 1);
  // The current event exists only while the pass runs, so code outside OnGUI must expect null.
  EXPECT_EQ(GUIEvent::current(), nullptr);
}

// The classic mouse's presses and releases reach the pass as GUI events, in GUI space (y down).
TEST(ImmediateGui, TheClassicMouseClicksItsButtons) {
  Screen::SetResolution(1920, 1080, FullScreenMode::Windowed);
  inputsys::InputSystem::Reset();
  auto* mouse = inputsys::InputSystem::AddDevice<inputsys::Mouse>();
  auto demo = GameObject::Create("Demo")->AddComponent<Demo>();
  GUI::InstallPass();
  // The mouse counts y from the bottom and the GUI from the top, so 60 from the top is 1080 - 60
  // here.
  mouse->position().QueueValue({50, 1080 - 60});
  Player::Step();
  mouse->leftButton().Press();
  // Move, press and release each get a frame of their own, so the pass sees the press before the
  // release.
  Player::Step();
  mouse->leftButton().Release();
  Player::Step();
  EXPECT_EQ(demo->clicks, 1);
  // Pressed on the button, released off it: no click.
  mouse->leftButton().Press();
  Player::Step();
  // The move is queued ahead of the release, and both arrive in the same frame.
  mouse->position().QueueValue({500, 1080 - 60});
  mouse->leftButton().Release();
  Player::Step();
  EXPECT_EQ(demo->clicks, 1);
}

TEST(RectTransform, LoadsFromAPrefabFileAndDumpsBack) {
  Ui u;
  const auto r = PrefabFile::Parse(R"({"root": {
      "id": 1, "name": "Dialog",
      "transform": {"id": 2, "type": "RectTransform", "position": [0, 40, 0],
                    "fields": {"sizeDelta": [300, 120]}},
      "components": [{"type": "Image", "id": 3, "fields": {"color": [0, 0, 1, 1]}}],
      "children": [{
        "id": 4, "name": "Ok",
        "transform": {"id": 5, "type": "RectTransform",
                      "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [80, 20],
                                 "anchoredPosition": [-50, 15]}},
        "components": [{"type": "Image", "id": 6}, {"type": "Button", "id": 7, "fields": {"targetGraphic": {"ref": 6}}}]
      }]}})",
                                   "Dialog.prefab.json");
  // Stops here on failure and shows the first parse error, if there is one; the lines below use
  // the prefab.
  ASSERT_TRUE(r.prefab) << (r.report.errors.empty() ? "" : r.report.errors.front());
  EXPECT_TRUE(r.report.errors.empty());
  auto dialog = Object::Instantiate(Ref<GameObject>(r.prefab.get()), u.canvas->transformPtr());
  auto* rt = dynamic_cast<RectTransform*>(dialog->transformPtr());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->sizeDelta(), Vector2(300, 120));
  // The file gives this node a position but no anchors. With its anchors at the parent's centre,
  // the two values agree.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 40));
  auto ok = dialog->GetComponentInChildren<Button>();
  ASSERT_TRUE(ok);
  auto* okRect = dynamic_cast<RectTransform*>(ok->transformPtr());
  ASSERT_NE(okRect, nullptr);
  EXPECT_FLOAT_EQ(okRect->rect().width(), 80.0f);
  // The file names the image by its id, 6. In the instance this must lead to the button's own
  // image and not to the one in the prefab.
  EXPECT_EQ(ok->targetGraphic(), ok->GetComponent<Image>().As<Graphic>());
  int clicks = 0;
  ok->onClick().AddListener([&] { ++clicks; });
  EXPECT_EQ(okRect->anchoredPosition(), Vector2(-50, 15));
  // The dialog is centred at (0, 40) and is 300 x 120, so its lower right corner is (150, -20).
  // The button's offset (-50, 15) from there gives (100, -5).
  u.events->Click(Ui::Screen({150 - 50, 40 - 60 + 15}));  // near the lower right corner of the dialog
  EXPECT_EQ(clicks, 1);

  // Dumped from the instance, not from the prefab, so the values have passed through parsing and
  // cloning.
  const Json dumped = PrefabFile::Dump(*dialog);
  EXPECT_EQ(dumped["root"]["transform"]["type"], "RectTransform");
  EXPECT_EQ(dumped["root"]["children"][0]["transform"]["fields"]["anchorMin"], Json::parse("[1, 0]"));
}

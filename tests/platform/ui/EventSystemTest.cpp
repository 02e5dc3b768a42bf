/*
 * Drives an event system with simulated pointer and submit input and checks what reaches the UI
 * objects: clicks, selection, listeners, raycast hits and hover events. The tests build a canvas
 * through the Ui fixture, place objects by their offset from its centre and turn such offsets into
 * pointer positions with Ui::Screen. Input calls act at once, so results are read straight after
 * them with no frame step between. A click goes through a raycast first, which is why blocking
 * raycasts also stops clicks.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/CanvasGroup.h"
#include "ui/ExecuteEvents.h"

using namespace engine;
using namespace ui;
using uitest::Ui;

TEST(EventSystem, ClickOnAButtonRaisesOnClickAndSelectsIt) {
  Ui u;
  auto ok = u.Widget("Ok", Vector2(0, 0));
  auto cancel = u.Widget("Cancel", Vector2(0, -100));
  int okClicks = 0, cancelClicks = 0;
  ok->onClick().AddListener([&] { ++okClicks; });
  cancel->onClick().AddListener([&] { ++cancelClicks; });

  // Ok covers x from -80 to 80 and y from -15 to 15, so this point lies near its corner and well
  // away from Cancel at y = -100.
  u.events->Click(Ui::Screen({70, 10}));  // inside Ok (160 x 30 around the centre)
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(cancelClicks, 0);
  EXPECT_EQ(u.events->currentSelectedGameObject(), ok->gameObject());

  u.events->Click(Ui::Screen({0, -100}));
  EXPECT_EQ(cancelClicks, 1);
  u.events->Click(Ui::Screen({0, 300}));  // empty space: nothing clicked, selection cleared
  EXPECT_EQ(okClicks + cancelClicks, 2);
  EXPECT_EQ(u.events->currentSelectedGameObject(), nullptr);
}

// Goes through the ways a click can fail on one button, then ends with a click that works. That
// last one shows the earlier zeros came from the conditions and not from a dead button.
TEST(EventSystem, ReleasingElsewhereOrWhileBlockedDoesNotClick) {
  Ui u;
  auto b = u.Widget("B", Vector2(0, 0));
  int clicks = 0;
  b->onClick().AddListener([&] { ++clicks; });
  u.events->PointerDown(Ui::Screen({0, 0}));
  u.events->PointerUp(Ui::Screen({0, 200}));
  EXPECT_EQ(clicks, 0);

  b->set_interactable(false);
  u.events->Click(Ui::Screen({0, 0}));
  EXPECT_EQ(clicks, 0);
  b->set_interactable(true);
  // The group sits on the canvas object, so its setting reaches the button below it in the
  // hierarchy. The pointer then counts as over nothing at all.
  auto group = u.canvas->gameObject()->AddComponent<CanvasGroup>();
  group->set_blocksRaycasts(false);
  u.events->Click(Ui::Screen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(u.events->IsPointerOverGameObject());
  group->set_blocksRaycasts(true);
  u.events->Click(Ui::Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ListenersAddRemoveAndPersistentCount) {
  Ui u;
  auto b = u.Widget("B", Vector2(0, 0));
  std::vector<std::string> calls;
  b->onClick().AddPersistentListener([&] { calls.push_back("persistent"); }, "OnOk");
  // The returned value identifies this listener and is what RemoveListener needs to take out this
  // one alone.
  const auto a = b->onClick().AddListener([&] { calls.push_back("a"); });
  b->onClick().AddListener([&] { calls.push_back("b"); });
  EXPECT_EQ(b->onClick().GetPersistentEventCount(), 1);
  EXPECT_EQ(b->onClick().GetPersistentMethodName(0), "OnOk");
  b->onClick().RemoveListener(a);
  u.events->Click(Ui::Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"persistent", "b"}));
  b->onClick().RemoveAllListeners();  // runtime listeners only
  calls.clear();
  // Submit acts on the selected object, so the button has to be selected first. It raises the same
  // onClick as a pointer click.
  b->Select();
  u.events->Submit();
  EXPECT_EQ(calls, (std::vector<std::string>{"persistent"}));
}

// Both images cover the centre. Back is created first and so lies underneath, which makes the
// expected order the reverse of creation.
TEST(EventSystem, RaycastAllListsHitsTopmostFirstWithTheirModule) {
  Ui u;
  auto back = u.Node("Back", Vector2(0, 0), Vector2(400, 400));
  back->AddComponent<Image>();
  auto front = u.Widget("Front", Vector2(0, 0));
  PointerEventData data(u.events);
  data.position = Ui::Screen({0, 0});
  std::vector<RaycastResult> hits;
  u.events->RaycastAll(data, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject, front->gameObject());
  EXPECT_EQ(hits[1].gameObject, back);
  EXPECT_NE(dynamic_cast<GraphicRaycaster*>(hits[0].module.get()), nullptr);

  front->GetComponent<Image>()->set_raycastTarget(false);
  // The same vector is passed again: RaycastAll replaces its content, otherwise the size would be
  // 3.
  u.events->RaycastAll(data, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, back);
}

namespace {
struct Hover : MonoBehaviour, IPointerEnterHandler, IPointerExitHandler {
  // Borrowed from the test and not owned. It must be set before the pointer first reaches the
  // object, since the handlers use it unchecked.
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { log->push_back("enter " + name()); }
  void OnPointerExit(PointerEventData&) override { log->push_back("exit " + name()); }
};
}  // namespace

TEST(EventSystem, PointerEnterAndExitFollowTheHoveredChain) {
  Ui u;
  std::vector<std::string> log;
  auto panel = u.Node("Panel", Vector2(0, 0), Vector2(400, 400));
  panel->AddComponent<Image>();
  panel->AddComponent<Hover>()->log = &log;
  auto item = u.Node("Item", Vector2(0, 0), Vector2(100, 100), panel.get());
  item->AddComponent<Image>();
  item->AddComponent<Hover>()->log = &log;

  // The panel reaches 200 to each side and the item 50, so x = 150 hits the panel alone and x =
  // 500 misses both.
  u.events->PointerMove(Ui::Screen({150, 0}));  // panel only
  EXPECT_TRUE(u.events->IsPointerOverGameObject());
  u.events->PointerMove(Ui::Screen({0, 0}));  // into the item: the panel stays hovered
  u.events->PointerMove(Ui::Screen({500, 0}));  // off the UI
  EXPECT_FALSE(u.events->IsPointerOverGameObject());
  // Leaving both at once reports the parent before its child. The panel has no second "enter",
  // because moving onto its child never left it.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Panel", "enter Item", "exit Panel", "exit Item"}));
}

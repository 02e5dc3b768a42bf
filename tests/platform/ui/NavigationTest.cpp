/*
 * Checks how selection moves between buttons and how a selectable reports its state. Most tests
 * use a grid of six buttons, select one, send a direction through the event system and read the
 * selected object back. Selection lives in the event system, so a step starts from where the last
 * one ended. The remaining tests cover the list of active selectables and the state changes raised
 * by pointer input.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Selectable.h"

using namespace engine;
using namespace ui;
using uitest::Ui;

namespace {
// A 3 x 2 grid of buttons 200 apart (row 0 on top).
struct Grid : Ui {
  // Indexed by row, then column.
  Ref<Button> b[2][3];
  // Columns sit at x = -200, 0 and 200, rows at y = 100 and -100. So b[1][2] is at (200, -100),
  // the lower right corner.
  Grid() {
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c)
        b[r][c] = Widget("B" + std::to_string(r) + std::to_string(c), Vector2(-200.0f + 200.0f * c, 100.0f - 200.0f * r));
  }
  Ref<GameObject> Selected() const { return events->currentSelectedGameObject(); }
};
}  // namespace

TEST(Navigation, AutomaticPicksTheNearestSelectableInEachDirection) {
  Grid g;
  g.b[0][1]->Select();
  // The direction to send and the grid cell expected afterwards. The cases form one walk and
  // depend on their order: each begins at the cell before it. The last one pushes left from the
  // left column and stays.
  struct Case {
    MoveDirection dir;
    int row, col;
  } cases[] = {{MoveDirection::Right, 0, 2}, {MoveDirection::Down, 1, 2}, {MoveDirection::Left, 1, 1},
               {MoveDirection::Left, 1, 0}, {MoveDirection::Up, 0, 0},    {MoveDirection::Left, 0, 0}};
  for (const Case& c : cases) {
    g.events->Navigate(c.dir);
    EXPECT_EQ(g.Selected()->name(), g.b[c.row][c.col]->gameObject()->name()) << static_cast<int>(c.dir);
  }
}

// The given neighbour is neither in line nor nearest, so reaching it shows that positions are
// ignored. Navigate returns whether the selection moved.
TEST(Navigation, ExplicitFollowsTheGivenNeighboursOnly) {
  Grid g;
  Navigation nav;
  nav.mode = Navigation::Mode::Explicit;
  nav.selectOnRight = g.b[1][2];  // a jump across the grid
  g.b[0][0]->set_navigation(nav);
  g.b[0][0]->Select();
  EXPECT_FALSE(g.events->Navigate(MoveDirection::Down));  // no neighbour given: stays
  EXPECT_EQ(g.Selected(), g.b[0][0]->gameObject());
  EXPECT_TRUE(g.events->Navigate(MoveDirection::Right));
  EXPECT_EQ(g.Selected(), g.b[1][2]->gameObject());
}

TEST(Navigation, SkipsNonInteractableAndWrapsAroundWhenAsked) {
  Grid g;
  g.b[0][1]->set_interactable(false);
  g.b[0][0]->Select();
  // The middle button is disabled, so the move passes over it to the end of the row.
  g.events->Navigate(MoveDirection::Right);
  EXPECT_EQ(g.Selected(), g.b[0][2]->gameObject());

  Navigation nav;
  nav.mode = Navigation::Mode::Horizontal;
  nav.wrapAround = true;
  g.b[0][2]->set_navigation(nav);
  g.events->Navigate(MoveDirection::Right);  // nothing further right: wraps to the far left
  // From (200, 100), b[0][0] is 400 away and b[1][0], one row lower, about 447. The wrap goes by
  // distance and so changes rows.
  EXPECT_EQ(g.Selected(), g.b[1][0]->gameObject());  // the farthest one the other way
  EXPECT_EQ(g.b[0][2]->FindSelectableOnUp(), nullptr);  // a horizontal mode has no vertical neighbours
}

TEST(Navigation, SelectionRaisesSelectAndDeselectAndTracksState) {
  Grid g;
  g.b[0][0]->Select();
  EXPECT_TRUE(g.b[0][0]->hasSelection());
  EXPECT_EQ(g.b[0][0]->currentSelectionState(), Selectable::SelectionState::Selected);
  // One object is selected at a time, so selecting the second takes the selection from the first.
  g.b[0][1]->Select();
  EXPECT_FALSE(g.b[0][0]->hasSelection());
  EXPECT_EQ(g.b[0][0]->currentSelectionState(), Selectable::SelectionState::Normal);
  g.b[0][1]->set_interactable(false);  // a selected object that turns non-interactable is deselected
  EXPECT_EQ(g.Selected(), nullptr);
  EXPECT_EQ(g.b[0][1]->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST(Navigation, AllSelectablesFillsUpToTheBufferLength) {
  Grid g;
  EXPECT_EQ(Selectable::allSelectableCountActive(), 6);
  g.b[1][2]->gameObject()->SetActive(false);
  EXPECT_EQ(Selectable::allSelectableCountActive(), 5);
  // Shorter than the five active ones: the call fills three entries, returns 3 and does not grow
  // the buffer.
  std::vector<Ref<Selectable>> buffer(3);
  EXPECT_EQ(Selectable::AllSelectablesNoAlloc(buffer), 3);
  // Room for 5 + 2 = 7 entries. Five are filled, and the entry after them is null.
  buffer.resize(Selectable::allSelectableCountActive() + 2);
  EXPECT_EQ(Selectable::AllSelectablesNoAlloc(buffer), 5);
  EXPECT_EQ(buffer[5], nullptr);
}

namespace {
// Records the transitions it is asked for.
class RecordingButton : public Button {
 public:
  std::vector<SelectionState> seen;

 protected:
  // The base runs first so that the button still behaves as usual; the state is recorded
  // afterwards.
  void DoStateTransition(SelectionState state, bool instant) override {
    Button::DoStateTransition(state, instant);
    seen.push_back(state);
  }
};
}  // namespace

TEST(Navigation, StateTransitionsCanBeOverridden) {
  Ui u;
  auto b = u.Widget<RecordingButton>("R", Vector2(0, 0));
  // Drops what was recorded while the button was set up, so the list starts with the pointer's
  // transitions.
  b->seen.clear();
  u.events->PointerMove(Ui::Screen({0, 0}));
  u.events->PointerDown(Ui::Screen({0, 0}));
  u.events->PointerUp(Ui::Screen({0, 0}));
  using S = Selectable::SelectionState;
  // Pressing gives two entries, because the button is first selected and then pressed. After the
  // release it stays selected, and that state wins over the highlight although the pointer is
  // still on it.
  EXPECT_EQ(b->seen, (std::vector<S>{S::Highlighted, S::Selected, S::Pressed, S::Selected}));
}

/*
 * Declares the base for controls that can be selected, together with the value types that
 * configure it: how neighbours are found, and which colours, sprites or trigger names stand for
 * each state. The event handlers keep three flags, and OnSetProperty turns them into a
 * SelectionState and applies it with a fade. Subclasses can change the look through
 * DoStateTransition, the search through the FindSelectable family and availability through
 * IsInteractable, all of them virtual. Instances are reachable through a static list while
 * enabled.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "ui/EventSystemHandlers.h"
#include "ui/UIBehaviour.h"

namespace engine {
class Sprite;
}

namespace engine {
template <class T>
class Fields;
}

namespace ui {

class Graphic;
class Image;
class Selectable;

// How a selectable finds its neighbours.
struct Navigation {
  // Horizontal and Vertical are bits and Automatic is their sum, 1 + 2 = 3. The directional
  // finders test those bits, so the numbers must not be changed freely.
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
  Mode mode = Mode::Automatic;
  // Has an effect only in Horizontal or Vertical mode; FindSelectable ignores it in Automatic.
  bool wrapAround = false;
  // Read only in Explicit mode. An empty one means that a move in that direction does nothing.
  engine::Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
  static Navigation defaultNavigation() { return Navigation(); }
  static void DescribeFields(engine::Fields<Navigation>& f);
};

// Tints for the ColorTint transition. By default highlighted and selected are equal, so hovering
// over a selected control changes nothing visible, and disabled differs from pressed only in its
// alpha.
struct ColorBlock {
  engine::Color normalColor{1, 1, 1, 1};
  engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  // Multiplied into the state's colour just before it goes to the graphic.
  float colorMultiplier = 1.0f;
  // Used for ordinary state changes; instant ones, such as those on enabling, pass 0 instead.
  float fadeDuration = 0.1f;
  static ColorBlock defaultColorBlock() { return ColorBlock(); }
  static void DescribeFields(engine::Fields<ColorBlock>& f);
};

struct SpriteState {
  // There is no entry for the normal state, which clears the override by passing an empty
  // reference.
  engine::Ref<engine::Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
  static void DescribeFields(engine::Fields<SpriteState>& f);
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal", highlightedTrigger = "Highlighted", pressedTrigger = "Pressed",
              selectedTrigger = "Selected", disabledTrigger = "Disabled";
};

// Something the player can select and navigate to. Selection goes through the event system;
// navigation follows explicit neighbours or, automatically, the nearest selectable in a direction.
class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  static void DescribeFields(engine::Fields<Selectable>& f);
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  // The numbers do not give the priority between states; the order of tests in
  // currentSelectionState does.
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  // The enabled selectables of active objects, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectablesArray();
  static int allSelectableCountActive();
  // Fills the given list up to its length with the active selectables; returns how many it wrote.
  static int AllSelectablesNoAlloc(std::vector<engine::Ref<Selectable>>& selectables);

  const Navigation& navigation() const { return navigation_; }
  // Takes effect at the next move, since the finders read navigation_ on each call.
  void set_navigation(const Navigation& n) { navigation_ = n; }
  Transition transition() const { return transition_; }
  void set_transition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  // Stores the colours without applying them; they are read at the next state transition.
  void set_colors(const ColorBlock& c) { colors_ = c; }
  const SpriteState& spriteState() const { return spriteState_; }
  void set_spriteState(const SpriteState& s) { spriteState_ = s; }
  const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
  void set_animationTriggers(const AnimationTriggers& a) { animationTriggers_ = a; }
  engine::Ref<Graphic> targetGraphic() const { return targetGraphic_; }
  void set_targetGraphic(engine::Ref<Graphic> g) { targetGraphic_ = std::move(g); }
  // The target graphic seen as an Image. It shares targetGraphic_ with the accessors above, so
  // set_image replaces the target graphic as well.
  engine::Ref<Image> image() const;
  void set_image(const engine::Ref<Image>& i);
  // Returns this control's own switch alone. Use IsInteractable to take the canvas groups into
  // account.
  bool interactable() const { return interactable_; }
  void set_interactable(bool v);
  // Interactable and allowed by the canvas groups above.
  virtual bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  // The last animation trigger the animation transition asked for (the animator is not ours).
  const std::string& lastAnimationTrigger() const { return lastTrigger_; }

  virtual void Select();
  virtual engine::Ref<Selectable> FindSelectable(engine::Vector3 dir) const;
  virtual engine::Ref<Selectable> FindSelectableOnLeft() const;
  virtual engine::Ref<Selectable> FindSelectableOnRight() const;
  virtual engine::Ref<Selectable> FindSelectableOnUp() const;
  virtual engine::Ref<Selectable> FindSelectableOnDown() const;

  void OnMove(AxisEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // A new parent can bring different canvas groups, which may change the result of IsInteractable,
  // so the state is worked out again.
  void OnTransformParentChanged() override { OnSetProperty(); }

  bool isPointerInside() const { return isPointerInside_; }
  bool isPointerDown() const { return isPointerDown_; }
  bool hasSelection() const { return hasSelection_; }

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  virtual void InstantClearState();
  // Call this after changing anything that currentSelectionState reads. It recomputes the state
  // from scratch and fades to it instead of jumping.
  void OnSetProperty() { DoStateTransition(currentSelectionState(), false); }
  void Navigate(AxisEventData& eventData, const engine::Ref<Selectable>& sel);

 private:
  Navigation navigation_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  AnimationTriggers animationTriggers_;
  engine::Ref<Graphic> targetGraphic_;
  bool interactable_ = true;
  // Independent of each other, so several can be true at once; InstantClearState resets all three.
  bool isPointerInside_ = false, isPointerDown_ = false, hasSelection_ = false;
  // Written only under the Animation transition, so it keeps its old value after a switch to
  // another kind.
  std::string lastTrigger_;
};

}  // namespace ui

#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"

namespace engine {

template <class T>
class Fields;

// Draws a sprite, tinted by a colour; its local bounds are the sprite's (empty without one).
class SpriteRenderer : public Renderer {
 public:
  Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(Sprite* s) { sprite_ = Ref<Sprite>(s); }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  Bounds localBounds() const override;
  static void DescribeFields(Fields<SpriteRenderer>& f);

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::white();
};

}  // namespace engine

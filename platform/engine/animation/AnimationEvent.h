#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The kind of argument an animation event passes to its function.
enum class AnimationEventParameter { None = 0, String = 1, Float = 2, Int = 3, Object = 4 };

// A call placed on a clip at a normalized time (0 = start, 1 = end). When the clip passes it, the
// animator calls functionName on every component of its object with the event's argument.
struct AnimationEvent {
  float normalizedTime = 0.0f;
  std::string functionName;
  AnimationEventParameter parameter = AnimationEventParameter::None;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int32_t intParameter = 0;
  Ref<Object> objectReferenceParameter;

  // The argument handed to the receivers: a std::string, float, int32_t or Ref<Object>, or empty.
  std::any Argument() const {
    switch (parameter) {
      case AnimationEventParameter::String: return stringParameter;
      case AnimationEventParameter::Float: return floatParameter;
      case AnimationEventParameter::Int: return intParameter;
      case AnimationEventParameter::Object: return objectReferenceParameter;
      case AnimationEventParameter::None: break;
    }
    return {};
  }
};

}  // namespace engine

#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace cloth {

// The simulation values of a cloth component that the game touches.
struct ClothSerializeData {
  float gravity = 5.0f;       // downward acceleration of the cloth
  float worldInertia = 1.0f;  // how much of the object's world movement the cloth feels
  static void DescribeFields(engine::Fields<ClothSerializeData>& f) {
    f("gravity", &ClothSerializeData::gravity)("worldInertia", &ClothSerializeData::worldInertia);
  }
};

// A cloth component as state: its values, and the notification that they changed.
class MagicaCloth : public engine::MonoBehaviour {
 public:
  ClothSerializeData& SerializeData() { return data_; }
  const ClothSerializeData& SerializeData() const { return data_; }
  // Tells the simulation to take up the changed values.
  void SetParameterChange();
  int32_t parameterChangeCount() const { return changes_; }
  // Raised by SetParameterChange with the values then in force.
  engine::Event<const ClothSerializeData&> OnParameterChanged;

  static void DescribeFields(engine::Fields<MagicaCloth>& f) { f("serializeData", &MagicaCloth::data_); }

 private:
  ClothSerializeData data_;
  int32_t changes_ = 0;
};

}  // namespace cloth

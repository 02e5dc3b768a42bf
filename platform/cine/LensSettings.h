#pragma once
#include "engine/math/Math.h"
#include "engine/serialization/Fields.h"

namespace cine {

// The lens a virtual camera hands to the output camera.
struct LensSettings {
  float FieldOfView = 40.0f;
  float OrthographicSize = 10.0f;
  float NearClipPlane = 0.1f;
  float FarClipPlane = 5000.0f;
  float Dutch = 0.0f;
  bool Orthographic = false;
  engine::Vector2 LensShift;

  static void DescribeFields(engine::Fields<LensSettings>& f) {
    f("FieldOfView", &LensSettings::FieldOfView)("OrthographicSize", &LensSettings::OrthographicSize)(
        "NearClipPlane", &LensSettings::NearClipPlane)("FarClipPlane", &LensSettings::FarClipPlane)(
        "Dutch", &LensSettings::Dutch)("Orthographic", &LensSettings::Orthographic)("LensShift", &LensSettings::LensShift);
  }
};

// The result of a virtual camera's update.
struct CameraState {
  LensSettings Lens;
  engine::Vector3 ReferenceUp = engine::Vector3::up();
  engine::Vector3 RawPosition;
  engine::Quaternion RawOrientation = engine::Quaternion::identity();
  engine::Vector3 PositionCorrection;
  engine::Quaternion OrientationCorrection = engine::Quaternion::identity();
  engine::Vector3 FinalPosition() const { return RawPosition + PositionCorrection; }
  engine::Quaternion FinalOrientation() const { return RawOrientation * OrientationCorrection; }
};

// Cinemachine's damping: the part of `initial` covered in deltaTime, 99% of it after dampTime.
float Damp(float initial, float dampTime, float deltaTime);

}  // namespace cine

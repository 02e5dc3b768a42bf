#pragma once

#include "engine/math/Vector3.h"

namespace orvane {

// A frame carried along a curve without twisting (rotation-minimising, by double reflection).
struct TrailFrame {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector3 binormal;
    engine::Vector3 tangent;

    TrailFrame() = default;
    TrailFrame(const engine::Vector3& atPosition, const engine::Vector3& frameNormal,
               const engine::Vector3& frameBinormal, const engine::Vector3& frameTangent)
        : position(atPosition), normal(frameNormal), binormal(frameBinormal), tangent(frameTangent) {}

    // Moves the frame to the next sample and returns the new normal. Tangents are taken as they
    // are; the small constant keeps the divisions finite for a zero step or tangent change.
    engine::Vector3 Transport(const engine::Vector3& newPosition, const engine::Vector3& newTangent) {
        using engine::Vector3;
        const Vector3 d1 = newPosition - position;
        const float k1 = 2.0f / (Vector3::Dot(d1, d1) + 0.00001f);
        const Vector3 rL = normal - k1 * Vector3::Dot(d1, normal) * d1;
        const Vector3 tL = tangent - k1 * Vector3::Dot(d1, tangent) * d1;
        const Vector3 d2 = newTangent - tL;
        const float k2 = 2.0f / (Vector3::Dot(d2, d2) + 0.00001f);
        const Vector3 newNormal = rL - k2 * Vector3::Dot(d2, rL) * d2;
        binormal = Vector3::Cross(newTangent, newNormal);
        position = newPosition;
        tangent = newTangent;
        normal = newNormal;
        return newNormal;
    }
};

}  // namespace orvane

#pragma once

#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// Plane of points p with Dot(normal, p) + distance == 0; the normal is normalised on construction
// and points to the positive side.
class Plane {
public:
    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    Plane(Vector3 inNormal, float d) : normal_(inNormal.normalized()), distance_(d) {}
    // Through three points; normal = Cross(b - a, c - a), normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    Vector3 normal() const { return normal_; }
    void set_normal(Vector3 value) { normal_ = value; }
    float distance() const { return distance_; }
    void set_distance(float value) { distance_ = value; }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint)
    {
        normal_ = inNormal.normalized();
        distance_ = -Vector3::Dot(normal_, inPoint);
    }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c)
    {
        normal_ = Vector3::Cross(b - a, c - a).normalized();
        distance_ = -Vector3::Dot(normal_, a);
    }

    Plane flipped() const
    {
        Plane p;
        p.normal_ = -normal_;
        p.distance_ = -distance_;
        return p;
    }
    void Flip() { *this = flipped(); }
    void Translate(Vector3 translation) { distance_ += Vector3::Dot(normal_, translation); }

    // Signed: positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    // A point on the plane counts as the negative side.
    bool SameSide(Vector3 inPt0, Vector3 inPt1) const
    {
        const float d0 = GetDistanceToPoint(inPt0);
        const float d1 = GetDistanceToPoint(inPt1);
        return (d0 > 0.0f && d1 > 0.0f) || (d0 <= 0.0f && d1 <= 0.0f);
    }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal_ * GetDistanceToPoint(point); }
    // True when the ray hits the plane ahead of its origin. enter is the distance along the ray,
    // negative when the plane lies behind, 0 when the ray is parallel.
    bool Raycast(const Ray& ray, float& enter) const;

    // "(normal:(0.0, 1.0, 0.0), distance:0.0)", invariant culture.
    std::string ToString() const;

private:
    Vector3 normal_;
    float distance_ = 0.0f;
};

}  // namespace engine

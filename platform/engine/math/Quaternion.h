// A rotation as a unit quaternion, with the original engine's Euler order (z, then x, then y) and degrees.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    friend Quaternion operator*(Quaternion l, Quaternion r) {
        return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
                l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
    }

    friend Vector3 operator*(Quaternion q, Vector3 v) {
        float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
    }

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Same rotation when the dot product is within 1e-6 of one, as the original's operator ==.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 0.000001f; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float half = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    // Rotates z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
               AngleAxis(zDeg, Vector3::forward());
    }
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const {
        float m12 = 2.0f * (y * z - w * x);
        float m02 = 2.0f * (x * z + w * y);
        float m22 = 1.0f - 2.0f * (x * x + y * y);
        float m10 = 2.0f * (x * y + w * z);
        float m11 = 1.0f - 2.0f * (x * x + z * z);
        float m00 = 1.0f - 2.0f * (y * y + z * z);
        float m20 = 2.0f * (x * z - w * y);
        float ex, ey, ez;
        if (m12 < 0.9999f && m12 > -0.9999f) {
            ex = std::asin(-m12);
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            ex = m12 <= -0.9999f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
            ey = std::atan2(-m20, m00);
            ez = 0.0f;
        }
        auto wrap = [](float rad) {
            float d = rad * Mathf::Rad2Deg;
            d = std::fmod(d, 360.0f);
            if (d < 0.0f) {
                d += 360.0f;
            }
            return d >= 360.0f ? 0.0f : d;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    Quaternion Normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        if (m < Mathf::Epsilon) {
            return identity();
        }
        return {x / m, y / m, z / m, w / m};
    }

    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
        return dot > 1.0f - 0.000001f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
    }

    // The rotation that turns `from` onto `to` by the shortest arc.
    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        Vector3 f = from.Normalized();
        Vector3 t = to.Normalized();
        float d = Vector3::Dot(f, t);
        if (d >= 1.0f - 1e-6f) {
            return identity();
        }
        if (d <= -1.0f + 1e-6f) {
            Vector3 axis = Vector3::Cross(Vector3::right(), f);
            if (axis.SqrMagnitude() < 1e-6f) {
                axis = Vector3::Cross(Vector3::up(), f);
            }
            return AngleAxis(180.0f, axis);
        }
        Vector3 c = Vector3::Cross(f, t);
        return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
    }

    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        if (Dot(a, b) < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
        }
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = Mathf::Clamp01(t);
        float cosom = Dot(a, b);
        if (cosom < 0.0f) {
            cosom = -cosom;
            b = {-b.x, -b.y, -b.z, -b.w};
        }
        if (cosom > 0.9995f) {
            return LerpUnclamped(a, b, t);
        }
        float omega = std::acos(cosom);
        float so = std::sin(omega);
        float s0 = std::sin((1.0f - t) * omega) / so;
        float s1 = std::sin(t * omega) / so;
        return {a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1};
    }
};

} // namespace engine

/*
 * Builds and applies rotations and affine transforms. Euler angles become a product of three axis
 * rotations and are read back from the same order. A transform matrix takes its columns from
 * rotated axes, and its inverse undoes the linear part before the translation. Products of
 * quaternions and of matrices both apply the right-hand operand first.
 */
#include "platform/core/Math.h"

namespace platform {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  // A zero axis gives identity, which also avoids dividing by zero below. Other axes need not be
  // unit length: 90 degrees about (0, 2, 0) gives s = 0.354, so y = w = 0.707.
  if (len == 0) return {};
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

static float Wrap360(float a) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Keep values such as 359.99997 from reading as a full turn.
  if (a > 359.9995f) a = 0;
  return a;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinX = 2 * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
  float ax = std::asin(sinX);
  float ay, az;
  if (std::fabs(sinX) < 0.99999f) {
    ay = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    az = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  } else {  // gimbal lock: fold z into y
    // Facing straight up or down, only a combination of y and z is determined: Euler(90, 30, 10)
    // reads back as about (90, 20, 0), the same rotation.
    ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    az = 0;
  }
  return {Wrap360(ax * kRad2Deg), Wrap360(ay * kRad2Deg), Wrap360(az * kRad2Deg)};
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  // Shortcut for q * v * inverse(q); it holds only for unit quaternions.
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  Mat4 r;
  // Scaling each rotated axis means a point is scaled first, then rotated, then moved.
  Vec3 cx = q.Rotate({1, 0, 0}) * s.x, cy = q.Rotate({0, 1, 0}) * s.y, cz = q.Rotate({0, 0, 1}) * s.z;
  float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
  for (int i = 0; i < 16; ++i) r.m[i] = v[i];
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = sum;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::AffineInverse() const {
  // Invert the 3x3 linear part, then the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  if (det == 0) return r;  // a zero scale has no inverse; identity keeps callers finite
  float inv = 1.0f / det;
  float lin[9] = {A * inv, -(b * i - c * h) * inv, (b * f - c * e) * inv,
                  B * inv, (a * i - c * g) * inv,  -(a * f - c * d) * inv,
                  C * inv, -(a * h - b * g) * inv, (a * e - b * d) * inv};
  // lin is row-major; store column-major.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) r.m[col * 4 + row] = lin[row * 3 + col];
  // Undoing p * L + t needs -t passed through the inverse of L: with scale 2 and translation 6,
  // the inverse scales by 0.5 and moves by -3.
  Vec3 t = r.MultiplyVector({m[12], m[13], m[14]});
  r.m[12] = -t.x;
  r.m[13] = -t.y;
  r.m[14] = -t.z;
  return r;
}

}  // namespace platform

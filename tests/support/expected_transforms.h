// SPDX-License-Identifier: GPL-3.0-or-later
// The transforms that a test expects, composed here from first principles:
// rotations as glRotate defines them, translations, and their products, in
// OpenGL's column-major layout. Nothing of the program's own is used.
#pragma once

#include <cmath>

#include "tests/support/angles.h"
#include "tests/support/draw_recorder.h"

namespace giraceu::test {

struct Point3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

inline Matrix identityMatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

inline Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += a[k * 4 + row] * b[column * 4 + k];
            }
            product[column * 4 + row] = sum;
        }
    }
    return product;
}

// A turn by the angle in degrees about a unit axis, right-handed: seen from
// the axis's tip, a positive turn is anticlockwise.
inline Matrix turn(double degrees, double x, double y, double z) {
    const double a = degrees * test::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    return {t * x * x + c,
            t * x * y + s * z,
            t * x * z - s * y,
            0,
            t * x * y - s * z,
            t * y * y + c,
            t * y * z + s * x,
            0,
            t * x * z + s * y,
            t * y * z - s * x,
            t * z * z + c,
            0,
            0,
            0,
            0,
            1};
}

inline Matrix turnX(double degrees) { return turn(degrees, 1, 0, 0); }
inline Matrix turnY(double degrees) { return turn(degrees, 0, 1, 0); }
inline Matrix turnZ(double degrees) { return turn(degrees, 0, 0, 1); }

inline Matrix shift(double x, double y, double z) {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

// Where the matrix takes a point.
inline Point3 place(const Matrix& m, const Point3& p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Where the matrix turns a direction.
inline Point3 direct(const Matrix& m, const Point3& d) {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

inline double distance(const Point3& a, const Point3& b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The largest difference between two matrices' entries.
inline double largestDifference(const Matrix& a, const Matrix& b) {
    double largest = 0.0;
    for (int i = 0; i < 16; ++i) {
        largest = std::fmax(largest, std::fabs(a[i] - b[i]));
    }
    return largest;
}

}  // namespace giraceu::test

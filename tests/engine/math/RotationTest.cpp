/*
 * Checks quaternions against Euler angles in degrees, and the inverse of matrices. Angles are
 * turned into rotations, applied, read back or interpolated, and compared with values worked out
 * by hand.
 */
#include "engine/math/Matrix.h"
#include "tests/support/MathMatchers.h"

namespace engine {
namespace {

using test::IsNear;

// For {90, 90, 90}, Z takes the x axis to y, X takes y to z, and Y takes z back to x.
TEST(Quaternion, EulerAnglesApplyInTheOrderZXY) {
    const struct {
        Vector3 degrees, from, to;
    } cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}}, {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}}, {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
    };
    for (const auto& each : cases)
        EXPECT_THAT(Quaternion::FromEuler(each.degrees) * each.from, IsNear(each.to))
            << testing::PrintToString(each.degrees);
}

// Several triples describe one rotation, so {120, 0, 0} reads back as {60, 180, 180}. With X at 90
// or 270, Y and Z turn about the same axis: Z reads 0 and Y takes it over, as 50 - 20 = 30 or 50 +
// 20 = 70.
TEST(Quaternion, EulerAnglesReadBackBetween0And360) {
    const struct {
        Vector3 given, readBack;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}}, {{0, 180, 0}, {0, 180, 0}},
        {{360, 720, -360}, {0, 0, 0}}, {{0, 0, -1e-5f}, {0, 0, 0}},        {{120, 0, 0}, {60, 180, 180}},
        {{90, 50, 20}, {90, 30, 0}},   {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& each : cases) {
        const Quaternion rotation = Quaternion::FromEuler(each.given);
        EXPECT_THAT(rotation.ToEuler(), IsNear(each.readBack));
        EXPECT_EQ(Angle(rotation, Quaternion::FromEuler(each.readBack)), 0);
    }
}

// From 0 to 200 the shorter way is 160 backwards, so a quarter is -40, or 320. Angles of 30 and
// 390 give quaternions of opposite sign for one rotation, which must count as equal. A factor of 7
// stops at the end.
TEST(Quaternion, AngleAndSlerpTakeTheShorterWayAtAConstantRate) {
    const struct {
        float from, to, angle, atAQuarter;
    } cases[] = {{0, 160, 160, 40}, {340, 20, 40, 350}, {0, 200, 160, 320}, {30, 30, 0, 30}, {30, 390, 0, 30}};
    for (const auto& each : cases) {
        const Quaternion from = Quaternion::FromEuler({0, 0, each.from});
        const Quaternion to = Quaternion::FromEuler({0, 0, each.to});
        EXPECT_NEAR(Angle(from, to), each.angle, 0.01f);
        EXPECT_THAT(Slerp(from, to, 0.25f).ToEuler(), IsNear(Vector3{0, 0, each.atAQuarter}));
        EXPECT_EQ(Angle(Slerp(from, to, 7), to), 0);
    }
}

// Rotating after an uneven scale skews the axes, so the product is no longer a plain pose. A scale
// of 0 on Y loses a dimension and leaves no inverse.
TEST(Matrix, TheInverseUndoesASkewedTransformationUnlessItIsFlat) {
    const Matrix matrix = Matrix::FromPose({1, 2, 3}, Quaternion::FromEuler({10, 20, 30}), {2, -3, 4}) *
                          Matrix::FromPose({-4, 0, 1}, Quaternion::FromEuler({0, 45, 60}), Vector3::One());
    const Vector3 point{7, -8, 9};
    EXPECT_THAT(matrix.Inverse().value().TransformPoint(matrix.TransformPoint(point)), IsNear(point));
    EXPECT_FALSE(Matrix::FromPose({}, {}, {1, 0, 1}).Inverse());
}

} // namespace
} // namespace engine

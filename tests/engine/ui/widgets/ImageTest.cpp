/*
 * Tests how an image is filled, textured and sized by looking at what a frame has drawn. Fills are
 * checked by covered area and centre of gravity, so the tests do not depend on how a shape is
 * split into quads. Texture coordinates are read from the first draw command instead, and the size
 * from the rectangle after layout.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

#include <limits>

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;

class Images : public testing::Test, public test::UiTestEngine {
protected:
    /// The area that the last frame has covered, and its centre of gravity.
    std::pair<float, Vector2> MeasureDrawn() {
        float area = 0;
        Vector2 moment;
        for (const auto& [corners, color] : GetDrawnQuads()) {
            // Each quad is split into two triangles that share corner 0. A quad with two corners
            // in one place still counts correctly, as one triangle then has no area.
            for (const std::size_t i : {1u, 2u}) {
                const Vector2 a = corners[i] - corners[0], b = corners[i + 1] - corners[0];
                const float triangle = std::abs(a.x * b.y - a.y * b.x) / 2;
                area += triangle;
                moment += (corners[0] + corners[i] + corners[i + 1]) / 3 * triangle;
            }
        }
        // With nothing drawn the centre is the origin, not 0 / 0, and the empty cases below expect
        // just that.
        return {area, area > 0 ? moment / area : Vector2()};
    }

    const Quad& GetFirstQuad() { return std::get<Quad>(GetDrawList().GetCommands()[0].shape); }

    Image& m_image = CreateRect(CreateCanvas(), "image", {0, 0, 12, 12}).AddComponent<Image>();
    // The region covers half the bitmap's width and a quarter of its height, which is 32 by 8
    // pixels.
    Sprite m_sprite{std::make_shared<Bitmap>(Bitmap{.width = 64, .height = 32}), {0.5f, 0, 0.5f, 0.25f}};
};

TEST_F(Images, AFillShowsItsShareOfTheRectangle) {
    // The full area is 12 * 12 = 144. An amount of 7 counts as full and a NaN as empty. Clockwise
    // starts at the top: an eighth is the triangle (6, 6), (6, 12), (12, 12), with area 18 and
    // centre (8, 10), and three quarters leave out the upper left.
    const struct {
        FillMethod method;
        float amount, area;
        Vector2 center;
    } cases[] = {
        {FillMethod::FromLeft, 0.25f, 36, {1.5f, 6}},
        {FillMethod::FromBottom, 0.5f, 72, {6, 3}},
        {FillMethod::FromLeft, 7, 144, {6, 6}},
        {FillMethod::FromLeft, std::numeric_limits<float>::quiet_NaN(), 0, {}},
        {FillMethod::Clockwise, 0, 0, {}},
        {FillMethod::Clockwise, 0.125f, 18, {8, 10}},
        {FillMethod::Clockwise, 0.5f, 72, {9, 6}},
        {FillMethod::Clockwise, 0.75f, 108, {7, 5}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.amount);
        m_image.SetFillMethod(each.method);
        m_image.SetFillAmount(each.amount);
        Step();
        EXPECT_NEAR(MeasureDrawn().first, each.area, 0.01);
        EXPECT_THAT(MeasureDrawn().second, IsNear(each.center));
    }
}

TEST_F(Images, ASpriteStandsUprightAndIsCutRatherThanSqueezedByAFill) {
    m_image.SetSprite(m_sprite);
    Step();
    // Corners start at the lower left, while v grows downwards in the bitmap, so the first corner
    // has the larger v.
    EXPECT_THAT(GetFirstQuad().textureCoordinates,
                ElementsAre(Vector2{0.5f, 0.25f}, Vector2{0.5f, 0}, Vector2{1, 0}, Vector2{1, 0.25f}));
    m_image.SetFillAmount(0.5f);
    Step();
    // The right edge stops at u = 0.75, halfway through the region. A squeezed sprite would still
    // reach 1.
    EXPECT_THAT(GetFirstQuad().textureCoordinates,
                ElementsAre(Vector2{0.5f, 0.25f}, Vector2{0.5f, 0}, Vector2{0.75f, 0}, Vector2{0.75f, 0.25f}));
}

TEST_F(Images, ASwappedSpriteIsLaidOutAnew) {
    m_image.GetObject().AddComponent<ContentSizeFitter>(Fit::Preferred, Fit::Preferred);
    // Finishes the layout without a sprite, so that the swap itself has to set off a new one.
    Step();
    m_image.SetSprite(m_sprite);
    Step();
    EXPECT_EQ(m_image.GetRectTransform().GetSize(), Vector2(32, 8));
}

} // namespace
} // namespace engine

/*
 * Tests how an animation layer orders its child objects by height and when it hands one over to a
 * neighbouring layer. The height is written to the object first, then the layer is told through
 * AddAnimation or UpdateAnimation, and the children's names are read back in order. One test
 * starts an animation instead, so that the height changes from frame to frame.
 */
#include "tests/framework/animation/AnimationFixture.h"

#include <map>

namespace kestrovan {
namespace {

using testing::ElementsAre;

class Layers : public AnimationFixture {
protected:
    std::vector<std::string> GetOrder(const AnimationLayer& layer) const {
        std::vector<std::string> names;
        for (const engine::Handle<engine::SceneObject>& child : layer.GetObject().GetChildren())
            names.push_back(child->GetName());
        return names;
    }

    // The height is set before the layer gets the object, because the layer picks the place from
    // the current height.
    AnimateObject& AddAtHeight(const std::string& name, float height, AnimationLayer& layer) {
        AnimateObject& object = AddObject(name);
        object.SetAnimateCurrentHeight(height);
        layer.AddAnimation(object);
        return object;
    }

    AnimationLayer& m_upper = m_canvas.CreateChild("upper").AddComponent<AnimationLayer>();
};

TEST_F(Layers, ObjectsSortByHeightAndEqualHeightsKeepTheirArrivalOrder) {
    // A child that is not animated counts as height 0.
    m_layer.GetObject().CreateChild("frame");
    AddAtHeight("3", 3, m_layer);
    AddAtHeight("1", 1, m_layer);
    AddAtHeight("2a", 2, m_layer);
    AddAtHeight("2b", 2, m_layer);
    // This one ties with the child "frame" at height 0 and lands behind it, as the later arrival.
    AddAtHeight("0", 0, m_layer);
    EXPECT_THAT(GetOrder(m_layer), ElementsAre("frame", "0", "1", "2a", "2b", "3"));
}

TEST_F(Layers, AnObjectAddedAgainToItsOwnLayerIsSortedAmongTheOthersAsANewArrival) {
    // A restart or a queued follow-up adds an object to the layer that already holds it.
    struct Case {
        const char* again;
        float height;
        std::vector<std::string> order;
    };
    // Each case starts from A 1, O 2, B 3, C 4. An object put back at a height that another holds
    // goes behind it: A at 2 lands after O, and C at 2 lands between O and B.
    const Case cases[] = {
        {"O", 2, {"A", "O", "B", "C"}}, {"O", 3.5f, {"A", "B", "O", "C"}}, {"O", 0, {"O", "A", "B", "C"}},
        {"O", 9, {"A", "B", "C", "O"}}, {"A", 1, {"A", "O", "B", "C"}},    {"C", 4, {"A", "O", "B", "C"}},
        {"A", 2, {"O", "A", "B", "C"}}, {"B", 2, {"A", "O", "B", "C"}},    {"C", 2, {"A", "O", "C", "B"}},
    };
    for (const Case& again : cases) {
        AnimationLayer& layer = m_canvas.CreateChild("again").AddComponent<AnimationLayer>();
        std::map<std::string, AnimateObject*> objects;
        for (const auto& [name, height] : {std::pair{"A", 1.0f}, {"O", 2.0f}, {"B", 3.0f}, {"C", 4.0f}})
            objects[name] = &AddAtHeight(name, height, layer);
        ASSERT_THAT(GetOrder(layer), ElementsAre("A", "O", "B", "C"));

        AnimateObject& object = *objects.at(again.again);
        object.SetAnimateCurrentHeight(again.height);
        layer.AddAnimation(object);
        EXPECT_EQ(GetOrder(layer), again.order) << again.again << " at " << again.height;
        layer.GetObject().DestroyNow();
    }
}

TEST_F(Layers, AHeightPastAThresholdMovesTheObjectToTheNextLayer) {
    m_layer.SetLayerAbove(&m_upper, 10);
    // Going up past 10 and down only below 5 leaves a band between them in which an object stays
    // in its layer.
    m_upper.SetLayerBelow(&m_layer, 5);
    AddAtHeight("low", 1, m_layer);
    AnimateObject& rising = AddAtHeight("rising", 4, m_layer);
    AddAtHeight("high", 12, m_layer);
    EXPECT_THAT(GetOrder(m_layer), ElementsAre("low", "rising"));
    EXPECT_THAT(GetOrder(m_upper), ElementsAre("high"));

    // Within the layer it climbs past the children that are not higher.
    rising.SetAnimateCurrentHeight(0.5f);
    // The call takes the heights before and after the change, while the object already carries the
    // new one.
    m_layer.UpdateAnimation(rising, 4, 0.5f);
    EXPECT_THAT(GetOrder(m_layer), ElementsAre("rising", "low"));
    rising.SetAnimateCurrentHeight(11);
    m_layer.UpdateAnimation(rising, 0.5f, 11);
    EXPECT_THAT(GetOrder(m_upper), ElementsAre("rising", "high"));
    rising.SetAnimateCurrentHeight(3);
    m_upper.UpdateAnimation(rising, 11, 3);
    EXPECT_THAT(GetOrder(m_layer), ElementsAre("low", "rising"));
}

TEST_F(Layers, ATravellerClimbsThroughItsLayerAsItsHeightChanges) {
    AddAtHeight("middle", 5, m_layer);
    AnimateObject& traveller = AddObject("traveller");
    AddLocator(1, {100, 0, 0}, 10);
    ASSERT_TRUE(Start(traveller, 1));
    EXPECT_THAT(GetOrder(m_layer), ElementsAre("traveller", "middle"));
    // A fifth of the way after the first frame; past 5 after the third.
    Step(2);
    EXPECT_THAT(GetOrder(m_layer), ElementsAre("traveller", "middle"));
    // Two frames of 20.48 units out of 100 bring the height to about 4.1 of 10, and this third one
    // to 6.1.
    Step();
    EXPECT_THAT(GetOrder(m_layer), ElementsAre("middle", "traveller"));
}

TEST_F(Layers, OverlappingThresholdsDoNotLoopForEver) {
    m_layer.SetLayerAbove(&m_upper, 5);
    m_upper.SetLayerBelow(&m_layer, 10);
    // At 7 the object is above the 5 that sends it up and below the 10 that sends it down, so the
    // two layers could pass it back and forth without end. One error that mentions the thresholds
    // is expected instead.
    AddAtHeight("caught", 7, m_layer);
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
    EXPECT_THAT(GetErrors(), ElementsAre(testing::HasSubstr("thresholds")));
}

} // namespace
} // namespace kestrovan

/*
 * Gives the animation tests a small board on a test engine: a canvas object that holds a manager,
 * a layer, and the locators and travelling objects a test adds. The manager's begin and end
 * callbacks write lines such as "begin A 1" to m_log, the number being the destination kind. A
 * test starts moves, steps the engine and compares what TakeLog returns. The board is taken down
 * in the destructor body, before the members go.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "framework/animation/AnimateObject.h"
#include "framework/animation/AnimationLayer.h"
#include "framework/animation/AnimationLocator.h"
#include "framework/animation/AnimationManager.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTestEngine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace kestrovan {

// Compares by the angle between the two turns, so rounding passes and different Euler angles for
// the same turn still match.
MATCHER_P(IsSameRotation, expected, "turns as " + testing::PrintToString(expected.ToEuler())) {
    return engine::Angle(arg, expected) < 0.05f;
}

/// A board in miniature: a manager with a default layer, and locators registered by kind with instance id 0.
class AnimationFixture : public testing::Test, public test::UiTestEngine {
protected:
    AnimationFixture() {
        m_manager.SetDefaultAnimationLayer(&m_layer);
        m_manager.AddOnBeginAnimationCallback([this](AnimateObject& object, std::uint32_t, std::int32_t, std::int32_t,
                                                     std::int32_t destination, std::int32_t) {
            m_log.push_back("begin " + object.GetObject().GetName() + " " + std::to_string(destination));
        });
        m_manager.AddOnEndAnimationCallback([this](AnimateObject& object, std::uint32_t, std::int32_t, std::int32_t,
                                                   std::int32_t destination, std::int32_t) {
            m_log.push_back("end " + object.GetObject().GetName() + " " + std::to_string(destination));
        });
    }

    ~AnimationFixture() override {
        // The objects go while the log that their callbacks write to is still there.
        m_canvas.DestroyNow();
    }

    AnimationLocator& AddLocator(std::int32_t kind, engine::Vector3 position, float height = 0) {
        engine::SceneObject& object = m_canvas.CreateChild("locator " + std::to_string(kind));
        object.GetTransform().SetLocalPosition(position);
        auto& locator = object.AddComponent<AnimationLocator>();
        locator.SetAnimationHeight(height);
        // The result is not checked: a kind outside 0 to 63 is refused, and the locator would then
        // stay unregistered.
        m_manager.SetAnimationLocator(kind, 0, &locator);
        return locator;
    }

    AnimateObject& AddObject(const std::string& name, engine::Vector3 position = {}) {
        engine::SceneObject& object = m_canvas.CreateChild(name);
        object.GetTransform().SetLocalPosition(position);
        auto& animated = object.AddComponent<AnimateObject>();
        animated.SetAnimationManager(&m_manager);
        return animated;
    }

    // The source is kind 0, for which the fixture registers no locator, so the object sets off
    // from where it is. Returns false if the destination is not registered.
    bool Start(AnimateObject& object, std::int32_t destination, float delay = 0, float pause = 0) {
        return m_manager.StartAnimation(&object, 0, 0, destination, 0, 0, {}, delay, pause, false);
    }

    // Empties the log as it returns it, so a check sees just the lines since the one before.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    engine::SceneObject& m_canvas = CreateObject("board");
    AnimationManager& m_manager = m_canvas.CreateChild("manager").AddComponent<AnimationManager>();
    AnimationLayer& m_layer = m_canvas.CreateChild("layer").AddComponent<AnimationLayer>();
    std::vector<std::string> m_log;
};

} // namespace kestrovan

/*
 * Moves the engine forward by whole frames, either a given number or until a condition holds.
 */
#include "tests/support/TestEngine.h"

#include <thread>

namespace test {

engine::SceneObject& TestEngine::CreateObject(std::string name) {
    return GetScenes().GetActiveScene().CreateObject(std::move(name));
}

void TestEngine::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i)
        RunFrame(engine::ToMicroseconds(secondsEach));
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    // A condition that already holds costs no frame. It is asked once more for the result, so it
    // must stay true once it is.
    for (int frame = 0; frame < frameLimit && !condition(); ++frame)
        Step();
    return condition();
}

bool TestEngine::StepUntilOtherThread(const std::function<bool()>& condition, int frameLimit) {
    return StepUntil(
        [&condition] {
            std::this_thread::yield();
            return condition();
        },
        frameLimit);
}

} // namespace test

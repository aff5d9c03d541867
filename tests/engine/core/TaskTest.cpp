/*
 * Drives coroutine tasks through a test engine and checks in which frame each wait resumes. A
 * component's coroutine goes to StartTask, which runs it to its first wait; Step then advances the
 * frames that resume it. The worker notes the frame count at each point, so a test compares one
 * list of numbers, in which 0 means before the first step.
 */
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Its tasks note the number of the frame at each point they reach.
class Worker final : public Component {
public:
    Task WaitInEveryWay(const bool* bReady) {
        Mark();
        co_await NextFrame();
        Mark();
        co_await WaitSeconds(0.1f);
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await WaitUntil([bReady] { return *bReady; });
        Mark();
        co_await WaitUntil([bReady] { return *bReady; });
        Mark();
    }

    Task Tick(std::function<void()> action = {}) {
        for (;;) {
            co_await NextFrame();
            if (action)
                action();
            Mark();
        }
    }

    // The action is taken by value because the coroutine outlives the call: a reference would
    // dangle after the first wait.
    Task Once(std::function<void()> action) {
        co_await NextFrame();
        action();
    }

    Task Sleep(float seconds) {
        co_await WaitSeconds(seconds);
        Mark();
    }

    Task AwaitThenMark(Task inner) {
        co_await inner;
        Mark();
    }

    // The parameter and the lambda's copy both live in the coroutine frame, so the use count shows
    // whether that frame was destroyed.
    Task WaitHolding(std::shared_ptr<bool> bReady) {
        const auto isReady = [bReady] { return *bReady; };
        co_await WaitUntil(isReady);
        Mark();
    }

    std::vector<std::uint64_t> m_frames;

private:
    void Mark() { m_frames.push_back(GetEngine().GetClock().GetFrameCount()); }
};

class Tasks : public testing::Test {
protected:
    test::TestEngine m_engine;
    Worker& m_worker = m_engine.CreateObject("worker").AddComponent<Worker>();
};

// The 0.1 second wait begun in frame 1 ends five default steps later, in 6. The first EndOfFrame
// still falls in 6, the second in 7. The flag is set after frame 9, so frame 10 sees it, and the
// second WaitUntil, already true, costs no further frame.
TEST_F(Tasks, EachWaitResumesInItsFrame) {
    bool bReady = false;
    m_worker.StartTask(m_worker.WaitInEveryWay(&bReady));
    m_engine.Step(9);
    bReady = true;
    m_engine.Step(3);
    EXPECT_THAT(m_worker.m_frames, ElementsAre(0, 1, 6, 6, 7, 10, 10));
}

// Times are in microseconds. After 0.2 of 0.5 seconds 300'000 remain; after 0.6 the short sleeper
// is done and the long one has 1'400'000 left. A task waiting for the next frame makes it 0.
TEST_F(Tasks, TheNextTaskIsDueAtTheEarliestTimedWaitAndAConditionAloneSetsNoTime) {
    EXPECT_EQ(m_engine.GetTimeToNextTask(), std::nullopt);
    m_worker.StartTask(m_worker.WaitHolding(std::make_shared<bool>(false)));
    EXPECT_EQ(m_engine.GetTimeToNextTask(), std::nullopt);
    m_worker.StartTask(m_worker.Sleep(2));
    m_worker.StartTask(m_worker.Sleep(0.5f));
    EXPECT_EQ(m_engine.GetTimeToNextTask(), 500'000);
    m_engine.Step(1, 0.2);
    EXPECT_EQ(m_engine.GetTimeToNextTask(), 300'000);
    m_engine.Step(2, 0.2);
    EXPECT_THAT(m_worker.m_frames, testing::SizeIs(1));
    EXPECT_EQ(m_engine.GetTimeToNextTask(), 1'400'000);
    m_worker.StartTask(m_worker.Tick());
    EXPECT_EQ(m_engine.GetTimeToNextTask(), 0);
}

// Once acts in frame 1, and the Tick it starts there first marks in 2.
TEST_F(Tasks, ATaskStartedInsideAFrameWaitsForTheNextOne) {
    m_worker.StartTask(m_worker.Once([this] { m_worker.StartTask(m_worker.Tick()); }));
    m_engine.Step(3);
    EXPECT_THAT(m_worker.m_frames, ElementsAre(2, 3));
}

TEST_F(Tasks, ATaskThatStopsItselfRunsToItsNextWaitAndLeavesTheOthers) {
    // The id is declared first and captured by reference, since the action runs only in frame 1,
    // after StartTask has returned it.
    TaskId id = TaskId::None;
    id = m_worker.StartTask(m_worker.Tick([&] { m_worker.StopTask(id); }));
    m_worker.StartTask(m_worker.Tick());
    m_engine.Step(3);
    EXPECT_THAT(m_worker.m_frames, ElementsAre(1, 1, 2, 3));
}

// The first pair finishes in frame 1, inner and outer together. In the second, the inner task
// stops everything in frame 3, so the outer never reaches its mark.
TEST_F(Tasks, AnAwaitedTaskHandsBackUnlessItWasStopped) {
    m_worker.StartTask(m_worker.AwaitThenMark(m_worker.Once([] {})));
    m_engine.Step(2);
    m_worker.StartTask(m_worker.AwaitThenMark(m_worker.Once([this] { m_worker.StopAllTasks(); })));
    m_engine.Step(2);
    EXPECT_THAT(m_worker.m_frames, ElementsAre(1));
}

TEST_F(Tasks, OnlyDisablingLetsATaskGoOn) {
    const struct {
        const char* name;
        void (*interrupt)(Worker&);
        int resumes;
    } cases[] = {
        {"disabled", [](Worker& worker) { worker.SetEnabled(false); }, 3},
        {"component destroyed", [](Worker& worker) { worker.Destroy(); }, 1},
        {"object destroyed", [](Worker& worker) { worker.GetObject().DestroyNow(); }, 1},
        {"deactivated and reactivated",
         [](Worker& worker) {
             worker.GetObject().SetActive(false);
             worker.GetObject().SetActive(true);
         },
         1},
    };
    for (const auto& each : cases) {
        test::TestEngine engine;
        Worker& worker = engine.CreateObject("worker").AddComponent<Worker>();
        // The count rises before the interruption, so 1 means that the task never resumed
        // afterwards.
        int resumes = 0;
        worker.StartTask(worker.Tick([&] {
            ++resumes;
            each.interrupt(worker);
        }));
        engine.Step(3);
        EXPECT_EQ(resumes, each.resumes) << each.name;
    }
}

TEST_F(Tasks, WhatATaskHoldsIsReleasedExactlyOnceWhetherItEndsOrIsStopped) {
    const auto bReady = std::make_shared<bool>(false);
    const TaskId stopped = m_worker.StartTask(m_worker.WaitHolding(bReady));
    m_worker.StartTask(m_worker.WaitHolding(bReady));
    m_engine.Step();
    m_worker.StopTask(stopped);
    *bReady = true;
    m_engine.Step();
    EXPECT_THAT(m_worker.m_frames, ElementsAre(2));
    // Only the test's own reference is left: a leaked coroutine frame would leave more, a double
    // release fewer.
    EXPECT_EQ(bReady.use_count(), 1);
}

TEST_F(Tasks, StartingOnAnInactiveObjectIsReportedWithTheCallersPlace) {
    m_worker.GetObject().SetActive(false);
    EXPECT_EQ(m_worker.StartTask(m_worker.Tick()), TaskId::None);
    EXPECT_THAT(m_engine.GetErrors(), ElementsAre(HasSubstr("TaskTest.cpp")));
}

} // namespace
} // namespace engine

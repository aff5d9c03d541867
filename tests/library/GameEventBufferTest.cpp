/*
 * Tests how a buffer of framed events pumps a library once a frame and hands each event to the
 * handlers registered for its id. A Batch plays the library: it writes scripted bytes and returns
 * a count that may be a lie. Rig connects it to a GameEventBuffer, and pumps, handlers and frame
 * ends append to one trace string that the tests compare as a whole. Subscribers adds handlers
 * that register, drop or replay in the middle of a delivery. The buffer needs an engine step
 * before each update that is to pump, which Rig::Run takes care of.
 */
#include "library/GameEventBuffer.h"
#include "engine/core/SceneObject.h"
#include "library/events/GameEvent.h"
#include "tests/support/StandIn.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <deque>
#include <limits>
#include <map>

namespace kestrovan {
namespace {

using namespace testing;
using Bytes = std::vector<std::byte>;
using GameEvent::TrackFunding;
using GameEvent::TrackPrestige;

/// Writes down the prestige values that it gets, and stops the batch at a negative one.
class Board final : public engine::Component {
public:
    explicit Board(std::string& trace) : m_trace(trace) {}

    void HandleEventPrestige(const TrackPrestige& event, GameEventFeedback& feedback) {
        m_trace += fmt::format("{} ", event.track_prestige);
        feedback.bBreakFromUpdateLoop = event.track_prestige < 0;
    }

private:
    std::string& m_trace;
};

Bytes Prestige(std::int32_t value) {
    return test::FrameEvents(TrackPrestige{value});
}

/// An event whose header claims `size`, followed by `payloadBytes` zeros.
Bytes Raw(std::int32_t size, GameEventID id, std::size_t payloadBytes) {
    // The size is not checked against the payload, so a case can claim any length. An honest size
    // counts the header too: a prestige event is 8 + 4 = 12 bytes.
    const EventHeader header{size, id};
    Bytes bytes(sizeof(header) + payloadBytes);
    std::ranges::copy(AsBytes(header), bytes.begin());
    return bytes;
}

/// An event without a handler that takes up `size` bytes.
Bytes Filler(std::int32_t size, std::int32_t id = 4) {
    // `size` has to be at least 8, or the subtraction wraps round to a huge payload.
    return Raw(size, GameEventID{id}, static_cast<std::size_t>(size) - sizeof(EventHeader));
}

/// An event without a handler whose payload holds the framed `inner` from its fifth byte on, where no event of the
/// same layout begins.
Bytes Carrying(const Bytes& inner) {
    // The inner event starts at byte 8 + 4 = 12, which is where a later batch of one 12-byte
    // prestige event ends. With such an event inside, the whole takes 24 bytes.
    constexpr std::size_t k_lead = 4;
    Bytes bytes = Filler(static_cast<std::int32_t>(sizeof(EventHeader) + k_lead + inner.size()));
    std::ranges::copy(inner, bytes.begin() + sizeof(EventHeader) + k_lead);
    return bytes;
}

struct Batch {
    std::vector<Bytes> events;
    std::optional<std::int32_t> claimedCount;

    /// Leaves whatever lies past its events, as a library does.
    std::int32_t operator()(std::span<std::byte> buffer) const {
        // Writes the events back to back without a bounds check, so they have to fit the span.
        auto end = buffer.begin();
        for (const Bytes& event : events)
            end = std::ranges::copy(event, end).out;
        return claimedCount.value_or(static_cast<std::int32_t>(events.size()));
    }
};

/// A buffer whose trace shows each pump as "pump" and each end of a frame as "|".
struct Rig {
    // The board registers first, so its entry comes before those of handlers added later for the
    // same id. The delegate keeps `this`, so a Rig has to stay where it was built.
    explicit Rig(std::deque<Batch> queued) : batches(std::move(queued)) {
        buffer.Init(engine);
        buffer.RegisterEventHandler(board, &Board::HandleEventPrestige);
        buffer.SetUpdateDelegate([this](std::span<std::byte> bytes) {
            EXPECT_EQ(bytes.size(), 16384u);
            trace += "pump ";
            // An empty queue still shows as a pump, which tells a frame that asked the library
            // from one that went on with old events.
            if (batches.empty())
                return 0;
            const std::int32_t count = batches.front()(bytes);
            batches.pop_front();
            return count;
        });
    }

    void OnFunding(std::function<void(GameEventFeedback&)> action) {
        buffer.RegisterEventHandler<TrackFunding>(
            board, [action](const TrackFunding&, GameEventFeedback& feedback) { action(feedback); });
    }

    std::string Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The buffer pumps at most once per engine frame, so the step has to come first.
            engine.Step();
            buffer.Update();
            trace += "| ";
        }
        return std::exchange(trace, {});
    }

    std::deque<Batch> batches;
    // Declared before the board, which keeps a reference to it. The engine also has to come before
    // the board that it creates.
    std::string trace;
    test::TestEngine engine;
    Board& board = engine.CreateObject("board").AddComponent<Board>(trace);
    GameEventBuffer buffer;
};

const Bytes k_funding = test::FrameEvents(TrackFunding{});

TEST(GameEventBuffer, DeliversEachKindOfBatch) {
    constexpr GameEventID k_id = TrackPrestige::k_id;
    constexpr std::int32_t k_largest = std::numeric_limits<std::int32_t>::max();
    // A batch with a 9 follows each case and shows that a bad batch leaves the next one intact.
    // After a break at -1, the second frame delivers 2 and 3 without a pump and the 9 comes a
    // frame later; a break in the last event leaves nothing over, so the next frame pumps.
    const struct {
        const char* name;
        // A size of 8 or of -12 ends the batch with one error, while a payload too short for its
        // record costs that event alone. An event of 16372 bytes leaves 12, just enough for one
        // prestige event; one of 16380 leaves 4, less than a header.
        Batch batch;
        const char* trace;
        std::size_t errors;
    } cases[] = {
        {"a break in the first of three", {{Prestige(-1), Prestige(2), Prestige(3)}}, "pump -1 | 2 3 | pump 9 | ", 0},
        {"a break in the last", {{Prestige(1), Prestige(-2)}}, "pump 1 -2 | pump 9 | pump | ", 0},
        {"unknown ids of odd sizes",
         {{Filler(9), Filler(11, 66), Filler(9, -1), Prestige(1)}},
         "pump 1 | pump 9 | pump | ",
         0},
        {"a payload longer than its record", {{Raw(13, k_id, 5), Prestige(1)}}, "pump 0 1 | pump 9 | pump | ", 0},
        {"a payload shorter than its record", {{Raw(11, k_id, 3), Prestige(1)}}, "pump 1 | pump 9 | pump | ", 1},
        {"an event of 8 bytes", {{Prestige(1), Raw(8, k_id, 0), Prestige(2)}}, "pump 1 | pump 9 | pump | ", 1},
        {"a negative size", {{Prestige(1), Raw(-12, k_id, 4), Prestige(2)}}, "pump 1 | pump 9 | pump | ", 1},
        {"the largest size", {{Raw(k_largest, k_id, 4), Prestige(2)}}, "pump | pump 9 | pump | ", 1},
        {"an event that ends with the buffer", {{Filler(16372), Prestige(1)}}, "pump 1 | pump 9 | pump | ", 0},
        {"an event one byte past the buffer", {{Filler(16372), Raw(13, k_id, 4)}}, "pump | pump 9 | pump | ", 1},
        {"a header past the buffer", {{Filler(16380)}, 2}, "pump | pump 9 | pump | ", 1},
        {"a count above the events", {{Prestige(1)}, k_largest}, "pump 1 | pump 9 | pump | ", 1},
        {"a count below the events", {{Prestige(1), Prestige(2)}, 1}, "pump 1 | pump 9 | pump | ", 0},
        {"a negative count", {{Prestige(1)}, -1}, "pump | pump 9 | pump | ", 0},
    };
    for (const auto& [name, batch, trace, errors] : cases) {
        SCOPED_TRACE(name);
        Rig rig({batch, Batch{{Prestige(9)}}});
        EXPECT_EQ(rig.Run(3), trace);
        EXPECT_EQ(rig.engine.GetErrors().size(), errors);
    }
}

// The later batches claim more than they write, and end where an earlier one left an event or, inside an event's
// payload, bytes that read as one: a buffer that cleared no more than the earlier events' headers would deliver them.
TEST(GameEventBuffer, ACountAboveTheEventsReachesNoEventOfAnEarlierBatch) {
    // Prestige events begin at the bytes 0, 12 and 24. The second batch writes one and claims
    // three, so the walk looks at byte 12, where the old 2 lay, and must find an impossible size
    // instead.
    const struct {
        const char* name;
        std::deque<Batch> batches;
        const char* trace;
    } cases[] = {
        {"where earlier events began",
         {Batch{{Prestige(1), Prestige(2), Prestige(3)}, 1}, Batch{{Prestige(4)}, 3}, Batch{{Prestige(5)}, 2}},
         "pump 1 | pump 4 | pump 5 | "},
        {"inside an earlier payload",
         {Batch{{Carrying(Prestige(7))}}, Batch{{Prestige(4)}, 2}, Batch{{Prestige(5)}, 2}},
         "pump | pump 4 | pump 5 | "},
    };
    for (const auto& [name, batches, trace] : cases) {
        SCOPED_TRACE(name);
        Rig rig(batches);
        EXPECT_EQ(rig.Run(3), trace);
        EXPECT_THAT(rig.engine.GetErrors(), Each(HasSubstr("impossible size")));
        // Each also accepts an empty list, so the number is checked too: one error for each of the
        // two later batches.
        EXPECT_EQ(rig.engine.GetErrors().size(), 2);
    }
}

// Delivery stops early in each case, and the later batch claims more than it writes and ends where the dropped events
// began, so a walk that loses track of what the earlier batch left would deliver one of them.
TEST(GameEventBuffer, TheUndeliveredRestOfABatchNeverReachesALaterOne) {
    const struct {
        const char* name;
        std::deque<Batch> batches;
        // The first case drops the rest from outside, between two frames. The second does it from
        // the funding handler, and the third leaves an event that was written but not counted.
        bool bResetAfterTheFirstFrame;
        int framesAfterTheFirst;
        const char* trace;
    } cases[] = {
        {"dropped after a break",
         {Batch{{Prestige(-1), Prestige(2), Prestige(3)}}, Batch{{Prestige(4)}, 3}},
         true,
         1,
         "pump -1 | pump 4 | "},
        {"dropped by a handler",
         {Batch{{Prestige(1), k_funding, Prestige(2), Prestige(3)}}, Batch{{Prestige(4), Prestige(5)}, 4}},
         false,
         1,
         "pump 1 | pump 4 5 | "},
        {"past a count below its events",
         {Batch{{Prestige(-1), Prestige(2), Prestige(3)}, 2}, Batch{{Prestige(4), Prestige(5)}, 3}},
         false,
         2,
         "pump -1 | 2 | pump 4 5 | "},
    };
    for (const auto& [name, batches, bResetAfterTheFirstFrame, framesAfterTheFirst, trace] : cases) {
        SCOPED_TRACE(name);
        Rig rig(batches);
        bool bFundingSeen = false;
        rig.OnFunding([&](GameEventFeedback&) {
            if (!std::exchange(bFundingSeen, true))
                rig.buffer.Reset();
        });
        std::string frames = rig.Run(1);
        if (bResetAfterTheFirstFrame)
            rig.buffer.Reset();
        frames += rig.Run(framesAfterTheFirst);
        EXPECT_EQ(frames, trace);
        EXPECT_THAT(rig.engine.GetErrors(), ElementsAre(HasSubstr("impossible size")));
    }
}

TEST(GameEventBuffer, AHandlerCanBeRegisteredForAnIdThatTheLibraryDoesNotSendYet) {
    Rig rig({Batch{{Filler(11, 66), Filler(9, -1), Prestige(1)}}});
    for (const std::int32_t id : {66, -1}) {
        // A handler registered by id gets the raw bytes after the header: 11 - 8 = 3 and 9 - 8 =
        // 1. The id is captured by value, as the loop variable is gone when the handler runs.
        rig.buffer.RegisterEventHandler(GameEventID{id}, rig.board,
                                        [&rig, id](std::span<const std::byte> payload, auto&) {
                                            rig.trace += fmt::format("({}: {} bytes) ", id, payload.size());
                                        });
    }
    EXPECT_EQ(rig.Run(1), "pump (66: 3 bytes) (-1: 1 bytes) 1 | ");
    EXPECT_THAT(rig.engine.GetErrors(), IsEmpty());
}

TEST(GameEventBuffer, EveryHandlerOfAnEventRunsInOrderEvenAfterABreakAndSeesOnlyItsPayload) {
    Rig rig({Batch{{Prestige(-1), Prestige(2)}}});
    rig.buffer.RegisterEventHandler(TrackPrestige::k_id, rig.board, [&](std::span<const std::byte> payload, auto&) {
        rig.trace += fmt::format("({} bytes) ", payload.size());
    });
    // The break at -1 takes effect after the second handler has run too, and it puts the 2 off to
    // the next frame, which does not pump.
    EXPECT_EQ(rig.Run(2), "pump -1 (4 bytes) | 2 (4 bytes) | ");
}

TEST(GameEventBuffer, AResetDropsTheRestOfTheBatchFromOutsideOrInsideAHandler) {
    Rig rig({Batch{{Prestige(-1), Prestige(2)}}, Batch{{k_funding, Prestige(3)}}, Batch{{Prestige(4)}}});
    rig.OnFunding([&](GameEventFeedback&) { rig.buffer.Reset(); });
    EXPECT_EQ(rig.Run(1), "pump -1 | ");
    EXPECT_EQ(rig.buffer.GetEventsRemainingToProcess(), 1);
    rig.buffer.Reset();
    EXPECT_EQ(rig.Run(2), "pump | pump 4 | ");
}

TEST(GameEventBuffer, AHandlerWhoseComponentGoesInTheMiddleOfABatchIsNotCalledAgain) {
    Rig rig({Batch{{Prestige(1), k_funding, Prestige(2)}}, Batch{{Prestige(3)}}});
    // Destroys the owner of the handler that is running. The board's prestige handler goes with
    // it, so neither 2 nor 3 is written, but the pumps continue. The reference to the board is
    // dead from here on.
    rig.OnFunding([&](GameEventFeedback&) { rig.board.DestroyNow(); });
    EXPECT_EQ(rig.Run(2), "pump 1 | pump | ");
}

TEST(GameEventBuffer, TheLibraryIsPumpedOnceAFrameAndNeverFromInsideAHandler) {
    Rig rig({Batch{{k_funding, Prestige(1)}}, Batch{{Prestige(2)}}});
    rig.OnFunding([&](GameEventFeedback&) { rig.buffer.Update(); });
    EXPECT_EQ(rig.Run(1), "pump 1 | ");
    // No engine step has run since the last pump, so this update is refused and the second batch
    // waits.
    rig.buffer.Update();
    EXPECT_EQ(rig.trace, "");
    EXPECT_THAT(rig.engine.GetErrors(), ElementsAre(HasSubstr("inside itself"), HasSubstr("already pumped")));
    EXPECT_EQ(rig.Run(1), "pump 2 | ");
}

/// A handler's owner, which a handler may also register or drop.
class Listener final : public engine::Component {};

/// Listeners of prestige that write their name and the value once their actions are done, so that what a replay
/// delivers shows before the event that replays it.
struct Subscribers {
    enum class Kind { Add, Drop, Replay };
    struct Action {
        // The action runs when the listener `who` gets the value `at`, be it from a batch or from
        // a replay.
        std::string who;
        std::int32_t at = 0;
        Kind kind = Kind::Add;
        std::string name; ///< Who is added or dropped.
        std::vector<std::int32_t> replay;
        int count = 1;
    };

    Subscribers(Rig& target, std::vector<Action> steps) : rig(target), actions(std::move(steps)) {}

    void Add(const std::string& name) {
        Listener& listener = rig.engine.CreateObject(name).AddComponent<Listener>();
        listeners[name] = &listener;
        rig.buffer.RegisterEventHandler<TrackPrestige>(
            listener, [this, name](const TrackPrestige& event, GameEventFeedback&) {
                for (const Action& action : actions) {
                    if (action.who == name && action.at == event.track_prestige)
                        Run(action);
                }
                // This line runs even after an action has dropped the listener itself, so the
                // buffer must keep a running handler alive until it returns: `name` is part of it.
                rig.trace += fmt::format("{}{} ", name, event.track_prestige);
            });
    }

    void Run(const Action& action) {
        switch (action.kind) {
        case Kind::Add:
            for (int i = 0; i < action.count; ++i)
                Add(action.name);
            return;
        // The pointer stays in the map, so a name must not be dropped twice unless it is added
        // again in between.
        case Kind::Drop: listeners.at(action.name)->DestroyNow(); return;
        case Kind::Replay: {
            Batch batch;
            for (const std::int32_t value : action.replay)
                batch.events.push_back(Prestige(value));
            // The batch plays the library here as well. Its events are delivered before Replay
            // returns, so they come before the value that triggered them.
            rig.buffer.Replay(batch);
            return;
        }
        }
    }

    Rig& rig;
    std::vector<Action> actions;
    std::map<std::string, Listener*> listeners;
};

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// The board's own handler writes the bare values; the listeners come after it in each event.
TEST(GameEventBuffer, HandlersRegisteredOrDroppedByAHandlerCountFromTheNextEventAndAtOnce) {
    using enum Subscribers::Kind;
    // A new handler misses the event that is running and gets the next one, even in the same
    // batch; a dropped one is out at once. With "b" added by "a" at 1, the trace reads 1 a1, then
    // 2 a2 b2. The events of a replay count one by one: "b" added at 7 is called at 8.
    const struct {
        const char* name;
        std::vector<std::string> listeners;
        std::vector<Subscribers::Action> actions;
        std::string trace;
    } cases[] = {
        {"added in an event, called from the next one of the batch",
         {"a"},
         {{"a", 1, Add, "b"}},
         "pump 1 a1 2 a2 b2 | pump 9 a9 b9 | "},
        {"added by the last of its id's handlers",
         {"a", "b"},
         {{"b", 1, Add, "c"}},
         "pump 1 a1 b1 2 a2 b2 c2 | pump 9 a9 b9 c9 | "},
        {"a later handler of the event dropped by an earlier one",
         {"a", "b"},
         {{"a", 1, Drop, "b"}},
         "pump 1 a1 2 a2 | pump 9 a9 | "},
        {"an earlier handler dropped by a later one",
         {"a", "b"},
         {{"b", 1, Drop, "a"}},
         "pump 1 a1 b1 2 b2 | pump 9 b9 | "},
        {"a handler that drops its own owner finishes its call",
         {"a", "b"},
         {{"a", 1, Drop, "a"}},
         "pump 1 a1 b1 2 b2 | pump 9 b9 | "},
        {"enough added in one call to move the table under it",
         {"a", "b"},
         {{"a", 1, Add, "c", {}, 40}},
         "pump 1 a1 b1 2 a2 b2 " + Repeat("c2 ", 40) + "| pump 9 a9 b9 " + Repeat("c9 ", 40) + "| "},
        {"added before a replay, called by it",
         {"a"},
         {{"a", 1, Add, "b"}, {"a", 1, Replay, {}, {7, 8}}},
         "pump 1 7 a7 b7 8 a8 b8 a1 2 a2 b2 | pump 9 a9 b9 | "},
        {"added in a replay, called from its next event and after it",
         {"a"},
         {{"a", 1, Replay, {}, {7, 8}}, {"a", 7, Add, "b"}},
         "pump 1 7 a7 8 a8 b8 a1 2 a2 b2 | pump 9 a9 b9 | "},
        {"dropped in a replay, not called in the rest of the event that replays",
         {"a", "b"},
         {{"a", 1, Replay, {}, {7, 8}}, {"a", 7, Drop, "b"}},
         "pump 1 7 a7 8 a8 a1 2 a2 | pump 9 a9 | "},
        {"dropping the replaying handler's owner in the replay",
         {"a", "b"},
         {{"a", 1, Replay, {}, {7, 8}}, {"b", 7, Drop, "a"}},
         "pump 1 7 a7 b7 8 b8 a1 b1 2 b2 | pump 9 b9 | "},
    };
    for (const auto& [name, listeners, actions, trace] : cases) {
        SCOPED_TRACE(name);
        Rig rig({Batch{{Prestige(1), Prestige(2)}}, Batch{{Prestige(9)}}});
        // Built after the rig and destroyed before it, while the rig's handlers still point to it,
        // so no update may run once it is gone.
        Subscribers subscribers(rig, actions);
        for (const std::string& listener : listeners)
            subscribers.Add(listener);
        EXPECT_EQ(rig.Run(2), trace);
        EXPECT_THAT(rig.engine.GetErrors(), IsEmpty());
    }
}

// The board replays the operation in progress while it handles the end of the loading.
TEST(GameEventBuffer, AReplayIgnoresBreaksAndLeavesTheBatchAroundItAlone) {
    for (const bool bOuterBreak : {false, true}) {
        Rig rig({Batch{{k_funding, Prestige(1)}}});
        rig.OnFunding([&](GameEventFeedback& feedback) {
            // The outer flag is set before the replay, whose last event leaves the opposite one: 8
            // clears it where the outer break is set, and -8 sets it where the outer one is clear.
            // If the two shared a flag, the 1 would come in the wrong frame.
            feedback.bBreakFromUpdateLoop = bOuterBreak;
            rig.buffer.Replay(Batch{{Prestige(-7), Prestige(bOuterBreak ? 8 : -8)}});
        });
        EXPECT_EQ(rig.Run(2), bOuterBreak ? "pump -7 8 | 1 | " : "pump -7 -8 1 | pump | ");
    }
}

} // namespace
} // namespace kestrovan

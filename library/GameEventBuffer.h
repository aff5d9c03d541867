#pragma once

#include "engine/core/Handle.h"
#include "library/GameEventFeedback.h"
#include "library/events/EventFraming.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Engine;
}

namespace kestrovan {

/// The client's end of the event stream. It fetches a batch of events and hands each to the handlers of its id. A
/// handler can stop the batch for the frame; the rest is then delivered before the library is asked again.
///
/// The handlers of an id are called in the order in which they were registered. One that is registered while an event
/// is being delivered is first called for the next event of its id, even within the same batch; one whose owner goes
/// is not called from then on.
class GameEventBuffer {
public:
    /// Writes framed events into the buffer and returns their number.
    using GameEventBufferUpdateDelegate = std::function<std::int32_t(std::span<std::byte> buffer)>;

    GameEventBuffer() = default;
    GameEventBuffer(const GameEventBuffer&) = delete;
    GameEventBuffer& operator=(const GameEventBuffer&) = delete;

    /// Until this is called, the buffer takes no handlers and does nothing.
    void Init(engine::Engine& engine);
    void SetUpdateDelegate(GameEventBufferUpdateDelegate pump) { m_UpdateDelegate = std::move(pump); }

    /// Registers a handler of the raw payload. Like every handler, it is called only for as long as its owner lives.
    template <std::invocable<std::span<const std::byte>, GameEventFeedback&> Handler>
    void RegisterEventHandler(GameEventID id, const engine::HandleTarget& owner, Handler handler) {
        AddHandler(id, 0, owner, &CallWithPayload<Handler>, std::make_unique<BoxOf<Handler>>(std::move(handler)));
    }

    /// Registers a handler that receives a copy of the event's record.
    template <EventRecord Event, std::invocable<const Event&, GameEventFeedback&> Handler>
    void RegisterEventHandler(const engine::HandleTarget& owner, Handler handler) {
        AddHandler(Event::k_id, sizeof(Event), owner, &CallWithRecord<Event, Handler>,
                   std::make_unique<BoxOf<Handler>>(std::move(handler)));
    }

    /// Registers a member function of the owner for the event whose record it takes.
    template <class Owner, EventRecord Event>
    void RegisterEventHandler(Owner& owner, void (Owner::*handler)(const Event&, GameEventFeedback&)) {
        RegisterEventHandler<Event>(owner, std::bind_front(handler, &owner));
    }

    /// Fetches a batch if the last one is used up, and delivers events until a handler stops it. Call it once a frame.
    void Update();

    /// Dispatches the event at the start of `events` and returns its size. A malformed event is logged and
    /// gives 0, and there is then no telling where the next one begins.
    std::size_t HandleEvent(std::span<const std::byte> events);

    /// Delivers all that `source` writes in one go, whatever the handlers ask, and leaves a pending batch as it is.
    /// With `GetCurrentOperationsDisplayEvents` as the source, this replays the operation in progress.
    void Replay(const GameEventBufferUpdateDelegate& source);
    /// Whether the events being delivered are those of a replay, which happened before.
    bool IsReplaying() const { return m_bReplaying; }

    /// Drops the rest of the batch.
    void Reset() { m_EventsRemainingToProcess = 0; }

    std::int32_t GetEventsRemainingToProcess() const { return m_EventsRemainingToProcess; }

private:
    /// A handler's callable, in an allocation of its own, so that it stays in place while the table grows under it.
    struct HandlerBox {
        virtual ~HandlerBox() = default;
    };

    template <class Handler>
    struct BoxOf final : HandlerBox {
        explicit BoxOf(Handler callable) : handler(std::move(callable)) {}
        Handler handler;
    };

    /// A handler gets the event whose header dispatch has checked, and takes its payload from there: passing the
    /// event alone leaves the walk of the batch enough registers across the call.
    using Thunk = void (*)(HandlerBox& box, const std::byte* event, GameEventFeedback& feedback);

    template <class Handler>
    static void CallWithPayload(HandlerBox& box, const std::byte* event, GameEventFeedback& feedback) {
        std::int32_t size = 0;
        std::memcpy(&size, event, sizeof(size));
        const std::span<const std::byte> payload(event + sizeof(EventHeader),
                                                 static_cast<std::size_t>(size) - sizeof(EventHeader));
        static_cast<BoxOf<Handler>&>(box).handler(payload, feedback);
    }

    template <EventRecord Event, class Handler>
    static void CallWithRecord(HandlerBox& box, const std::byte* event, GameEventFeedback& feedback) {
        // Dispatch has checked the length. Going through ReadRecord would copy the record twice.
        Event record;
        std::memcpy(&record, event + sizeof(EventHeader), sizeof(record));
        static_cast<BoxOf<Handler>&>(box).handler(record, feedback);
    }

    /// One row of the table: everything that a call needs lies side by side, one indirect call away from the handler.
    struct Slot {
        engine::Handle<const engine::HandleTarget> owner;
        Thunk call;
        std::unique_ptr<HandlerBox> box;
    };

    struct Handlers {
        std::vector<Slot> slots; ///< In the order of registration.
        std::size_t recordBytes = 0;
    };

    void AddHandler(GameEventID id, std::size_t recordBytes, const engine::HandleTarget& owner, Thunk call,
                    std::unique_ptr<HandlerBox> box);
    Handlers* FindHandlers(GameEventID id);
    Handlers* FindOtherHandlers(GameEventID id);
    void CallHandlers(Handlers& handlers, const std::byte* event, GameEventFeedback& feedback);
    void BeginDelivery() { ++m_deliveryDepth; }
    void EndDelivery();
    void Pump();
    static std::size_t MeasureEvents(std::span<const std::byte> events);
    void DeliverBatch();
    const std::byte* Deliver(const std::byte* event, const std::byte* end, GameEventFeedback& feedback);

    engine::Engine* m_engine = nullptr;
    GameEventBufferUpdateDelegate m_UpdateDelegate;
    std::vector<std::byte> m_EventBuffer;
    std::span<const std::byte> m_EventBufferPtr; ///< The buffer from the read position on.
    std::int32_t m_EventsRemainingToProcess = 0;
    bool m_bReplaying = false;
    bool m_bUpdating = false;
    /// Rows are dropped only outside every delivery, so that an index into a table stays valid while handlers run.
    int m_deliveryDepth = 0;
    bool m_bHasGoneOwners = false;
    std::optional<std::uint64_t> m_lastPumpFrame;
    /// Indexed by id, for the ids of the library's events. Its fixed length makes the test of an id a constant.
    std::array<Handlers, static_cast<std::size_t>(k_lastGameEventID) + 1> m_EventDictionary;
    std::map<std::int32_t, Handlers> m_otherEvents;
};

} // namespace kestrovan

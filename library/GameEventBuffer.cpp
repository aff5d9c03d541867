#include "library/GameEventBuffer.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestrovan {
namespace {

// These stay out of line, so that formatting does not weigh on the dispatch of well-formed events.
[[gnu::cold, gnu::noinline]] void ReportImpossibleSize(engine::Log& log) {
    log.Error("GameEventBuffer: Dropping the rest of a batch at an event of impossible size");
}

[[gnu::cold, gnu::noinline]] void ReportShortPayload(engine::Log& log, GameEventID id, std::size_t payloadBytes,
                                                     std::size_t recordBytes) {
    log.Error("GameEventBuffer: Skipping event {}, which has {} of its {} bytes", static_cast<std::int32_t>(id),
              payloadBytes, recordBytes);
}

} // namespace

void GameEventBuffer::Init(engine::Engine& engine) {
    m_engine = &engine;
    m_EventBuffer.resize(k_eventBufferBytes);
    m_EventBufferPtr = m_EventBuffer;
}

// The library's own ids take an index; any other is looked up out of line, so the common case stays a few instructions.
[[gnu::always_inline]] inline GameEventBuffer::Handlers* GameEventBuffer::FindHandlers(GameEventID id) {
    const auto index = static_cast<std::uint32_t>(id);
    if (index < m_EventDictionary.size()) [[likely]]
        return &m_EventDictionary[index];
    return FindOtherHandlers(id);
}

GameEventBuffer::Handlers* GameEventBuffer::FindOtherHandlers(GameEventID id) {
    if (m_otherEvents.empty())
        return nullptr;
    const auto other = m_otherEvents.find(static_cast<std::int32_t>(id));
    return other != m_otherEvents.end() ? &other->second : nullptr;
}

// An id that the library does not know yet may still be registered; its handlers wait for such an event.
void GameEventBuffer::AddHandler(GameEventID id, std::size_t recordBytes, const engine::HandleTarget& owner, Thunk call,
                                 std::unique_ptr<HandlerBox> box) {
    if (!m_engine)
        return;
    const auto index = static_cast<std::uint32_t>(id);
    Handlers& handlers =
        index < m_EventDictionary.size() ? m_EventDictionary[index] : m_otherEvents[static_cast<std::int32_t>(id)];
    handlers.slots.push_back(Slot{&owner, call, std::move(box)});
    handlers.recordBytes = std::max(handlers.recordBytes, recordBytes);
}

// A handler may register another for the same id, and the table may then move: so each row is looked up again by its
// index, and the callable, which is not in the row, stays where it is while it runs. Counting the rows first leaves
// one that is added now for the next event.
[[gnu::always_inline]] inline void GameEventBuffer::CallHandlers(Handlers& handlers, const std::byte* event,
                                                                 GameEventFeedback& feedback) {
    for (std::size_t i = 0, count = handlers.slots.size(); i < count; ++i) {
        const Slot& slot = handlers.slots[i];
        if (slot.owner) [[likely]]
            slot.call(*slot.box, event, feedback);
        else
            m_bHasGoneOwners = true;
    }
}

void GameEventBuffer::EndDelivery() {
    if (--m_deliveryDepth > 0 || !std::exchange(m_bHasGoneOwners, false))
        return;
    const auto isGone = [](const Slot& slot) { return !slot.owner; };
    for (Handlers& handlers : m_EventDictionary)
        std::erase_if(handlers.slots, isGone);
    for (auto& [id, handlers] : m_otherEvents)
        std::erase_if(handlers.slots, isGone);
}

void GameEventBuffer::Update() {
    if (!m_engine)
        return;
    if (m_bUpdating) {
        m_engine->GetLog().Misuse("GameEventBuffer: Update was called from inside itself. Wait for the next frame.");
        return;
    }
    m_bUpdating = true;
    if (m_EventsRemainingToProcess == 0)
        Pump();
    DeliverBatch();
    m_bUpdating = false;
}

void GameEventBuffer::Pump() {
    const std::uint64_t frame = m_engine->GetClock().GetFrameCount();
    if (m_lastPumpFrame == frame) {
        m_engine->GetLog().Misuse("GameEventBuffer: The library was already pumped in this frame. Wait for the next.");
        return;
    }
    m_lastPumpFrame = frame;
    // A library that claims more events than it wrote must find nothing of the last batch after its own. What was
    // not delivered of it, including events written past its count, is walked here for the first and only time.
    const auto delivered = static_cast<std::size_t>(m_EventBufferPtr.data() - m_EventBuffer.data());
    std::fill_n(m_EventBuffer.begin(), delivered + MeasureEvents(m_EventBufferPtr), std::byte{});
    m_EventBufferPtr = m_EventBuffer;
    if (m_UpdateDelegate)
        m_EventsRemainingToProcess = std::max(m_UpdateDelegate(m_EventBuffer), 0);
}

// The walk ends at the first malformed event, where delivery stops as well.
std::size_t GameEventBuffer::MeasureEvents(std::span<const std::byte> events) {
    std::size_t used = 0;
    while (const std::optional<FramedEvent> event = ReadEvent(events.subspan(used)))
        used += event->GetSize();
    return used;
}

// The header is read in place rather than through ReadEvent, with the same checks, so that the walk stays in registers.
// It gives where the next event begins, or null at a malformed event.
[[gnu::always_inline]] inline const std::byte* GameEventBuffer::Deliver(const std::byte* event, const std::byte* end,
                                                                        GameEventFeedback& feedback) {
    const auto room = static_cast<std::size_t>(end - event);
    EventHeader header{};
    if (room >= sizeof(header)) [[likely]]
        std::memcpy(&header, event, sizeof(header));
    const auto size = static_cast<std::size_t>(header.size);
    if (header.size <= std::int32_t{sizeof(header)} || size > room) [[unlikely]] {
        ReportImpossibleSize(m_engine->GetLog());
        return nullptr;
    }
    if (Handlers* handlers = FindHandlers(header.id)) {
        if (size - sizeof(header) >= handlers->recordBytes) [[likely]]
            CallHandlers(*handlers, event, feedback);
        else
            ReportShortPayload(m_engine->GetLog(), header.id, size - sizeof(header), handlers->recordBytes);
    }
    return event + size;
}

void GameEventBuffer::DeliverBatch() {
    // A break ends the frame's delivery, so one feedback serves all of it and is never cleared.
    GameEventFeedback feedback;
    // No handler can see the read position, so it is kept here and stored once when the delivery ends.
    const std::byte* next = m_EventBufferPtr.data();
    const std::byte* const end = next + m_EventBufferPtr.size();
    BeginDelivery();
    while (m_EventsRemainingToProcess > 0 && !feedback.bBreakFromUpdateLoop) {
        // The event is counted off before its handlers run, because one of them may call Reset.
        --m_EventsRemainingToProcess;
        const std::byte* const after = Deliver(next, end, feedback);
        if (!after) {
            Reset();
            break;
        }
        next = after;
    }
    EndDelivery();
    m_EventBufferPtr = {next, end};
}

std::size_t GameEventBuffer::HandleEvent(std::span<const std::byte> events) {
    if (!m_engine)
        return 0;
    GameEventFeedback feedback;
    BeginDelivery();
    const std::byte* const after = Deliver(events.data(), events.data() + events.size(), feedback);
    EndDelivery();
    return after ? static_cast<std::size_t>(after - events.data()) : 0;
}

void GameEventBuffer::Replay(const GameEventBufferUpdateDelegate& source) {
    if (!m_engine)
        return;
    std::array<std::byte, k_operationsReplayBytes> buffer{};
    const std::byte* next = buffer.data();
    // The replay's own feedback, whose breaks count for nothing, leaves that of the handler around it alone.
    GameEventFeedback feedback;
    const bool bWasReplaying = std::exchange(m_bReplaying, true);
    BeginDelivery();
    for (std::int32_t remaining = source(buffer); remaining > 0 && next; --remaining)
        next = Deliver(next, buffer.data() + buffer.size(), feedback);
    EndDelivery();
    m_bReplaying = bWasReplaying;
}

} // namespace kestrovan

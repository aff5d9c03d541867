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
    m_EventDictionary.resize(static_cast<std::size_t>(k_lastGameEventID) + 1);
}

GameEventBuffer::Handlers* GameEventBuffer::FindHandlers(GameEventID id) {
    const auto index = static_cast<std::uint32_t>(id);
    if (index < m_EventDictionary.size())
        return &m_EventDictionary[index];
    if (m_otherEvents.empty())
        return nullptr;
    const auto other = m_otherEvents.find(static_cast<std::int32_t>(id));
    return other != m_otherEvents.end() ? &other->second : nullptr;
}

// An id that the library does not know yet may still be registered; its handlers wait for such an event.
void GameEventBuffer::AddHandler(GameEventID id, std::size_t recordBytes, const engine::HandleTarget& owner,
                                 GameEventIntPtr::Callback handler) {
    if (!m_engine)
        return;
    const auto index = static_cast<std::uint32_t>(id);
    Handlers& handlers =
        index < m_EventDictionary.size() ? m_EventDictionary[index] : m_otherEvents[static_cast<std::int32_t>(id)];
    handlers.list.Add(owner, std::move(handler));
    handlers.recordBytes = std::max(handlers.recordBytes, recordBytes);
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
    // A library that claims more events than it wrote must find nothing of the last batch after its own.
    std::fill_n(m_EventBuffer.begin(), std::exchange(m_usedBytes, 0), std::byte{});
    m_EventBufferPtr = m_EventBuffer;
    if (!m_UpdateDelegate)
        return;
    m_EventsRemainingToProcess = std::max(m_UpdateDelegate(m_EventBuffer), 0);
    m_usedBytes = MeasureBatch(m_EventBuffer);
}

// Events written past the count are measured too, so that a later batch with a higher count cannot reach them. The
// walk ends at the first malformed event, where delivery would stop as well.
std::size_t GameEventBuffer::MeasureBatch(std::span<const std::byte> events) {
    std::size_t used = 0;
    while (const std::optional<FramedEvent> event = ReadEvent(events.subspan(used)))
        used += event->GetSize();
    return used;
}

void GameEventBuffer::DeliverBatch() {
    m_bBreakFromEventLoop = false;
    while (m_EventsRemainingToProcess > 0 && !m_bBreakFromEventLoop) {
        // The event is counted off before its handlers run, because one of them may call Reset.
        --m_EventsRemainingToProcess;
        const std::size_t size = HandleEvent(m_EventBufferPtr);
        m_EventBufferPtr = m_EventBufferPtr.subspan(size);
        if (size == 0)
            Reset();
    }
}

std::size_t GameEventBuffer::HandleEvent(std::span<const std::byte> events) {
    if (!m_engine)
        return 0;
    const std::optional<FramedEvent> event = ReadEvent(events);
    if (!event) {
        ReportImpossibleSize(m_engine->GetLog());
        return 0;
    }
    if (const Handlers* handlers = FindHandlers(event->id))
        Dispatch(*handlers, event->id, event->payload);
    return event->GetSize();
}

inline void GameEventBuffer::Dispatch(const Handlers& handlers, GameEventID id, std::span<const std::byte> payload) {
    if (payload.size() < handlers.recordBytes) {
        ReportShortPayload(m_engine->GetLog(), id, payload.size(), handlers.recordBytes);
        return;
    }
    // Each event has its own feedback, so a replay from inside a handler neither sets nor undoes that handler's break.
    GameEventFeedback feedback;
    handlers.list.Invoke(payload, feedback);
    m_bBreakFromEventLoop = feedback.bBreakFromUpdateLoop;
}

void GameEventBuffer::Replay(const GameEventBufferUpdateDelegate& source) {
    std::array<std::byte, k_operationsReplayBytes> buffer{};
    std::span<const std::byte> rest = buffer;
    const bool bWasReplaying = std::exchange(m_bReplaying, true);
    for (std::int32_t remaining = source(buffer); remaining > 0; --remaining) {
        const std::size_t size = HandleEvent(rest);
        if (size == 0)
            break;
        rest = rest.subspan(size);
    }
    m_bReplaying = bWasReplaying;
}

} // namespace kestrovan

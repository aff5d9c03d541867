#include "library/GameEventBuffer.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <array>

namespace kestrovan {

void GameEventBuffer::Init(engine::Engine& engine) {
    m_engine = &engine;
    m_EventBuffer.resize(k_eventBufferBytes);
    m_EventDictionary.resize(static_cast<std::size_t>(k_lastGameEventID) + 1);
}

GameEventBuffer::Handlers* GameEventBuffer::FindHandlers(GameEventID id) {
    const auto index = static_cast<std::uint32_t>(id);
    return index < m_EventDictionary.size() ? &m_EventDictionary[index] : nullptr;
}

void GameEventBuffer::AddHandler(GameEventID id, std::size_t recordBytes, const engine::HandleTarget& owner,
                                 GameEventIntPtr::Callback handler) {
    if (Handlers* handlers = FindHandlers(id)) {
        handlers->list.Add(owner, std::move(handler));
        handlers->recordBytes = std::max(handlers->recordBytes, recordBytes);
    } else if (m_engine) {
        m_engine->GetLog().Misuse("GameEventBuffer: The library has no such event. Register for a GameEventID.");
    }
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
    m_EventBufferPtr = m_EventBuffer;
    if (m_UpdateDelegate)
        m_EventsRemainingToProcess = std::max(m_UpdateDelegate(m_EventBuffer), 0);
}

void GameEventBuffer::DeliverBatch() {
    m_bBreakFromEventLoop = false;
    while (m_EventsRemainingToProcess > 0 && !m_bBreakFromEventLoop) {
        // The event is counted off before its handlers run, because one of them may call Reset.
        --m_EventsRemainingToProcess;
        if (const auto rest = HandleEvent(m_EventBufferPtr))
            m_EventBufferPtr = *rest;
        else
            Reset();
    }
}

std::optional<std::span<const std::byte>> GameEventBuffer::HandleEvent(std::span<const std::byte> events) {
    if (!m_engine)
        return std::nullopt;
    const std::optional<FramedEvent> event = ReadEvent(events);
    if (!event) {
        m_engine->GetLog().Error("GameEventBuffer: Dropping the rest of a batch at an event of impossible size");
        return std::nullopt;
    }

    Dispatch(*event);
    return events.subspan(event->GetSize());
}

void GameEventBuffer::Dispatch(const FramedEvent& event) {
    const Handlers* handlers = FindHandlers(event.id);
    if (!handlers)
        return;
    if (event.payload.size() < handlers->recordBytes) {
        m_engine->GetLog().Error("GameEventBuffer: Skipping event {}, which has {} of its {} bytes",
                                 static_cast<std::int32_t>(event.id), event.payload.size(), handlers->recordBytes);
        return;
    }
    // Each event has its own feedback, so a replay from inside a handler neither sets nor undoes that handler's break.
    GameEventFeedback feedback;
    handlers->list.Invoke(event.payload, feedback);
    m_bBreakFromEventLoop = feedback.bBreakFromUpdateLoop;
}

void GameEventBuffer::Replay(const GameEventBufferUpdateDelegate& source) {
    std::array<std::byte, k_operationsReplayBytes> buffer{};
    std::optional<std::span<const std::byte>> rest = buffer;
    for (std::int32_t remaining = source(buffer); remaining > 0 && rest; --remaining)
        rest = HandleEvent(*rest);
}

} // namespace kestrovan

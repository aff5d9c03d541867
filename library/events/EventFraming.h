#pragma once

#include "library/events/GameEventID.h"
#include "library/records/RecordBytes.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace kestrovan {

/// The bytes that the client offers to `UpdateGame` for one batch.
inline constexpr std::int32_t k_eventBufferBytes = 16384;

/// The bytes that the client offers to `GetCurrentOperationsDisplayEvents`, which is room for 27 framed events.
inline constexpr std::int32_t k_operationsReplayBytes = 1408;

/// What precedes each payload. Events lie back to back, so neither a header nor a payload is aligned.
struct EventHeader {
    std::int32_t size; ///< The bytes of the whole event, this header included.
    GameEventID id;
};

/// One of the records of `GameEvent`.
template <class T>
concept EventRecord = FixedRecord<T> && std::same_as<decltype(T::k_id), const GameEventID>;

/// A view of one event inside a batch.
struct FramedEvent {
    GameEventID id;
    std::span<const std::byte> payload;

    std::size_t GetSize() const { return sizeof(EventHeader) + payload.size(); }
};

/// Reads the event at the start of `bytes`. An event that has no payload or does not end inside them gives none.
inline std::optional<FramedEvent> ReadEvent(std::span<const std::byte> bytes) {
    const std::optional<EventHeader> header = ReadRecord<EventHeader>(bytes);
    if (!header || header->size <= std::int32_t{sizeof(EventHeader)})
        return std::nullopt;
    const auto size = static_cast<std::size_t>(header->size);
    if (size > bytes.size())
        return std::nullopt;
    return FramedEvent{header->id, bytes.first(size).subspan(sizeof(EventHeader))};
}

/// Frames a payload at the end of `stream`.
inline void AppendEvent(std::vector<std::byte>& stream, GameEventID id, std::span<const std::byte> payload) {
    const EventHeader header{static_cast<std::int32_t>(sizeof(EventHeader) + payload.size()), id};
    const std::size_t start = stream.size();
    stream.resize(start + sizeof(header) + payload.size());
    std::memcpy(stream.data() + start, &header, sizeof(header));
    if (!payload.empty())
        std::memcpy(stream.data() + start + sizeof(header), payload.data(), payload.size());
}

template <EventRecord Event>
void AppendEvent(std::vector<std::byte>& stream, const Event& event) {
    AppendEvent(stream, Event::k_id, AsBytes(event));
}

} // namespace kestrovan

/*
 * Feeds arbitrary event batches to GameEventBuffer through its three ways in: Update, Replay and
 * HandleEvent. A handler on every known id checks that each payload lies within the bytes not yet
 * delivered, and then moves that window past it. The write callback opens the window anew for each
 * batch.
 */
#include "engine/core/Engine.h"
#include "library/GameEventBuffer.h"
#include "library/events/GameEvent.h"

#include <algorithm>

using namespace kestrovan;

// The input is the count that the library claims, followed by the bytes of its batch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = std::as_bytes(std::span(data, size));
    const std::optional<std::int32_t> claimedCount = ReadRecord<std::int32_t>(input);
    if (!claimedCount)
        return 0;
    const auto batch = input.subspan(sizeof(std::int32_t));

    engine::Engine engine(engine::Log([](engine::LogLevel, std::string_view) {}));
    const engine::HandleTarget owner;
    GameEventBuffer buffer;
    buffer.Init(engine);

    std::span<const std::byte> unread;
    const auto write = [&](std::span<std::byte> room) {
        std::copy_n(batch.begin(), std::min(batch.size(), room.size()), room.begin());
        unread = room;
        return *claimedCount;
    };
    const auto checkPayload = [&](std::span<const std::byte> payload, GameEventFeedback& feedback) {
        // The distance is taken from the end of the last payload, so at least one header must lie
        // between two payloads.
        const std::ptrdiff_t start = payload.data() - unread.data();
        engine::Check(!payload.empty() && start >= std::ptrdiff_t{sizeof(EventHeader)} &&
                          start + std::ssize(payload) <= std::ssize(unread),
                      "A payload must lie inside the buffer and after the one before it.");
        unread = unread.subspan(static_cast<std::size_t>(start) + payload.size());
        // The input itself chooses where delivery breaks off, so that batches spread over several
        // updates are tried too.
        feedback.bBreakFromUpdateLoop = payload.back() == std::byte{1};
    };
    for (std::int32_t id = 0; id <= static_cast<std::int32_t>(k_lastGameEventID); ++id)
        buffer.RegisterEventHandler(GameEventID{id}, owner, checkPayload);
    buffer.RegisterEventHandler<GameEvent::OutputMessage>(
        owner, [](const GameEvent::OutputMessage& event, GameEventFeedback&) {
            engine::Check(event.message.GetText().size() <= sizeof(event.message), "A text must end in its field.");
        });

    buffer.SetUpdateDelegate(write);
    buffer.Update();
    for (std::size_t frame = 0; buffer.GetEventsRemainingToProcess() != 0; ++frame) {
        // Update asks for a new batch only when no events remain, so these calls continue the
        // first one. Each delivers at least one event, and each event is larger than its header,
        // which bounds their number.
        engine::Check(frame < k_eventBufferBytes / sizeof(EventHeader), "Every batch must come to an end.");
        buffer.Update();
    }
    buffer.Replay(write);

    // The input has no slack after it, so here a read past its end cannot go unseen.
    unread = batch;
    // HandleEvent gives 0 at a malformed event or at the end of the bytes, and that ends the loop.
    for (auto rest = batch; const std::size_t eventSize = buffer.HandleEvent(rest);)
        rest = rest.subspan(eventSize);
    return 0;
}

/*
 * Checks that saved data survives a round trip through the serialization code. Each input is tried
 * as a summary, as a roster list and as a plain object graph, and input that a reader refuses is
 * passed over.
 */
#include "library/saves/SummaryFile.h"
#include "tests/engine/serialization/RosterShapes.h"

namespace {

namespace nrbf = engine::nrbf;

void CheckSummary(std::span<const std::byte> input) {
    if (const auto summary = kestrovan::ParseSummary(input)) {
        const auto reread = kestrovan::ParseSummary(kestrovan::FormatSummary(*summary));
        engine::Check(reread && *reread == *summary, "A summary changed by being saved and read again.");
    }
}

void CheckRoster(std::span<const std::byte> input) {
    if (!nrbf::Read<test::RosterHeader>(input))
        return;
    if (const auto rows = nrbf::ReadList<test::RosterRow>(input)) {
        const engine::Bytes stream = *nrbf::WriteList(*rows, "Game");
        // From here on input views the written stream, which lives until the end of this block.
        input = stream;
        const auto reread = nrbf::ReadList<test::RosterRow>(input);
        engine::Check(reread && *reread == *rows, "A list changed by being saved and read again.");
    }
}

/// Any graph that the reader accepts, whatever its classes, must come back from the writer unchanged.
void CheckGraph(std::span<const std::byte> input) {
    const auto rewrite = [](std::span<const std::byte> stream) {
        return nrbf::CatchFormatError(
            [&] { return nrbf::GraphWriter::Write(nrbf::GraphReader::Read(stream), "Game"); });
    };
    if (const auto once = rewrite(input)) {
        // The first rewrite may differ in its bytes from an input that encodes the same graph in
        // another way. So the second rewrite is compared with the first, and not with the input.
        const auto twice = rewrite(*once);
        engine::Check(twice && *twice == *once, "A graph changed by being saved and read again.");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = std::as_bytes(std::span(data, size));
    CheckSummary(input);
    CheckRoster(input);
    CheckGraph(input);
    return 0;
}

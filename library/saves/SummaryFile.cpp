/*
 * Turns the summary of a saved game into bytes and back. For a save, `MakeStoredSummary` prepares
 * the record and `FormatSummary` writes it; `ParseSummary` reads the bytes and checks them. Both
 * directions go through `TaggedSummary` and the one `Shape` below, so a member added to the record
 * has to be mapped there to be stored at all.
 */
#include "library/saves/SummaryFile.h"

#include "engine/serialization/Nrbf.h"

#include <fmt/core.h>

namespace kestrovan {
namespace {

constexpr std::uint32_t k_saveFileVersion = 1;

/// Holds the two tags whole, because the record's fields would cut a longer text down to a valid tag.
struct TaggedSummary : ShortSaveStruct {
    std::string header;
    std::string footer;
};

} // namespace
} // namespace kestrovan

template <>
struct engine::nrbf::Shape<kestrovan::TaggedSummary> {
    // The stream carries the name of the plain record, so the wrapper type leaves no trace in the
    // file.
    static constexpr std::string_view k_className = "ShortSaveStruct";

    // Serves writing and reading alike: `summary` is const when `FormatSummary` writes and mutable
    // when `ParseSummary` fills it, hence the deduced type.
    static void Describe(auto& members, auto& summary) {
        members.Map("marduskHeader", summary.header);
        members.Map("saveFileVersionNumber", summary.saveFileVersionNumber);
        members.Map("player1Name", summary.player1Name);
        members.Map("player2Name", summary.player2Name);
        members.Map("player1Side", summary.player1Side);
        members.Map("player2Side", summary.player2Side);
        members.Map("gameID", summary.gameID);
        members.Map("scenario", summary.scenario);
        members.Map("additionalCardFlags", summary.additionalCardFlags);
        members.Map("chooseSidesMethod", summary.chooseSidesMethod);
        members.Map("deckCount", summary.deckCount);
        members.Map("jihadistIdeology", summary.jihadistIdeology);
        members.Map("usResolve", summary.usResolve);
        members.Map("roundNumber", summary.roundNumber);
        members.Map("decisionPlayerFlags", summary.decisionPlayerFlags);
        members.Map("currentTurnPlayerIndex", summary.currentTurnPlayerIndex);
        members.Map("worldDataVersion", summary.worldDataVersion);
        members.Map("savedDataSize", summary.savedDataSize);
        members.Map("gameState", summary.gameState);
        members.Map("player1State", summary.player1State);
        members.Map("player2State", summary.player2State);
        members.Map("player1Rating", summary.player1Rating);
        members.Map("player2Rating", summary.player2Rating);
        members.Map("player1Timer", summary.player1Timer);
        members.Map("player2Timer", summary.player2Timer);
        members.Map("updateTime", summary.updateTime);
        members.Map("player1ID", summary.player1ID);
        members.Map("player2ID", summary.player2ID);
        members.Map("player1Avatar0", summary.player1Avatar0);
        members.Map("player2Avatar0", summary.player2Avatar0);
        members.Map("player1Avatar1", summary.player1Avatar1);
        members.Map("player2Avatar1", summary.player2Avatar1);
        members.Map("packedPlayerCount", summary.packedPlayerCount);
        members.MapRepeat("marduskFooter", summary.footer, "marduskHeader");
    }
};

namespace kestrovan {

// Works on its own copy, so the caller's record keeps its values. The round, the sides and the
// player states are stored as handed over.
ShortSaveStruct MakeStoredSummary(ShortSaveStruct record, std::int32_t worldDataSize) {
    record.marduskHeader = record.marduskFooter = k_summaryTag;
    record.saveFileVersionNumber = k_saveFileVersion;
    // `SaveFiles::ReadWorldData` compares this with the real file size: if 5000 is stored and the
    // file has 4096 bytes, reading fails.
    record.savedDataSize = worldDataSize;
    record.gameState = GameState::Offline;
    record.player1Rating = record.player2Rating = 0;
    record.player1Timer = record.player2Timer = record.updateTime = 0;
    record.player1ID = record.player2ID = 0;
    record.player1Avatar0 = record.player2Avatar0 = record.player1Avatar1 = record.player2Avatar1 = 0;
    return record;
}

engine::Bytes FormatSummary(const ShortSaveStruct& summary) {
    // The tags are taken from the record as they are, so a record that has not been through
    // `MakeStoredSummary` may give bytes that `ParseSummary` rejects.
    const TaggedSummary tagged{summary, std::string(summary.marduskHeader.GetText()),
                               std::string(summary.marduskFooter.GetText())};
    // The record's texts are far too short to make the writer fail.
    return std::move(*engine::nrbf::Write(tagged, k_clientModuleName));
}

engine::Result<ShortSaveStruct> ParseSummary(std::span<const std::byte> content) {
    // Reading moves the start of `content` past the stream, so what is left afterwards is the
    // surplus: 4 extra bytes leave a size of 4. The span is a copy, and the caller's view does not
    // move.
    auto summary = engine::nrbf::Read<TaggedSummary>(content);
    if (!summary)
        return summary.GetError();
    // Bytes after the stream would be a second summary or garbage, and either means that the file is not ours.
    if (!content.empty())
        return engine::Error{fmt::format("{} bytes follow the summary.", content.size())};
    if (summary->header != k_summaryTag || summary->footer != k_summaryTag)
        return engine::Error{"The header or the footer is wrong."};
    // Any other version passes, so a summary with version 2 is read although `k_saveFileVersion`
    // is 1.
    if (summary->saveFileVersionNumber == 0)
        return engine::Error{"The version is 0."};
    // The stream's tags went into the two strings, not into the record's own fields, which are
    // filled here so that the result can be formatted again.
    summary->marduskHeader = summary->marduskFooter = k_summaryTag;
    // Only the `ShortSaveStruct` part is returned; the strings have done their work.
    return *summary;
}

} // namespace kestrovan

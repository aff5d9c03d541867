/*
 * Finds worksheets of text by name, parses each from its CSV file once, and hands out small
 * integer ids for them. GetWorksheetId does the reading and is the step that must come first;
 * GetCell and GetWorksheet only look up what it has stored. Of ties the tables to the engine by
 * taking their folder from whichever service knows where the packaged assets lie.
 */
#include "engine/resources/TextTables.h"

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <algorithm>

namespace engine {
namespace {

/// Far above any table of texts, and low enough that a wrong file cannot exhaust the memory.
constexpr std::size_t k_maxFileSize = 64 << 20;

} // namespace

TextTables::TextTables(std::filesystem::path folder, Log& log) : m_folder(std::move(folder)), m_log(log) {}

TextTables& TextTables::Of(Engine& engine) {
    Services& services = engine.GetServices();
    if (TextTables* tables = services.Find<TextTables>())
        return *tables;
    // Resources is asked first, and Folders only when there is no Resources service.
    std::filesystem::path assets;
    if (const Resources* resources = services.Find<Resources>())
        assets = resources->GetAssets().GetLocation();
    else if (const Folders* folders = services.Find<Folders>())
        assets = folders->assets;
    else
        engine.GetLog().Misuse("Install the Resources or the Folders before the first text table is read; until "
                               "then every table is empty.");
    // An empty path is passed on as it is, because joining it with k_folder would give the
    // relative path "Localization", which is looked up in the working directory.
    if (assets.empty())
        return services.Emplace<TextTables>(std::filesystem::path(), engine.GetLog());
    return services.Emplace<TextTables>(assets / k_folder, engine.GetLog());
}

// Accepts a single path component, since the name is joined to m_folder: a separator or ".." would
// lead to another folder.
bool TextTables::IsName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool TextTables::HasDocument(std::string_view document) const {
    // With an error code, is_directory answers false on a failure instead of throwing.
    std::error_code error;
    return !m_folder.empty() && IsName(document) && std::filesystem::is_directory(m_folder / document, error);
}

int TextTables::GetWorksheetId(std::string_view document, std::string_view worksheet) {
    const auto known = std::ranges::find_if(
        m_worksheets, [&](const auto& entry) { return entry->document == document && entry->name == worksheet; });
    // An id is the position plus one, so the worksheet at position 2 has id 3. Entries are only
    // ever appended, which keeps the ids handed out valid. A failed lookup stores nothing, so
    // asking again tries the file and logs again.
    if (known != m_worksheets.end())
        return static_cast<int>(known - m_worksheets.begin()) + 1;
    if (!HasDocument(document) || !IsName(worksheet)) {
        m_log.Error("The text table {}/{} does not exist.", document, worksheet);
        return 0;
    }
    const std::filesystem::path file = m_folder / document / (std::string(worksheet) + ".csv");
    if (!FileExists(file)) {
        m_log.Error("The text table {} is missing.", file.string());
        return 0;
    }
    const Result<Bytes> bytes = ReadFile(file, k_maxFileSize);
    if (!bytes) {
        m_log.Error("{}: {}", file.string(), bytes.GetError().message);
        return 0;
    }
    std::vector<CsvProblem> problems;
    auto entry = std::make_unique<Worksheet>(
        Worksheet{std::string(document), std::string(worksheet), CsvTable::Parse(AsText(*bytes), problems)});
    for (const CsvProblem& problem : problems)
        m_log.Error("{}:{}: {}; the row is left out.", file.string(), problem.line, problem.message);
    // Each worksheet has its own allocation, so references from GetWorksheet survive the growth of
    // the vector.
    m_worksheets.push_back(std::move(entry));
    return static_cast<int>(m_worksheets.size());
}

std::string_view TextTables::GetCell(int worksheetId, std::size_t row, std::size_t column) const {
    return GetWorksheet(worksheetId).GetCell(row, column);
}

const CsvTable& TextTables::GetWorksheet(int worksheetId) const {
    if (worksheetId < 1 || static_cast<std::size_t>(worksheetId) > m_worksheets.size())
        return m_empty;
    return m_worksheets[static_cast<std::size_t>(worksheetId) - 1]->table;
}

} // namespace engine

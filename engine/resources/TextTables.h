#pragma once

#include "engine/text/CsvTable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Log;

/// The spreadsheet documents that ship with the application. A document is a folder under the tables' folder, and each
/// of its worksheets one UTF-8 CSV file in it: "<Document>/<Worksheet>.csv".
///
/// A worksheet is read on first use and kept, since the files never change while the application runs. Faults in a
/// file are logged with its path and line, and the rows that could be read are kept.
class TextTables {
public:
    /// The folder of the packaged assets that holds the documents.
    static constexpr std::string_view k_folder = "Localization";

    /// An empty folder holds no documents.
    TextTables(std::filesystem::path folder, Log& log);
    TextTables(const TextTables&) = delete;
    TextTables& operator=(const TextTables&) = delete;

    /// The engine's tables, installed on first use from the folder of the packaged assets. Without one they are empty.
    static TextTables& Of(Engine& engine);

    /// Empty when the tables have no folder.
    const std::filesystem::path& GetFolder() const { return m_folder; }
    bool HasDocument(std::string_view document) const;
    /// A worksheet's id, from 1, or 0 when the document has no such worksheet, which is logged.
    int GetWorksheetId(std::string_view document, std::string_view worksheet);
    /// Counted from 1. Any cell of an unknown worksheet is empty.
    std::string_view GetCell(int worksheetId, std::size_t row, std::size_t column) const;
    /// An empty table for an unknown id.
    const CsvTable& GetWorksheet(int worksheetId) const;

private:
    struct Worksheet {
        std::string document;
        std::string name;
        CsvTable table;
    };

    static bool IsName(std::string_view name);

    std::filesystem::path m_folder;
    Log& m_log;
    std::vector<std::unique_ptr<Worksheet>> m_worksheets;
    const CsvTable m_empty;
};

} // namespace engine

#pragma once

#include "model/ProgramData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

class DataDocument;

// The Data menu items that open an input table's editor, and which table each opens for the data's
// options. A table of several load cases first takes the row count of the pile-head load table.
struct TableEditRequest {
    std::string table;
    std::string rowCountFrom;  // empty, or the table whose row count the edited table takes first
    bool operator==(const TableEditRequest&) const = default;
};

// Object names of the Data items that open table editors.
std::span<const std::string_view> DataTableCommands();

// The editor the item opens for these options; nothing when the options give none.
std::optional<TableEditRequest> TableEditorFor(std::string_view command, const TProgramData& data);

// Runs the item on the document: sizes the table when asked, then shows its editor. False when the item
// opens nothing for these options.
bool RunDataTableCommand(std::string_view command, DataDocument& document);

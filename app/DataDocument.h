#pragma once

#include "app/AnalysisRunChecks.h"
#include "app/CommandState.h"
#include "components/files/FileReplacement.h"
#include "model/ProgramData.h"
#include "results/ResultInputs.h"

#include <memory>
#include <stdexcept>
#include <string>

class InputTables;
class TGridTable;

// The current problem as the main window sees it: the data object with its input tables. The data model
// supplies the production implementation; the window holds exactly one current document.
class DataDocument {
public:
    virtual ~DataDocument() = default;

    virtual TProgramData& Data() = 0;
    virtual const TProgramData& Data() const = 0;

    // Whether any input table was edited since the data was created, read or saved.
    virtual bool TablesChanged() const = 0;
    virtual void ClearTablesChanged() = 0;
    // The table facts the command states need (rows of the soil layer, soil movement and load
    // combination tables).
    virtual void FillTableState(AppState& state) const = 0;
    // What the result plots read of the data and its tables, in the unit system `units` (1 USCS, 2 SI), so that
    // results of a run in one system are drawn with their input in that system; any other value takes the
    // data's own.
    virtual void FillResultInputs(ResultInputs& inputs, int units) const = 0;
    // The text of the input file of the data as they are, by which the results tell whether they still
    // belong to them; empty when the data cannot be written.
    virtual std::string InputText() const { return {}; }
    // What the analysis run checks and counts thrusts from (RunTableValuesOf); a document without input
    // tables has none.
    virtual RunTableValues RunTables() const { return {}; }
    // The user's custom bar table, which the section editor's bar-size list names; none without tables.
    virtual const TGridTable* CustomBarTable() const { return nullptr; }
    // The live input tables, for the dialogs that edit them; none without tables.
    virtual InputTables* Tables() { return nullptr; }

    // Whether the document holds input tables that editors can show.
    virtual bool HasInputTables() const = 0;
    // Opens the editor window of an input table (by its name); the rows of a table, and their setting.
    virtual void ShowTableEditor(const std::string& table) = 0;
    virtual int TableRowCount(const std::string& table) const = 0;
    virtual void SetTableRowCount(const std::string& table, int rows) = 0;

    // Converts the data and its tables to a unit system (1 USCS, 2 SI; clamped to the valid range).
    virtual void SetUnits(int units) = 0;
    // Show text files in the program's own viewer rather than in the external editor.
    virtual bool UseInternalViewer() const = 0;

    // Writes the input file Data().FileName and makes its format the current one; a symbolic link of that name
    // is written through or replaced as `inputLinks` says. Raises when the file cannot be written; an existing
    // file is then left as it was.
    virtual void Save(LinkHandling inputLinks = LinkHandling::WriteThrough) = 0;
    // Writes the LRFD load and resistance factor combinations to a load-combination file; raises on failure.
    virtual void SaveLRFDCombinations(const std::string& fileName) const = 0;
    // Reads a load-combination file into the LRFD factor table and returns its title; raises on a file it
    // cannot take, leaving the table as it was. A document without input tables has no such table.
    virtual std::string ReadLRFDCombinations(const std::string&)
    {
        throw std::runtime_error("The data has no table of load combinations");
    }
    // An input table by its name, for the dialogs that edit one; none without tables.
    virtual TGridTable* InputTable(const std::string&) { return nullptr; }
};

class DataDocumentFactory {
public:
    virtual ~DataDocumentFactory() = default;
    // New data with its defaults, named `fileName`, with no changes.
    virtual std::unique_ptr<DataDocument> CreateNew(const std::string& fileName) = 0;
    // Reads an input file of the given format. Raises with a message for the user when the file cannot be
    // read; shows nothing itself.
    virtual std::unique_ptr<DataDocument> Read(const std::string& fileName, TKalnoVersion version) = 0;
};

#pragma once

#include "app/DataDocument.h"

#include <functional>

class InputTables;

class TGridTable;

// Shows the editor window of a table; the program's windows give it, and headless use has none.
using ShowTableWindowFunction = std::function<void(TGridTable& table)>;

// The program's documents: a data object of the data model with the application's one live set of input
// tables. Reading a file fills a fresh problem and, once it was read, assigns its tables to the live
// ones, so that open editors stay bound to them.
class ModelDocument : public DataDocument {
public:
    // `showTable`, which the factory keeps, shows the tables' windows once the program has them.
    ModelDocument(std::unique_ptr<TProgramData> data, InputTables& tables, std::function<std::string()> graphTitles,
                  const ShowTableWindowFunction* showTable = nullptr);

    TProgramData& Data() override { return *data_; }
    const TProgramData& Data() const override { return *data_; }
    bool TablesChanged() const override;
    void ClearTablesChanged() override;
    void FillTableState(AppState& state) const override;
    void FillResultInputs(ResultInputs& inputs, int units) const override;
    std::string InputText() const override;
    RunTableValues RunTables() const override;
    const TGridTable* CustomBarTable() const override;
    InputTables* Tables() override { return &tables_; }
    bool HasInputTables() const override;
    void ShowTableEditor(const std::string& table) override;
    int TableRowCount(const std::string& table) const override;
    void SetTableRowCount(const std::string& table, int rows) override;
    void SetUnits(int units) override;
    bool UseInternalViewer() const override { return data_->b_UseInternalBrowser; }
    // Shows the notices of the data first, then writes the input file and its graph-title file.
    void Save(LinkHandling inputLinks = LinkHandling::WriteThrough) override;
    void SaveLRFDCombinations(const std::string& fileName) const override;
    std::string ReadLRFDCombinations(const std::string& fileName) override;
    TGridTable* InputTable(const std::string& name) override;

private:
    std::unique_ptr<TProgramData> data_;
    InputTables& tables_;
    std::function<std::string()> graphTitles_;
    const ShowTableWindowFunction* showTable_;
};

class ModelDocumentFactory : public DataDocumentFactory {
public:
    ModelDocumentFactory();
    ~ModelDocumentFactory() override;

    std::unique_ptr<DataDocument> CreateNew(const std::string& fileName) override;
    std::unique_ptr<DataDocument> Read(const std::string& fileName, TKalnoVersion version) override;

    InputTables& Tables() { return *tables_; }
    // The graph-title text that a save writes beside the input file (the result plots give it).
    void SetGraphTitleText(std::function<std::string()> text) { graphTitles_ = std::move(text); }
    // How the documents' tables are shown in windows, for the documents made before and after.
    void SetTableWindows(ShowTableWindowFunction show) { showTable_ = std::move(show); }

private:
    std::unique_ptr<InputTables> tables_;
    std::function<std::string()> graphTitles_;
    ShowTableWindowFunction showTable_;
};

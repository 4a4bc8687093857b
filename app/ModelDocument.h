#pragma once

#include "app/DataDocument.h"

// The program's documents over the data model.
class ModelDocument : public DataDocument {
public:
    explicit ModelDocument(std::unique_ptr<TProgramData> data);

    TProgramData& Data() override { return *data_; }
    const TProgramData& Data() const override { return *data_; }
    bool TablesChanged() const override { return false; }
    void ClearTablesChanged() override {}
    void FillTableState(AppState&) const override {}
    void FillResultInputs(ResultInputs& inputs) const override { inputs = ResultSettingsFrom(*data_); }
    bool HasInputTables() const override { return false; }
    void ShowTableEditor(const std::string&) override {}
    int TableRowCount(const std::string&) const override { return 0; }
    void SetTableRowCount(const std::string&, int) override {}
    void SetUnits(int units) override;
    bool UseInternalViewer() const override { return false; }
    void Save() override;

private:
    std::unique_ptr<TProgramData> data_;
};

class ModelDocumentFactory : public DataDocumentFactory {
public:
    std::unique_ptr<DataDocument> CreateNew(const std::string& fileName) override;
    std::unique_ptr<DataDocument> Read(const std::string& fileName, TKalnoVersion version) override;
};

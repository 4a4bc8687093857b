/*
 * Joins an owned data object with the factory's input tables and passes requests on to the free
 * functions that convert units, collect result inputs or write files. The factory makes a document
 * in two ways, from reset tables or from a file that was read, and both change the shared tables
 * in place. An earlier document therefore sees the new tables too, so what it still has to save
 * must be saved before CreateNew or Read.
 */
#include "app/ModelDocument.h"

#include "app/AnalysisRunTables.h"
#include "legacy/EarlierFormatReader.h"
#include "model/InputFileReader.h"
#include "model/InputFileWriter.h"
#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/PyModels.h"
#include "model/RebarTables.h"
#include "model/UnitConversion.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace {

// Messages of the reader go to the user's message boxes.
class ReadMessagesToBoxes : public ReadMessageSink {
public:
    void Message(ReadMessageKind kind, const std::string& text) override
    {
        switch (kind) {
        case ReadMessageKind::Information: Services::Messages().Information(text); break;
        case ReadMessageKind::Warning: Services::Messages().Warning(text); break;
        case ReadMessageKind::Error: Services::Messages().Error(text); break;
        }
    }
};

} // namespace

// The document owns the data but only refers to the tables, which must outlive it. The graph-title
// function is held by value, while showTable stays a pointer to the factory's function, so a
// window function set later still reaches this document.
ModelDocument::ModelDocument(std::unique_ptr<TProgramData> data, InputTables& tables,
                             std::function<std::string()> graphTitles, const ShowTableWindowFunction* showTable)
    : data_(std::move(data)), tables_(tables), graphTitles_(std::move(graphTitles)), showTable_(showTable)
{
}

bool ModelDocument::TablesChanged() const { return tables_.Changed(); }
void ModelDocument::ClearTablesChanged() { tables_.ResetChanged(); }

void ModelDocument::FillTableState(AppState& state) const
{
    state.soilLayerHasUserCurves = false;
    // A negative column number means that the layer's model has no user curves; one layer with
    // column 0 or higher is enough to set the flag.
    for (const SoilLayerRow& layer : SoilLayerRows(tables_.SoilLayer))
        state.soilLayerHasUserCurves = state.soilLayerHasUserCurves || UserCurveColumn(layer.model) >= 0;
    state.loadCombosRows = tables_.LoadCombosGridTable.RowCount();
    state.soilMovementRows = tables_.SoilMovementGridChartTable.RowCount();
}

RunTableValues ModelDocument::RunTables() const { return RunTableValuesOf(tables_); }

void ModelDocument::FillResultInputs(ResultInputs& inputs, int units) const
{
    // Unknown unit codes and the data's own units need no conversion and use the live data
    // directly.
    if ((units != USCSUnits && units != SIUnits) || units == data_->Units()) {
        inputs = ResultInputsFrom(*data_, tables_);
        return;
    }
    // A copy converted, since the data on screen keep the units the user chose. A value the other system cannot
    // hold leaves the input as it is; the user is told that the units differ all the same.
    TProgramData data = *data_;
    // The conversion works on local tables, so the open editors and the changed flag of the live
    // tables are not touched.
    InputTables tables;
    tables.AssignValues(tables_);
    try {
        ::SetUnits(data, tables, units);
    } catch (const std::exception&) {
        inputs = ResultInputsFrom(*data_, tables_);
        return;
    }
    inputs = ResultInputsFrom(data, tables);
}

std::string ModelDocument::InputText() const
{
    try {
        return InputFileText(*data_, tables_);
    } catch (const std::exception&) {
        // Data that cannot be written as an input file give an empty text instead of an exception.
        return {};
    }
}

const TGridTable* ModelDocument::CustomBarTable() const { return &tables_.Custom_Rebar_GridTableChart; }

bool ModelDocument::HasInputTables() const { return showTable_ && *showTable_; }

void ModelDocument::ShowTableEditor(const std::string& table)
{
    // Calling an empty std::function would throw, so without table windows the request is dropped
    // before the table is looked up.
    if (HasInputTables())
        (*showTable_)(tables_.Table(table));
}
int ModelDocument::TableRowCount(const std::string& table) const { return tables_.Table(table).RowCount(); }
void ModelDocument::SetTableRowCount(const std::string& table, int rows) { tables_.Table(table).SetRowCount(rows); }

// Converts the live data and tables in place, unlike FillResultInputs. The leading :: is needed
// because this method hides the free function of the same name.
void ModelDocument::SetUnits(int units) { ::SetUnits(*data_, tables_, units); }

void ModelDocument::Save(LinkHandling inputLinks)
{
    // The notices only warn; the file is written afterwards whatever they say.
    for (const std::string& notice : SaveNotices(*data_, tables_))
        Services::Messages().Warning(notice);
    SaveInputFile(*data_, tables_, graphTitles_ ? graphTitles_() : std::string(), &CurrentSectionsBlock(), inputLinks);
}

void ModelDocument::SaveLRFDCombinations(const std::string& fileName) const
{
    SaveLRFDCombinationFile(fileName, tables_);
}

std::string ModelDocument::ReadLRFDCombinations(const std::string& fileName)
{
    return ReadLRFDCombinationFile(fileName, tables_);
}

TGridTable* ModelDocument::InputTable(const std::string& name) { return &tables_.Table(name); }

ModelDocumentFactory::ModelDocumentFactory() : tables_(std::make_unique<InputTables>()) {}
// Defined here because the header only declares InputTables, and unique_ptr needs the complete
// type to delete it.
ModelDocumentFactory::~ModelDocumentFactory() = default;

std::unique_ptr<DataDocument> ModelDocumentFactory::CreateNew(const std::string& fileName)
{
    tables_->SetUnits(USCSUnits);
    tables_->Reset();
    // A new problem starts without the custom bar sizes; the user loads them again when wanted.
    ApplicationRebars().ClearCustomBarsInMemory();
    return std::make_unique<ModelDocument>(std::make_unique<TProgramData>(fileName), *tables_, graphTitles_, &showTable_);
}

std::unique_ptr<DataDocument> ModelDocumentFactory::Read(const std::string& fileName, TKalnoVersion version)
{
    ReadMessagesToBoxes messages;
    InputFileServices services;
    services.messages = &messages;
    services.legacy = &EarlierFormats();
    LoadedInput loaded = ReadDataFromFile(fileName, version, services);
    // Reached only after a successful read: an exception from the reader leaves the live tables as
    // they were.
    tables_->AssignValues(*loaded.tables);
    return std::make_unique<ModelDocument>(std::move(loaded.data), *tables_, graphTitles_, &showTable_);
}

#pragma once

// A small document, its factory and a window recorder for tests of the main window's commands; boxes,
// dialogs, settings and the shell come from the platform's TestServices.

#include "app/DataDocument.h"
#include "app/MainWindowHooks.h"
#include "app/ResultFiles.h"
#include "components/Exceptions.h"
#include "components/files/FileReplacement.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <fstream>
#include <sstream>

// A document whose file holds its title line and analysis type; "unreadable" in a file makes the read fail.
class FakeDocument : public DataDocument {
public:
    explicit FakeDocument(std::string fileName) { data.FileName = std::move(fileName); }
    TProgramData& Data() override { return data; }
    const TProgramData& Data() const override { return data; }
    bool TablesChanged() const override { return tablesChanged; }
    void ClearTablesChanged() override { tablesChanged = false; }
    void FillTableState(AppState& state) const override
    {
        state.soilLayerHasUserCurves = userCurves;
        state.loadCombosRows = TableRowCount("LoadCombosGridTable");
    }
    void FillResultInputs(ResultInputs& inputs, int units) const override
    {
        inputs = ResultSettingsFrom(data);
        filledInUnits.push_back(units);
    }
    std::string InputText() const override
    {
        return "KALNOP10\r\n" + data.Title1 + "\r\n" + std::to_string(data.i_AnalysisType) + "\r\n" +
               std::to_string(data.Units()) + "\r\n";
    }
    RunTableValues RunTables() const override { return runTables; }
    bool HasInputTables() const override { return true; }
    void ShowTableEditor(const std::string& table) override { editorsShown.push_back(table); }
    int TableRowCount(const std::string& table) const override { return rows.count(table) ? rows.at(table) : 1; }
    void SetTableRowCount(const std::string& table, int count) override { rows[table] = count; }
    void SetUnits(int units) override { data.ConvertScalarsAndSections(units); }
    bool UseInternalViewer() const override { return internalViewer; }
    void Save(LinkHandling links) override
    {
        if (failSave)
            throw EInOutError("Cannot create file " + data.FileName);
        const std::string text = "KALNOP10\r\n" + data.Title1 + "\r\n" + std::to_string(data.i_AnalysisType) + "\r\n";
        ReplaceFiles({{data.FileName, text, true, links}});
        ++saves;
    }

    void SaveLRFDCombinations(const std::string& fileName) const override
    {
        if (failSave)
            throw EInOutError("Cannot create file " + fileName);
        std::ofstream(fileName, std::ios::binary) << "LRFD\r\n";
    }

    TProgramData data;
    bool tablesChanged = false;
    bool userCurves = false;
    bool internalViewer = false;
    bool failSave = false;
    int saves = 0;
    std::vector<std::string> editorsShown;
    mutable std::vector<int> filledInUnits; // the unit systems the result inputs were asked in
    std::map<std::string, int> rows;
    // One load case, so that a run has a thrust level.
    RunTableValues runTables = [] {
        RunTableValues tables;
        tables.pileHeadLoads = {{1, 10, 0, 0}};
        return tables;
    }();
};

class FakeDocuments : public DataDocumentFactory {
public:
    std::unique_ptr<DataDocument> CreateNew(const std::string& fileName) override
    {
        auto doc = std::make_unique<FakeDocument>(fileName);
        last = doc.get();
        return doc;
    }
    std::unique_ptr<DataDocument> Read(const std::string& fileName, TKalnoVersion version) override
    {
        reads.push_back({fileName, version});
        std::ifstream in(fileName, std::ios::binary);
        if (!in)
            throw EInOutError("Cannot open file " + fileName);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("unreadable") != std::string::npos)
            throw EInOutError("INPUT DATA ERROR in " + fileName);
        auto doc = std::make_unique<FakeDocument>(fileName);
        doc->data.FileVersion = version;
        doc->data.UnitsApplied = true;
        last = doc.get();
        return doc;
    }
    struct ReadCall {
        std::string fileName;
        TKalnoVersion version;
    };
    std::vector<ReadCall> reads;
    FakeDocument* last = nullptr;
};

class RecordingWindow : public MainWindowHooks, public ResultFiles {
public:
    bool DeactivateActiveMDIChild() override
    {
        calls.push_back("Deactivate");
        return !refusedEntry;
    }
    bool refusedEntry = false;
    bool ReadCapData(const std::string& f) override
    {
        calls.push_back("ReadCapData " + f);
        return true;
    }
    void InitPlotData() override { calls.push_back("InitPlotData"); }
    bool ReadPlotData(const std::string& f, const ResultInputs&, std::string* failure) override
    {
        calls.push_back("ReadPlotData " + f);
        if (!plotReadsOk && failure)
            *failure = "The plot file is damaged.";
        return plotReadsOk;
    }
    void FillResultState(AppState& state) override { state.plotsWithLines = plotsWithLines; }
    void AskUserInformation(std::string& name, std::string& company) override
    {
        ++userQuestions;
        if (whileAskingUser)
            whileAskingUser();
        name = "Ann Example";
        company = "Example Office";
    }
    bool AskUpdateQuestion(bool& showQuery) override
    {
        ++updateQuestions;
        showQuery = !doNotShowAgain;
        return wantUpdate;
    }
    void ShowTextViewer(const std::string& fileName, const std::string& missingMessage) override
    {
        viewer.push_back(fileName + " | " + missingMessage);
        // What the viewer would read, while it is shown: a file shown from a temporary goes afterwards.
        std::ifstream in(fileName, std::ios::binary);
        viewerTexts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> calls, viewer, viewerTexts;
    std::set<std::string> plotsWithLines;
    bool plotReadsOk = true;
    int userQuestions = 0, updateQuestions = 0;
    bool doNotShowAgain = false, wantUpdate = false;
    // What happens while the user's names are asked for, as a signal that comes during the question.
    std::function<void()> whileAskingUser;
};

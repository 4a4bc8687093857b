#include "app/ControllerRunDocument.h"

#include "app/MainController.h"

TProgramData& ControllerRunDocument::Data() { return controller_.Document().Data(); }

RunTableValues ControllerRunDocument::TableValues() const { return controller_.Document().RunTables(); }

bool ControllerRunDocument::FileSaveClick() { return controller_.FileSaveClick(); }

std::string ControllerRunDocument::DefaultNewFileName() const { return controller_.DefaultNewFileName(); }

std::string ControllerRunDocument::UserName() const { return controller_.Settings().userName; }

std::string ControllerRunDocument::UserCompany() const { return controller_.Settings().userCompany; }

void ControllerRunDocument::SetDataChanged() { controller_.SetDataChanged(true); }

void ControllerRunDocument::InitPlotData() { controller_.ClearRunResults(); }

bool ControllerRunDocument::ReadPlotData(const std::string& plotFile) { return controller_.ReadRunResults(plotFile); }

#include "app/ModelDocument.h"

#include "components/Exceptions.h"

ModelDocument::ModelDocument(std::unique_ptr<TProgramData> data) : data_(std::move(data)) {}

void ModelDocument::SetUnits(int units) { data_->ConvertScalarsAndSections(units); }

// The input-file writer is not part of this build yet: saving refuses rather than pretending.
void ModelDocument::Save()
{
    throw EInOutError("The input file " + data_->FileName + " cannot be written: this build has no input-file writer.");
}

std::unique_ptr<DataDocument> ModelDocumentFactory::CreateNew(const std::string& fileName)
{
    return std::make_unique<ModelDocument>(std::make_unique<TProgramData>(fileName));
}

std::unique_ptr<DataDocument> ModelDocumentFactory::Read(const std::string& fileName, TKalnoVersion)
{
    throw EInOutError("The input file " + fileName + " cannot be read: this build has no input-file reader.");
}

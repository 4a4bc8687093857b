#include "components/units/UnitCatalogue.h"

#include "components/files/TextFile.h"
#include "components/numbers/ValueCodec.h"

// The catalogue file: the tagged values of the component stream, with no header.

namespace {

template <typename T>
std::unique_ptr<T> CreateRead(ValueReader& reader)
{
    auto item = std::make_unique<T>();
    item->Read(reader);
    return item;
}

} // namespace

std::unique_ptr<TUnit> TUnit::CreateFromReader(ValueReader& reader) { return CreateRead<TUnit>(reader); }

void TUnit::Read(ValueReader& reader)
{
    fCaption = reader.ReadString();
    fDefinition = reader.ReadString();
    fConversion = reader.ReadFloat();
    fUserCreated = reader.ReadBoolean();
    fHidden = reader.ReadBoolean();
}

void TUnit::Write(ValueWriter& writer) const
{
    writer.WriteString(fCaption);
    writer.WriteString(fDefinition);
    writer.WriteFloat(fConversion);
    writer.WriteBoolean(fUserCreated);
    writer.WriteBoolean(fHidden);
}

std::unique_ptr<TCategory> TCategory::CreateFromReader(ValueReader& reader)
{
    return CreateRead<TCategory>(reader);
}

void TCategory::Read(ValueReader& reader)
{
    FCaption = reader.ReadString();
    FUnits.Clear();
    reader.ReadListBegin();
    while (!reader.EndOfList())
        FUnits.Add(TUnit::CreateFromReader(reader));
    reader.ReadListEnd();
    FNumEntry = reader.ReadFloat();
    FBaseUnit = reader.ReadInteger();
    FActiveUnit = reader.ReadInteger();
    FSelectedUnit = reader.ReadInteger();
    FUserCreated = reader.ReadBoolean();
    // An index that names no unit would fail at its first use; refuse the file now instead.
    const int count = FUnits.Count();
    auto names = [count](int index) { return count == 0 ? index == 0 : index >= 0 && index < count; };
    if (!(FBaseUnit == -1 || names(FBaseUnit)) || !names(FActiveUnit) || !names(FSelectedUnit))
        throw EReadError("Invalid unit index in category " + FCaption);
}

void TCategory::Write(ValueWriter& writer) const
{
    writer.WriteString(FCaption);
    writer.WriteListBegin();
    for (const TUnit* unit : FUnits)
        unit->Write(writer);
    writer.WriteListEnd();
    writer.WriteFloat(FNumEntry);
    writer.WriteInteger(FBaseUnit);
    writer.WriteInteger(FActiveUnit);
    writer.WriteInteger(FSelectedUnit);
    writer.WriteBoolean(FUserCreated);
}

void TCategories::Read(const std::filesystem::path& fileName)
{
    std::string bytes = ReadWholeFile(fileName);
    ValueReader reader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    bool lastUsed = reader.ReadBoolean();
    std::string caption = reader.ReadString();
    TObjectList<TCategory> categories;
    reader.ReadListBegin();
    while (!reader.EndOfList())
        categories.Add(TCategory::CreateFromReader(reader));
    reader.ReadListEnd();
    fLastUsed = lastUsed;
    FCaption = std::move(caption);
    FCategories = std::move(categories);
}

void TCategories::Write(const std::filesystem::path& fileName) const
{
    ValueWriter writer;
    writer.WriteBoolean(fLastUsed);
    writer.WriteString(FCaption);
    writer.WriteListBegin();
    for (const TCategory* category : FCategories)
        category->Write(writer);
    writer.WriteListEnd();
    const auto& bytes = writer.Bytes();
    WriteWholeFile(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

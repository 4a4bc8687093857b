#include "legacy/EarlierFormatReader.h"

#include "legacy/KeywordFormatReader.h"
#include "legacy/LegacyOptions.h"
#include "legacy/PositionalFormatReader.h"
#include "legacy/UpgradeOlderData.h"
#include "model/UnitConversion.h"

namespace {

int KeywordFormat(TKalnoVersion version)
{
    switch (version) {
    case TKalnoVersion::KNvKalno6: return 6;
    case TKalnoVersion::KNvKalno7: return 7;
    case TKalnoVersion::knvKalno8: return 8;
    case TKalnoVersion::KNvKalno9: return 9;
    default: return 0;
    }
}

} // namespace

bool EarlierFormatReader::Read(TKalnoVersion version, BlockReadContext& ctx)
{
    // The positional formats have no block keywords: a file that is no such file fails as it is read.
    if (version >= TKalnoVersion::KNvKalno3 && version <= TKalnoVersion::KNvKalno5) {
        ReadVersion3to5Data(ctx, version == TKalnoVersion::KNvKalno5);
        return true;
    }
    const int format = KeywordFormat(version);
    if (format == 0)
        throw EInputFileError(version == TKalnoVersion::KNvPredecessor
                                  ? std::string("Input files of the predecessor program cannot be read by this program.")
                                  // The versions from format 2 on follow the predecessor in the order of their numbers.
                                  : "Input files of format " + std::to_string(static_cast<int>(version) + 1) +
                                        " cannot be read by this program.");
    LegacyReadContext legacy{ctx, format};
    if (const std::optional<int> units = LegacyFileUnits(ctx.reader, format))
        SetUnits(ctx.data, ctx.tables, *units);
    return ReadKeywordFormatData(legacy);
}

void EarlierFormatReader::UpgradeOlderVersionData(TProgramData& data, InputTables& tables)
{
    ::UpgradeOlderVersionData(data, tables);
}

EarlierFormatReader& EarlierFormats()
{
    static EarlierFormatReader reader;
    return reader;
}

#pragma once

#include "model/InputFileReader.h"

// The readers of the earlier formats behind the loader: the positional formats 3 to 5, the keyword
// formats 6 to 9 and the upgrade of what they read. Files of format 2 and of the predecessor program
// are refused.
class EarlierFormatReader : public LegacyFormatReader {
public:
    bool Read(TKalnoVersion version, BlockReadContext& ctx) override;
    void UpgradeOlderVersionData(TProgramData& data, InputTables& tables) override;
};

// The one reader the application hands to the loader.
EarlierFormatReader& EarlierFormats();

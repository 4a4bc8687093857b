#pragma once

class InputTables;
class TProgramData;

// Derives what files of the earlier formats do not carry: per section in use, the width of the current
// model, the core of a cased section with core, and the rebar pattern, size and area; then the thrust
// settings of the interaction diagrams from the thrust list. A bar diameter that names no standard bar
// becomes a user-defined bar (size 0) with the area of its diameter.
void UpgradeOlderVersionData(TProgramData& data, InputTables& tables);

#pragma once

class InputTables;
class TProgramData;

// Changes the unit system of a problem: the scalar fields, the committed and working sections, the two
// condition values of every pile-head load case (which carry the units of their loading condition) and
// every input table. The id is clamped to 1..3; a pair other than USCS and SI converts nothing but still
// takes the new system. Windows that show units re-caption themselves after calling this.
void SetUnits(TProgramData& data, InputTables& tables, int units);

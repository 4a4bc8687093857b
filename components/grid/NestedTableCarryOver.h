#pragma once

class TColumn;
class TGridTable;

// What a row's nested table keeps when a new choice in column 0 gives it the table of another template:
// the new table starts from its template, and takes the entered values of the columns that hold the same
// quantity as a column of the old one.

// Whether the cell holds something other than what a new row of its column gets; a nested-table cell
// when any cell of its table does.
bool CellEntered(const TColumn& column, int row);

// Whether two columns hold the same quantity: the same kind, the same heading words (blanks, commas,
// periods and colons aside, in any case), the same units code and, for lists, the same choices. Nested
// tables never count as the same.
bool SameQuantity(const TColumn& a, const TColumn& b);

// Writes the entered cells of `from` into the columns of `to` that hold the same quantity, row by row
// within the rows both tables have.
void CarryOverEntered(const TGridTable& from, TGridTable& to);

// Whether a table made from `target` (a template) would lose an entered cell of `from`: one whose column
// has no column of the same quantity there, or whose row lies beyond the rows a new table has.
bool LosesEntered(const TGridTable& from, const TGridTable& target);

#pragma once

// Basic tags of the grid-table framework.

// Plain and chart tables share one implementation. The family keeps their tables in separate lists with
// separate identifier spaces, chooses the units-code variant of their float columns, and decides whether
// nested tables may open modally. A table's columns and nested tables always belong to its own family.
enum class GridFamily { Plain, Chart };

// The five column kinds. The numbers are the type codes of the column stream.
enum class ColumnKind { Enum = 0, Int = 1, Float = 2, Table = 3, String = 4 };

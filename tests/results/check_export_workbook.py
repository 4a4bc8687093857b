"""Reads the workbook that GraphExportTest writes with an independent reader and checks what the export
promises: the sheet order, numbers stored as numbers, the links, one chart per chart sheet with its series
and the reversed depth axis. Exits non-zero with the first difference."""

import sys

import openpyxl


def expect(condition, text):
    if not condition:
        print("workbook check failed:", text)
        sys.exit(1)


book = openpyxl.load_workbook(sys.argv[1])
expect(book.sheetnames == ["Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"], f"sheets {book.sheetnames}")
expect([type(s).__name__ for s in book._sheets] == ["Worksheet", "Worksheet", "Chartsheet", "Worksheet",
                                                      "Chartsheet"], "sheet kinds")

legend = book["Legend"]
expect([legend.cell(2, c).value for c in range(2, 7)] == ["N", "Plot Name", "Sheet Name", "Chart Name", "Status"],
       "legend headers")
expect(legend["B2"].font.b, "bold headers")
for i, caption in ((1, "Lateral Pile Deflection"), (2, "Load vs Top Deflection")):
    row = i + 2
    expect(legend.cell(row, 2).value == i and legend.cell(row, 2).data_type == "n", f"number of plot {i}")
    expect(legend.cell(row, 3).value == caption, f"caption of plot {i}")
    expect(legend.cell(row, 4).value == f"Page_{i}", f"sheet name of plot {i}")
    expect(legend.cell(row, 4).hyperlink is not None and legend.cell(row, 4).hyperlink.location == f"'Page_{i}'!A1",
           f"link to Page_{i}")
    expect(legend.cell(row, 5).value == f"Plot_{i}" and legend.cell(row, 6).value == "Complete", f"row of plot {i}")

page = book["Page_1"]
expect(page["A1"].value == "Lateral Pile Deflection", "page caption")
expect(page["B2"].value == "Lateral Pile Deflection (in)" and page["B3"].value == "Depth (ft)", "axis titles")
expect(page["G1"].hyperlink is not None and page["G1"].hyperlink.location == "'Legend'!A1", "link back to the legend")
expect(page["A4"].value == "=x" and page["A4"].data_type == "s", "a curve name starting with = stays text")
expect(page["C4"].value == "Load Case 2", "second curve name")
expect(page["A5"].value == "X " and page["B5"].value == "Y ", "column heads")
values = [(page.cell(r, 1).value, page.cell(r, 2).value) for r in range(6, 9)]
expect(values == [(0.25, 0.0), (0.125, 5.0), (-0.0625, 10.0)], f"points of curve 1: {values}")
expect(all(page.cell(r, c).data_type == "n" for r in range(6, 9) for c in (1, 2)), "numbers stored as numbers")
expect(page["C8"].value is None, "a shorter curve leaves its cells empty")

for name, series, reversed_y, last in (("Plot_1", 2, True, 8), ("Plot_2", 1, False, 7)):
    charts = book[name]._charts
    expect(len(charts) == 1, f"{name} holds one chart")
    chart = charts[0]
    expect(type(chart).__name__ == "ScatterChart", f"{name} is a scatter chart")
    expect(len(chart.series) == series, f"{name} has {len(chart.series)} series")
    expect((chart.y_axis.scaling.orientation == "maxMin") == reversed_y, f"{name} y axis direction")
    page_name = "Page_" + name[-1]
    first = chart.series[0]
    expect(first.xVal.numRef.f == f"{page_name}!$A$6:$A${last}", f"{name} x range {first.xVal.numRef.f}")
    expect(first.yVal.numRef.f == f"{page_name}!$B$6:$B${last}", f"{name} y range")
    expect(first.tx.strRef.f == f"{page_name}!$A$4", f"{name} series name refers to its cell")
sys.exit(0)

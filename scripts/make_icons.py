#!/usr/bin/env python3
"""Draws the program's toolbar and window icons as SVG from a few shared primitives, so that every icon
keeps one style: a 24-unit grid, dark ink for axes and outlines, grey piles, brown soil, red loads and
blue, green or orange curves. Writes one file per toolbar button (named after the button) and the
program icon into app/ui/icons/, and the Qt resource list beside them."""

import pathlib
import sys

INK = "#2c3e50"
PILE = "#9aa5ab"
SOIL = ("#d9b77e", "#b8895a", "#8d6748")
LOAD = "#c0392b"
BLUE = "#1f6fb2"
GREEN = "#24924f"
ORANGE = "#d9781a"
PURPLE = "#7d3c98"
PAPER = "#fdfdfd"


def svg(*parts):
    body = "\n  ".join(parts)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n  '
            f"{body}\n</svg>\n")


def line(x1, y1, x2, y2, color=INK, width=1.2, dash=None):
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round"{d}/>')


def path(d, color=BLUE, width=1.6, fill="none", dash=None):
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def rect(x, y, w, h, fill, stroke=INK, width=1.0, rx=0):
    s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{s}/>'


def circle(cx, cy, r, fill, stroke=None, width=1.0):
    s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}/>'


def text(x, y, s, color=INK, size=7.5, anchor="start", italic=True):
    style = ' font-style="italic"' if italic else ""
    return (f'<text x="{x}" y="{y}" font-family="Liberation Serif, Times New Roman, serif" font-size="{size}" '
            f'font-weight="bold" fill="{color}" text-anchor="{anchor}"{style}>{s}</text>')


def arrow(x1, y1, x2, y2, color=LOAD, width=1.6, head=3.2):
    """A straight arrow from (x1, y1) pointing at (x2, y2)."""
    import math
    a = math.atan2(y2 - y1, x2 - x1)
    hx1 = x2 - head * math.cos(a - 0.45)
    hy1 = y2 - head * math.sin(a - 0.45)
    hx2 = x2 - head * math.cos(a + 0.45)
    hy2 = y2 - head * math.sin(a + 0.45)
    return (line(x1, y1, x2, y2, color, width) +
            f'<path d="M{x2:.2f},{y2:.2f} L{hx1:.2f},{hy1:.2f} L{hx2:.2f},{hy2:.2f} Z" fill="{color}"/>')


def soil(top=10, bottom=24, left=0, right=24, bands=3):
    h = (bottom - top) / bands
    parts = [rect(left, top + i * h, right - left, h, SOIL[i % 3], stroke=None) for i in range(bands)]
    parts.append(line(left, top, right, top, "#5d4030", 1.2))
    return "".join(parts)


def pile(x, top, bottom, w=4):
    return rect(x - w / 2, top, w, bottom - top, PILE, INK, 1.0)


def depth_axes(x=8):
    """Axes of a graph against depth: value across the top, depth downwards."""
    return line(2.5, 3, 21.5, 3) + line(x, 3, x, 21.5) + f'<path d="M{x - 1.6},19.5 L{x},22 L{x + 1.6},19.5" ' \
        f'fill="none" stroke="{INK}" stroke-width="1.1" stroke-linejoin="round"/>'


def xy_axes():
    return line(3, 21, 21.5, 21) + line(3, 21, 3, 2.5)


def pencil():
    """The badge of a command that edits data: a small pencil at the lower right."""
    return ('<g transform="translate(13.5,13.5) rotate(45 5 5)">'
            f'<rect x="3.4" y="-1" width="3.2" height="9" fill="#f4c430" stroke="{INK}" stroke-width="0.8"/>'
            f'<path d="M3.4,8 L5,11 L6.6,8 Z" fill="#f7e2b5" stroke="{INK}" stroke-width="0.8"/>'
            f'<rect x="3.4" y="-2.4" width="3.2" height="1.6" fill="#e08a8a" stroke="{INK}" stroke-width="0.8"/>'
            '</g>')


def grid(x=2, y=3, w=15, h=14, rows=3, cols=2):
    parts = [rect(x, y, w, h, PAPER, INK, 1.0), rect(x, y, w, h / (rows + 1), "#cfdbe6", INK, 1.0)]
    for r in range(1, rows + 1):
        yy = y + r * h / (rows + 1)
        parts.append(line(x, yy, x + w, yy, INK, 0.6))
    for c in range(1, cols):
        xx = x + c * w / cols
        parts.append(line(xx, y, xx, y + h, INK, 0.6))
    return "".join(parts)


def page(x=4, y=2, w=16, h=20, lines=4):
    fold = 4
    parts = [path(f"M{x},{y} L{x + w - fold},{y} L{x + w},{y + fold} L{x + w},{y + h} L{x},{y + h} Z", INK, 1.0,
                  PAPER),
             path(f"M{x + w - fold},{y} L{x + w - fold},{y + fold} L{x + w},{y + fold}", INK, 0.9)]
    for i in range(lines):
        yy = y + 6 + i * 3.2
        parts.append(line(x + 3, yy, x + w - 3 - (4 if i == lines - 1 else 0), yy, "#7f8c8d", 1.0))
    return "".join(parts)


def mini_depth(x0, color, d):
    """One of three narrow graphs against depth side by side."""
    return line(x0, 3, x0 + 6, 3, INK, 0.9) + line(x0 + 1.5, 3, x0 + 1.5, 21.5, INK, 0.9) + path(d, color, 1.4)


ICONS = {
    # File commands: the desktop theme gives these where it has them; ours stand in.
    "FileNewSpeedButton": svg(page(lines=0), circle(17, 18, 4.2, GREEN), line(17, 15.6, 17, 20.4, "#fff", 1.5),
                              line(14.6, 18, 19.4, 18, "#fff", 1.5)),
    "FileOpenSpeedButton": svg(path("M2,6 L9,6 L11,8 L20,8 L20,20 L2,20 Z", INK, 1.0, "#e8b64c"),
                               path("M2,20 L5,11 L23,11 L20,20 Z", INK, 1.0, "#f6d27a")),
    "SaveFileSpeedButton": svg(rect(3, 3, 18, 18, "#3b6ea5", INK, 1.0, 1.5), rect(7, 3, 10, 6, "#e6edf5", INK, 0.8),
                               rect(6, 13, 12, 8, PAPER, INK, 0.8), rect(13.5, 4, 2, 4, "#3b6ea5", None)),
    "FileSaveAsSpeedButton": svg(rect(2, 2, 15, 15, "#3b6ea5", INK, 1.0, 1.5), rect(5.5, 2, 8, 5, "#e6edf5", INK, 0.8),
                                 rect(5, 10.5, 9, 6.5, PAPER, INK, 0.8), pencil()),
    # Captioned buttons of the first row.
    "ProjectInfoSpeedButton": svg(page(lines=3), circle(15.5, 16.5, 5, BLUE),
                                  text(15.5, 20, "i", "#fff", 8.5, "middle", False)),
    "OptionsSpeedButton": svg(line(4, 6, 20, 6, INK, 1.4), line(4, 12, 20, 12, INK, 1.4), line(4, 18, 20, 18, INK, 1.4),
                              rect(12, 3.5, 3, 5, "#e6edf5", INK, 1.0, 1), rect(6, 9.5, 3, 5, "#e6edf5", INK, 1.0, 1),
                              rect(15, 15.5, 3, 5, "#e6edf5", INK, 1.0, 1)),
    "SpeedButtonPileProps": svg(circle(12, 12, 9.5, PILE, INK, 1.2), circle(12, 12, 6.8, "none", INK, 0.6),
                                *[circle(12 + 6.8 * __import__("math").cos(k * 0.7854),
                                         12 + 6.8 * __import__("math").sin(k * 0.7854), 1.3, INK) for k in range(8)]),
    "SpeedButtonSoilLayer": svg(soil(3, 21, 1, 21, 3), rect(1, 3, 20, 18, "none", INK, 1.0), pencil()),
    "SpeedButtonBCLoads": svg(soil(14, 24), pile(12, 7, 24), arrow(2, 8.5, 9.2, 8.5),
                              path("M15.5,10 A4.5,4.5 0 1 0 15.5,4", LOAD, 1.5),
                              '<path d="M15.5,2.2 L17.8,4.4 L15,5.6 Z" fill="%s"/>' % LOAD),
    "RunAnalysisSpeedButton": svg(circle(12, 12, 10, GREEN), '<path d="M9,6.5 L18,12 L9,17.5 Z" fill="#fff"/>'),
    "SpeedButtonViewOutput": svg(page(lines=5)),
    "ViewAllResultsSpeedButton": svg(rect(2, 2, 9, 9, PAPER, INK, 0.9), rect(13, 2, 9, 9, PAPER, INK, 0.9),
                                     rect(2, 13, 9, 9, PAPER, INK, 0.9), rect(13, 13, 9, 9, PAPER, INK, 0.9),
                                     path("M4,3.5 Q5,9 9.5,9.5", BLUE, 1.2), path("M15,9.5 L17,4 L20.5,4", GREEN, 1.2),
                                     path("M3.5,20.5 Q7,14 10,14.5", ORANGE, 1.2), path("M14.5,14.5 Q18,15 17,20.5", PURPLE, 1.2)),
    # Small buttons of the first row.
    "Distributed_Lateral_Loads_SpeedButton": svg(pile(15, 2, 22, 3.5), *[arrow(3, y, 12.6, y, LOAD, 1.2, 2.4)
                                                                       for y in (5, 9, 13)], pencil()),
    "SpeedButtonSoilMvt": svg(soil(6, 22, 1, 21, 2), arrow(3, 10.5, 13, 10.5, INK, 1.3, 2.6),
                              arrow(3, 17, 9, 17, INK, 1.3, 2.6), pencil()),
    "AxialLoadsSpeedButton": svg(pile(9, 8, 23, 5), arrow(9, 1, 9, 7.2, LOAD, 1.8, 3.2), pencil()),
    "LoadTypeSpeedButton": svg(grid(), arrow(3, 22, 11, 22, LOAD, 1.4, 2.6), pencil()),
    "LoadFactorsSpeedButton": svg(grid(), line(2.5, 19.5, 7.5, 23.5, LOAD, 1.5), line(7.5, 19.5, 2.5, 23.5, LOAD, 1.5),
                                  pencil()),
    "LRFDSummarySpeedButton": svg(page(lines=4), text(16, 21, "Σ", LOAD, 10, "middle", False)),
    "LoadTestDataSpeedButton": svg(xy_axes(), path("M3,21 Q8,8 20,5", BLUE, 1.2, dash="2 1.5"),
                                   *[circle(x, y, 1.4, LOAD) for x, y in ((5.5, 15), (8.5, 10.5), (12.5, 8))], pencil()),
    "SpeedButtonViewSide": svg(soil(8, 24, 0, 24, 3), pile(12, 2, 21, 4), line(0, 8, 24, 8, "#5d4030", 1.2)),
    "Distributed_Load_Chart_SpeedButton": svg(depth_axes(6), path("M6,6 L15,6 L15,11 L19,11 L19,15 L6,15", LOAD, 1.5)),
    "PlotPYCurvesSpeedButton": svg(xy_axes(), path("M3,21 C6,9 11,6.5 21,6", BLUE, 1.8), text(20.5, 18.5, "p", INK, 7, "end")),
    "PlotDeflectionSpeedButton": svg(depth_axes(6), path("M16,3 C13,9 8,12 6,15 C5,17 5.5,19 6,21", BLUE, 1.8),
                                     text(21, 20, "y", INK, 8, "end")),
    "PlotMomentSpeedButton": svg(depth_axes(6), path("M6,3 C14,7 16,10 12,15 C9,18.5 6.5,19.5 6,21", GREEN, 1.8),
                                 text(21, 20, "M", INK, 8, "end")),
    "PlotShearForceSpeedButton": svg(depth_axes(10), path("M16,3 C16,8 12,10 10,11.5 C6,14 4,16 10,21", ORANGE, 1.8),
                                     text(21.5, 20, "V", INK, 8, "end")),
    "PlotSoilReactionSpeedButton": svg(depth_axes(9), path("M9,3 C5,7 4,9 9,11.5 C14,14 15,16.5 9,21", "#8d6748", 1.8),
                                       text(21.5, 20, "p", INK, 8, "end")),
    "y_M_V_Combo_Plot_SpeedButton": svg(mini_depth(1, BLUE, "M6,3 C4,10 2.5,15 2.5,21"),
                                        mini_depth(9, GREEN, "M10.5,3 C15,8 14,14 10.5,21"),
                                        mini_depth(17, ORANGE, "M22,3 C19,9 16.5,12 18.5,21")),
    "Plt_EI_vs_Depth_SpeedButton": svg(depth_axes(5), path("M18,3 L18,8 L11,8 L11,14 L16,14 L16,21", PURPLE, 1.6),
                                       text(22, 20.5, "EI", INK, 6.5, "end")),
    "KvsDeltasGraphSpeedButton": svg(xy_axes(), path("M4,4 C7,13 11,17 21,18", BLUE, 1.8), text(20, 12, "K", INK, 8, "end"),
                                     text(21.5, 7, "y", BLUE, 6.5, "end")),
    "KvsForcesGraphSpeedButton": svg(xy_axes(), path("M4,4 C7,13 11,17 21,18", GREEN, 1.8), text(20, 12, "K", INK, 8, "end"),
                                     arrow(14, 5, 21.5, 5, LOAD, 1.3, 2.4)),
    "PlotLoadvsDeflectionSpeedButton": svg(xy_axes(), path("M3,21 C6,11 11,7 21,5.5", BLUE, 1.8),
                                           arrow(21.5, 15, 13.5, 15, LOAD, 1.4, 2.6)),
    "TopMoment_vs_Shear_SpeedButton": svg(xy_axes(), path("M3,21 L9,15 C13,11 16,7 21,4", GREEN, 1.8),
                                          text(20.5, 18.5, "M", INK, 7.5, "end")),
    # Second row.
    "PileBatterSpeedButton": svg(path("M0,13 L24,8 L24,24 L0,24 Z", "none", 0, SOIL[0]), line(0, 13, 24, 8, "#5d4030", 1.2),
                                 '<rect x="10" y="2" width="4" height="21" fill="%s" stroke="%s" stroke-width="1" '
                                 'transform="rotate(-18 12 12)"/>' % (PILE, INK),
                                 line(12, 2, 12, 9, INK, 0.8, "1.5 1"), path("M12,6 A4,4 0 0 1 13.6,5.7", LOAD, 1.2)),
    "Shift_Pile_Elevation_SpeedButton": svg(soil(12, 24), pile(9, 4, 22, 4), arrow(18, 9, 18, 2.5, LOAD, 1.4, 2.6),
                                            arrow(18, 9, 18, 15.5, LOAD, 1.4, 2.6)),
    "pyMultSpeedButton": svg(xy_axes(), path("M3,21 C5,11 9,8 18,7.5", BLUE, 1.6), path("M3,21 C5,15 9,13 18,12.5", BLUE, 1.2, dash="1.8 1.2"),
                             line(15, 1.5, 20, 6.5, LOAD, 1.4), line(20, 1.5, 15, 6.5, LOAD, 1.4), pencil()),
    "SpeedButtonTipShear": svg(soil(4, 24, 0, 24, 2), pile(10, 0, 16, 4), arrow(3, 17.5, 10, 17.5, LOAD, 1.5, 2.8), pencil()),
    "SpeedButtonPYDepths": svg(pile(5, 2, 22, 3.5), *[line(8, y, 15, y, BLUE, 1.0, "1.5 1") for y in (6, 11, 16)],
                               *[circle(8, y, 1.2, BLUE) for y in (6, 11, 16)], pencil()),
    "KmatrixDataSpeedButton": svg(path("M4,3 L2,3 L2,19 L4,19", INK, 1.3), path("M16,3 L18,3 L18,19 L16,19", INK, 1.3),
                                  *[circle(x, y, 1.6, c) for x, y, c in ((6.5, 7.5, BLUE), (13.5, 7.5, GREEN),
                                                                       (6.5, 14.5, GREEN), (13.5, 14.5, BLUE))],
                                  pencil()),
    "PushoverDataSpeedButton": svg(soil(13, 24), pile(13, 5, 24, 4), arrow(1, 7, 10, 7, LOAD, 1.4, 2.6),
                                   arrow(4, 11, 10, 11, LOAD, 1.0, 2.2), pencil()),
    "PileBucklingDataSpeedButton": svg(path("M8,5 C12,10 12,15 8,22", PILE, 4.2), path("M8,5 C12,10 12,15 8,22", INK, 0.6),
                                       arrow(8, 0, 8, 4.4, LOAD, 1.6, 3), pencil()),
    "SpeedButtonViewSoilProperties": svg(soil(2, 22, 2, 12, 3), rect(2, 2, 10, 20, "none", INK, 0.9), depth_axes(14)[0:0],
                                         line(14, 3, 22, 3, INK, 1.0), line(14, 3, 14, 21.5, INK, 1.0),
                                         path("M15,4 L18,10 L18,13 L21.5,20", BLUE, 1.6)),
    "p_and_y_ModifiersSpeedButton": svg(depth_axes(5), path("M11,3 L11,9 L17,9 L17,21", LOAD, 1.5),
                                        path("M14,3 L14,13 L20,13 L20,21", BLUE, 1.5, dash="2 1.2")),
    "Plot_Input_py_Curves_SpeedButton": svg(xy_axes(), path("M3,21 L6,12 L10,8 L15,6.5 L21,6", BLUE, 1.3),
                                            *[circle(x, y, 1.4, BLUE) for x, y in ((6, 12), (10, 8), (15, 6.5), (21, 6))]),
    "Plot_Ytop_vs_L_SpeedButton": svg(xy_axes(), path("M5,4 C8,14 11,17 21,17.5", BLUE, 1.8), pile(18, 3, 12, 2.5),
                                      arrow(13, 4, 16.4, 4, LOAD, 1.1, 2)),
    "PlotMultSpeedButton": svg(xy_axes(), path("M3,21 L7,13 C10,8 14,6.5 21,6", GREEN, 1.8),
                               text(21, 18.5, "φ", INK, 8, "end", False)),
    "PlotEIvsMSpeedButton": svg(xy_axes(), path("M4,5 L8,5 C11,12 14,15 21,16", PURPLE, 1.8), text(21, 11, "EI", INK, 6.5, "end")),
    "InteractionDiagramSpeedButton": svg(line(3, 12, 22, 12, INK, 0.9), line(3, 2, 3, 22, INK, 1.1),
                                         path("M3,3 C11,5 17,9 18,12 C17,15 10,19 3,21", LOAD, 1.8, "#f3d6d2")),
    "y_Curv_M_SpeedButton": svg(mini_depth(1, BLUE, "M6,3 C4,10 2.5,15 2.5,21"),
                                mini_depth(9, PURPLE, "M10.5,3 L14,8 L14,12 L10.5,21"),
                                mini_depth(17, GREEN, "M18.5,3 C23,8 22,14 18.5,21")),
    "PushoverGraphSpeedButton": svg(xy_axes(), path("M3,21 L8,10 L13,7.5 L21,6.5", BLUE, 1.8),
                                    *[circle(x, y, 1.2, BLUE) for x, y in ((8, 10), (13, 7.5), (21, 6.5))],
                                    arrow(12, 17, 20, 17, LOAD, 1.4, 2.6)),
    "PushoverMomentGraphSpeedButton": svg(xy_axes(), path("M3,21 L8,12 L13,8.5 L21,7", GREEN, 1.8),
                                          *[circle(x, y, 1.2, GREEN) for x, y in ((8, 12), (13, 8.5), (21, 7))],
                                          text(20.5, 18.5, "M", INK, 7.5, "end")),
    "PileBucklingGraphSpeedButton": svg(xy_axes(), line(3, 6, 22, 6, LOAD, 1.0, "2 1.5"), path("M3,21 C6,10 11,7.5 21,7", BLUE, 1.8),
                                        arrow(17, 10.5, 17, 17, LOAD, 1.4, 2.6)),
    "Soil_Movement_and_Pile_Deflection_SpeedButton": svg(depth_axes(5),
                                                         path("M18,3 L18,9 C18,13 12,14 5,15 L5,21", "#8d6748", 1.6, dash="2 1.3"),
                                                         path("M13,3 C12,9 8,13 5,17 L5,21", BLUE, 1.8)),
    "PresentationGraphSpeedButton": svg(rect(2, 2, 20, 14, PAPER, INK, 1.1), line(12, 16, 7, 22.5, INK, 1.2),
                                        line(12, 16, 17, 22.5, INK, 1.2),
                                        path("M4.5,13.5 L8,9 L11,11 L15,5.5 L19.5,7.5", BLUE, 1.5),
                                        rect(4.5, 11, 2, 3, ORANGE, None), rect(8.5, 9.5, 2, 4.5, ORANGE, None)),
    "ViewRunMessageFileSpeedButton": svg(page(lines=3), circle(16, 17, 5, ORANGE),
                                         text(16, 20.3, "!", "#fff", 9, "middle", False)),
}

PROGRAM_ICON = svg(rect(0.5, 0.5, 23, 23, "#1d3b5c", None, 0, 4.5), soil(11, 23.5, 0.5, 23.5, 3),
                   line(0.5, 11, 23.5, 11, "#5d4030", 1.2),
                   path("M12,4 L12,12 C12,16 11,19 10.5,22", "#dfe6ea", 4.6),
                   path("M12,4 L12,12 C12,16 11,19 10.5,22", INK, 0.6),
                   arrow(2.5, 5, 9, 5, "#ff7a5c", 1.8, 3.2)).replace('width="24" height="24"', 'width="64" height="64"')


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    out = root / "app" / "ui" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    bodies = {}
    for name, body in ICONS.items():
        if body in bodies:
            raise SystemExit(f"{name} draws the same icon as {bodies[body]}")
        bodies[body] = name
        (out / f"{name}.svg").write_text(body, encoding="utf-8")
    (out / "kalno.svg").write_text(PROGRAM_ICON, encoding="utf-8")
    names = sorted(ICONS) + ["kalno"]
    qrc = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/icons">']
    qrc += [f'  <file alias="{n}.svg">{n}.svg</file>' for n in names]
    qrc += ["</qresource>", "</RCC>", ""]
    (out / "icons.qrc").write_text("\n".join(qrc), encoding="utf-8")


if __name__ == "__main__":
    main()

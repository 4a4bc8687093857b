#!/usr/bin/env python3
"""Compares the files two builds of the engine wrote for the same inputs, number by number.

    scripts/engine-compare.py REFERENCE_DIR CURRENT_DIR

The engine's results are solutions that stop at a convergence tolerance, so their digits below it may change.
Every word that is not a computed result must stay identical: texts, counts, return codes, warnings, the echo of
the input, depths, the section curves and the p-y curves. A computed result may differ by less than
- the input's convergence tolerance for a deflection, and that tolerance over the pile length for a slope;
- 1e-6 of the largest magnitude of its profile (the same quantity over the load case) for a moment, shear, soil
  reaction, curvature and stiffness (bending stiffness EI, soil modulus Es, pile-head stiffness);
each plus one unit in the last digit the file prints, since a change below the tolerance may still carry a
rounded digit over. The iteration count and the last change of deflection of a case may differ freely: they
describe the way to the solution, not the solution. Exit status 1 when anything differs beyond these bounds.
"""
import math
import os
import re
import sys

NUMBER = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')
RELATIVE = 1e-6
BLANKS = re.compile(r' +')

# Kinds of number.
EXACT, FREE, DEFLECTION, SLOPE = 'exact', 'free', 'deflection', 'slope'
MOMENT, SHEAR, REACTION, CURVATURE, EI, ES, STIFFNESS, RATIO = (
    'moment', 'shear', 'reaction', 'curvature', 'EI', 'Es', 'stiffness', 'ratio')


def split_line(line):
    """The line as its texts between numbers and its numbers: (texts, numbers)."""
    texts, numbers, at = [], [], 0
    for m in NUMBER.finditer(line):
        # A digit inside a word (a name like "kN-m2" or "Soil1") is text, not a number.
        if m.start() > 0 and (line[m.start() - 1].isalpha() or line[m.start() - 1] in '_/'):
            continue
        texts.append(line[at:m.start()])
        numbers.append(m.group())
        at = m.end()
    texts.append(line[at:])
    return texts, numbers


def last_unit(word):
    """One unit in the last digit of a printed number."""
    mantissa, _, exponent = word.lower().partition('e')
    digits = mantissa.lstrip('+-')
    decimals = len(digits.split('.')[1]) if '.' in digits else 0
    return 10.0 ** ((int(exponent) if exponent else 0) - decimals)


class Comparison:
    def __init__(self, tolerance, length):
        self.tolerance = tolerance
        self.length = length
        self.scales = {}
        self.items = []  # (line number, word, reference, current, kind, scale key)
        self.faults = []

    def add(self, line_no, ref_words, cur_words, kinds, key):
        for i, (a, b) in enumerate(zip(ref_words, cur_words)):
            kind = kinds[i] if i < len(kinds) else EXACT
            if kind == EXACT or kind == FREE:
                if kind == EXACT and a != b:
                    self.faults.append(f'line {line_no}: "{a}" against "{b}"')
                continue
            scale_key = (key, kind)
            for w in (a, b):
                self.scales[scale_key] = max(self.scales.get(scale_key, 0.0), abs(float(w)))
            self.items.append((line_no, a, b, kind, scale_key))

    def finish(self):
        for line_no, a, b, kind, scale_key in self.items:
            x, y = float(a), float(b)
            rounding = max(last_unit(a), last_unit(b))
            if kind == DEFLECTION:
                allowed = self.tolerance
            elif kind == SLOPE:
                allowed = self.tolerance / self.length
            else:
                allowed = RELATIVE * self.scales[scale_key]
            if not abs(x - y) < allowed + rounding:
                self.faults.append(f'line {line_no}: {kind} {a} against {b}, allowed {allowed + rounding:.3g}')
        return self.faults


def compare_lines(ref_lines, cur_lines, plan, comparison):
    """plan(line_no, texts, numbers) gives (kinds, scale key) of each line of the reference."""
    if len(ref_lines) != len(cur_lines):
        comparison.faults.append(f'{len(ref_lines)} lines against {len(cur_lines)}')
        return
    for n, (r, c) in enumerate(zip(ref_lines, cur_lines), 1):
        rt, rn = split_line(r)
        ct, cn = split_line(c)
        # Numbers stand right-aligned in fields: a number of another length moves its blanks.
        if [BLANKS.sub(' ', t) for t in rt] != [BLANKS.sub(' ', t) for t in ct] or len(rn) != len(cn):
            comparison.faults.append(f'line {n}: "{r}" against "{c}"')
            continue
        kinds, key = plan(n, rt, rn)
        comparison.add(n, rn, cn, kinds, key)


# --- Report (.kn10o) ----------------------------------------------------------------------------------------

COLUMN_KINDS = {'y': DEFLECTION, 'slope': SLOPE, 'M': MOMENT, 'V': SHEAR, 'p': REACTION, 'Es': ES, 'EI': EI}
# The quantity a number of a sentence gives, from the words before it.
PROSE_KINDS = [
    (re.compile(r'after $'), FREE),
    (re.compile(r'last change of deflection $'), FREE),
    (re.compile(r'[Dd]eflection $'), DEFLECTION),
    (re.compile(r'slope $'), SLOPE),
    (re.compile(r'(shear|\|Vu\|) $'), SHEAR),
    (re.compile(r'(moment|\|Mu\|) $'), MOMENT),
    (re.compile(r'Shear carried by the tip $'), SHEAR),
    (re.compile(r'ratio $'), RATIO),
]


def prose_kind(text_before):
    for pattern, kind in PROSE_KINDS:
        if pattern.search(text_before):
            return kind
    return EXACT


def report_plan():
    # Results stand in the paragraphs of the load cases and of the LRFD checks, and in the summary table; every
    # other number of the report (the input echo, the section curves, the p-y curves) stays as it was.
    state = {'columns': None, 'per_row': False, 'paragraph': 0, 'results': False, 'lrfd': False}

    def plan(n, texts, numbers):
        line = ''.join(t + w for t, w in zip(texts, numbers + ['']))
        if not line.strip():
            state['paragraph'] += 1
            state['columns'] = None
            state['per_row'] = False
            state['results'] = state['lrfd']
            return [], None
        if line[:1].isalpha():
            state['lrfd'] = line.startswith('LRFD Performance')
            state['results'] = line.startswith(('LOAD CASE', 'SUMMARY OF LOAD CASES')) or state['lrfd']
            state['paragraph'] += 1
        if not state['results']:
            return [EXACT] * len(numbers), None
        if numbers and all(not t.strip() for t in texts):
            columns = state['columns']
            if columns is None:
                return [EXACT] * len(numbers), None
            key = ('row', n) if state['per_row'] else ('paragraph', state['paragraph'])
            return columns, key
        if not numbers:
            # A heading of a table: its column labels stand apart by at least two blanks.
            labels = [l.split()[0] for l in re.split(r'\s{2,}', line.strip()) if l]
            if len(labels) >= 3:
                state['columns'] = [COLUMN_KINDS.get(l, EXACT) for l in labels]
                state['per_row'] = labels[0] == 'case'  # the summary: each row is a load case of its own
            else:
                state['columns'] = None
            return [], None
        if not state['per_row']:
            # A sentence ends a table; a row of the summary that gives a text instead of its numbers does not.
            state['columns'] = None
        return [prose_kind(texts[i]) for i in range(len(numbers))], ('paragraph', state['paragraph'])

    return plan


# --- Run notes (.kn10r) -------------------------------------------------------------------------------------

def notes_plan(n, texts, numbers):
    kinds = []
    for i in range(len(numbers)):
        after = texts[i + 1]
        kinds.append(FREE if after.startswith(' iterations') or texts[i].endswith('last change of deflection ')
                     else EXACT)
    return kinds, None


# --- Plot file (.kn10p) -------------------------------------------------------------------------------------

NODE_KINDS = [EXACT, DEFLECTION, MOMENT, SHEAR, REACTION, EI, SLOPE, ES, EXACT, EXACT, CURVATURE, EXACT, EXACT,
              SHEAR, EXACT]


def plot_kinds(lines):
    """The kinds and scale key of every line of a plot file, from its block structure."""
    plan = {}
    words = [l.split() for l in lines]
    at = 0

    def take(kinds=None, key=None):
        nonlocal at
        w = words[at]
        plan[at + 1] = (kinds if kinds is not None else [EXACT] * len(w), key)
        at += 1
        return w

    header = take()
    kind, stiffness = int(header[0]), len(header) > 2 and header[2] == '1'
    if kind in (2, 3):
        for _ in range(int(take()[0])):
            for _ in range(int(take()[0])):
                for _ in range(int(take()[0])):
                    take()
    if kind == 2:
        return plan, None
    for _ in range(int(take()[0])):
        for _ in range(int(take()[1])):
            take()
    cases, nodes = (int(v) for v in take()[:2])
    solved = []
    last_depth = None
    for c in range(cases):
        if take()[1] == '1':
            solved.append(c)
            for _ in range(nodes):
                last_depth = float(take(NODE_KINDS, ('case', c))[0])
            for _ in range(int(take()[0])):
                take([EXACT, DEFLECTION, MOMENT, SHEAR], ('case', c))
    for c in solved:
        take([SHEAR, DEFLECTION, MOMENT, SHEAR, SLOPE], ('case', c))
    if stiffness:
        for _ in range(int(take()[0])):
            take([SHEAR, MOMENT, STIFFNESS, STIFFNESS, STIFFNESS, STIFFNESS, DEFLECTION, SLOPE], ('stiffness',))
    pushover = take()
    for _ in range(int(pushover[0]) + int(pushover[1])):
        take([EXACT, EXACT, DEFLECTION, SHEAR, MOMENT, SLOPE, MOMENT, EXACT], ('pushover',))
    # The capacity and the two coefficients of the fit each scale with themselves.
    buckling = take([EXACT, 'capacity', 'fit a', 'fit b'], ('fit',))
    for _ in range(int(buckling[0])):
        take([EXACT, DEFLECTION, MOMENT, SLOPE], ('buckling',))
    return plan, last_depth


def read(path):
    with open(path, encoding='utf-8', errors='surrogateescape', newline='') as f:
        return f.read()


def tolerance_of(report_text):
    m = re.search(r'convergence tolerance: (\S+) ', report_text)
    return float(m.group(1)) if m else 0.0


def compare_case(ref_dir, cur_dir, stem, names):
    """Faults of the files of one input (same stem), as (file, fault) pairs."""
    faults = []
    report = os.path.join(ref_dir, stem + '.kn10o')
    tolerance = tolerance_of(read(report)) if os.path.exists(report) else 0.0
    length = None
    plot_plan = None
    if stem + '.kn10p' in names:
        try:
            plot_plan, length = plot_kinds(read(os.path.join(ref_dir, stem + '.kn10p')).splitlines())
        except (IndexError, ValueError) as e:
            faults.append((stem + '.kn10p', f'the reference plot file does not parse: {e!r}'))
    comparison_length = length if length else 1.0
    for name in sorted(names):
        ref_text, cur_text = read(os.path.join(ref_dir, name)), read(os.path.join(cur_dir, name))
        if ref_text == cur_text:
            continue
        comparison = Comparison(tolerance, comparison_length)
        ref_lines, cur_lines = ref_text.split('\n'), cur_text.split('\n')
        if name.endswith('.kn10o'):
            compare_lines(ref_lines, cur_lines, report_plan(), comparison)
        elif name.endswith('.kn10r'):
            compare_lines(ref_lines, cur_lines, notes_plan, comparison)
        elif name.endswith('.kn10p') and plot_plan is not None:
            compare_lines(ref_lines, cur_lines,
                          lambda n, t, w: plot_plan.get(n, ([EXACT] * len(w), None)), comparison)
        else:
            comparison.faults.append('differs')
        faults += [(name, f) for f in comparison.finish()]
    return faults


def main(ref_dir, cur_dir):
    ref_names, cur_names = set(os.listdir(ref_dir)), set(os.listdir(cur_dir))
    faults = [(n, 'only in the reference') for n in sorted(ref_names - cur_names)]
    faults += [(n, 'only in the current outputs') for n in sorted(cur_names - ref_names)]
    stems = {}
    for name in ref_names & cur_names:
        stem = name.rsplit('.', 1)[0] if name.endswith(('.kn10o', '.kn10p', '.kn10r')) else name
        stems.setdefault(stem, set()).add(name)
    for stem in sorted(stems):
        faults += compare_case(ref_dir, cur_dir, stem, stems[stem])
    for name, fault in faults[:100]:
        print(f'{name}: {fault}')
    if len(faults) > 100:
        print(f'... and {len(faults) - 100} more')
    return 1 if faults else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))

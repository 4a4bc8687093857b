#!/usr/bin/env python3
"""Judges the files a changed engine wrote against those of the engine before it, by their accuracy.

    scripts/engine-compare.py REFERENCE_DIR TIGHT_DIR CURRENT_DIR

REFERENCE_DIR holds what the engine before the change wrote for each input, TIGHT_DIR what that same engine wrote
with its convergence far tighter than the input's (KALNO_TIGHT_CONVERGENCE), CURRENT_DIR what the changed engine
wrote. The engine's results stop at a convergence tolerance, so their digits below it may change; what may not
change is how far they stand from the solution itself, which the tight run stands in for:
- every word that is not a computed result stays identical: texts, counts, return codes, warnings, the echo of
  the input, depths, the section curves and the p-y curves;
- an iteration count may fall, and grow by one at most; the last change of deflection may differ freely;
- for each profile of computed results (one quantity over the nodes of a load case, over the rows of a table, or
  over the load cases of the summary) the error is the largest difference from the tight solution divided by
  the profile's largest magnitude; the changed engine's error may be at most twice the old engine's plus 1e-9.
  One unit of the last digit a file prints is forgiven to the changed engine's difference, since a printed word
  rounds away any difference below it.
Inputs whose tight run did not converge, or otherwise differs in its words from the reference, are left out of
the accuracy comparison (their words are still compared) and listed. Exit status 1 when anything fails.
"""
import math
import os
import re
import sys

NUMBER = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')
# The changed engine's error may be this many times the old one's, plus ABSOLUTE.
FACTOR = 2.0
ABSOLUTE = 1e-9
BLANKS = re.compile(r' +')

# Kinds of number.
EXACT, FREE, ITERATIONS, DEFLECTION, SLOPE = 'exact', 'free', 'iterations', 'deflection', 'slope'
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
    """The numbers of one file in the reference, the tight run and the current outputs."""

    def __init__(self, name):
        self.name = name
        self.profiles = {}  # scale key -> [(line number, reference, tight, current)]
        self.faults = []

    def add(self, line_no, ref_words, tight_words, cur_words, kinds, key):
        for i, (a, b) in enumerate(zip(ref_words, cur_words)):
            kind = kinds[i] if i < len(kinds) else EXACT
            if kind == FREE:
                continue
            if kind == EXACT:
                if a != b:
                    self.faults.append(f'line {line_no}: "{a}" against "{b}"')
                continue
            if kind == ITERATIONS:
                if float(b) > float(a) + 1:
                    self.faults.append(f'line {line_no}: {b} iterations against {a}')
                continue
            if tight_words is not None:
                # Each column of a table is a profile of its own.
                column = i if key and key[0] in ('plot', 'table') else None
                self.profiles.setdefault((key, kind, column), []).append(
                    (line_no, a, tight_words[i], b))

    def finish(self):
        for (key, kind, _), items in self.profiles.items():
            scale = max(abs(float(t)) for _, _, t, _ in items) or 1.0
            old = max(abs(float(a) - float(t)) for _, a, t, _ in items) / scale
            worst, at = 0.0, None
            for line_no, a, t, b in items:
                forgiven = max(last_unit(b), last_unit(t))
                d = max(0.0, abs(float(b) - float(t)) - forgiven) / scale
                if d > worst:
                    worst, at = d, (line_no, a, t, b)
            ERRORS.append((kind, old, worst, self.name))
            if worst > FACTOR * old + ABSOLUTE:
                line_no, a, t, b = at
                self.faults.append(f'line {line_no}: {kind} error {worst:.3g} against {old:.3g} before '
                                   f'(tight {t}, reference {a}, current {b})')
        return self.faults


# (kind, old error, new error, file) of every profile compared, for the summary.
ERRORS = []


def compare_lines(ref_lines, tight_lines, cur_lines, plan, comparison):
    """plan(line_no, texts, numbers) gives (kinds, scale key) of each line of the reference. The tight lines
    have the reference's words (the caller has made sure), or are None."""
    if len(ref_lines) != len(cur_lines):
        comparison.faults.append(f'{len(ref_lines)} lines against {len(cur_lines)}')
        return
    for n, (r, c) in enumerate(zip(ref_lines, cur_lines), 1):
        rt, rn = split_line(r)
        ct, cn = split_line(c)
        # Numbers stand right-aligned in fields: a number of another length moves its blanks.
        if words_of(rt) != words_of(ct) or len(rn) != len(cn):
            comparison.faults.append(f'line {n}: "{r}" against "{c}"')
            continue
        kinds, key = plan(n, rt, rn)
        comparison.add(n, rn, split_line(tight_lines[n - 1])[1] if tight_lines else None, cn, kinds, key)


def words_of(texts):
    return [BLANKS.sub(' ', t) for t in texts]


def same_words(ref_lines, tight_lines, plan):
    """Whether the tight run wrote the reference's words: every text, and every number that is not a
    computed result (the iteration counts and the last changes aside)."""
    if len(ref_lines) != len(tight_lines):
        return False
    for n, (r, t) in enumerate(zip(ref_lines, tight_lines), 1):
        rt, rn = split_line(r)
        tt, tn = split_line(t)
        if words_of(rt) != words_of(tt) or len(rn) != len(tn):
            return False
        kinds, _ = plan(n, rt, rn)
        for i, (a, b) in enumerate(zip(rn, tn)):
            if (kinds[i] if i < len(kinds) else EXACT) == EXACT and a != b:
                return False
    return True


# --- Report (.kn10o) ----------------------------------------------------------------------------------------

COLUMN_KINDS = {'y': DEFLECTION, 'slope': SLOPE, 'rotation': SLOPE, 'M': MOMENT, 'V': SHEAR, 'p': REACTION,
                'Es': ES, 'EI': EI, 'K22': STIFFNESS, 'K23': STIFFNESS, 'K32': STIFFNESS, 'K33': STIFFNESS}
# The headings of the report's parts that hold computed results.
RESULT_PARTS = ('LOAD CASE', 'SUMMARY OF LOAD CASES', 'PILE-HEAD STIFFNESS MATRIX', 'PUSHOVER ANALYSIS',
                'PILE BUCKLING ANALYSIS')
# The quantity a number of a sentence gives, from the words before it.
PROSE_KINDS = [
    (re.compile(r'after $'), ITERATIONS),
    (re.compile(r'last change of deflection $'), FREE),
    (re.compile(r'[Dd]eflection $'), DEFLECTION),
    (re.compile(r'slope $'), SLOPE),
    (re.compile(r'(shear|\|Vu\|) $'), SHEAR),
    (re.compile(r'(moment|\|Mu\|) $'), MOMENT),
    (re.compile(r'Shear carried by the tip $'), SHEAR),
    (re.compile(r'ratio $'), RATIO),
    (re.compile(r'1/a = $'), 'capacity'),
    (re.compile(r'\ba = $'), 'fit a'),
    (re.compile(r'\bb = $'), 'fit b'),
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
            state['results'] = line.startswith(RESULT_PARTS) or state['lrfd']
            state['paragraph'] += 1
        if not state['results']:
            return [EXACT] * len(numbers), None
        if numbers and all(not t.strip() for t in texts):
            columns = state['columns']
            if columns is None:
                return [EXACT] * len(numbers), None
            key = ('row', n) if state['per_row'] else ('table', state['paragraph'])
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
        kinds.append(ITERATIONS if after.startswith(' iterations') else
                     FREE if texts[i].endswith('last change of deflection ') else EXACT)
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
        return plan
    for _ in range(int(take()[0])):
        for _ in range(int(take()[1])):
            take()
    cases, nodes = (int(v) for v in take()[:2])
    solved = []
    for c in range(cases):
        if take()[1] == '1':
            solved.append(c)
            for _ in range(nodes):
                take(NODE_KINDS, ('plot', 'case', c))
            for _ in range(int(take()[0])):
                take([EXACT, DEFLECTION, MOMENT, SHEAR], ('plot', 'top', c))
    for c in solved:
        take([SHEAR, DEFLECTION, MOMENT, SHEAR, SLOPE], ('plot', 'head', c))
    if stiffness:
        for _ in range(int(take()[0])):
            take([SHEAR, MOMENT, STIFFNESS, STIFFNESS, STIFFNESS, STIFFNESS, DEFLECTION, SLOPE], ('plot', 'stiffness'))
    pushover = take()
    for _ in range(int(pushover[0]) + int(pushover[1])):
        take([EXACT, EXACT, DEFLECTION, SHEAR, MOMENT, SLOPE, MOMENT, EXACT], ('plot', 'pushover'))
    # The capacity and the two coefficients of the fit each scale with themselves.
    buckling = take([EXACT, 'capacity', 'fit a', 'fit b'], ('fit',))
    for _ in range(int(buckling[0])):
        take([EXACT, DEFLECTION, MOMENT, SLOPE], ('plot', 'buckling'))
    return plan


def read(path):
    with open(path, encoding='utf-8', errors='surrogateescape', newline='') as f:
        text = f.read()
    # The time of the run is no result: two runs of one build differ in it.
    if path.endswith('.kn10o'):
        text = re.sub(r'(?m)^Run date and time: [^\n]*\n', '', text)
    return text


def compare_case(ref_dir, tight_dir, cur_dir, stem, names, codes, left_out):
    """Faults of the files of one input (same stem), as (file, fault) pairs."""
    faults = []
    plot_plan = None
    if stem + '.kn10p' in names:
        try:
            plot_plan = plot_kinds(read(os.path.join(ref_dir, stem + '.kn10p')).splitlines())
        except (IndexError, ValueError) as e:
            faults.append((stem + '.kn10p', f'the reference plot file does not parse: {e!r}'))
    plans = {}
    for name in names:
        if name.endswith('.kn10o'):
            plans[name] = report_plan
        elif name.endswith('.kn10r'):
            plans[name] = lambda: notes_plan
        elif name.endswith('.kn10p') and plot_plan is not None:
            plans[name] = lambda: (lambda n, t, w: plot_plan.get(n, ([EXACT] * len(w), None)))
    # The tight run stands for the solution only where it converged as the reference did: the same return code
    # and the same words in every file.
    tight = {}
    code = codes['reference'].get(stem)
    reason = None
    if code != codes['tight'].get(stem):
        reason = f'return code {codes["tight"].get(stem)} against {code}'
    for name in sorted(names):
        if reason:
            break
        path = os.path.join(tight_dir, name)
        if not os.path.exists(path):
            reason = f'no {name}'
        elif name in plans:
            lines = read(path).split('\n')
            if same_words(read(os.path.join(ref_dir, name)).split('\n'), lines, plans[name]()):
                tight[name] = lines
            else:
                reason = f'{name} has other words'
    if reason:
        left_out.append((stem, reason))
        tight = {}
    for name in sorted(names):
        ref_text, cur_text = read(os.path.join(ref_dir, name)), read(os.path.join(cur_dir, name))
        comparison = Comparison(name)
        ref_lines, cur_lines = ref_text.split('\n'), cur_text.split('\n')
        if name in plans:
            compare_lines(ref_lines, tight.get(name), cur_lines, plans[name](), comparison)
        elif ref_text != cur_text:
            comparison.faults.append('differs')
        faults += [(name, f) for f in comparison.finish()]
    return faults


def read_codes(directory):
    """The return code of each input's run, by the stem of its files."""
    codes = {}
    path = os.path.join(directory, 'codes.txt')
    if os.path.exists(path):
        for line in read(path).splitlines():
            name, _, code = line.rpartition(' ')
            codes[name.rsplit('.', 1)[0] if '.' in name else name] = code
    return codes


def main(ref_dir, tight_dir, cur_dir):
    ref_names, cur_names = set(os.listdir(ref_dir)), set(os.listdir(cur_dir))
    faults = [(n, 'only in the reference') for n in sorted(ref_names - cur_names)]
    faults += [(n, 'only in the current outputs') for n in sorted(cur_names - ref_names)]
    codes = {'reference': read_codes(ref_dir), 'tight': read_codes(tight_dir)}
    stems = {}
    for name in ref_names & cur_names:
        stem = name.rsplit('.', 1)[0] if name.endswith(('.kn10o', '.kn10p', '.kn10r')) else name
        stems.setdefault(stem, set()).add(name)
    left_out = []
    for stem in sorted(stems):
        faults += compare_case(ref_dir, tight_dir, cur_dir, stem, stems[stem], codes, left_out)
    for stem, reason in left_out:
        print(f'left out of the accuracy comparison: {stem} (the tight run: {reason})')
    worst = {}
    for kind, old, new, name in ERRORS:
        o, n = worst.get(kind, ((0.0, ''), (0.0, '')))
        worst[kind] = (max(o, (old, name)), max(n, (new, name)))
    print('error against the tight solution, worst over the inputs (and where):')
    print(f'  {"quantity":<12} {"before":>10} {"now":>10}')
    for kind in sorted(worst):
        (o, at_o), (n, at_n) = worst[kind]
        print(f'  {kind:<12} {o:>10.3g} {n:>10.3g}   {at_o}' + (f', {at_n}' if at_n != at_o else ''))
    for name, fault in faults[:100]:
        print(f'{name}: {fault}')
    if len(faults) > 100:
        print(f'... and {len(faults) - 100} more')
    return 1 if faults else 0


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))

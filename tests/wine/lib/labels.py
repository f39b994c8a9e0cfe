"""labels.py <screenshot> <window x> <window y> <dpi>: whether the main window's "HTML:" and
"Delphi:" labels show their whole text in a sans serif face, read from the screen's pixels.
A label is 33 x 13 logical pixels at 13,246 and 13,265 of the body, which starts at 1,21;
its text is what is darker than its background. Prints each label's glyphs (runs of inked
columns) and where its ink ends; exits 1, saying why, where a label is clipped (ink in its
last column, or at 96 DPI fewer glyphs than letters or not the 8-point size's width) or
where the l of "Delphi:" has a foot wider than its stem (a serif face)."""
import math
import subprocess
import sys

LABELS = (("HTML:", 246), ("Delphi:", 265))


def grey_rows(shot, x, y, w, h):
    data = subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth",
                           "8", "rgb:-"], check=True, capture_output=True).stdout
    if len(data) != w * h * 3:
        sys.exit(f"{shot}: no {w}x{h} rectangle at {x},{y}")
    return [[sum(data[(r * w + c) * 3:(r * w + c) * 3 + 3]) / 3 for c in range(w)]
            for r in range(h)]


def glyphs(ink, w, h):
    """Runs of inked columns, each as [first, last]."""
    cols = [any(ink[r][c] for r in range(h)) for c in range(w)]
    runs = []
    for c, inked in enumerate(cols):
        if inked and (c == 0 or not cols[c - 1]):
            runs.append([c, c])
        elif inked:
            runs[-1][1] = c
    return runs


def foot(ink, h, run):
    """How much wider a glyph's bottom row of ink is than its middle row."""
    a, b = run
    rows = [r for r in range(h) if any(ink[r][a:b + 1])]
    middle = (rows[0] + rows[-1]) // 2
    return sum(ink[rows[-1]][a:b + 1]) - sum(ink[middle][a:b + 1])


def main():
    shot, wx, wy, dpi = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    s = dpi / 96
    faults = []
    for text, top in LABELS:
        x, y = math.floor(wx + (1 + 13) * s), math.floor(wy + (21 + top) * s)
        w, h = round(33 * s), round(13 * s)
        grey = grey_rows(shot, x, y, w, h)
        background = max(max(row) for row in grey)
        ink = [[v < background - 96 for v in row] for row in grey]
        runs = glyphs(ink, w, h)
        last = runs[-1][1] if runs else -1
        print(f"{dpi} dpi {text} {len(runs)} glyphs, ink in columns {runs[0][0] if runs else -1}"
              f" to {last} of {w}")
        if not runs:
            faults.append(f"{text} shows nothing")
            continue
        if last >= w - 1:
            faults.append(f"{text} reaches the label's last column: clipped")
        if dpi == 96:
            # The 8-point size: a column between any two letters, the text 31 pixels wide.
            if len(runs) != len(text):
                faults.append(f"{text} shows {len(runs)} glyphs, not {len(text)}")
            if (runs[0][0], last) != (1, 31):
                faults.append(f"{text} is inked from {runs[0][0]} to {last}, not 1 to 31")
        if text == "Delphi:":
            # D, e and l stand apart in a sans serif; serifs join them.
            if len(runs) < 6:
                faults.append(f"{text} shows {len(runs)} glyphs: letters run together")
            elif foot(ink, h, runs[2]) > 0:
                faults.append(f"the l of {text} has a foot: a serif face")
    for fault in faults:
        print(f"{dpi} dpi: {fault}")
    sys.exit(1 if faults else 0)


main()

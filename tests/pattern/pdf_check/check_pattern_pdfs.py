"""The printed canopy pattern as a builder's printer and ruler see it.

Usage: check_pattern_pdfs.py HXR4C WORK

Writes the start-up kite's pattern as PDF on A4, Letter, A3 and one sheet with hxr4c, then:
qpdf --check accepts every file; pdfinfo gives each page the paper's size within 1 pt (the sheet
the layout's own size, read from the SVG of the same pattern, and a strip above it); the first
tiled page and the sheet rendered by pdftoppm at 300 dpi show a test bar 100 mm long within
0.3 mm; pdftotext reads on the sheet what the first page says (print at 100 %, the allowances,
the test bar) and the sheet's size, the 100 mm square on the first page alone, and at least two
labelled crosses shared by every two neighbouring pages; and the A4 pages, placed by the
coordinates their registration crosses are labelled with, make up the picture of the one-sheet
PDF.
"""

import re
import subprocess
import sys
from pathlib import Path

POINTS_PER_MM = 72 / 25.4
# The page's layout as the printer sees it: a margin all round, a header strip above the window
# that shows the layout.
MARGIN_MM = 10
HEADER_MM = 14
PAPERS_MM = {"A4": (210, 297), "Letter": (215.9, 279.4), "A3": (297, 420)}
SHEET_HEADER_MM = 50
# A page laid over its neighbour is trimmed through the middle of the strip they share.
TRIM_MM = 5


def run(*args):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(args)} failed ({result.returncode}):\n{result.stderr}")
    return result.stdout


def page_sizes_pt(pdf):
    text = run("pdfinfo", "-f", "1", "-l", "1000", str(pdf))
    return [(float(w), float(h)) for w, h in
            re.findall(r"Page +\d+ size: +([\d.]+) x ([\d.]+) pts", text)]


def read_pgm(path):
    data = path.read_bytes()
    # P5, width height, maxval, then one byte a pixel
    fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    pixels = data[fields.end():]
    return width, height, pixels


def render(pdf, dpi, page, stem, crop_mm=None):
    """The page in grey, or only its top left `crop_mm` (width, height)."""
    crop = []
    if crop_mm:
        crop = ["-x", "0", "-y", "0", "-W", str(round(crop_mm[0] * dpi / 25.4)),
                "-H", str(round(crop_mm[1] * dpi / 25.4))]
    run("pdftoppm", "-r", str(dpi), "-f", str(page), "-l", str(page), "-gray", "-singlefile",
        *crop, str(pdf), str(stem))
    return read_pgm(Path(str(stem) + ".pgm"))


def longest_dark_run(width, pixels, rows):
    longest = 0
    for y in rows:
        run_length = 0
        for x in range(width):
            if pixels[y * width + x] < 128:
                run_length += 1
                longest = max(longest, run_length)
            else:
                run_length = 0
    return longest


def page_words(pdf):
    """Per page, every word with its box in mm from the page's top left."""
    html = run("pdftotext", "-bbox", str(pdf), "-")
    pages = []
    for page in re.split(r"<page ", html)[1:]:
        words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                           r'yMax="([\d.]+)">([^<]*)</word>', page)
        pages.append([(float(x0) / POINTS_PER_MM, float(y0) / POINTS_PER_MM,
                       float(x1) / POINTS_PER_MM, float(y1) / POINTS_PER_MM, word)
                      for x0, y0, x1, y1, word in words])
    return pages


def cross_labels(pdf):
    """Per page, the page point (mm from the top left) of each cross label's lower line, "y200",
    and the layout point its two lines, "x300" above it, name."""
    pages = []
    for words in page_words(pdf):
        xs = [w for w in words if re.fullmatch(r"x-?\d+", w[4])]
        labels = []
        for x0, y0, _, y1, word in words:
            if not re.fullmatch(r"y-?\d+", word):
                continue
            above = [x for x in xs if abs(x[0] - x0) < 0.3 and 0 < y0 - x[1] < 5]
            if len(above) == 1:
                labels.append(((x0, y1), (int(above[0][4][1:]), int(word[1:]))))
        pages.append(labels)
    return pages


def around_cross(x_mm, y_mm):
    """The pixels at 1 mm each that a cross at this page point and its label above and to its
    right take."""
    return {(round(x_mm) + dx, round(y_mm) + dy) for dx in range(-6, 13) for dy in range(-10, 6)}


def ink(width, height, pixels):
    return {(i % width, i // width) for i, v in enumerate(pixels) if v < 128}


def main():
    hxr4c, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    pdfs = {paper: work / f"pattern-{paper}.pdf" for paper in ("A4", "Letter", "A3", "sheet")}
    args = [hxr4c, "--decimal-mark", ".", "--pattern", str(work / "pattern.svg")]
    for paper, pdf in pdfs.items():
        args += ["--paper", paper, "--pattern", str(pdf)]
    run(*args)
    problems = []

    for paper, pdf in pdfs.items():
        result = subprocess.run(["qpdf", "--check", str(pdf)], capture_output=True, text=True)
        if result.returncode != 0:
            problems.append(f"qpdf --check {pdf.name}: {result.stdout}{result.stderr}")

    svg = (work / "pattern.svg").read_text()
    layout_mm = tuple(float(v) for v in
                      re.search(r'width="([\d.]+)mm" height="([\d.]+)mm"', svg).groups())
    # The one sheet: the layout below a strip with the print's check.
    sheet_mm = (layout_mm[0], layout_mm[1] + SHEET_HEADER_MM)
    for paper, pdf in pdfs.items():
        width, height = PAPERS_MM.get(paper, sheet_mm)
        sizes = page_sizes_pt(pdf)
        if not sizes or (paper != "sheet" and len(sizes) < 2):
            problems.append(f"{pdf.name} has {len(sizes)} pages")
        for w, h in sizes:
            if abs(w - width * POINTS_PER_MM) > 1 or abs(h - height * POINTS_PER_MM) > 1:
                problems.append(f"{pdf.name}: a page of {w} x {h} pt, not {paper}")

    # The test bar at 300 dpi, in the header strip of the first page of the layout and in the
    # one sheet's strip above the layout (below its title, the print's check and its size).
    dpi = 300
    px_per_mm = dpi / 25.4
    for pdf, page, top_mm in ((pdfs["A4"], 2, MARGIN_MM + 9), (pdfs["sheet"], 1, 42)):
        width, height, pixels = render(pdf, dpi, page, work / "bar", (160, SHEET_HEADER_MM))
        band = range(int((top_mm + 0.5) * px_per_mm), int((top_mm + 1.5) * px_per_mm))
        bar_mm = longest_dark_run(width, pixels, band) / px_per_mm
        print(f"the test bar of {pdf.name} measures {bar_mm:.2f} mm at {dpi} dpi")
        if abs(bar_mm - 100) > 0.3:
            problems.append(f"the test bar of {pdf.name} measures {bar_mm:.2f} mm")

    # What the tiled pattern's first page says the one sheet says too; the 100 mm square is on
    # the first page alone, never over the pattern.
    words = {paper: [" ".join(w[4] for w in page) for page in page_words(pdf)]
             for paper, pdf in pdfs.items()}
    for phrase in ("Print at 100 %", "Allowances beyond the sewn line", "seam 10 mm", "mm test bar"):
        for paper in ("A4", "sheet"):
            if phrase not in words[paper][0]:
                problems.append(f"the first page of {paper} does not say '{phrase}'")
    if not re.search(r"Sheet: \d+ × \d+ mm", words["sheet"][0]):
        problems.append("the one sheet does not give its size")
    square = [n + 1 for n, text in enumerate(words["A4"]) if "100 × 100 mm square" in text]
    if square != [1]:
        problems.append(f"the 100 mm square is on pages {square}, not on the first alone")

    # Every two printed pages side by side or one above the other share at least two labelled
    # crosses, read on both.
    for paper in ("A4", "Letter", "A3"):
        placed = {}
        for words, labels in zip(page_words(pdfs[paper])[1:], cross_labels(pdfs[paper])[1:]):
            where = re.search(r"row (\d+), column (\d+)", " ".join(w[4] for w in words))
            placed[(int(where.group(1)), int(where.group(2)))] = {at for _, at in labels}
        pairs = [(page, (page[0] + dr, page[1] + dc)) for page in placed
                 for dr, dc in ((0, 1), (1, 0)) if (page[0] + dr, page[1] + dc) in placed]
        short = [(a, b) for a, b in pairs if len(placed[a] & placed[b]) < 2]
        print(f"{paper}: {len(pairs)} pairs of neighbouring pages, {len(short)} sharing fewer "
              f"than two labelled crosses")
        if not pairs or short:
            problems.append(f"{paper}: pages {short} share fewer than two labelled crosses")

    # The tiled pages put together by their crosses against the one sheet, at 1 pixel a mm.
    dpi = 25.4
    sw, sh, sheet_pixels = render(pdfs["sheet"], dpi, 1, work / "sheet")
    # The crosses and their labels are each file's own: the sheet's stand every 100 mm off the
    # pieces, the pages' in the strips they share, and the page laid over has its trim line.
    # The strip above the layout is the sheet's own too.
    sheet = {(x, y) for x, y in ink(sw, sh, sheet_pixels) if y >= SHEET_HEADER_MM} - set().union(
        *(around_cross(px - 1, py + 1) for (px, py), _ in cross_labels(pdfs["sheet"])[0]))
    assembled = set()
    covered = set()
    labels = cross_labels(pdfs["A4"])
    window_w = PAPERS_MM["A4"][0] - 2 * MARGIN_MM
    window_h = PAPERS_MM["A4"][1] - 2 * MARGIN_MM - HEADER_MM
    for number, page_labels in enumerate(labels[1:], start=2):
        if not page_labels:
            problems.append(f"page {number} has no registration cross")
            continue
        # A label's lower line starts 1 mm right of and 1 mm above its cross: the cross at layout
        # (x, y) stands at page (px - 1, py + 1) mm, the layout's y up and the page's down.
        (px, py), (x, y) = page_labels[0]
        left = x - (px - 1)
        top = y + (py + 1)
        pw, ph, pixels = render(pdfs["A4"], dpi, number, work / "tile")
        marks = set().union(*(around_cross(qx - 1, qy + 1) for (qx, qy), _ in page_labels))
        trim_x = round(MARGIN_MM + TRIM_MM)
        trim_y = round(MARGIN_MM + HEADER_MM + TRIM_MM)
        for j in range(int(MARGIN_MM + HEADER_MM) + 1, int(MARGIN_MM + HEADER_MM + window_h) - 1):
            for i in range(MARGIN_MM + 1, int(MARGIN_MM + window_w) - 1):
                if (i, j) in marks or abs(i - trim_x) <= 1 or abs(j - trim_y) <= 1:
                    continue
                # The layout point under page pixel (i, j), then the sheet's pixel of it.
                sx = round(left + i)
                sy = round(sh - (top - j))
                if 0 <= sx < sw and 0 <= sy < sh:
                    covered.add((sx, sy))
                    if pixels[j * pw + i] < 128:
                        assembled.add((sx, sy))

    def near(point, pixels_set):
        x, y = point
        return any((x + dx, y + dy) in pixels_set for dx in (-1, 0, 1) for dy in (-1, 0, 1))

    on_pages = [p for p in sheet if p in covered]
    missing = sum(1 for p in on_pages if not near(p, assembled))
    extra = sum(1 for p in assembled if not near(p, sheet))
    print(f"{len(sheet)} inked pixels on the sheet, {len(on_pages)} on the pages; "
          f"{missing} missing from the pages, {extra} on the pages only")
    # The sheet also has crosses where no page is printed, over no fabric.
    if len(on_pages) < 0.9 * len(sheet):
        problems.append("the pages do not cover the sheet")
    if missing > 0.02 * len(on_pages) or extra > 0.02 * len(assembled):
        problems.append("the pages put together by their crosses are not the sheet's picture")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

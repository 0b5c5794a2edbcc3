"""The printed canopy pattern as a builder's printer and ruler see it.

Usage: check_pattern_pdfs.py HXR4C WORK

Writes the start-up kite's pattern as PDF on A4, Letter, A3 and one sheet with hxr4c, then:
qpdf --check accepts every file; pdfinfo gives each page the paper's size within 1 pt (the sheet
the layout's own size, read from the SVG of the same pattern); the first tiled page rendered by
pdftoppm at 300 dpi shows a test bar 100 mm long within 0.3 mm; and the A4 pages, placed by the
coordinates their registration crosses are labelled with (read by pdftotext), make up the picture
of the one-sheet PDF.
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


def render(pdf, dpi, page, stem):
    run("pdftoppm", "-r", str(dpi), "-f", str(page), "-l", str(page), "-gray", "-singlefile",
        str(pdf), str(stem))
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


def cross_labels(pdf):
    """Per page, the page point (mm from the top left) of each cross label's first letter."""
    html = run("pdftotext", "-bbox", str(pdf), "-")
    pages = []
    for page in re.split(r"<page ", html)[1:]:
        words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                           r'yMax="([\d.]+)">([^<]*)</word>', page)
        labels = []
        for (x0, y0, _, y1, word), (_, _, _, _, nxt) in zip(words, words[1:]):
            if re.fullmatch(r"x-?\d+", word) and re.fullmatch(r"y-?\d+", nxt):
                labels.append(((float(x0) / POINTS_PER_MM, float(y1) / POINTS_PER_MM),
                               (int(word[1:]), int(nxt[1:]))))
        pages.append(labels)
    return pages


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
    sheet_mm = tuple(float(v) for v in
                     re.search(r'width="([\d.]+)mm" height="([\d.]+)mm"', svg).groups())
    for paper, pdf in pdfs.items():
        width, height = PAPERS_MM.get(paper, sheet_mm)
        sizes = page_sizes_pt(pdf)
        if not sizes or (paper != "sheet" and len(sizes) < 2):
            problems.append(f"{pdf.name} has {len(sizes)} pages")
        for w, h in sizes:
            if abs(w - width * POINTS_PER_MM) > 1 or abs(h - height * POINTS_PER_MM) > 1:
                problems.append(f"{pdf.name}: a page of {w} x {h} pt, not {paper}")

    # The test bar at 300 dpi, in the header strip of the first page of the layout.
    dpi = 300
    width, height, pixels = render(pdfs["A4"], dpi, 2, work / "bar")
    px_per_mm = dpi / 25.4
    band = range(int((MARGIN_MM + 8.5) * px_per_mm), int((MARGIN_MM + 11.5) * px_per_mm))
    bar_mm = longest_dark_run(width, pixels, band) / px_per_mm
    print(f"the test bar measures {bar_mm:.2f} mm at {dpi} dpi")
    if abs(bar_mm - 100) > 0.3:
        problems.append(f"the test bar measures {bar_mm:.2f} mm")

    # The tiled pages put together by their crosses against the one sheet, at 1 pixel a mm.
    dpi = 25.4
    sw, sh, sheet_pixels = render(pdfs["sheet"], dpi, 1, work / "sheet")
    sheet = ink(sw, sh, sheet_pixels)
    assembled = set()
    covered = set()
    labels = cross_labels(pdfs["A4"])
    window_w = PAPERS_MM["A4"][0] - 2 * MARGIN_MM
    window_h = PAPERS_MM["A4"][1] - 2 * MARGIN_MM - HEADER_MM
    for number, page_labels in enumerate(labels[1:], start=2):
        if not page_labels:
            problems.append(f"page {number} has no registration cross")
            continue
        # A label starts 1 mm right of and 1 mm above its cross: the cross at layout (x, y) stands
        # at page (px - 1, py + 1) mm, the layout's y up and the page's down.
        (px, py), (x, y) = page_labels[0]
        left = x - (px - 1)
        top = y + (py + 1)
        pw, ph, pixels = render(pdfs["A4"], dpi, number, work / "tile")
        for j in range(int(MARGIN_MM + HEADER_MM) + 1, int(MARGIN_MM + HEADER_MM + window_h) - 1):
            for i in range(MARGIN_MM + 1, int(MARGIN_MM + window_w) - 1):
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

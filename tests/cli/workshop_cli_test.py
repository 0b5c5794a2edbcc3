#!/usr/bin/env python3
"""hxr4c's workshop actions as a builder runs them: --surface, --plot, --cutting-list,
--line-ends, --materials, --loads and --buying-list. The CSV is read back with Python's csv module, the PDF with pdftotext."""

import csv
import os
import struct
import subprocess
import shutil
import sys
import unittest
from decimal import Decimal

HXR4C = sys.argv.pop(1)
WORK = os.path.join(sys.argv.pop(1), "cli_workshop_work")
shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
# The line ends the window keeps are looked for here, never in the user's own settings.
ENV = dict(os.environ, XDG_CONFIG_HOME=WORK, LC_ALL="C", QT_QPA_PLATFORM="offscreen")


def run(*args, status=0):
    result = subprocess.run([HXR4C, *args], capture_output=True, text=True, env=ENV)
    if result.returncode != status:
        raise AssertionError(f"{args}: exit {result.returncode}, stderr {result.stderr}")
    return result


def path(name):
    return os.path.join(WORK, name)


def number(text, mark):
    return Decimal(text.replace(mark, "."))


def read_list(name, mark):
    """The CSV's sections: heading pairs, planform, line records and group records (the trim
    ladders that close the list are read by read_ladders)."""
    with open(path(name), encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=";" if mark == "," else ","))
    sections, current = [], []
    for row in rows:
        if not row:
            sections.append(current)
            current = []
        else:
            current.append(row)
    sections.append(current)
    heading, planform, lines, groups = sections[:4]
    as_dicts = lambda table: [dict(zip(table[0], r)) for r in table[1:]]
    return dict(r for r in heading[1:]), planform, as_dicts(lines), as_dicts(groups)


def read_ladders(name, mark):
    """The trim ladders' records at the end of the list, by the row they move, each under
    column captions of its own (the C row's ladder has row C's angle and depth too)."""
    with open(path(name), encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=";" if mark == "," else ","))
    first = next(i for i, row in enumerate(rows) if row and row[0] == "trim ladder")
    ladders = {}
    for row in rows[first:]:
        if row and row[0] != "trim ladder":
            ladders.setdefault(row[0], []).append(row[1:])
    captions = [row for row in rows[first:] if row and row[0] == "trim ladder"]
    return ladders, captions


def exported(mark, *actions):
    """The dimension file's values by label ("A3 =")."""
    run("--decimal-mark", mark, *actions, "--export", path("kite.txt"))
    values = {}
    with open(path("kite.txt"), encoding="ascii", newline="") as f:
        for line in f.read().split("\r\n"):
            parts = line.split("\t")
            if len(parts) >= 2:
                values[parts[0]] = parts[1]
    return values


class Surface(unittest.TestCase):
    def test_sizing_shows_the_requested_surface(self):
        for mark in ".,":
            for surface in ("1", "2.85", "4", "10"):
                typed = surface.replace(".", mark)
                state = run("--decimal-mark", mark, "--surface", typed, "--state", "-").stdout
                shown = f"{Decimal(surface):.2f}".replace(".", mark)
                self.assertIn(f'"text": "{shown}"', state.split('"surface"')[1][:200])

    def test_a_surface_that_gives_no_size_fails_with_a_message(self):
        result = run("--surface", "0", status=1)
        self.assertIn("message: No master size gives a surface", result.stderr)


class CuttingList(unittest.TestCase):
    def check_kite(self, mark, actions, line_ends):
        values = exported(mark, *actions)
        run("--decimal-mark", mark, *actions, "--line-ends", line_ends,
            "--cutting-list", path("list.csv"))
        heading, planform, lines, groups = read_list("list.csv", mark)
        cascade = "bridling_Option[1]" in actions
        self.assertEqual(heading["bridling"], "cascade bridling" if cascade else "standard bridling")
        self.assertEqual(dict(planform[1:])["A"], values["A ="])
        allowances = {"knot": Decimal("4.5"), "sewn loop": Decimal("2.25"), "splice": Decimal("7"),
                      "lark's head": Decimal("1"), "none": Decimal("0")}
        for line in lines:
            name = line["line"]
            if line["kind"] == "bridle":
                self.assertEqual(line["finished (cm)"], values[name + " ="], name)
            elif line["kind"] == "secondary":
                row, _, i = name.split()
                self.assertEqual(line["finished (cm)"], values[f"{row} secondary{i} ="], name)
            elif line["kind"] == "primary":
                self.assertEqual(line["finished (cm)"], values[name.split()[0] + " primary ="])
            cut = (number(line["finished (cm)"], mark) + allowances[line["upper end"]]
                   + allowances[line["lower end"]])
            self.assertEqual(line["cut (cm)"], f"{cut:.2f}".replace(".", mark), name)
            self.assertEqual(line["quantity"], "2")
        self.assertEqual(sum(int(g["quantity"]) for g in groups), 2 * len(lines))
        grouped = [name for g in groups for name in g["lines"].split(", ")]
        self.assertEqual(sorted(grouped), sorted(line["line"] for line in lines))
        self.assertEqual(len(set(g["cut (cm)"] for g in groups)), len(groups))
        return lines

    def test_both_modes_and_both_marks_agree_with_the_dimension_file(self):
        line_ends = path("ends.txt")
        with open(line_ends, "w", encoding="utf-8") as f:
            f.write("knot = 4,5\nsewn loop = 2.25\nsplice = 7\nA3 = splice, none\n")
        for mark in ".,":
            for actions in ((), ("--bridles", "C=5,B=4"),
                             ("--click", "bridling_Option[1]", "--click", "plot"),
                             ("--bridles", "C=6,B=5", "--click", "bridling_Option[1]",
                              "--click", "plot")):
                with self.subTest(mark=mark, actions=actions):
                    lines = self.check_kite(mark, actions, line_ends)
                    if not actions:
                        a3 = next(l for l in lines if l["line"] == "A3")
                        self.assertEqual((a3["upper end"], a3["lower end"]), ("splice", "none"))

    def test_a_length_the_profile_cannot_take_is_marked(self):
        run("--set", "A_length[5]=50", "--cutting-list", path("red.csv"))
        _, _, lines, groups = read_list("red.csv", ".")
        self.assertEqual([l["line"] for l in lines if l["profile"]], ["A6"])
        self.assertEqual([g["lines"] for g in groups if g["profile"]], ["A6"])

    def test_the_printed_list_holds_every_length(self):
        run("--cutting-list", path("list.csv"), "--cutting-list", path("list.pdf"))
        _, _, lines, _ = read_list("list.csv", ".")
        text = subprocess.run(["pdftotext", "-layout", path("list.pdf"), "-"],
                              capture_output=True, text=True, check=True).stdout.split()
        for line in lines:
            self.assertIn(line["finished (cm)"], text, line["line"])
            self.assertIn(line["cut (cm)"], text, line["line"])

    def test_the_trim_ladders_are_those_of_trim(self):
        for mark in ".,":
            with self.subTest(mark=mark):
                run("--decimal-mark", mark, "--cutting-list", path("list.csv"))
                ladders, captions = read_ladders("list.csv", mark)
                self.assertEqual(sorted(ladders), ["C row", "brake lines"])
                self.assertEqual(captions, [
                    ["trim ladder", "change (cm)", "AoA (°)", "thickness (%)", "C angle (°)",
                     "C depth (%)", "red bridles"],
                    ["trim ladder", "change (cm)", "AoA (°)", "thickness (%)", "red bridles"]])
                for lines, name in (("C", "C row"), ("brake", "brake lines")):
                    table = run("--decimal-mark", mark, "--trim", lines, "--csv", "-").stdout
                    rungs = list(csv.reader(table.splitlines()))[1:]
                    listed = ladders[name]
                    self.assertEqual(len(listed), len(rungs))
                    for rung, trimmed in zip(listed, rungs):
                        # The measures are bare numbers in the list's notation.
                        change, aoa, thickness, red = rung[:3] + rung[-1:]
                        self.assertEqual(number(change, mark), Decimal(trimmed[0]))
                        self.assertEqual(aoa.replace(mark, "."), trimmed[1])
                        self.assertEqual(thickness.replace(mark, "."), trimmed[2])
                        self.assertEqual(red, trimmed[4])
                        if name == "C row":
                            self.assertEqual([c.replace(mark, ".") for c in rung[3:5]],
                                             trimmed[5:7])
        run("--click", "bridling_Option[1]", "--click", "plot", "--cutting-list", path("list.csv"))
        self.assertEqual(read_ladders("list.csv", ".")[0]["C row"],
                         [["no ladder: the C bridles take no typed length in cascade bridling"]])

    def test_line_ends_that_cannot_be_read_end_the_tool(self):
        bad = path("bad.txt")
        with open(bad, "w", encoding="utf-8") as f:
            f.write("knot = 3\nknot = lots\n")
        result = run("--line-ends", bad, "--cutting-list", path("never.csv"), status=1)
        self.assertIn("line 2", result.stderr)
        self.assertFalse(os.path.exists(path("never.csv")))


def read_loads(name, mark):
    with open(path(name), encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=";" if mark == "," else ","))
    return [dict(zip(rows[0], r)) for r in rows[1:]]


class Loads(unittest.TestCase):
    def test_every_line_of_the_list_has_its_load_and_a_line_that_holds_it(self):
        for mark in (".", ","):
            run("--decimal-mark", mark, "--loads", path("loads.csv"), "--cutting-list",
                path("loads_list.csv"))
            loads = read_loads("loads.csv", mark)
            _, _, lines, _ = read_list("loads_list.csv", mark)
            self.assertEqual([r["line"] for r in loads], [r["line"] for r in lines] + ["flying line"])
            by_name = {r["line"]: r for r in loads}
            for line in lines:
                self.assertEqual(line["line chosen"], by_name[line["line"]]["line chosen"])
                self.assertEqual(line["load (daN)"], by_name[line["line"]]["load (daN)"])
            for r in loads:
                margin = number(r["break strength (daN)"], mark) / number(r["load (daN)"], mark)
                self.assertGreaterEqual(margin, Decimal(4) - Decimal("0.01"), r["line"])

    def test_a_line_no_catalogue_line_holds_is_said_and_the_file_still_written(self):
        weak = path("weak.txt")
        with open(weak, "w", encoding="utf-8") as f:
            f.write("design wind = 14\nline = thread; 20; 1; 0.3\n")
        result = run("--materials", weak, "--loads", path("weak.csv"))
        self.assertIn("message: No line of the catalogue holds flying line: it carries ",
                      result.stderr)
        self.assertEqual(read_loads("weak.csv", ".")[-1]["line chosen"], "")

    def test_materials_that_cannot_be_used_end_the_tool(self):
        for text, said in (("fabric mass = 0\nline = d; 90; 4; 1\n", "fabric's mass per area"),
                           ("roll width = -5\nline = d; 90; 4; 1\n", "roll's width"),
                           ("fabric = nylon\n", "the line catalogue holds no line"),
                           ("line = d; 90\n", "line 1: cannot read")):
            bad = path("bad_materials.txt")
            with open(bad, "w", encoding="utf-8") as f:
                f.write(text)
            result = run("--materials", bad, "--loads", path("never_loads.csv"), status=1)
            self.assertIn(said, result.stderr)
            self.assertFalse(os.path.exists(path("never_loads.csv")))

    def test_a_kite_without_a_3d_model_writes_nothing(self):
        # As for the 3D model's files: the message, no file, and the tool goes on.
        result = run("--click", "bridling_Option[1]", "--set", "C_C=1", "--click", "plot",
                     "--loads", path("no_model.csv"))
        self.assertIn("message: The loads need the kite's 3D model and pattern: ", result.stderr)
        self.assertFalse(os.path.exists(path("no_model.csv")))


def read_buying_list(name, mark):
    with open(path(name), encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, delimiter=";" if mark == "," else ","))
    return [dict(zip(rows[0], r)) for r in rows[1:]]


def pdf_text(name):
    """The PDF's text as a reader finds it, one space between words, the ligatures undone."""
    text = subprocess.run(["pdftotext", "-layout", path(name), "-"], capture_output=True,
                          text=True, check=True).stdout
    return " ".join(text.replace("\ufb01", "fi").replace("\ufb02", "fl").split())


class BuyingList(unittest.TestCase):
    def test_the_printed_list_gives_what_the_csv_gives(self):
        # The roll's width and the catalogue's lines from the materials; the numbers with the
        # kite's decimal mark in both files.
        narrow = path("narrow_roll.txt")
        with open(narrow, "w", encoding="utf-8") as f:
            f.write("roll width = 100\nline = braid; 120; 5; 1.2\nline = cord; 300; 12; 2\n")
        for mark, materials in ((".", ()), (",", ()), (".", ("--materials", narrow))):
            with self.subTest(mark=mark, materials=materials):
                run("--decimal-mark", mark, *materials, "--buying-list", path("buy.csv"),
                    "--buying-list", path("buy.pdf"))
                with open(path("buy.pdf"), "rb") as f:
                    self.assertEqual(f.read(5), b"%PDF-")
                text = pdf_text("buy.pdf")
                rows = read_buying_list("buy.csv", mark)
                what = [r["what"] for r in rows]
                self.assertTrue(what[0].startswith("fabric: "))
                self.assertTrue(any(w.startswith("line: ") for w in what), what)
                self.assertIn("design wind", [r["note"] for r in rows])
                for r in rows:
                    # A row's note may wrap within its cell; its first three cells stand in a row.
                    cells = " ".join(c for c in (r["what"], r["amount"], r["unit"]) if c)
                    self.assertIn(cells, text)
                    self.assertIn(r["note"].split(" ")[0], text)
                design = next(r for r in rows if r["note"] == "design wind")
                self.assertIn(f'{design["what"]} {design["amount"]} daN design wind', text)
                if materials:
                    self.assertIn("roll 100 cm wide", text)

    def test_a_list_that_cannot_be_made_or_written_writes_nothing(self):
        # A file that cannot be written ends the tool; a kite without a 3D model is said, and the
        # tool goes on, as for the loads.
        taken = path("taken_buy.pdf")
        os.makedirs(taken, exist_ok=True)
        for args, status, said in (
                (("--buying-list", taken), 1, "message: The buying list could not be written: "),
                (("--click", "bridling_Option[1]", "--set", "C_C=1", "--click", "plot",
                  "--buying-list", path("no_model.pdf")), 0,
                 "message: The loads need the kite's 3D model and pattern: ")):
            with self.subTest(args=args):
                self.assertIn(said, run(*args, status=status).stderr)
        self.assertTrue(os.path.isdir(taken))
        self.assertFalse(os.path.exists(path("no_model.pdf")))


class Pictures(unittest.TestCase):
    def test_svg_and_png(self):
        run("--plot", path("p.svg"), "--plot", path("p.png"))
        with open(path("p.svg"), encoding="utf-8") as f:
            svg = f.read()
        self.assertIn('viewBox="0 0 1600 ', svg)
        self.assertIn("AoA = ", svg)
        with open(path("p.png"), "rb") as f:
            png = f.read(32)
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">I", png[16:20])[0], 1600)

    def test_painting_outside_a_desktop_session_keeps_stderr_clean(self):
        # Scripts read stderr for "message:" lines; Qt's remark on a missing runtime folder
        # must not reach it.
        env = {k: v for k, v in ENV.items() if k != "XDG_RUNTIME_DIR"}
        result = subprocess.run([HXR4C, "--plot", path("quiet.svg"), "--cutting-list",
                                 path("quiet.pdf")], capture_output=True, text=True, env=env)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_names_other_than_svg_png_csv_pdf_are_usage_errors(self):
        self.assertIn("--plot", run("--plot", path("p.gif"), status=2).stderr)
        self.assertIn("--cutting-list", run("--cutting-list", path("l.xls"), status=2).stderr)

    def test_a_file_that_cannot_be_written_ends_the_tool_after_its_message(self):
        folder = path("taken.png")
        os.makedirs(folder, exist_ok=True)
        result = run("--plot", folder, status=1)
        self.assertIn("message: The profile picture could not be written: " + folder, result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=1)

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Python module against the program: its law as the program draws it is the command line's
probe file number for number, and its exact law within the drawing's rounding of it; its energy
is the energy file's, its contact set, contact ends and return times the diagrams' own, its
refusals the command line's words; the worked example in docs/ runs and its check holds.
ctest runs it with the built module on PYTHONPATH and the program in $QUIVREL."""

import csv
import importlib.util
import math
import os
import subprocess
import sys
from pathlib import Path

import nbclient
import nbformat
import numpy as np
import pytest

import quivrel

QUIVREL = os.environ["QUIVREL"]
SOURCE_DIR = Path(os.environ["QUIVREL_SOURCE_DIR"])
WORKED_EXAMPLE = SOURCE_DIR / "docs" / "example2_in_python.py"
EXACT_ENERGY = {1: 2.5, 2: 3.0, 3: math.pi**2 / 4, 4: math.pi**2 / 4}


def exported(tmp_path, *arguments):
    """The rows of the CSV file `quivrel export` writes, header first."""
    path = tmp_path / "table.csv"
    subprocess.run([QUIVREL, "export", *arguments, "-o", str(path)], check=True)
    with path.open(newline="") as table:
        return list(csv.reader(table))


def single(text):
    """A single-precision number as the file writes it, exactly."""
    return float(np.float32(text))


@pytest.mark.parametrize("example, x0", [(1, 0.0), (1, 0.1), (2, -0.37), (3, 0.2), (4, 0.4321), (4, -0.5)])
def test_law_is_the_probe_file(tmp_path, example, x0):
    header, *rows = exported(tmp_path, "--example", str(example), "--probe", repr(x0))
    assert header[:2] == ["frame", "t"]
    t = np.array([single(row[1]) for row in rows])
    U = np.array([float(row[2]) for row in rows])
    assert np.array_equal(quivrel.u(example, x0, t, single=True), U)
    # The drawing rounds x, t, x + t, x - t and the profile to single precision; the exact law does not.
    assert np.max(np.abs(quivrel.u(example, x0, t) - U)) < 1e-5
    whole = [row for row in rows if float(row[0]).is_integer()]
    frames = np.array([int(float(row[0])) for row in whole])
    assert np.array_equal(quivrel.frame_time(example, frames, single=True), [single(row[1]) for row in whole])
    obstacle = rows[0][3]
    assert (obstacle == "") == math.isnan(quivrel.obstacle_height(example, x0, single=True))
    if obstacle:
        assert quivrel.obstacle_height(example, x0, single=True) == float(obstacle)


@pytest.mark.parametrize("example", [1, 2, 3, 4])
def test_energy_is_the_energy_file(tmp_path, example):
    _, *rows = exported(tmp_path, "--example", str(example), "--energy")
    t = np.array([float(row[1]) for row in rows])
    assert np.array_equal(t, quivrel.frame_time(example, np.arange(len(rows))))
    E = quivrel.energy(example, t)
    assert np.array_equal(E, [float(row[2]) for row in rows])
    assert np.max(np.abs(E - EXACT_ENERGY[example])) <= 1e-5


def landing_on_the_post():
    """t at which example 1's free string reaches the post: 1 - 2 Y(t) = 1/3, by bisection."""
    low, high = 0.0, 0.5
    for _ in range(100):
        t = (low + high) / 2
        Y = t - math.sin(2 * math.pi * t) / (4 * math.pi) - math.sin(4 * math.pi * t) / (8 * math.pi)
        low, high = (t, high) if 1 - 2 * Y > 1 / 3 else (low, t)
    return low


def contact_ends_known():
    """Where contact begins and ends, (X, t), as the diagrams' tests know them."""
    land = landing_on_the_post()
    # Example 3 enters at X = -0.5 when cos(pi t) = -2L = 0.33 and leaves at 0.5; the second half runs back.
    enter = math.acos(0.33) / math.pi
    # Example 4 wraps from the ends inward to X = +-1/6 at t = 2/3, back into the ends at 4/3, three times.
    wrapped = [(s * (0.5 if k % 2 == 0 else 1 / 6), k * 2 / 3) for k in range(7) for s in (-1, 1)]
    return {
        1: [(0, land), (0, 1), (0, 2 - land), (0, 2 + land), (0, 3), (0, 4 - land)],
        3: [(-0.5, enter), (0.5, 1 - enter), (0.5, 1 + enter), (-0.5, 2 - enter)],
        4: wrapped,
    }


@pytest.mark.parametrize("example", [1, 3, 4])
def test_contact_ends_are_the_known_points_in_continuous_time(example):
    known = contact_ends_known()[example]
    ends = quivrel.contact_ends(example)
    assert ends.shape == (len(known), 2)
    for point in known:
        assert np.min(np.max(np.abs(ends - point), axis=1)) <= 1e-9, f"{point} not among {ends}"


def test_example1_rests_on_the_post_where_the_diagrams_say():
    for frame, touching in [(34, False), (35, True), (99, True), (100, False), (200, True), (364, False)]:
        X, contact = quivrel.contact_set(1, frame)
        assert list(X[contact]) == ([0.0] if touching else [])


@pytest.mark.parametrize("frame, columns", [(44, 1), (55, 1), (70, 1), (331, 1), (0, 0), (43, 0), (600, 0)])
def test_example2_touches_the_line_at_one_point(frame, columns):
    X, contact = quivrel.contact_set(2, frame)
    assert contact.sum() == columns
    if frame == 70:
        assert X[contact][0] == 0.0


def test_space_time_grid_is_the_law_and_the_contact_set():
    X, t, U, contact = quivrel.space_time(2)
    assert U.shape == contact.shape == (quivrel.return_frames(2), 601)
    assert np.array_equal(t, quivrel.frame_time(2, np.arange(len(t)), single=True))
    assert np.array_equal(U, quivrel.u(2, X, t[:, None], single=True))
    for frame in (44, 70, 600):
        assert np.array_equal(contact[frame], quivrel.contact_set(2, frame)[1])


@pytest.mark.parametrize("example, period, frames", [(1, 4.0, 400), (2, 14.0, 1400), (3, 2.0, 40), (4, 4 / 3, 400)])
def test_motion_returns_after_its_return_time_and_not_half_of_it(example, period, frames):
    assert quivrel.return_time(example) == pytest.approx(period, abs=1e-15)
    assert quivrel.return_frames(example) == frames
    x = np.linspace(-0.5, 0.5, 101)
    for t in (0.0, 0.37, 1.1):
        # Exact but for the program's pi, 3.14159265359, 2e-13 from the true one.
        assert np.max(np.abs(quivrel.u(example, x, t + period) - quivrel.u(example, x, t))) < 1e-10
        # As drawn, the later time is rounded to single precision: U moves by less than 1e-5 for that.
        drawn = quivrel.u(example, x, t + period, single=True) - quivrel.u(example, x, t, single=True)
        assert np.max(np.abs(drawn)) < 1e-5
    assert np.max(np.abs(quivrel.u(example, x, 0.37 + period / 2) - quivrel.u(example, x, 0.37))) > 0.01


@pytest.mark.parametrize("example, value",
                         [(1, 0.05), (1, 0.95), (2, 0.05), (2, 0.95), (3, 0.01), (3, -0.166), (3, 0.166)])
def test_law_holds_over_the_obstacle_values_it_takes(example, value):
    x = np.linspace(-0.5, 0.5, 201)
    t = np.linspace(0.0, 4.0, 401)[:, None]
    U = quivrel.u(example, x, t, obstacle=value)
    assert np.max(np.abs(U[:, [0, -1]])) < 1e-6  # the ends stay fixed
    obstacle = quivrel.obstacle_height(example, x, obstacle=value)
    above = U - np.where(np.isnan(obstacle), -np.inf, obstacle)
    assert np.min(above) > -1e-6  # never through the obstacle
    assert np.max(np.abs(U[0] - quivrel.initial_position(example, x, obstacle=value))) < 1e-6
    E = quivrel.energy(example, [0.3, 1.7, 3.1], obstacle=value)
    assert np.max(np.abs(E - EXACT_ENERGY[example])) <= 1e-5


def refusal(*arguments):
    """The command line's words for a bad argument: its one line on stderr, after the program's name."""
    run = subprocess.run([QUIVREL, "export", *arguments], capture_output=True, text=True)
    assert run.returncode == 2
    return run.stderr.strip().removeprefix("quivrel export: ")


@pytest.mark.parametrize("call, arguments", [
    (lambda: quivrel.u(5, 0.0, 0.0), ["--example", "5", "--frame", "0", "-o", "f.png"]),
    (lambda: quivrel.energy(0, 0.0), ["--example", "0", "--energy", "-o", "f.csv"]),
    (lambda: quivrel.frame_time(2, 32768), ["--example", "2", "--frame", "32768", "-o", "f.png"]),
    (lambda: quivrel.contact_set(3, -1), ["--example", "3", "--frame", "-1", "-o", "f.png"]),
    (lambda: quivrel.frame_time(1, [0, 2.5]), ["--example", "1", "--frame", "2.5", "-o", "f.png"]),
])
def test_bad_arguments_are_refused_in_the_command_lines_words(monkeypatch, tmp_path, call, arguments):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(ValueError) as refused:
        call()
    assert str(refused.value) == refusal(*arguments)


@pytest.mark.parametrize("call", [
    lambda: quivrel.u(2, 0.51, 0.0),
    lambda: quivrel.u(2, [0.0, float("nan")], 0.0),
    lambda: quivrel.u(2, 0.0, -0.01),
    lambda: quivrel.u(1, 0.0, 0.0, obstacle=0.96),
    lambda: quivrel.u(2, 0.0, 0.0, obstacle=-0.4),
    lambda: quivrel.u(3, 0.0, 0.0, obstacle=0.0),
    lambda: quivrel.u(4, 0.0, 0.0, obstacle=0.1),
    lambda: quivrel.space_time(1, columns=2),
])
def test_values_outside_where_the_laws_hold_are_refused(call):
    with pytest.raises(ValueError):
        call()


def test_worked_example_runs_and_finds_the_energy_3(tmp_path):
    figure = tmp_path / "figure.png"
    run = subprocess.run([sys.executable, str(WORKED_EXAMPLE), str(figure)],
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    assert "from 3" in run.stdout
    assert figure.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"


def test_notebook_is_the_worked_example():
    script = importlib.util.spec_from_file_location("make_notebook", SOURCE_DIR / "scripts" / "make-notebook.py")
    maker = importlib.util.module_from_spec(script)
    script.loader.exec_module(maker)
    notebook = WORKED_EXAMPLE.with_suffix(".ipynb")
    assert notebook.read_text() == maker.notebook_text(WORKED_EXAMPLE.read_text()), \
        "run scripts/make-notebook.py docs/example2_in_python.py"


def test_notebook_runs_in_jupyter_and_finds_the_energy_3(tmp_path):
    notebook = nbformat.read(WORKED_EXAMPLE.with_suffix(".ipynb"), as_version=4)
    nbformat.validate(notebook)
    # A failed check stops the run with the cell's error.
    nbclient.NotebookClient(notebook, timeout=300, resources={"metadata": {"path": str(tmp_path)}}).execute()
    outputs = [output for cell in notebook.cells if cell.cell_type == "code" for output in cell.outputs]
    assert any("from 3" in output.get("text", "") for output in outputs)
    assert any("image/png" in output.get("data", {}) for output in outputs)

#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a notebook from a script split into cells by "# %%" lines, so that the two never differ:
the script's docstring becomes the first (text) cell, each "# %% title" part a code cell, and a
part titled "script only" is left out. Without outputs, so the file changes only with the script.

    python3 scripts/make-notebook.py docs/example2_in_python.py   # writes docs/example2_in_python.ipynb
"""

import ast
import json
import sys
from pathlib import Path


def cell(kind, text):
    lines = text.strip("\n").splitlines(keepends=True)
    if kind == "markdown":
        return {"cell_type": "markdown", "metadata": {}, "source": lines}
    return {"cell_type": "code", "execution_count": None, "metadata": {}, "outputs": [], "source": lines}


def notebook(script):
    head, *parts = script.split("\n# %%")
    cells = [cell("markdown", ast.get_docstring(ast.parse(head)))]
    for part in parts:
        title, _, code = part.partition("\n")
        if title.strip() != "script only":
            cells.append(cell("code", (f"#{title}\n" if title.strip() else "") + code))
    return {
        "cells": cells,
        "metadata": {
            "kernelspec": {"display_name": "Python 3", "language": "python", "name": "python3"},
            "language_info": {"name": "python"},
        },
        "nbformat": 4,
        "nbformat_minor": 4,
    }


def notebook_text(script):
    return json.dumps(notebook(script), indent=1, ensure_ascii=False) + "\n"


def main():
    script = Path(sys.argv[1])
    script.with_suffix(".ipynb").write_text(notebook_text(script.read_text()))


if __name__ == "__main__":
    main()

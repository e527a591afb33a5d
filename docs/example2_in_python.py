#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Example 2 from Python: the string rebounding on the line U = -0.4, its energy over one period
and where it touches the line, with the module quivrel, numpy and matplotlib. The energy of the
exact law is 3 at every time: the last cell checks it.

    python3 docs/example2_in_python.py figure.png

saves the figure; the same cells make the notebook example2_in_python.ipynb beside it."""

# %%
import matplotlib.pyplot as plt
import numpy as np
import quivrel

EXAMPLE = 2
EXACT_ENERGY = 3.0

# %% The string at a few times, the energy at every frame of one period, the contact set
x = np.linspace(-0.5, 0.5, 401)
times = (0.0, 0.3, 0.55, 0.71, 1.0)
shapes = [quivrel.u(EXAMPLE, x, time) for time in times]
period = quivrel.return_time(EXAMPLE)  # 14
t = quivrel.frame_time(EXAMPLE, np.arange(quivrel.return_frames(EXAMPLE)))
energy = quivrel.energy(EXAMPLE, t)
# The grid points of the space-time diagram where the string lies on the line.
X, T, U, contact = quivrel.space_time(EXAMPLE)
rows, columns = np.nonzero(contact)
# Where each stretch of contact begins and ends, in continuous time.
ends = quivrel.contact_ends(EXAMPLE)

# %% The figure
def plotted():
    figure, (left, middle, right) = plt.subplots(1, 3, figsize=(13, 4), layout="constrained")
    for time, shape in zip(times, shapes):
        left.plot(x, shape, label=f"t = {time}")
    left.plot(x, quivrel.obstacle_height(EXAMPLE, x), "k--", label="obstacle")
    left.set(title="U(X, t)", xlabel="X", ylabel="U")
    left.legend(fontsize="small")
    middle.plot(t, energy)
    middle.axhline(EXACT_ENERGY, color="grey", linestyle=":", label="exact: 3")
    middle.set(title=f"Energy over one period (t = 0 to {period:g})", xlabel="t", ylabel="E",
               ylim=(0.99 * EXACT_ENERGY, 1.01 * EXACT_ENERGY))
    middle.legend(fontsize="small")
    right.plot(X[columns], T[rows], "g.", markersize=2, label="grid points on the line")
    right.plot(ends[:, 0], ends[:, 1], "kx", markersize=5, label="ends of contact")
    right.legend(fontsize="small", loc="upper left", bbox_to_anchor=(1, 1))
    right.set(title="Contact set: the string on the line", xlabel="X", ylabel="t", xlim=(-0.5, 0.5),
              ylim=(period, 0))
    return figure


figure = plotted()

# %% The check: the energy is 3
deviation = np.max(np.abs(energy - EXACT_ENERGY))
print(f"energy from {energy.min():.6f} to {energy.max():.6f}, at most {deviation:.2e} from 3")
# The sum of the exact slopes squared keeps the energy to rounding; an impact that lost any would
# show far more.
assert deviation <= 1e-5, "the energy is not 3"

# %% script only
if __name__ == "__main__":
    import sys

    figure.savefig(sys.argv[1] if len(sys.argv) > 1 else "example2-in-python.png", dpi=80)

#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Example 2 from Python: the string rebounding on the line U = -0.4, its energy over one period
and where it touches the line. Checks that the energy is 3, as the exact law says, and saves the
figure to the file named on the command line (example2-in-python.png without one).

    python3 docs/example2_in_python.py figure.png
"""

import sys

import matplotlib

matplotlib.use("Agg")  # a file, no window
import matplotlib.pyplot as plt
import numpy as np
import quivrel

EXAMPLE = 2
EXACT_ENERGY = 3.0

x = np.linspace(-0.5, 0.5, 401)
period = quivrel.return_time(EXAMPLE)  # 14
t = quivrel.frame_time(EXAMPLE, np.arange(quivrel.return_frames(EXAMPLE)))
energy = quivrel.energy(EXAMPLE, t)
X, T, U, contact = quivrel.space_time(EXAMPLE)

figure, (shapes, energies, touches) = plt.subplots(1, 3, figsize=(13, 4), layout="constrained")
for time in (0.0, 0.3, 0.55, 0.71, 1.0):
    shapes.plot(x, quivrel.u(EXAMPLE, x, time), label=f"t = {time}")
shapes.plot(x, quivrel.obstacle_height(EXAMPLE, x), "k--", label="obstacle")
shapes.set(title="U(X, t)", xlabel="X", ylabel="U")
shapes.legend(fontsize="small")

energies.plot(t, energy)
energies.axhline(EXACT_ENERGY, color="grey", linestyle=":", label="exact: 3")
energies.set(title=f"Energy over one period (t = 0 to {period:g})", xlabel="t", ylabel="E",
             ylim=(0.99 * EXACT_ENERGY, 1.01 * EXACT_ENERGY))
energies.legend(fontsize="small")

rows, columns = np.nonzero(contact)
touches.plot(X[columns], T[rows], "g.", markersize=2)
touches.set(title="Contact set: the string on the line", xlabel="X", ylabel="t",
            xlim=(-0.5, 0.5), ylim=(period, 0))

deviation = np.max(np.abs(energy - EXACT_ENERGY))
print(f"energy from {energy.min():.6f} to {energy.max():.6f}, at most {deviation:.2e} from 3")
# The differences smear the kinks a little; a lost or gained unit of energy would be far more.
assert deviation <= 0.01 * EXACT_ENERGY, "the energy is not 3"

figure.savefig(sys.argv[1] if len(sys.argv) > 1 else "example2-in-python.png", dpi=80)

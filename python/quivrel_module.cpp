// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Python module `quivrel`: the laws, the obstacles, the frames' times, the contact set, the
// energy and the space-time grid of the four examples, numpy arrays in and out. Thin wrappers over
// the Qt-free libraries: every number is the one the program and its diagrams compute.
#include "diagram_data.h"
#include "example_table.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace py = pybind11;
using namespace quivrel;

namespace {

// Turns Python calls into calls on the example table and the diagram code. Each bound function
// first has exampleWith check the example number and any obstacle value and return its own copy of
// the description. Point functions then wrap the law or the energy in a lambda that py::vectorize
// runs for each element, with x, t or frame checked inside it; grid functions check columns and
// copy the filled vectors into numpy arrays. Every refusal goes through refuse, so a bad value
// stops the call with an exception before a number is computed from it.
constexpr int lastFrame = std::numeric_limits<std::int16_t>::max();
constexpr int mostColumns = 10001;

// The words of the command line's refusals, where the command line has the same argument.
const char *const badExample = "--example takes 1, 2, 3 or 4";
const char *const badFrame = "--frame takes a frame from 0 to 32767";

// pybind11 turns py::value_error into Python's ValueError. Since this does not return, code after
// a failed check can use the value as valid.
[[noreturn]] void refuse(const std::string &message)
{
    throw py::value_error(message);
}

// What the obstacle's value stands for in each example, for the refusal; where each law holds is
// the example table's.
std::string obstacleRefusal(const ExampleDescription &example)
{
    const ObstacleRange &range = example.parameterRange;
    // Example 4 has the range 0 to -1, which holds no value, so there are no limits to quote.
    if (range.largest < range.smallest)
        return "example " + std::to_string(example.number) + " takes no obstacle value: its curve is fixed";
    auto number = [](double value) {
        // A stream prints the limits in short form, 0.01 and 0.166, where std::to_string would
        // give 0.010000 and 0.166000.
        std::ostringstream out;
        out << value;
        return out.str();
    };
    if (range.eitherSign)
        return "obstacle takes the amplitude L of the sine curve with " + number(range.smallest) + " <= |L| <= "
            + number(range.largest);
    return std::string("obstacle takes the ") + (example.number == 1 ? "height H of the point" : "depth H of the line")
        + " from " + number(range.smallest) + " to " + number(range.largest);
}

// The example with the obstacle's value in force: its own unless one is given.
ExampleDescription exampleWith(int number, std::optional<double> obstacle)
{
    // Checked before the table is read, because numbers start at 1 while the array starts at 0 and
    // its operator[] does not check bounds.
    if (number < 1 || number > exampleCount)
        refuse(badExample);
    // A copy, so that a caller's obstacle value never reaches the shared table or a later call.
    ExampleDescription example = exampleTable()[std::size_t(number - 1)];
    if (obstacle) {
        if (!example.parameterRange.holds(*obstacle))
            refuse(obstacleRefusal(example));
        // periodFrames keeps the table's value here; it is exampleWithObstacle that recomputes it
        // along with the parameter.
        example.parameter = *obstacle;
    }
    return example;
}

double abscissa(double x)
{
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too. The ends -0.5 and 0.5 are exact in single precision, so a value accepted here
    // stays in range when a caller then rounds it to float.
    if (!(x >= -0.5 && x <= 0.5))
        refuse("x takes points from -0.5 to 0.5");
    return x;
}

double time(double t)
{
    // NaN fails the first comparison; infinity passes it and needs isfinite, since reducing an
    // infinite time modulo a period would give NaN.
    if (!(t >= 0.0 && std::isfinite(t)))
        refuse("t takes times from 0 on");
    return t;
}

std::int16_t frameNumber(double frame)
{
    // The frame arrives as a double, so wholeness is tested here: 2.5 is refused instead of being
    // cut to 2. The range test also rejects NaN and keeps the cast to 16 bits within its limits.
    if (!(frame >= 0.0 && frame <= lastFrame && frame == std::floor(frame)))
        refuse(badFrame);
    return std::int16_t(frame);
}

int columnCount(int columns)
{
    if (columns < 3 || columns > mostColumns)
        refuse("columns takes a whole number from 3 to " + std::to_string(mostColumns));
    return columns;
}

template<typename T>
py::array_t<T> vectorOf(const std::vector<T> &values)
{
    // Given no base object, array_t copies the buffer, so the array can outlive a vector that is
    // local to the caller.
    return py::array_t<T>(py::ssize_t(values.size()), values.data());
}

py::array_t<double> grid(const std::vector<double> &values, int rows, int columns)
{
    // The shape alone gives the default row-by-row layout, so values must hold rows * columns
    // entries with each row's columns side by side. The data is copied here as well.
    return py::array_t<double>({py::ssize_t(rows), py::ssize_t(columns)}, values.data());
}

py::array_t<bool> grid(const std::vector<std::uint8_t> &values, int rows, int columns)
{
    py::array_t<bool> out({py::ssize_t(rows), py::ssize_t(columns)});
    bool *cells = out.mutable_data();
    // Any nonzero byte counts as True. The loop runs over values, not over the shape, so values
    // must not be longer than rows * columns.
    for (std::size_t k = 0; k < values.size(); ++k)
        cells[k] = values[k] != 0;
    return out;
}

// Each function in double precision, the diagrams' exact solution, or as the drawing computes it.
py::object u(int number, py::object x, py::object t, std::optional<double> obstacle, bool single)
{
    // Built before any element is looked at, so a bad example or obstacle is refused even when x
    // or t is empty. The lambdas hold it by reference, which works because vectorize finishes all
    // elements before this function returns.
    const ExampleDescription example = exampleWith(number, obstacle);
    if (single) {
        auto drawn = [&example](double X, double T) {
            return example.law(float(abscissa(X)), float(time(T)), example.parameter);
        };
        return py::vectorize(drawn)(x, t);
    }
    auto exact = [&example](double X, double T) { return example.exact(abscissa(X), time(T), example.parameter).U; };
    // vectorize broadcasts x against t: shapes (3, 1) and (4) give a 3 by 4 result, and two plain
    // numbers give a plain number.
    return py::vectorize(exact)(x, t);
}

py::object initialPosition(int number, py::object x, std::optional<double> obstacle, bool single)
{
    const ExampleDescription example = exampleWith(number, obstacle);
    if (single) {
        auto drawn = [&example](double X) { return example.initialPosition(float(abscissa(X)), example.parameter); };
        return py::vectorize(drawn)(x);
    }
    // The exact solution at t = 0, so this agrees with u(example, x, 0) by construction; the
    // single branch calls initialPosition instead of law.
    auto exact = [&example](double X) { return example.exact(abscissa(X), 0.0, example.parameter).U; };
    return py::vectorize(exact)(x);
}

py::object obstacleHeightOf(int number, py::object x, std::optional<double> obstacle, bool single)
{
    const ExampleDescription example = exampleWith(number, obstacle);
    if (single) {
        auto drawn = [&example](double X) { return example.obstacleHeight(float(abscissa(X)), example.parameter); };
        return py::vectorize(drawn)(x);
    }
    auto exact = [&example](double X) { return example.exactObstacle(abscissa(X), example.parameter).U; };
    return py::vectorize(exact)(x);
}

py::object frameTimeOf(int number, py::object frame, bool single)
{
    const ExampleDescription example = exampleWith(number, std::nullopt);
    if (single) {
        // The float time is widened back to double, so both modes give float64. Frame 0 of example
        // 3 gives the float nearest to 1/20.
        auto drawn = [&example](double n) { return double(frameTime(example, frameNumber(n))); };
        return py::vectorize(drawn)(frame);
    }
    auto exact = [&example](double n) { return exactTimeOfFrame(example, frameNumber(n)); };
    return py::vectorize(exact)(frame);
}

double returnTime(int number)
{
    const ExampleDescription example = exampleWith(number, std::nullopt);
    // periodFrames counts whole frames over loopPeriods periods, so both divisors are needed:
    // example 4 gives 400 / 100 / 3 = 4/3 and example 3 gives 40 / 20 / 1 = 2. The cast comes
    // first to keep the divisions out of integers.
    return double(example.periodFrames) / example.timeDivisor / example.loopPeriods;
}

int ownReturnFrames(int number)
{
    return exampleWith(number, std::nullopt).periodFrames;
}

py::tuple contactSet(int number, double frame, std::optional<double> obstacle, int columns)
{
    const ExampleDescription example = exampleWith(number, obstacle);
    const float T = frameTime(example, frameNumber(frame));
    // One row of the space-time grid, at the frame's own time.
    SpaceTimeData data = makeSpaceTimeGrid(example, columnCount(columns));
    // The row count, T, U and contact are all set to one row together, so that they agree in size
    // before row 0 is filled. columns has passed columnCount by now and can serve as a size.
    data.rows = 1;
    data.T.assign(1, T);
    data.U.resize(std::size_t(columns));
    data.contact.resize(std::size_t(columns));
    fillSpaceTimeRows(data, 0, 1);
    std::vector<double> X(data.X.begin(), data.X.end());
    // The grid is 1 by columns; reshape drops the row axis so that contact has the same shape as
    // X.
    py::array_t<bool> contact = grid(data.contact, 1, columns).attr("reshape")(columns);
    return py::make_tuple(vectorOf(X), contact);
}

py::array_t<double> contactEndsOf(int number, std::optional<double> obstacle)
{
    const ExampleDescription example = exampleWith(number, obstacle);
    const std::vector<SpaceTimePoint> ends = contactEnds(spaceTimeData(example));
    py::array_t<double> out({py::ssize_t(ends.size()), py::ssize_t(2)});
    // The unchecked view skips index checks, so the loop must keep k below the row count. With no
    // contact ends the array is 0 by 2 and nothing is written.
    auto cells = out.mutable_unchecked<2>();
    for (std::size_t k = 0; k < ends.size(); ++k) {
        cells(py::ssize_t(k), 0) = ends[k].X;
        cells(py::ssize_t(k), 1) = ends[k].T;
    }
    return out;
}

py::object energyOf(int number, py::object t, std::optional<double> obstacle)
{
    const ExampleDescription example = exampleWith(number, obstacle);
    auto at = [&example](double T) { return energyAt(example, time(T)); };
    return py::vectorize(at)(t);
}

py::tuple spaceTime(int number, std::optional<double> obstacle, int columns)
{
    const ExampleDescription example = exampleWith(number, obstacle);
    const SpaceTimeData data = spaceTimeData(example, columnCount(columns));
    // X and T are copied element by element into double vectors so that all three numeric arrays
    // are float64; U is double already and goes straight to grid.
    std::vector<double> X(data.X.begin(), data.X.end());
    std::vector<double> T(data.T.begin(), data.T.end());
    return py::make_tuple(vectorOf(X), vectorOf(T), grid(data.U, data.rows, data.columns),
                          grid(data.contact, data.rows, data.columns));
}

} // namespace

// The name here must match the built extension's file name, or Python's import does not find the
// init function. The order of the py::arg entries below must follow the C++ parameters, since
// pybind11 pairs them by position.
PYBIND11_MODULE(quivrel, module)
{
    module.doc() =
        "The exact motions of Quivrel's four examples: a string on X from -0.5 to 0.5, both ends\n"
        "fixed, released at rest and limited by an obstacle (1: a point, 2: a straight line, 3: a\n"
        "sine curve the string rebounds from, 4: a curve the string wraps onto). The numbers are\n"
        "the exact solution in double precision, as the diagrams' energy and contact ends use it;\n"
        "single=True gives them as the program draws them and its probe and space-time files\n"
        "write them. Functions taking x or t accept numbers or numpy arrays (broadcast together)\n"
        "and give a number or a numpy array of float64.\n"
        "`obstacle` is the obstacle's value (1: H, 2: H, 3: L); None is the example's own\n"
        "(1/3, 0.4, -0.165). A bad argument raises ValueError with the command line's words.";
    module.attr("__version__") = QUIVREL_VERSION;
    module.attr("examples") = exampleCount;

    // None becomes an empty std::optional through pybind11/stl.h, which exampleWith reads as the
    // example's own value.
    module.def("u", &u, py::arg("example"), py::arg("x"), py::arg("t"), py::arg("obstacle") = py::none(),
               py::arg("single") = false,
               R"(U(x, t) of an example: the height of the string at abscissa x and time t.

Example 1 (point at X = 0, U = H): with A = Y(x + t), B = Y(x - t), Y(X) = X - sin(2 pi X)/(4 pi)
- sin(4 pi X)/(8 pi), M = (A + B)/2, D = (A - B)/2, c = 3 - H, K = (1 + H)/(3 - H):
U = K (1 - 2|M|) + (c/2) [P(2A/c) + P(2B/c) - P(2(1 - |M| + D)/c) - P(2(1 - |M| - D)/c)],
where P(Z) = (frac(|Z|) - 1/2)^2 is the periodic profile.
Example 2 (line U = -H): with a = G(x + t), b = G(x - t), G(X) = X + cos(pi X)/pi: where
|a + b| < 1 - H, U = (1 - H)/2 - (a + b)^2/(2(1 + H)) + (1 + H) [P(a/(1 + H)) + P(b/(1 + H))
- 2 P(((a - b)/(1 + H) + 1)/2)]; elsewhere, with s the sign of a + b, U = ((1 - H)/(1 + H))
(1 - |a + b|) + (1 + H) [P(a/(1 + H)) + P(b/(1 + H)) - P((1 - s a)/(1 + H)) - P((1 - s b)/(1 + H))].
Example 3 (curve U = L sin(2 pi X)): with t1 the time reduced modulo 2 into [0, 2), U =
cos(pi x) cos(pi t1) while 2 L sin(pi x) < cos(pi t1) (and at the ends); where the string
rebounds, U = cos(pi x) cos(pi t1) - ((1 - 4 L^2)/(2 L)) (pi x - atan Z),
Z = ((1 + 4 L^2) sin(pi x) - 4 L cos(pi t1)) / ((1 - 4 L^2) cos(pi x)).
Example 4 (curve U = -cos(3 pi X)/3), even in x: with t1 the time reduced modulo 4/3 and folded
onto [0, 2/3], U = cos(pi x) cos(pi t1) (free) while t1 < 1/2 - |x|; then -cos(3 pi (t1 + |x|))/6
+ cos(pi (t1 - |x|))/2 (travelling waves) while t1 < 1 - 2|x| and t1 < 1/2 + |x|; then
-cos(3 pi x) cos(3 pi t1)/3 (standing wave) for |x| < 1/6, and -cos(3 pi x)/3 (wrapped) beyond.
pi is the program's 3.14159265359 throughout.

Precision: double precision throughout, the exact solution the diagrams' energy and contact ends
use. single=True gives the law as the program draws it and as its probe and space-time files
give it: x, t and the sums x + t and x - t rounded to single precision, P's arguments and values
single precision, the rest double precision (within about 1e-6 of the exact value).
Valid for x from -0.5 to 0.5 and t >= 0. For
the obstacle values accepted (1 and 2: H from 0.05 to 0.95; 3: 0.01 <= |L| <= 0.166; 4: none)
the ends stay fixed and the string never goes through the obstacle.)");

    module.def("initial_position", &initialPosition, py::arg("example"), py::arg("x"),
               py::arg("obstacle") = py::none(), py::arg("single") = false,
               R"(U(x, 0), the dotted initial position of an example, at rest.

Examples 1 and 2: 1 - 2|x + F(x)|, F as each caption states (example 1 through its law at t = 0,
example 2 through its middle formula at a = b = G(x)); examples 3 and 4: cos(pi x).
Valid for x from -0.5 to 0.5; u(example, x, 0), in double precision or, with single=True, as the
drawing's dotted line.)");

    module.def("obstacle_height", &obstacleHeightOf, py::arg("example"), py::arg("x"),
               py::arg("obstacle") = py::none(), py::arg("single") = false,
               R"(The obstacle's height U under abscissa x, or NaN where there is none.

Example 1: H at x = 0 only (the point), NaN elsewhere; example 2: -H everywhere; example 3:
L sin(2 pi x); example 4: -cos(3 pi x)/3. In double precision; single=True rounds x to single
precision first, as the probe file does. Valid for x from -0.5 to 0.5.)");

    module.def("frame_time", &frameTimeOf, py::arg("example"), py::arg("frame"), py::arg("single") = false,
               R"(t of a frame: (frame + offset)/divisor, in double precision as the energy uses it;
single=True rounds it to single precision, as the drawing and the probe and space-time files do.

Example 1: (n + 1)/100; example 2: n/100; example 3: (n + 1)/20; example 4: (n + 1)/100. Frames
are whole numbers from 0 to 32767, the program's frame counter.)");

    module.def("return_time", &returnTime, py::arg("example"),
               R"(The least time after which the motion repeats, at the example's own obstacle value.

Example 1: 4 (H = 1/3); example 2: 14 (H = 0.4: 14/(1 + H) = 10 whole periods of every profile);
example 3: 2; example 4: 4/3. Examples 1 and 2 are captioned almost-periodic: for another value
of H the motion returns only when H is rational, after a time that grows with its denominator,
and never when it is not; that time is not computed here. return_frames() gives the loop of
whole frames.)");

    module.def("return_frames", &ownReturnFrames, py::arg("example"),
               R"(The frames in the shortest loop of whole frames: frame n + return_frames has the shape of
frame n. 400, 1400, 40 and 400 (example 4: three periods of 4/3).)");

    // frame is bound as a double, so 2.5 reaches frameNumber and gets its ValueError, while
    // columns is bound as an int, so a fractional number is turned away by pybind11 with a
    // TypeError.
    module.def("contact_set", &contactSet, py::arg("example"), py::arg("frame"), py::arg("obstacle") = py::none(),
               py::arg("columns") = diagramColumns,
               R"(Where the string lies on the obstacle in a frame: (X, contact), two arrays of `columns`.

As the space-time diagram marks it, from the drawing's law (u with single=True). X is the
diagrams' grid from -0.5 to 0.5, symmetric about 0; contact is True where U - obstacle
<= 1e-6 at the grid point, or where the string touches at a single point between two grid points
(found by narrowing down the smallest gap, marked at the nearest column). The fixed ends are
never contact. frame from 0 to 32767, at frame_time(example, frame, single=True); columns from 3
to 10001, 601 as the diagrams.)");

    module.def("contact_ends", &contactEndsOf, py::arg("example"), py::arg("obstacle") = py::none(),
               R"(Where contact begins and ends over one loop of frames, in continuous time: rows (X, t).

Each stretch of frames with contact is narrowed down, by bisection on the exact gap to the
obstacle, to the instant (to 1e-9) where the string first or last touches, and the point where
it touches then. Where the obstacle passes through a fixed end (examples 3 and 4), contact inside
the string may begin or end at that end. Where the contact set of the 601-column grid turns from
growing to shrinking or back, the ends of its runs in that frame are added too. The
characteristics X + t = const and X - t = const through these points carry the waves that leave
the obstacle.)");

    // For examples 3 and 4 the constant can be checked at t = 0: U_t is 0 and U_X = -pi sin(pi X),
    // whose square integrates to pi^2/2, and half of that is pi^2/4, about 2.467.
    module.def("energy", &energyOf, py::arg("example"), py::arg("t"), py::arg("obstacle") = py::none(),
               R"(E(t) = 1/2 integral from -0.5 to 0.5 of (U_t^2 + U_X^2) dX, as the diagrams compute it.

From the exact slopes U_X and U_t in double precision, by Gauss-Legendre quadrature between the
kinks of the string (where the slopes jump), on panels of at most 1/32. The energy of the exact
motion is constant: 2.5, 3, pi^2/4 and pi^2/4 for examples 1 to 4, and this sum keeps within
1e-5 of it at the examples' own obstacle values. Valid for t >= 0.)");

    module.def("space_time", &spaceTime, py::arg("example"), py::arg("obstacle") = py::none(),
               py::arg("columns") = diagramColumns,
               R"(The space-time grid of one loop of frames: (X, t, U, contact).

X: `columns` abscissas from -0.5 to 0.5; t: frame_time(example, frame, single=True) of every
frame 0 .. return_frames - 1, or past 4000 frames of every k-th, k the smallest divisor of
return_frames that leaves at most 4000; U: u(example, X, t, single=True) with a row for each of
those frames, as the space-time diagram and its file; contact: contact_set() of each row, booleans
of the same shape.
columns from 3 to 10001, 601 as the diagrams and their CSV files.)");
}

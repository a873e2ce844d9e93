#!/usr/bin/env python3
"""Writes the example record files of `tobu reduce`: two uniaxial (Instron) tests of a granite
and three triaxial tests of it at 5, 10 and 20 MPa confining pressure, for the tools' default
settings. The specimens follow sigma = E0*e*(1 - e/(2*ep)) up to the peak, whose strength
follows Hoek-Brown with sigma_ci = 150 MPa and m_i = 20, then soften. Run it in this folder."""

import math

SIGMA_CI, M_I = 150.0, 20.0
E0 = 60000.0  # MPa, the initial stiffness
NU = 0.25


def peak(sigma3):
    return sigma3 + SIGMA_CI * math.sqrt(M_I * sigma3 / SIGMA_CI + 1.0)


def curve(sdev_peak, steps):
    """(differential stress MPa, axial strain, lateral strain) to the peak, then softening."""
    ep = 2.0 * sdev_peak / E0
    points = []
    for i in range(steps + 1):
        e = ep * i / steps
        points.append((E0 * e * (1.0 - e / (2.0 * ep)), e, -NU * e * (1.0 + 0.6 * (e / ep) ** 3)))
    s, e, l = points[-1]
    for i in range(1, steps // 5 + 1):
        points.append((s * (1.0 - 0.3 * i / (steps // 5)), e + ep * 0.2 * i / (steps // 5),
                       l * (1.0 + 0.8 * i / (steps // 5))))
    return points


def uniaxial(name, ucs, steps):
    area = 30.0 * 30.0 * 3.141593 / 4.0  # mm², the tool's own
    lines = []
    t = 0.0
    for _ in range(3):  # the crosshead closes on the specimen: no load yet
        lines.append((t, -0.001 * t, 0.0, 0.0, -0.00002))
        t += 0.5
    for s, e, l in curve(ucs, steps):
        load = -(s * area + 120.0) / 1000.0  # kN, compression negative, a seating load
        stroke = -(0.003 + e * 60.0 + s * 0.0004)  # mm: specimen and machine
        lines.append((t, stroke, -100.0 * e, 100.0 * l, load))
        t += 0.5
    with open(name, "w", newline="") as f:
        for row in lines:
            f.write(" ".join(f"{v:.6g}" for v in row) + "\r\n")


def triaxial(name, pc, steps):
    # The default settings of the triaxial window.
    dm, lm, dp = 0.03, 0.06, 0.05
    area, piston = dm * dm * 3.141593 / 4.0, dp * dp * 3.141593 / 4.0
    a, b, c = 66.5e-12, 0.856, -1.712e-12
    states = []
    for i in range(21):  # hydrostatic ramp
        p = pc * 1e6 * i / 20
        e = p * (1 - 2 * NU) / (E0 * 1e6)
        states.append((p, p, e, e, False))
    for s, e, l in curve(peak(pc) - pc, steps):
        p = pc * 1e6
        base = p * (1 - 2 * NU) / (E0 * 1e6)
        states.append((p, p + s * 1e6, base + e, base + l, True))
    out = []
    for p, s1, ea, er, loaded in states:
        force = (s1 - p) * area + piston * p
        stroke = lm * (ea + 0.001 + s1 * a) if loaded else 0.0
        radial = (er + p * c) * dm / b
        out.append(f"{force / 1000 / -30:.7g}\t{stroke * 1000 / -1:.7g}\t"
                   f"{radial * 1000 / 0.04:.7g}\t{p / 1e6 / 10:.7g}")
    with open(name, "w", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")


uniaxial("granite_u1.raw", 148.0, 120)
uniaxial("granite_u2.raw", 153.0, 120)
for pc in (5, 10, 20):
    triaxial(f"granite_t{pc:02d}.dat", pc, 120)

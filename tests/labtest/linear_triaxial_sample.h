#pragma once
// A linear-elastic triaxial specimen (E = 40 GPa, ν = 0.25): a hydrostatic ramp to 20 MPa,
// then deviatoric loading to 230 MPa and a softening tail; the stroke reads 0.2 % more than
// the specimen. Its three moduli are all 40 GPa with ν = 0.25.

#include "labtest/triaxial_records.h"

namespace tobu::labtest {

inline constexpr double linearSampleE = 40e9;
inline constexpr double linearSampleNu = 0.25;

inline TriaxialRecords linearTriaxialSample() {
    constexpr double E = linearSampleE;
    constexpr double nu = linearSampleNu;
    constexpr double Pc = 20e6;
    TriaxialRecords records;
    auto add = [&records](double p, double s1, double ea, double er) {
        TriaxialRecord r;
        r.confiningPressure = p;
        r.axialStress = s1;
        r.axialStrain = ea;
        r.radialStrain = er;
        records.add(r);
    };
    for (int i = 0; i < 200; ++i) {
        const double p = Pc * i / 199.0;
        const double e = p * (1 - 2 * nu) / E;
        add(p, p, e, e);
    }
    double s = Pc;
    for (int i = 1; i <= 400; ++i) {
        s = Pc + 210e6 * i / 400.0;
        add(Pc, s, (s - 2 * nu * Pc) / E + 0.002, (Pc - nu * (s + Pc)) / E);
    }
    for (int i = 1; i <= 50; ++i)
        add(Pc, s - 70e6 * i / 50.0, (s - 2 * nu * Pc) / E + 0.002 + 1e-5 * i, -1e-3);
    return records;
}

} // namespace tobu::labtest

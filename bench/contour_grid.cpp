// Writes a contour data file: an n × n grid of points "x y z" (and, with --angles, a
// fourth column holding the direction of steepest ascent in degrees), one per line with
// CR LF, z a smooth field of two hills and a valley. Used by the contour benchmark and for
// looking at a map; the data is generated, never committed.
//
//   contour_grid N [--angles] > FILE

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

double field(double u, double v) {
    const auto hill = [](double du, double dv, double width) {
        return std::exp(-(du * du + dv * dv) / (width * width));
    };
    return 60.0 * hill(u - 0.3, v - 0.35, 0.22) + 45.0 * hill(u - 0.72, v - 0.7, 0.15) -
           30.0 * hill(u - 0.75, v - 0.25, 0.18) + 10.0 * std::sin(6.0 * u) * std::cos(4.0 * v);
}

void append(std::string& out, double value, int decimals) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    out.append(buffer.data(), result.ptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: contour_grid N [--angles] > FILE\n", stderr);
        return 2;
    }
    const long n = std::strtol(argv[1], nullptr, 10);
    const bool angles = argc > 2 && std::string_view(argv[2]) == "--angles";
    if (n < 1)
        return 2;
    const double step = 1.0 / static_cast<double>(n);
    std::string out;
    for (long j = 0; j < n; ++j) {
        out.clear();
        for (long i = 0; i < n; ++i) {
            const double u = static_cast<double>(i) * step;
            const double v = static_cast<double>(j) * step;
            const double z = field(u, v);
            append(out, static_cast<double>(i), 1);
            out += ' ';
            append(out, static_cast<double>(j), 1);
            out += ' ';
            append(out, z, 4);
            if (angles) {
                const double h = 1e-4;
                const double gu = field(u + h, v) - field(u - h, v);
                const double gv = field(u, v + h) - field(u, v - h);
                out += ' ';
                append(out, std::atan2(gv, gu) * 180.0 / 3.141593, 1);
            }
            out += "\r\n";
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return 0;
}

// Writes the benchmark data files into a folder: the same bytes for the same seed, every line
// ended by CR LF, numbers written with std::to_chars at a fixed number of decimals.
//
//   tobu_make_bench_data FOLDER [SEED]
//
// contour_grid.dat      a 1000 × 1000 contour grid: x, y, z per line (1,000,000 lines)
// contour_10col.dat     1,000,000 rows × 10 columns: x, y, z, a direction angle and six more
//                       readings (10,000,000 items, the most the contour plotter takes)
// instron.raw           99,999 records of a uniaxial compression test in kN (Bluehill): time,
//                       stroke, axial strain, circumferential strain, load; seating, loading
//                       to a peak of about -100 kN, then softening
// triaxial.dat          9,999 samples of four channels for the triaxial tool's defaults:
//                       hydrostatic loading to 20 MPa, then deviatoric loading to a peak
//
// The random numbers come from splitmix64 and the noise from sums of uniform numbers, so the
// files do not depend on a library's distributions. Prints each file's size and a hash of
// its bytes, so two runs can be compared at a glance.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Roughly normal noise of standard deviation sigma (a sum of four uniform numbers).
    double noise(double sigma) {
        const double sum = uniform() + uniform() + uniform() + uniform() - 2.0;
        return sum * sigma * std::sqrt(3.0);
    }

private:
    std::uint64_t state_;
};

// A file written through one large buffer; hashes its bytes (FNV-1a) on the way.
class DataFile {
public:
    explicit DataFile(const std::string& path)
        : path_(path), file_(std::fopen(path.c_str(), "wb")) {
        if (!file_) {
            std::fprintf(stderr, "cannot create %s\n", path.c_str());
            std::exit(1);
        }
        buffer_.reserve(kFlushAt + 256);
    }
    ~DataFile() {
        flush();
        std::fclose(file_);
        std::printf("%-24s %12zu bytes  hash %016llx\n", name().c_str(), bytes_,
                    static_cast<unsigned long long>(hash_));
    }
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // A number with the given decimals, then a blank.
    void number(double value, int decimals) {
        char text[64];
        const auto result =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        // "-0.000" would read as zero anyway; written plainly it looks like real data.
        std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
        if (written.find_first_not_of("-0.") == std::string_view::npos && written.front() == '-')
            written.remove_prefix(1);
        separate();
        buffer_.append(written);
    }
    void whole(long long value) {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value);
        separate();
        buffer_.append(text, result.ptr);
    }
    void endLine() {
        buffer_.append("\r\n");
        atLineStart_ = true;
        if (buffer_.size() >= kFlushAt)
            flush();
    }

private:
    static constexpr std::size_t kFlushAt = 1 << 20;

    void separate() {
        if (!atLineStart_)
            buffer_.push_back(' ');
        atLineStart_ = false;
    }
    void flush() {
        for (const char c : buffer_) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001B3ull;
        }
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
            std::fprintf(stderr, "cannot write %s\n", path_.c_str());
            std::exit(1);
        }
        bytes_ += buffer_.size();
        buffer_.clear();
    }
    std::string name() const { return path_.substr(path_.find_last_of('/') + 1); }

    std::string path_;
    std::FILE* file_;
    std::string buffer_;
    bool atLineStart_ = true;
    std::size_t bytes_ = 0;
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// A smooth field with some relief, in the units of a measured property.
double field(double x, double y) {
    return 50.0 + 30.0 * std::sin(x / 70.0) * std::cos(y / 90.0) + 10.0 * std::sin((x + y) / 35.0);
}

constexpr int kGrid = 1000;

void writeContourGrid(const std::string& folder, Random& random) {
    DataFile out(folder + "/contour_grid.dat");
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            out.whole(x);
            out.whole(y);
            out.number(field(x, y) + random.noise(0.5), 5);
            out.endLine();
        }
}

void writeContourTenColumns(const std::string& folder, Random& random) {
    DataFile out(folder + "/contour_10col.dat");
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const double z = field(x, y) + random.noise(0.5);
            out.whole(x);
            out.whole(y);
            out.number(z, 3);
            out.number(std::fmod(360.0 + 20.0 * std::sin(x / 50.0) + random.noise(5.0), 360.0), 1);
            out.number(z * 0.8 + random.noise(2.0), 2);           // a second reading of z
            out.number(random.noise(1.0), 4);                     // a residual
            out.number(1000.0 + 3.0 * y + random.noise(40.0), 1); // depth-like
            out.number(0.25 + random.noise(0.02), 4);             // a ratio
            out.number(-5.0 + random.noise(3.0), 3);              // a signed reading
            out.number(std::floor(random.uniform() * 7.0), 0);    // a class code
            out.endLine();
        }
}

// A uniaxial compression test, 30 × 60 mm, at 20 samples a second: seating under a few
// newtons, loading to a peak of about 141 MPa (-100 kN) at a Young's modulus near 50 GPa and a
// Poisson's ratio near 0.25, growing dilatancy near the peak, then softening.
void writeInstron(const std::string& folder, Random& random) {
    DataFile out(folder + "/instron.raw");
    constexpr int records = 99'999;
    constexpr int seatingEnd = 1'500; // loading starts here
    constexpr int peakAt = 70'000;
    constexpr double area = 30.0 * 30.0 * 3.141593 / 4.0; // mm²
    constexpr double peakStress = 141.5;                  // MPa
    constexpr double peakStrain = 0.42;                   // axial strain at the peak, %
    constexpr double machineCompliance = 0.0008;          // mm per MPa
    for (int k = 1; k <= records; ++k) {
        double u = 0.0; // progress of the loading: 0 at its start, 1 at the peak
        double stress = 0.0;
        if (k > seatingEnd) {
            u = static_cast<double>(k - seatingEnd) / (peakAt - seatingEnd);
            if (u <= 1.0)
                stress = peakStress * (1.5 * u - 0.5 * u * u * u);
            else
                stress = peakStress * (1.0 - 1.4 * std::pow(u - 1.0, 1.5));
        }
        const double axial = peakStrain * u + 0.02 * std::sqrt(u); // %, closure at the start
        const double circumferential = -(0.25 + 0.3 * std::pow(std::min(u, 1.2), 6.0)) * axial;
        const double stroke = axial / 100.0 * 60.0 + machineCompliance * stress + 0.01 * u;
        const double loadKn = k <= seatingEnd ? -0.03 + 0.02 * (random.uniform() - 0.5)
                                              : -(stress * area / 1000.0) + random.noise(0.03);
        out.number(static_cast<double>(k - 1) * 0.05, 2);
        out.number(-stroke + random.noise(0.0002), 5);
        out.number(-axial + random.noise(0.0005), 5);
        out.number(circumferential + random.noise(0.0004), 5);
        out.number(loadKn, 4);
        out.endLine();
    }
}

// A triaxial test for the triaxial tool's default settings (load -30 kN, stroke -1 mm,
// radial 0.04 mm and pressure 10 MPa per channel unit; 30 × 60 mm specimen, 50 mm piston):
// hydrostatic loading to 20 MPa, a pause, deviatoric loading to about 200 MPa above the
// pressure, then softening.
void writeTriaxial(const std::string& folder, Random& random) {
    DataFile out(folder + "/triaxial.dat");
    constexpr int samples = 9'999;
    constexpr int pressureUpTo = 2'500;
    constexpr int deviatoricFrom = 3'000;
    constexpr int peakAt = 8'000;
    constexpr double pi = 3.141593;
    constexpr double specimenArea = 0.03 * 0.03 * pi / 4.0; // m²
    constexpr double pistonArea = 0.05 * 0.05 * pi / 4.0;   // m²
    constexpr double youngs = 60e9;                         // Pa
    constexpr double poisson = 0.27;
    constexpr double peakDifference = 200e6; // Pa
    constexpr double compliance = 66.5e-12;  // per Pa
    for (int k = 1; k <= samples; ++k) {
        const double p = 20e6 * std::min(1.0, static_cast<double>(k) / pressureUpTo);
        double q = 0.0;
        if (k > deviatoricFrom) {
            const double u = static_cast<double>(k - deviatoricFrom) / (peakAt - deviatoricFrom);
            q = u <= 1.0 ? peakDifference * (1.5 * u - 0.5 * u * u * u)
                         : peakDifference * (1.0 - 2.0 * (u - 1.0) * (u - 1.0));
        }
        const double sigma1 = p + q;
        const double force = pistonArea * p + q * specimenArea; // N
        const double axialStrain = (sigma1 - 2.0 * poisson * p) / youngs;
        const double radialStrain = (p - poisson * (sigma1 + p)) / youngs;
        const double strokeMm = 1000.0 * 0.06 * (axialStrain + sigma1 * compliance);
        const double radialMm = 1000.0 * (radialStrain + p * -1.712e-12) * 0.03 / 0.856;
        out.number(-force / 30'000.0 + random.noise(0.0005), 6);
        out.number(-strokeMm + random.noise(0.00005), 6);
        out.number(radialMm / 0.04 + random.noise(0.0002), 6);
        out.number(p / 10e6 + random.noise(0.0002), 6);
        out.endLine();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tobu_make_bench_data FOLDER [SEED]\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::uint64_t seed = 20'240'611;
    if (argc == 3) {
        const std::string_view text = argv[2];
        if (std::from_chars(text.data(), text.data() + text.size(), seed).ec != std::errc{}) {
            std::fprintf(stderr, "the seed must be a whole number\n");
            return 2;
        }
    }
    // One stream per file, so that changing one file leaves the others as they were.
    Random grid(seed), tenColumns(seed + 1), instron(seed + 2), triaxial(seed + 3);
    writeContourGrid(folder, grid);
    writeContourTenColumns(folder, tenColumns);
    writeInstron(folder, instron);
    writeTriaxial(folder, triaxial);
    return 0;
}

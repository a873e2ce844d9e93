/*
 * Turns a triaxial data file into numbered records: readTriaxialRecords loads the numbers, copies
 * each group of four into cells 1 to 4 of one ChannelCells, and passes it, with constants derived
 * once per read, to computeTriaxialRecord, whose result TriaxialRecords::add appends. Arithmetic
 * runs in double on widened floats and is narrowed only where checkedSingle is called.
 */
#include "labtest/triaxial_records.h"

#include "shell/checked_math.h"
#include "shell/numeric_table.h"
#include "shell/run_time_error.h"

#include <algorithm>
#include <string>

namespace tobu::labtest {

using shell::checkedDivide;
using shell::checkedSingle;

namespace {

constexpr double nPerKN = 1000.0;
constexpr double mmPerM = 1000.0;
constexpr double paPerMPa = 1000000.0;

double wide(float value) {
    return static_cast<double>(value);
}

} // namespace

// count() leaves out the zero record at index 0, so at 9999 records the next add throws and the
// vector never grows past 10000 entries.
void TriaxialRecords::add(const TriaxialRecord& record) {
    if (count() >= capacity)
        throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                  "more than 9999 records: the triaxial tool holds no more");
    records_.push_back(record);
}

TriaxialRecord computeTriaxialRecord(std::int32_t k, const ChannelCells& cells,
                                     const TriaxialSettings& settings,
                                     const TriaxialConstants& constants) {
    TriaxialRecord record;
    // Record k is taken at (k − 1)/frequency seconds, so record 1 is at 0 and, at 2 Hz, record 3
    // is at 1 s. The message names the zero frequency only when it is the cause.
    record.time =
        checkedSingle(checkedDivide(static_cast<double>(k - 1), wide(settings.samplingFrequency),
                                    settings.samplingFrequency == 0.0f
                                        ? "Sampling freq. (Hz) is 0, so the time of a record, "
                                          "(record number - 1)/frequency,"
                                        : "the time of a record"),
                      "the time");
    const double s = wide(cells[constants.strokeCell]) * wide(settings.strokeCal) / mmPerM;
    const double r = wide(cells[constants.radialCell]) * wide(settings.radialCal) / mmPerM;
    const float F = checkedSingle(wide(cells[constants.loadCell]) * wide(settings.loadCal) * nPerKN,
                                  "the load reading times the Load (kN) Cal, in N,");
    // Pressure in Pa, used both for the piston correction and as the base of σ1. With the default
    // areas (piston ≈ 1.9635e-3 m², specimen ≈ 7.0686e-4 m²), F = 10000 N and p = 1e6 Pa give σ1 =
    // 1e6 + (10000 − 1963.5)/7.0686e-4 ≈ 12.37e6 Pa.
    const double p = wide(cells[constants.pcCell]) * wide(settings.pcCal) * paPerMPa;
    // The load cell also carries the confining pressure on the piston: take that off before
    // spreading the force over the specimen.
    const double sigma1 =
        p + checkedDivide(wide(F) - constants.Ap * p, constants.As,
                          constants.As == 0.0 ? "Diameter (mm) gives a specimen area of 0, so "
                                                "the axial stress, force over area,"
                                              : "the axial stress, force over area,");
    // The stroke strain less the machine's own deformation.
    record.axialStrain =
        checkedDivide(s, wide(constants.Lm),
                      constants.Lm == 0.0f
                          ? "Length (mm) is 0, so the axial strain, stroke over length,"
                          : "the axial strain, stroke over length,") -
        sigma1 * wide(constants.a);
    // The radial gauge reading less its pressure correction.
    record.radialStrain = checkedDivide(wide(settings.B) * r, wide(constants.dm),
                                        "the radial strain, displacement over Diameter (mm),") -
                          p * wide(constants.c);
    record.confiningPressure = p;
    record.axialStress = sigma1;
    return record;
}

TriaxialRecordFile readTriaxialRecords(const std::string& path, const TriaxialSettings& settings) {
    const TriaxialConstants constants = deriveTriaxialConstants(settings);
    constexpr std::size_t channels = std::tuple_size_v<ChannelCells> - 1;
    // The items of one sample more than the tool holds tell that the file holds too many:
    // the rest of it is not read.
    shell::TableRules rules = shell::triaxialTableRules();
    // (9999 + 1) × 4 = 40000 items: a file with more data yields a 10000th sample, which trips the
    // check below instead of being cut off at the limit.
    rules.itemsUsed = (TriaxialRecords::capacity + 1) * channels;
    const shell::NumericTable table = shell::loadNumericTable(path, rules);
    const std::span<const float> items = table.items();
    TriaxialRecordFile file{{}, table.skipped()};
    // Zeroed once; each sample overwrites cells 1 to 4 only, so cell 0 reads 0 for every record.
    ChannelCells cells{};
    const std::size_t samples = items.size() / channels;
    for (std::size_t sample = 0; sample < samples; ++sample) {
        std::copy_n(items.begin() + static_cast<std::ptrdiff_t>(sample * channels), channels,
                    cells.begin() + 1);
        const std::int32_t k = file.records.count() + 1;
        // Checked before computing so that the message names the file; with 10000 samples, k
        // reaches 10000 and throws.
        if (k > TriaxialRecords::capacity)
            throw shell::RunTimeError(shell::ErrorKind::SubscriptOutOfRange,
                                      path + ": more than 9999 records");
        file.records.add(computeTriaxialRecord(k, cells, settings, constants));
    }
    // Only whole samples became records above. For example, 10 items make 2 records and leave 2,
    // so the message says the file ends 2 items short.
    if (const std::size_t left = items.size() % channels; left != 0)
        throw shell::RunTimeError(shell::ErrorKind::InputPastEnd,
                                  "the file " + path + " ends " + std::to_string(channels - left) +
                                      " items short of a whole last sample (" +
                                      std::to_string(items.size()) +
                                      " items, not a multiple of four)");
    return file;
}

} // namespace tobu::labtest

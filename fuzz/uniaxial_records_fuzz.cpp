// Any bytes as an Instron raw file, with the load in kN or N and a diameter and length the
// fuzzer picks: the records load or the load fails with a run-time error; records that
// load are evaluated, giving finite results or the tool's message or a run-time error, and
// results with a first row write a whole plot file.

#include "fuzz_file.h"
#include "fuzz_support.h"
#include "labtest/uniaxial_evaluation.h"
#include "labtest/uniaxial_plot_file.h"
#include "labtest/uniaxial_records.h"
#include "shell/numeric_table.h"
#include "support/record_file_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using tobu::fuzz::attempt;
using tobu::fuzz::require;
using tobu::fuzz::requireOutcome;
using tobu::shell::ErrorKind;
namespace labtest = tobu::labtest;
namespace shell = tobu::shell;

// Diameters and lengths the first byte picks from: beside ordinary sizes, zero, a negative, a tiny
// normal value, one near a float's largest, the subnormal 1e-45 and a fraction.
constexpr float sizes[] = {30.0f, 60.0f, 0.0f, -30.0f, 1e-30f, 3e38f, 1e-45f, 0.5f};

bool finite(const labtest::UniaxialRecord& r) {
    return std::isfinite(r.time) && std::isfinite(r.stroke) && std::isfinite(r.axialStrain) &&
           std::isfinite(r.circumferentialStrain) && std::isfinite(r.load);
}

// Writes the plot file from the first row to the last record; a write may fail only by overflow or
// division by zero and must then leave no file, while a written file must hold three header lines
// and one line per row written.
void checkPlotFile(const labtest::UniaxialRecords& records, const labtest::UniaxialResults& r,
                   float diameter, float length) {
    static const tobu::fuzz::PlotFolder folder;
    // Records number one more than the lines of numbers (see the check after loading), so with 4
    // lines the size is 5 and the last row is 4.
    const auto lastRow = static_cast<std::int32_t>(records.size() - 1);
    const auto written = attempt([&] {
        labtest::writeUniaxialPlotFile(folder.path(), diameter, length, r.area, records,
                                       r.compositeAxialStrain, *r.firstRow, lastRow);
        return true;
    });
    requireOutcome(written, {ErrorKind::Overflow, ErrorKind::DivisionByZero},
                   "writeUniaxialPlotFile");
    if (!written.ok()) {
        // access with F_OK returns nonzero when the path does not exist.
        require(::access(folder.path().c_str(), F_OK) != 0, "a failed plot file is left behind");
        return;
    }
    std::ifstream in(folder.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Counted as a 64-bit value so the sum below, with firstRow 1 and lastRow 4, gives 3 + 4 − 1 +
    // 1 = 7 lines without narrowing.
    const auto lines = static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n'));
    require(lines == 3 + lastRow - *r.firstRow + 1,
            "the plot file does not hold three header lines and a row per record");
    ::unlink(folder.path().c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept across runs, so each input reuses the same holder for the bytes the reader opens by
    // path.
    static tobu::fuzz::InputFile input;
    if (size < 1)
        return 0;
    // Bit 0 of the first byte picks the load factor, N or kN.
    const double loadFactor =
        (data[0] & 1u) != 0 ? labtest::newtonLoadFactor : labtest::kiloNewtonLoadFactor;
    // Bits 1 to 3 pick the diameter and bits 4 to 7, shifted by one, the length: byte 0 gives 30
    // and 60, byte 0x0E gives 0.5 and 60.
    const float diameter = sizes[(data[0] >> 1) % std::size(sizes)];
    const float length = sizes[((data[0] >> 4) + 1) % std::size(sizes)];
    // The settings byte is consumed; the rest is the file itself.
    ++data;
    --size;

    const auto records = attempt(
        [&] { return labtest::readUniaxialRecords(input.holding(data, size), loadFactor); });
    requireOutcome(records,
                   {ErrorKind::Overflow, ErrorKind::SubscriptOutOfRange, ErrorKind::TypeMismatch},
                   "readUniaxialRecords");
    if (!records.ok())
        return 0;
    const auto& loaded = records.value->records;
    // The same bytes under the uniaxial record-file rules; a load that succeeds must match a table
    // the rules accept.
    const auto modelled = tobu::test::modelRecordFile(
        std::string_view(reinterpret_cast<const char*>(data), size), shell::uniaxialTableRules());
    require(modelled.table && loaded.size() == modelled.table->lines + 1,
            "not one record per line of numbers");
    for (const auto& record : loaded)
        require(finite(record), "a record holds a value that is not finite");

    const auto evaluation =
        attempt([&] { return labtest::evaluateUniaxialTest(loaded, diameter, length); });
    requireOutcome(evaluation,
                   {ErrorKind::Overflow, ErrorKind::DivisionByZero, ErrorKind::InvalidCall},
                   "evaluateUniaxialTest");
    if (!evaluation.ok())
        return 0;
    // An evaluation without results must carry the tool's message explaining why it stopped.
    if (!evaluation.value->results) {
        require(!evaluation.value->message.empty(), "an evaluation stops without a message");
        return 0;
    }
    const auto& r = *evaluation.value->results;
    require(std::isfinite(r.ucs) && std::isfinite(r.youngsModulus) &&
                std::isfinite(r.poissonsRatio) && std::isfinite(r.criticalCompressiveStrain) &&
                std::isfinite(r.criticalTensileStrain) && std::isfinite(r.area),
            "a result is not finite");
    // One composite strain per record, slot 0 included, so its size equals the record count.
    require(r.compositeAxialStrain.size() == loaded.size(),
            "the composite axial strain does not cover every record");
    for (const double strain : r.compositeAxialStrain)
        require(std::isfinite(strain), "a composite axial strain is not finite");
    // Without a first row there is no range to write, so no plot file is made.
    if (r.firstRow)
        checkPlotFile(loaded, r, diameter, length);
    return 0;
}

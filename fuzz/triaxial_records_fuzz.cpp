// Any bytes as a triaxial data file, under the default settings or settings the fuzzer picks
// from values a user can type: the records are the items of the file's lines of numbers (as
// the record-file rules read them) four at a time, every field finite, or the load fails
// with a run-time error; records that load are evaluated, giving
// finite results or the tool's message or a run-time error, and a completed evaluation
// writes a whole plot file.

#include "fuzz_file.h"
#include "fuzz_support.h"
#include "labtest/triaxial_evaluation.h"
#include "labtest/triaxial_plot_file.h"
#include "labtest/triaxial_records.h"
#include "labtest/triaxial_settings.h"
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

// Values a setting field can hold, picked by one byte each; 0 keeps the default.
constexpr double settingValues[] = {0.0,   1.0,   -1.0,  0.5,    1e-20,   1e20,  3.4e38,
                                    -3e38, 1e-40, 1e300, 1e-300, -1e-300, 1e-45, 100.0};
constexpr float channelValues[] = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, -1.0f, 2.5f, 3.5f, 1e30f};

template <class T> void pick(T& setting, std::uint8_t byte) {
    if (byte == 0)
        return;
    setting = static_cast<T>(settingValues[byte % std::size(settingValues)]);
}

void pickChannel(float& setting, std::uint8_t byte) {
    if (byte != 0)
        setting = channelValues[byte % std::size(channelValues)];
}

// Takes 16 bytes for the settings when the first byte asks for them.
labtest::TriaxialSettings settingsFrom(const std::uint8_t*& data, std::size_t& size) {
    labtest::TriaxialSettings s;
    if (size < 17 || (data[0] & 1u) == 0) {
        if (size > 0) {
            ++data;
            --size;
        }
        return s;
    }
    const std::uint8_t* b = data + 1;
    pick(s.diameter, b[0]);
    pick(s.length, b[1]);
    pick(s.pistonDiameter, b[2]);
    pickChannel(s.loadColumn, b[3]);
    pick(s.loadCal, b[4]);
    pickChannel(s.strokeColumn, b[5]);
    pick(s.strokeCal, b[6]);
    pickChannel(s.radialColumn, b[7]);
    pick(s.radialCal, b[8]);
    pickChannel(s.pcColumn, b[9]);
    pick(s.pcCal, b[10]);
    pick(s.samplingFrequency, b[11]);
    pick(s.A, b[12]);
    pick(s.B, b[13]);
    pick(s.C, b[14]);
    pick(s.EPSL, b[15]);
    data += 17;
    size -= 17;
    return s;
}

// The items the record-file rules take from the bytes; 0 when they refuse the file.
std::size_t itemCount(std::string_view bytes) {
    const auto modelled = tobu::test::modelRecordFile(bytes, shell::triaxialTableRules());
    return modelled.table ? modelled.table->items.size() : 0;
}

bool finite(const labtest::TriaxialRecord& r) {
    return std::isfinite(r.time) && std::isfinite(r.confiningPressure) &&
           std::isfinite(r.axialStress) && std::isfinite(r.axialStrain) &&
           std::isfinite(r.radialStrain);
}

const std::string& plotPath() {
    static const tobu::fuzz::PlotFolder folder;
    return folder.path();
}

void checkPlotFile(const labtest::TriaxialRecords& records,
                   const labtest::TriaxialEvaluation& evaluation) {
    const auto written = attempt([&] {
        labtest::writeTriaxialPlotFile(plotPath(), records, evaluation.axialStrain,
                                       records.count());
        return true;
    });
    require(written.ok(), "a completed evaluation does not make a plot file: " + written.detail);
    std::ifstream in(plotPath(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    require(lines == 2 + static_cast<std::size_t>(records.count()) && text.size() >= 2 &&
                text.compare(text.size() - 2, 2, "\r\n") == 0,
            "the plot file does not hold two header lines and a row per record");
    ::unlink(plotPath().c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tobu::fuzz::InputFile input;
    const labtest::TriaxialSettings settings = settingsFrom(data, size);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto records =
        attempt([&] { return labtest::readTriaxialRecords(input.holding(data, size), settings); });
    requireOutcome(records,
                   {ErrorKind::InputPastEnd, ErrorKind::SubscriptOutOfRange, ErrorKind::Overflow,
                    ErrorKind::DivisionByZero, ErrorKind::TypeMismatch},
                   "readTriaxialRecords");
    if (!records.ok())
        return 0;
    const auto& loaded = records.value->records;
    require(static_cast<std::size_t>(loaded.count()) * 4 == itemCount(bytes),
            "the records are not the items four at a time");
    require(loaded.count() <= labtest::TriaxialRecords::capacity,
            "more records than the tool holds");
    for (std::int32_t k = 1; k <= loaded.count(); ++k)
        require(finite(loaded[k]), "a record holds a value that is not finite");

    const double threshold = labtest::deriveTriaxialConstants(settings).epslPa;
    const auto evaluation =
        attempt([&] { return labtest::evaluateTriaxialTest(loaded, threshold); });
    requireOutcome(evaluation,
                   {ErrorKind::Overflow, ErrorKind::DivisionByZero, ErrorKind::InvalidCall},
                   "evaluateTriaxialTest");
    if (!evaluation.ok() || !evaluation.value->completed())
        return 0;
    const auto& result = *evaluation.value;
    const auto& r = result.results;
    require(std::isfinite(r.peakStrength) && std::isfinite(r.youngsModulus) &&
                std::isfinite(r.poissonsRatio) && std::isfinite(r.criticalCompressiveStrain) &&
                std::isfinite(r.criticalExtensileStrain),
            "a result is not finite");
    require(result.axialStrain.size() == static_cast<std::size_t>(loaded.count()) + 1,
            "the adjusted axial strain does not cover every record");
    for (const double strain : result.axialStrain)
        require(std::isfinite(strain), "an adjusted axial strain is not finite");
    checkPlotFile(loaded, result);
    return 0;
}

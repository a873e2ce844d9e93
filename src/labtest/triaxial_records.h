#pragma once
// The records of a triaxial data file: every consecutive group of four items is one sample,
// and each sample becomes time, confining pressure, axial stress, axial strain and radial
// strain in SI units, with the piston and compliance corrections applied.

#include "labtest/triaxial_settings.h"
#include "shell/record_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tobu::labtest {

// One record; every field but time is 64-bit.
struct TriaxialRecord {
    float time = 0.0f;              // s
    double confiningPressure = 0.0; // Pa
    double axialStress = 0.0;       // Pa
    double axialStrain = 0.0;       // fraction
    double radialStrain = 0.0;      // fraction
};

// Records numbered from 1, with record 0 standing before them and reading zero.
class TriaxialRecords {
public:
    static constexpr std::int32_t capacity = 9999;

    TriaxialRecords() : records_(1) {}

    std::int32_t count() const { return static_cast<std::int32_t>(records_.size() - 1); }
    // Record k for 0 ≤ k ≤ count().
    const TriaxialRecord& operator[](std::int32_t k) const {
        return records_[static_cast<std::size_t>(k)];
    }
    // Errors (RunTimeError): a record past the capacity, subscript out of range.
    void add(const TriaxialRecord& record);

private:
    std::vector<TriaxialRecord> records_;
};

// Record k (from 1) of the sample held in cells, computed in the order time, then stroke,
// radial displacement and force, then pressure, axial stress, axial strain, radial strain.
// Errors (RunTimeError): a sampling frequency of 0 fails at record 1 (0/0, overflow); a force
// too large for a Single, overflow; a zero specimen diameter or length, division by zero.
TriaxialRecord computeTriaxialRecord(std::int32_t k, const ChannelCells& cells,
                                     const TriaxialSettings& settings,
                                     const TriaxialConstants& constants);

struct TriaxialRecordFile {
    TriaxialRecords records;
    shell::SkippedLines skipped; // header lines and a dropped last line, for the user
};

// Reads the lines of numbers of the file as record files are read (record_file.h: header
// lines and blank lines skipped, every line as wide as the first, an interrupted last line
// dropped), then takes their items four to a sample, across line ends. An empty file has
// no records.
// Errors (RunTimeError): the settings' errors of deriveTriaxialConstants; the errors of
// loadNumericTable (file not found or bad file name, UTF-16, decimal commas, a word or an
// uneven line among the records); then, sample by sample, the record errors above and more
// than 9,999 records, subscript out of range; an item count that is not a multiple of four,
// input past end of file.
TriaxialRecordFile readTriaxialRecords(const std::string& path, const TriaxialSettings& settings);

} // namespace tobu::labtest

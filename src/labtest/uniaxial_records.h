#pragma once
// The records of a uniaxial compression test as an Instron machine exports them: one text
// line per record, at least five numbers each (time, stroke, axial strain, circumferential
// strain, load), read as record files are (record_file.h): header lines and blank lines are
// skipped, and an interrupted last line is dropped.

#include "shell/record_file.h"

#include <string>
#include <vector>

namespace tobu::labtest {

// The load factors of the window's two options: the file's load in kN or in N.
inline constexpr double kiloNewtonLoadFactor = 1000.0;
inline constexpr double newtonLoadFactor = 1.0;

struct UniaxialRecord {
    float time = 0.0f;                  // s
    float stroke = 0.0f;                // mm, negative in compression
    float axialStrain = 0.0f;           // %, negative in compression
    float circumferentialStrain = 0.0f; // %, as given
    float load = 0.0f;                  // N, negative in compression
};

// Records numbered from 1 at their own index: element 0 is record 0, all zero, which the
// evaluation reaches as the record before the first. size() is n + 1.
using UniaxialRecords = std::vector<UniaxialRecord>;

struct UniaxialRecordFile {
    UniaxialRecords records;
    shell::SkippedLines skipped; // header lines and a dropped last line, for the user
};

// Loads path with the tool's limits (10,000,000 items, 99,999 records) and folds its lines
// into records: item j of record k is item j + r·(k − 1), r the items of every line, so
// only the first five items of a line are used. load is item 5 times loadFactor, rounded
// to a Single.
// Errors (RunTimeError): as loadNumericTable (file not found or bad file name, UTF-16,
// decimal commas, a word or an uneven line among the records, an empty file, too many
// items or records); lines of fewer than five items, type mismatch naming the first line
// of numbers and its count; a load that does not fit a Single, overflow, naming the record.
UniaxialRecordFile readUniaxialRecords(const std::string& path, double loadFactor);

} // namespace tobu::labtest

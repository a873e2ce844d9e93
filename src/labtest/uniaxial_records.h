#pragma once
// The records of a uniaxial compression test as an Instron machine exports them: one text
// line per record, at least five numbers each (time, stroke, axial strain, circumferential
// strain, load). Header words are not skipped: they read as items and shift the records.

#include "shell/numeric_table.h"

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

// Folds a loaded table into records. The items per line r = items ÷ lines stays unrounded,
// so a file with unequal lines gives a fractional r: item j of record k is item
// 1 + r·(k − 1) + (j − 1), each index rounded by itself, halves to the even one; an index
// past the last item reads 0. load is item 5 times loadFactor, rounded to a Single.
// Errors (RunTimeError): an empty table (0 ÷ 0), overflow; a load that does not fit a
// Single, overflow.
UniaxialRecords foldUniaxialRecords(const shell::NumericTable& table, double loadFactor);

// Loads path with the tool's limits (10,000,000 items, 99,999 records) and folds it.
// Errors (RunTimeError): as loadNumericTable (file not found or bad file name, too many
// items or records) and as foldUniaxialRecords.
UniaxialRecords readUniaxialRecords(const std::string& path, double loadFactor);

} // namespace tobu::labtest

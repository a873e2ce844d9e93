/*
 * Reads a raw uniaxial file as a numeric table and folds its items into records, one per line,
 * with record 0 left default. readUniaxialRecords rejects tables with fewer than five items a
 * line. foldUniaxialRecords takes the first five items of each line as time, stroke, axial strain,
 * circumferential strain and load, scaling the load by loadFactor.
 */
#include "labtest/uniaxial_records.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"
#include "shell/numeric_table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace tobu::labtest {

namespace {

constexpr std::size_t fieldsPerRecord = 5;

// The load in N, rounded to a Single; the record's number is named only when it fails.
float scaledLoad(float item, double loadFactor, std::size_t k) {
    const double load = static_cast<double>(item) * loadFactor;
    // Within float range the value is narrowed directly; only beyond it does checkedSingle fail,
    // naming record k.
    if (std::fabs(load) <= static_cast<double>(std::numeric_limits<float>::max()))
        return static_cast<float>(load);
    return shell::checkedSingle(load, "the load of record " +
                                          shell::numberToText(static_cast<std::int32_t>(k)));
}

UniaxialRecords foldUniaxialRecords(const shell::NumericTable& table, double loadFactor) {
    const std::size_t n = table.lineCount();
    const std::size_t r = table.columns();
    UniaxialRecords records(n + 1);
    for (std::size_t k = 1; k <= n; ++k) {
        // Items are numbered from 1 in one flat run. With 6 items a line, record 3 starts at item
        // 13, and items past the fifth are ignored.
        const std::size_t start = 1 + r * (k - 1);
        float fields[fieldsPerRecord];
        for (std::size_t j = 0; j < fieldsPerRecord; ++j)
            fields[j] = table.item(start + j);
        UniaxialRecord& record = records[k];
        record.time = fields[0];
        record.stroke = fields[1];
        record.axialStrain = fields[2];
        record.circumferentialStrain = fields[3];
        record.load = scaledLoad(fields[4], loadFactor, k);
    }
    return records;
}

} // namespace

UniaxialRecordFile readUniaxialRecords(const std::string& path, double loadFactor) {
    const shell::NumericTable table = shell::loadNumericTable(path, shell::uniaxialTableRules());
    // Fewer items a line would take a record's missing fields from the next line: figures
    // that look right and are not.
    if (table.columns() < fieldsPerRecord)
        throw shell::RunTimeError(
            shell::ErrorKind::TypeMismatch,
            "line " + std::to_string(table.firstLine()) + " of the file " + path + " holds " +
                std::to_string(table.columns()) + " items, and so does every line of numbers; a " +
                "record is five items a line (time, stroke, axial strain, circumferential " +
                "strain, load)");
    // The table's skipped count is returned together with the records.
    return {foldUniaxialRecords(table, loadFactor), table.skipped()};
}

} // namespace tobu::labtest

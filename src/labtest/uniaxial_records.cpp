#include "labtest/uniaxial_records.h"

#include "shell/checked_math.h"
#include "shell/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace tobu::labtest {

namespace {

constexpr int fieldsPerRecord = 5;

float itemAt(const shell::NumericTable& table, double index) {
    const std::int64_t k = shell::roundHalfEven(index);
    return table.item(static_cast<std::size_t>(k));
}

// The load in N, rounded to a Single; the record's number is named only when it fails.
float scaledLoad(float item, double loadFactor, std::size_t k) {
    const double load = static_cast<double>(item) * loadFactor;
    if (std::fabs(load) <= static_cast<double>(std::numeric_limits<float>::max()))
        return static_cast<float>(load);
    return shell::checkedSingle(load, "the load of record " +
                                          shell::numberToText(static_cast<std::int32_t>(k)));
}

} // namespace

UniaxialRecords foldUniaxialRecords(const shell::NumericTable& table, double loadFactor) {
    const double r = table.itemsPerLine();
    const std::size_t n = table.lineCount();
    UniaxialRecords records(n + 1);
    for (std::size_t k = 1; k <= n; ++k) {
        const double start = 1.0 + r * static_cast<double>(k - 1);
        float fields[fieldsPerRecord];
        for (int j = 0; j < fieldsPerRecord; ++j)
            fields[j] = itemAt(table, start + static_cast<double>(j));
        UniaxialRecord& record = records[k];
        record.time = fields[0];
        record.stroke = fields[1];
        record.axialStrain = fields[2];
        record.circumferentialStrain = fields[3];
        record.load = scaledLoad(fields[4], loadFactor, k);
    }
    return records;
}

UniaxialRecords readUniaxialRecords(const std::string& path, double loadFactor) {
    return foldUniaxialRecords(shell::loadNumericTable(path, shell::uniaxialTableRules()),
                               loadFactor);
}

} // namespace tobu::labtest

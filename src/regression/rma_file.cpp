/*
 * Reads the whole file under the reduced major axis rules, then folds it into the table and
 * reports the table's new counts with the skipped lines.
 */
#include "regression/rma_file.h"

#include "shell/numeric_table.h"

namespace tobu::regression {

RmaCounts loadRmaTable(RmaTable& table, const std::string& path) {
    const shell::NumericTable loaded = shell::loadNumericTable(path, shell::rmaTableRules());
    foldIntoRmaTable(table, loaded);
    return {table.lines(), table.itemsPerLine(), loaded.skipped()};
}

} // namespace tobu::regression

/*
 * DataGrid is a QTableWidget whose columns are fixed at construction. Every row gets an item in
 * each cell through fillRow, so cell and setCell find one, and check columns turn their check
 * state into "1" or "0".
 */
#include "shell/ui/data_grid.h"

#include "shell/ui/twips.h"

#include <QHeaderView>

namespace tobu::ui {

DataGrid::DataGrid(QWidget* parent, std::vector<Column> columns)
    : QTableWidget(parent), columns_(std::move(columns)) {
    setColumnCount(static_cast<int>(columns_.size()));
    for (int c = 0; c < columnCount(); ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem(title(c)));
        // Widths are given in twips and converted to pixels. The last column stretches to fill the
        // rest, and each row is the font's height plus 6 pixels.
        setColumnWidth(c, twipsToPixels(columns_[static_cast<std::size_t>(c)].widthTwips));
    }
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void DataGrid::fillRow(int row) {
    for (int c = 0; c < columnCount(); ++c) {
        auto* item = new QTableWidgetItem;
        if (isCheckColumn(c)) {
            // The flags leave out editable, so a check cell changes only through its box.
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
        setItem(row, c, item);
    }
}

void DataGrid::setRows(int count) {
    const int before = rowCount();
    // Shrinking drops rows from the end. Growing fills only the new rows, so existing cells keep
    // their content.
    setRowCount(count);
    for (int r = before; r < count; ++r)
        fillRow(r);
}

void DataGrid::addRow() {
    setRows(rowCount() + 1);
    setCurrentCell(rowCount() - 1, 0);
}

bool DataGrid::removeCurrentRow() {
    const int row = currentRow();
    // currentRow is -1 when no row is current.
    if (row < 0 || row >= rowCount())
        return false;
    removeRow(row);
    return true;
}

std::string DataGrid::cell(int row, int column) const {
    const QTableWidgetItem* entry = item(row, column);
    // A cell with no item, such as one outside the grid, reads as an empty string.
    if (!entry)
        return {};
    if (isCheckColumn(column))
        return entry->checkState() == Qt::Checked ? "1" : "0";
    return entry->text().toStdString();
}

void DataGrid::setCell(int row, int column, const std::string& text) {
    // Expects an item at the cell, as every row made by setRows or addRow has.
    QTableWidgetItem* entry = item(row, column);
    if (isCheckColumn(column))
        entry->setCheckState(text == "1" ? Qt::Checked : Qt::Unchecked);
    else
        entry->setText(QString::fromStdString(text));
}

void DataGrid::selectCell(int row, int column) {
    // The grid takes focus first, so the current cell shows as the one being edited.
    setFocus(Qt::OtherFocusReason);
    setCurrentCell(row, column);
}

} // namespace tobu::ui

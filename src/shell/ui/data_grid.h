#pragma once
// A table the user types into row by row: columns of text cells or check boxes, rows added
// and removed. Cells are read and written as text, a check box as "1" or "0", so that the
// window's handlers, the tests and `tobu press` treat every cell alike. Rows and columns are
// counted from 0 here; `tobu press` and the messages count them from 1.

#include <QString>
#include <QTableWidget>
#include <string>
#include <vector>

namespace tobu::ui {

class DataGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        QString title;
        int widthTwips = 0;
        bool checkBox = false;
    };

    DataGrid(QWidget* parent, std::vector<Column> columns);

    int rows() const { return rowCount(); }
    int columns() const { return columnCount(); }
    bool isCheckColumn(int column) const {
        return columns_.at(static_cast<std::size_t>(column)).checkBox;
    }
    const QString& title(int column) const {
        return columns_.at(static_cast<std::size_t>(column)).title;
    }

    // Empty rows are added at the end, or rows removed from it.
    void setRows(int count);
    // Adds an empty row at the end and makes it the current row.
    void addRow();
    // Removes the current row; false when there is none.
    bool removeCurrentRow();

    std::string cell(int row, int column) const;
    // A check box is checked by "1" and cleared by anything else.
    void setCell(int row, int column, const std::string& text);

    // Makes the cell current and selects it, so the user lands on what to fix.
    void selectCell(int row, int column);

private:
    void fillRow(int row);

    std::vector<Column> columns_;
};

} // namespace tobu::ui

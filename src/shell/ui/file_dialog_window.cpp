/*
 * Builds the dialog's widgets and keeps its current folder as raw bytes in folder_, which
 * showFolder sets and listEntries reads to refill the list. Places, the Up button, key presses,
 * the type box and the list's clicks all lead to showFolder or listEntries. Enter and the accept
 * button go through acceptName, which either moves to another folder or ends in choose. choose
 * turns the chosen byte paths into text in chosen_ and accepts the dialog, so an accepted dialog
 * holds at least one path.
 */
#include "shell/ui/file_dialog_window.h"

#include "shell/ui/byte_text.h"
#include "shell/ui/file_dialog_listing.h"
#include "shell/visible_text.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace tobu::ui {

namespace {

// Column order of the tree; kNameColumn also carries the byte name and the folder flag in its data
// roles.
enum Column { kNameColumn, kSizeColumn, kDateColumn };

// kNameRole holds the raw bytes of a name, on list entries and on places alike, so paths are never
// rebuilt from the displayed text.
constexpr int kNameRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2; // what the size and date columns sort by

// Reads the byte name stored in the name column, not the text shown for it.
std::string nameOf(const QTreeWidgetItem* item) {
    return item->data(kNameColumn, kNameRole).toByteArray().toStdString();
}

bool isFolderItem(const QTreeWidgetItem* item) {
    return item->data(kNameColumn, kFolderRole).toBool();
}

// A listed entry, sorted by the column clicked but with folders always first, as they are
// listed when the dialog opens; names sort by their bytes.
class EntryItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override {
        if (isFolderItem(this) != isFolderItem(&other)) {
            // A descending sort puts the greater first, so there the folder must be greater.
            const bool ascending =
                treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            return isFolderItem(this) == ascending;
        }
        // Size and date compare by the number stored at kKeyRole, not by the shown text, so 900
        // bytes sorts below 2000 bytes whatever units are shown; equal keys, and the name column,
        // fall back to the byte order of names.
        const int column = treeWidget()->sortColumn();
        if (column != kNameColumn) {
            const qint64 key = data(column, kKeyRole).toLongLong();
            const qint64 otherKey = other.data(column, kKeyRole).toLongLong();
            if (key != otherKey)
                return key < otherKey;
        }
        return nameOf(this) < nameOf(&other);
    }
};

} // namespace

FileDialogWindow::FileDialogWindow(QWidget* parent, const QString& filters, const QString& start,
                                   Purpose purpose, const std::vector<DialogPlace>& places)
    : QDialog(parent), purpose_(purpose), folderField_(new QLineEdit), places_(new QListWidget),
      entries_(new QTreeWidget), nameField_(new QLineEdit), types_(new QComboBox) {
    const bool saving = purpose == Purpose::Save;
    const bool folders = purpose == Purpose::Folder;
    setWindowTitle(saving    ? QStringLiteral("Save As")
                   : folders ? QStringLiteral("Choose a folder")
                             : QStringLiteral("Open"));
    folderField_->setObjectName(QStringLiteral("folder"));
    places_->setObjectName(QStringLiteral("places"));
    entries_->setObjectName(QStringLiteral("entries"));
    nameField_->setObjectName(QStringLiteral("name"));
    types_->setObjectName(QStringLiteral("types"));
    // Without filters the box offers the single entry "All files (*)"; otherwise it has one entry
    // per ";;"-separated filter, and the first is current.
    types_->addItems(filters.isEmpty() ? QStringList{QStringLiteral("All files (*)")}
                                       : filters.split(QStringLiteral(";;")));
    // Choosing a type only matters with two or more filters; in Folder mode files are never
    // listed, so the type does not matter.
    types_->setEnabled(types_->count() > 1 && !folders);

    for (const DialogPlace& place : places) {
        // A place whose path does not exist, or is not a folder, is left out.
        if (!isFolder(place.folder))
            continue;
        auto* item =
            new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), place.label, places_);
        // The folder's bytes go into the item for placePicked and for the highlight in showFolder;
        // the label is only shown.
        item->setData(kNameRole, QByteArray::fromStdString(place.folder));
        item->setToolTip(QString::fromStdString(shell::visibleText(place.folder)));
    }
    entries_->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified")});
    entries_->setRootIsDecorated(false);
    entries_->setUniformRowHeights(true);
    entries_->setAllColumnsShowFocus(true);
    entries_->header()->setStretchLastSection(false);
    entries_->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    entries_->header()->setSectionResizeMode(kSizeColumn, QHeaderView::ResizeToContents);
    entries_->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
    // Sets the first sort; listEntries turns sorting back on after each refill and keeps whatever
    // column and order the user last clicked.
    entries_->sortByColumn(kNameColumn, Qt::AscendingOrder);
    if (purpose == Purpose::OpenMany)
        entries_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* up = new QToolButton;
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(QStringLiteral("Up one folder (Alt+Up)"));
    auto* acceptButton = new QPushButton(saving    ? QStringLiteral("Save")
                                         : folders ? QStringLiteral("Choose")
                                                   : QStringLiteral("Open"));
    acceptButton->setObjectName(QStringLiteral("accept"));
    // As the default button it is pressed by Enter in the dialog's fields and lists, so Enter goes
    // through acceptName, which looks at the focus to decide what Enter means.
    acceptButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"));

    auto* split = new QSplitter;
    split->addWidget(places_);
    split->addWidget(entries_);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    // Wide enough for the places' labels (a long folder name elided), the rest to the list.
    const QFontMetrics metrics = fontMetrics();
    places_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    places_->setTextElideMode(Qt::ElideMiddle);
    // The places column gets its widest label, capped at 24 average characters, plus both frame
    // edges and two characters of room. With a 7-pixel average and a 300-pixel label: min(300,
    // 168) + 2 frames + 14.
    const int placesWidth =
        std::min(places_->sizeHintForColumn(0), metrics.averageCharWidth() * 24) +
        2 * places_->frameWidth() + metrics.averageCharWidth() * 2;
    split->setSizes({placesWidth, metrics.averageCharWidth() * 100});

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Look in:")), 0, 0);
    grid->addWidget(folderField_, 0, 1);
    grid->addWidget(up, 0, 2);
    grid->addWidget(split, 1, 0, 1, 3);
    grid->addWidget(new QLabel(folders ? QStringLiteral("Folder:") : QStringLiteral("File name:")),
                    2, 0);
    grid->addWidget(nameField_, 2, 1);
    grid->addWidget(acceptButton, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Files of type:")), 3, 0);
    grid->addWidget(types_, 3, 1);
    grid->addWidget(cancelButton, 3, 2);
    grid->setRowStretch(1, 1);
    resize(metrics.averageCharWidth() * 130, metrics.lineSpacing() * 32);

    // The filter on these four widgets lets eventFilter see Alt+Up and Backspace before they do.
    for (QWidget* watched : {static_cast<QWidget*>(folderField_), static_cast<QWidget*>(places_),
                             static_cast<QWidget*>(entries_), static_cast<QWidget*>(nameField_)})
        watched->installEventFilter(this);
    connect(up, &QToolButton::clicked, this, [this] { goUp(); });
    connect(types_, &QComboBox::currentIndexChanged, this, [this] { listEntries(); });
    connect(places_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { placePicked(item); });
    // Only the new current item is passed on; it is null when the list is cleared.
    connect(entries_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { entryPicked(item); });
    connect(entries_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { entryActivated(item); });
    connect(acceptButton, &QPushButton::clicked, this, [this] { acceptName(); });
    // Cancel only rejects, leaving chosen_ empty.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // A start that is not a folder is taken as a file: its parent is shown and its last component
    // fills the name field. "/data/maps/a.dat" opens /data/maps with "a.dat"; an empty start, or
    // one without a slash, gives a parent that is not a folder, and then the home folder.
    const std::string startBytes = bytesFromText(start);
    std::string folder = startBytes;
    if (!isFolder(startBytes)) {
        folder = parentFolder(startBytes);
        nameField_->setText(textFromBytes(startBytes.substr(startBytes.rfind('/') + 1)));
    }
    if (!isFolder(folder))
        folder = bytesFromText(QDir::homePath());
    showFolder(folder);
    nameField_->setFocus();
}

bool FileDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The keypad flag is masked out, so Alt with the keypad's Up arrow counts too.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool inList = watched == places_ || watched == entries_;
        // Backspace only goes up from the two lists; in the text fields it still deletes.
        if ((key->key() == Qt::Key_Up && modifiers == Qt::AltModifier) ||
            (inList && key->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier)) {
            goUp();
            // Returning true consumes the key, so the widget does not also act on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FileDialogWindow::showFolder(const std::string& folder) {
    // A path that cannot be reached or is not a folder beeps and leaves the current folder and
    // list as they were.
    if (!isFolder(folder)) {
        QApplication::beep();
        return;
    }
    folder_ = folder;
    folderField_->setText(textFromBytes(folder_));
    // The place shown is marked; elsewhere none is.
    places_->clearSelection();
    // Places match by exact bytes, so one is marked only when its stored path equals folder_, not
    // when the two differ by a trailing slash.
    for (int row = 0; row < places_->count(); ++row)
        if (places_->item(row)->data(kNameRole).toByteArray().toStdString() == folder_)
            places_->item(row)->setSelected(true);
    listEntries();
}

void FileDialogWindow::goUp() {
    // At the root parentFolder returns "/" again, so going up there just lists the root again.
    showFolder(parentFolder(folder_));
}

void FileDialogWindow::listEntries() {
    // The patterns are read from the current type's text each time, so switching the type only
    // needs a new listing.
    const std::vector<std::string> patterns = filterPatterns(bytesFromText(types_->currentText()));
    // The C locale keeps the size text the same whatever the system language.
    const QLocale locale = QLocale::c();
    // Sorting is off while rows are added and back on at the end, which sorts once by the header's
    // column and order.
    entries_->setSortingEnabled(false);
    entries_->clear();
    for (const FolderEntry& entry : listFolder(folder_)) {
        // Folders are always listed so the user can move around; files are dropped in Folder mode
        // or when no pattern of the current type matches.
        if (!entry.folder &&
            (purpose_ == Purpose::Folder || !matchesAnyPattern(entry.name, patterns)))
            continue;
        auto* item = new EntryItem(entries_);
        item->setIcon(kNameColumn, style()->standardIcon(entry.folder ? QStyle::SP_DirIcon
                                                                      : QStyle::SP_FileIcon));
        // The shown name is visibleText of the bytes, while kNameRole keeps the bytes themselves
        // for every path built later.
        item->setText(kNameColumn, QString::fromStdString(shell::visibleText(entry.name)));
        item->setData(kNameColumn, kNameRole, QByteArray::fromStdString(entry.name));
        item->setData(kNameColumn, kFolderRole, entry.folder);
        // Folders get no size text but a key of 0, so in a size sort they order among themselves
        // by name.
        if (!entry.folder)
            item->setText(kSizeColumn, entry.size == 1 ? QStringLiteral("1 byte")
                                                       : locale.formattedDataSize(entry.size));
        item->setData(kSizeColumn, kKeyRole, static_cast<qint64>(entry.size));
        item->setTextAlignment(kSizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        // fromSecsSinceEpoch gives local time, so the shown date follows the machine's time zone
        // while the key stays in seconds.
        item->setText(kDateColumn, QDateTime::fromSecsSinceEpoch(entry.modified)
                                       .toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        item->setData(kDateColumn, kKeyRole, static_cast<qint64>(entry.modified));
    }
    entries_->setSortingEnabled(true); // sorts by the column last clicked
}

void FileDialogWindow::placePicked(QListWidgetItem* item) {
    showFolder(item->data(kNameRole).toByteArray().toStdString());
}

void FileDialogWindow::entryPicked(QTreeWidgetItem* item) {
    // In Folder mode only folders fill the name field, and otherwise only files do, so moving over
    // a folder while picking a file keeps the name already typed.
    if (item && isFolderItem(item) == (purpose_ == Purpose::Folder))
        nameField_->setText(textFromBytes(nameOf(item)));
}

void FileDialogWindow::entryActivated(QTreeWidgetItem* item) {
    // A folder is entered and the name field cleared; a file is put in the name field and chosen
    // at once, which ends the dialog.
    if (isFolderItem(item)) {
        showFolder(joinPath(folder_, nameOf(item)));
        nameField_->clear();
        return;
    }
    nameField_->setText(textFromBytes(nameOf(item)));
    choose({joinPath(folder_, nameOf(item))});
}

// The default button: Enter in the folder field goes there, on a place or a listed folder goes
// in, and anywhere else takes what is picked: the selected files where several may be taken, else
// the name in the name field (a folder's name goes into it); for a folder, the one named or shown.
void FileDialogWindow::acceptName() {
    // Each check below depends on the focus, and the first that matches wins.
    if (folderField_->hasFocus()) {
        // The typed text is turned back into bytes; a path that is not a folder only beeps.
        showFolder(bytesFromText(folderField_->text()));
        return;
    }
    if (QListWidgetItem* place = places_->currentItem(); places_->hasFocus() && place) {
        placePicked(place);
        return;
    }
    if (QTreeWidgetItem* item = entries_->currentItem();
        entries_->hasFocus() && item && isFolderItem(item)) {
        entryActivated(item);
        return;
    }
    // Several selected files are taken together; with one or none, the name field that entryPicked
    // filled decides, as in single-file mode.
    if (purpose_ == Purpose::OpenMany) {
        std::vector<std::string> files;
        for (const QTreeWidgetItem* item : entries_->selectedItems())
            if (!isFolderItem(item))
                files.push_back(joinPath(folder_, nameOf(item)));
        if (files.size() > 1) {
            choose(std::move(files));
            return;
        }
    }
    const std::string name = bytesFromText(nameField_->text());
    if (purpose_ == Purpose::Folder) {
        // An empty name picks the folder being shown; otherwise the name is joined to it, and an
        // absolute name is taken as it is.
        const std::string folder = name.empty() ? folder_ : joinPath(folder_, name);
        if (isFolder(folder))
            choose({folder});
        else
            QApplication::beep();
        return;
    }
    if (name.empty()) {
        // A folder selected in the list, with the Open button clicked: go in.
        if (QTreeWidgetItem* item = entries_->currentItem(); item && isFolderItem(item))
            entryActivated(item);
        return;
    }
    // joinPath keeps an absolute typed path, so "/tmp/x.dat" works from any folder. A typed folder
    // is entered instead of chosen; anything else is chosen whether it exists or not.
    const std::string path = joinPath(folder_, name);
    if (isFolder(path)) {
        showFolder(path);
        nameField_->clear();
        return;
    }
    choose({path});
}

void FileDialogWindow::choose(std::vector<std::string> paths) {
    // Earlier choices are dropped, each byte path becomes text through textFromBytes, and accept()
    // makes exec return Accepted.
    chosen_.clear();
    for (const std::string& path : paths)
        chosen_.push_back(textFromBytes(path));
    accept();
}

} // namespace tobu::ui

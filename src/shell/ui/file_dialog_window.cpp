#include "shell/ui/file_dialog_window.h"

#include "shell/ui/byte_text.h"
#include "shell/ui/file_dialog_listing.h"
#include "shell/visible_text.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace tobu::ui {

namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kFolderRole = Qt::UserRole + 1;

std::string nameOf(const QListWidgetItem* item) {
    return item->data(kNameRole).toByteArray().toStdString();
}

bool isFolderItem(const QListWidgetItem* item) {
    return item->data(kFolderRole).toBool();
}

} // namespace

FileDialogWindow::FileDialogWindow(QWidget* parent, const QString& filters, const QString& start,
                                   Purpose purpose)
    : QDialog(parent), purpose_(purpose), folderField_(new QLineEdit), entries_(new QListWidget),
      nameField_(new QLineEdit), types_(new QComboBox) {
    const bool saving = purpose == Purpose::Save;
    const bool folders = purpose == Purpose::Folder;
    setWindowTitle(saving    ? QStringLiteral("Save As")
                   : folders ? QStringLiteral("Choose a folder")
                             : QStringLiteral("Open"));
    folderField_->setObjectName(QStringLiteral("folder"));
    entries_->setObjectName(QStringLiteral("entries"));
    nameField_->setObjectName(QStringLiteral("name"));
    types_->setObjectName(QStringLiteral("types"));
    types_->addItems(filters.isEmpty() ? QStringList{QStringLiteral("All files (*)")}
                                       : filters.split(QStringLiteral(";;")));
    types_->setEnabled(types_->count() > 1 && !folders);
    if (purpose == Purpose::OpenMany)
        entries_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* up = new QToolButton;
    up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    up->setToolTip(QStringLiteral("Up one folder"));
    auto* acceptButton = new QPushButton(saving    ? QStringLiteral("Save")
                                         : folders ? QStringLiteral("Choose")
                                                   : QStringLiteral("Open"));
    acceptButton->setObjectName(QStringLiteral("accept"));
    acceptButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Look in:")), 0, 0);
    grid->addWidget(folderField_, 0, 1);
    grid->addWidget(up, 0, 2);
    grid->addWidget(entries_, 1, 0, 1, 3);
    grid->addWidget(new QLabel(folders ? QStringLiteral("Folder:") : QStringLiteral("File name:")),
                    2, 0);
    grid->addWidget(nameField_, 2, 1);
    grid->addWidget(acceptButton, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Files of type:")), 3, 0);
    grid->addWidget(types_, 3, 1);
    grid->addWidget(cancelButton, 3, 2);
    resize(560, 380);

    connect(up, &QToolButton::clicked, this, [this] { showFolder(parentFolder(folder_)); });
    connect(types_, &QComboBox::currentIndexChanged, this, [this] { listEntries(); });
    connect(entries_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { entryPicked(item); });
    connect(entries_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { entryActivated(item); });
    connect(acceptButton, &QPushButton::clicked, this, [this] { acceptName(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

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

void FileDialogWindow::showFolder(const std::string& folder) {
    if (!isFolder(folder)) {
        QApplication::beep();
        return;
    }
    folder_ = folder;
    folderField_->setText(textFromBytes(folder_));
    listEntries();
}

void FileDialogWindow::listEntries() {
    const std::vector<std::string> patterns = filterPatterns(bytesFromText(types_->currentText()));
    entries_->clear();
    for (const FolderEntry& entry : listFolder(folder_)) {
        if (!entry.folder &&
            (purpose_ == Purpose::Folder || !matchesAnyPattern(entry.name, patterns)))
            continue;
        auto* item = new QListWidgetItem(
            style()->standardIcon(entry.folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon),
            QString::fromStdString(shell::visibleText(entry.name)), entries_);
        item->setData(kNameRole, QByteArray::fromStdString(entry.name));
        item->setData(kFolderRole, entry.folder);
    }
}

void FileDialogWindow::entryPicked(QListWidgetItem* item) {
    if (item && isFolderItem(item) == (purpose_ == Purpose::Folder))
        nameField_->setText(textFromBytes(nameOf(item)));
}

void FileDialogWindow::entryActivated(QListWidgetItem* item) {
    if (isFolderItem(item)) {
        showFolder(joinPath(folder_, nameOf(item)));
        nameField_->clear();
        return;
    }
    nameField_->setText(textFromBytes(nameOf(item)));
    choose({joinPath(folder_, nameOf(item))});
}

// The default button: Enter in the folder field goes there, on a listed folder goes in, and
// anywhere else takes what is picked: the selected files where several may be taken, else the
// name in the name field (a folder's name goes into it); for a folder, the one named or shown.
void FileDialogWindow::acceptName() {
    if (folderField_->hasFocus()) {
        showFolder(bytesFromText(folderField_->text()));
        return;
    }
    if (QListWidgetItem* item = entries_->currentItem();
        entries_->hasFocus() && item && isFolderItem(item)) {
        entryActivated(item);
        return;
    }
    if (purpose_ == Purpose::OpenMany) {
        std::vector<std::string> files;
        for (const QListWidgetItem* item : entries_->selectedItems())
            if (!isFolderItem(item))
                files.push_back(joinPath(folder_, nameOf(item)));
        if (files.size() > 1) {
            choose(std::move(files));
            return;
        }
    }
    const std::string name = bytesFromText(nameField_->text());
    if (purpose_ == Purpose::Folder) {
        const std::string folder = name.empty() ? folder_ : joinPath(folder_, name);
        if (isFolder(folder))
            choose({folder});
        else
            QApplication::beep();
        return;
    }
    if (name.empty()) {
        // A folder selected in the list, with the Open button clicked: go in.
        if (QListWidgetItem* item = entries_->currentItem(); item && isFolderItem(item))
            entryActivated(item);
        return;
    }
    const std::string path = joinPath(folder_, name);
    if (isFolder(path)) {
        showFolder(path);
        nameField_->clear();
        return;
    }
    choose({path});
}

void FileDialogWindow::choose(std::vector<std::string> paths) {
    chosen_.clear();
    for (const std::string& path : paths)
        chosen_.push_back(textFromBytes(path));
    accept();
}

} // namespace tobu::ui

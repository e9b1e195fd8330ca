/*
 * The multimake panel manages named groups of preset sizes and writes one thumbnail per checked
 * size. Each group is a file in the presets directory, listed in ComboBox1; choosing a group loads
 * its sizes into model_ as rows of check, H and V, and every edit saves the whole list back.
 * Signal blockers keep clearing or refilling the combo from firing ComboBox1Change. Multimake
 * reuses TForm1::ConvertBmpToJpeg, which reads its size from TForm1's H and V boxes, so each row's
 * size is written into those boxes before the call and the user's values are put back afterwards.
 */
#include "tform2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <exception>

#include "dialogs.h"
#include "naming.h"
#include "presets.h"
#include "taggedtext.h"
#include "textfile.h"
#include "tform1.h"

namespace cropwell {
namespace {

const QString kTitle = QStringLiteral("Multimake");
// The product's web site, opened by the link label: the "website" setting that the programs
// share in load.ini of the data directory.
QString productSite(const QString& presetsDir) {
    // load.ini is looked for in the parent of the presets directory. ReadMode::IfPresent lets a
    // missing file fall through to the plain label.
    const QString loadIni = QDir(presetsDir).absoluteFilePath("../load.ini");
    return textfiles::getfromstrxml(textfiles::LoadFile(loadIni, textfiles::ReadMode::IfPresent),
                                    "website");
}

QString linkLabelText(const QString& site) {
    if (site.isEmpty()) return TForm2::tr("Tool from ravelin");
    // The site is HTML-escaped because the label renders rich text and opens the link.
    return TForm2::tr("Tool from <a href=\"%1\">%1</a>").arg(site.toHtmlEscaped());
}

// Column order of model_: the check box, then the width and height strings.
enum Column { kCheck, kH, kV };

}  // namespace

// A Tool window parented to the main window, so it stays on top of it and closes with it.
TForm2::TForm2(TForm1* form1, const QString& presetsDir)
    : QDialog(form1, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint),
      form1_(form1),
      dir_(presetsDir),
      model_(new QStandardItemModel(0, 3, this)) {
    setObjectName("Form2");
    setWindowTitle(kTitle);
    // Showing the panel leaves focus on the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* grid = new QGridLayout(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setToolTip(tr("Load values"));
    ComboBox1->setAccessibleName(tr("Load values"));
    auto makeButton = [this](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        return b;
    };
    auto makeEdit = [this](const char* name, const QString& hint, const QString& accessible) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setPlaceholderText(hint);
        e->setAccessibleName(accessible);
        return e;
    };
    Button1 = makeButton("Button1", tr("-"), tr("Delete a list"));
    Button2 = makeButton("Button2", tr("+"), tr("Add a list"));
    Button5 = makeButton("Button5", tr("R"), tr("Reload"));
    Button3 = makeButton("Button3", tr("Add"), tr("Add"));
    Button4 = makeButton("Button4", tr("Multimake"), tr("Multimake"));
    Edit1 = makeEdit("Edit1", tr("H"), tr("Width to add (H)"));
    Edit2 = makeEdit("Edit2", tr("V"), tr("Height to add (V)"));
    Edit3 = makeEdit("Edit3", tr("Base name"), tr("Base name"));

    model_->setHorizontalHeaderLabels({QString(), tr("H"), tr("V")});
    ListView1 = new QTreeView(this);
    ListView1->setObjectName("ListView1");
    ListView1->setAccessibleName(tr("Sizes of the group"));
    ListView1->setModel(model_);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->header()->resizeSection(kCheck, 30);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction(tr("Use value"), this, &TForm2::UseValueClick)->setObjectName("UseValue");
    PopupMenu1->addAction(tr("Check all"), this, &TForm2::CheckAllClick)->setObjectName("CheckAll");
    PopupMenu1->addAction(tr("Uncheck all"), this, &TForm2::UncheckAllClick)
        ->setObjectName("UncheckAll");
    PopupMenu1->addAction(tr("Delete"), this, &TForm2::DeleteClick)->setObjectName("Delete");
    // The menu position arrives in viewport coordinates and must be mapped to screen coordinates.
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });

    JvLinkLabel1 = new QLabel(linkLabelText(productSite(presetsDir)), this);
    JvLinkLabel1->setObjectName("JvLinkLabel1");
    JvLinkLabel1->setOpenExternalLinks(true);

    grid->addWidget(ComboBox1, 0, 0, 1, 3);
    grid->addWidget(Button1, 0, 3);
    grid->addWidget(Button2, 0, 4);
    grid->addWidget(Button5, 0, 5);
    grid->addWidget(ListView1, 1, 0, 1, 6);
    grid->addWidget(Edit1, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    grid->addWidget(Button3, 2, 2);
    grid->addWidget(Edit3, 3, 0, 1, 2);
    grid->addWidget(Button4, 3, 2);
    grid->addWidget(JvLinkLabel1, 4, 0, 1, 6);
    setFixedSize(320, 360);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm2::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    // Filled last, once the combo and model exist, so groups show without any being selected.
    listGroups();
}

void TForm2::showMessage(const QString& text) {
    appkit::dialogs::inform(this, kTitle, text);
}

void TForm2::listGroups() {
    // The blocker keeps clear() and addItems() from calling ComboBox1Change on each index change.
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(imaging::groupNames(dir_));
    // No group is selected after a reload, so the list is emptied to match.
    ComboBox1->setCurrentIndex(-1);
    model_->removeRows(0, model_->rowCount());
}

QString TForm2::currentGroupFile() const {
    // An empty result means no group is selected; callers use it to skip loading or deleting.
    if (ComboBox1->currentIndex() < 0) return {};
    return imaging::groupFile(dir_, ComboBox1->currentText());
}

// New rows start checked, so a loaded or added size is included in the next multimake.
void TForm2::addItem(const QString& h, const QString& v) {
    auto* check = new QStandardItem;
    check->setCheckable(true);
    check->setCheckState(Qt::Checked);
    model_->appendRow({check, new QStandardItem(h), new QStandardItem(v)});
}

// Rewrites the group from the visible rows; check marks are not saved, only H and V. A write error
// is shown and the rows stay as they are.
void TForm2::saveGroup() {
    QList<imaging::PresetSize> sizes;
    for (int row = 0; row < model_->rowCount(); ++row)
        sizes.append({model_->item(row, kH)->text(), model_->item(row, kV)->text()});
    try {
        imaging::writeGroup(currentGroupFile(), sizes);
    } catch (const std::exception& error) {
        showMessage(QString::fromStdString(error.what()));
    }
}

void TForm2::ComboBox1Change() {
    model_->removeRows(0, model_->rowCount());
    const QString file = currentGroupFile();
    // No group selected, or its file gone: the list stays empty.
    if (file.isEmpty() || !QFileInfo::exists(file)) return;
    try {
        for (const imaging::PresetSize& size : imaging::readGroup(file)) addItem(size.h, size.v);
    } catch (const std::exception& error) {
        showMessage(QString::fromStdString(error.what()));
    }
}

void TForm2::Button5Click() {
    listGroups();
}

void TForm2::Button2Click() {
    const std::optional<QString> name = appkit::dialogs::getText(
        this, tr("Add a new group"), tr("Please type the name of the new group"));
    // A cancelled dialog returns no value and ends here.
    if (!name) return;
    if (!imaging::isLegalGroupName(*name)) {
        showMessage(tr("Illegal Character"));
        return;
    }
    // An empty name may pass the character check, so it is turned away here without a message.
    if (name->isEmpty()) return;
    const QString file = imaging::groupFile(dir_, *name);
    if (QFileInfo::exists(file)) {
        showMessage(tr("Please choose another name"));
        return;
    }
    if (!QFileInfo(dir_).isDir()) {
        showMessage(tr("No cropwelldata directory"));
        return;
    }
    try {
        // A group starts as an empty file; it appears in the combo without being selected.
        textfiles::writeTextAtomic(file, QString());
    } catch (const std::exception& error) {
        showMessage(QString::fromStdString(error.what()));
        return;
    }
    ComboBox1->addItem(*name);
}

void TForm2::Button1Click() {
    if (ComboBox1->currentIndex() < 0) return;
    if (appkit::dialogs::ask(this, kTitle, tr("Confirmation to delete ?"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The file is removed before the combo entry, with signals blocked so the index change loads
    // nothing.
    QFile::remove(currentGroupFile());
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->removeItem(ComboBox1->currentIndex());
    ComboBox1->setCurrentIndex(-1);
    model_->removeRows(0, model_->rowCount());
}

void TForm2::Button3Click() {
    if (ComboBox1->currentIndex() < 0) {
        showMessage(tr("Select a group"));
        return;
    }
    // Values are checked before any row is added; the group is then saved with the new row.
    if (!imaging::wholeNumber(Edit1->text()) || !imaging::wholeNumber(Edit2->text())) {
        showMessage(tr("Use numbers"));
        return;
    }
    addItem(Edit1->text(), Edit2->text());
    saveGroup();
    Edit1->clear();
    Edit2->clear();
}

int TForm2::singleSelectedRow() const {
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    // -1 unless exactly one row is selected, so "Use value" and "Delete" ignore multi-row
    // selections.
    return rows.size() == 1 ? rows.first().row() : -1;
}

void TForm2::UseValueClick() {
    const int row = singleSelectedRow();
    if (row < 0) return;
    // Copies the row's size into the main window's boxes for a single "Make".
    form1_->Edit2->setText(model_->item(row, kH)->text());
    form1_->Edit3->setText(model_->item(row, kV)->text());
}

void TForm2::setAllChecked(bool checked) {
    for (int row = 0; row < model_->rowCount(); ++row)
        model_->item(row, kCheck)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TForm2::CheckAllClick() {
    setAllChecked(true);
}
void TForm2::UncheckAllClick() {
    setAllChecked(false);
}

void TForm2::DeleteClick() {
    const int row = singleSelectedRow();
    if (row < 0) return;
    model_->removeRow(row);
    saveGroup();
}

void TForm2::Button4Click() {
    if (model_->rowCount() == 0) return;
    // The user's own sizes are kept so they can be restored after each row.
    const QString width = form1_->Edit2->text(), height = form1_->Edit3->text();
    // Output goes next to the source picture, or the home directory when the path has no
    // directory.
    QString dir = imaging::directoryOf(form1_->Edit1->text());
    if (dir.isEmpty()) dir = QDir::homePath();
    for (int row = 0; row < model_->rowCount(); ++row) {
        QStandardItem* check = model_->item(row, kCheck);
        if (check->checkState() != Qt::Checked) continue;
        const QString h = model_->item(row, kH)->text(), v = model_->item(row, kV)->text();
        // ConvertBmpToJpeg reads its size from these boxes, so each row's values are placed there
        // first.
        form1_->Edit2->setText(h);
        form1_->Edit3->setText(v);
        try {
            form1_->ConvertBmpToJpeg(form1_->Cut(),
                                     imaging::presetOutputName(dir, h, v, Edit3->text()));
        } catch (const std::exception& error) {
            // The run ends here; the sizes made so far stay unchecked.
            showMessage(QString::fromStdString(error.what()));
            return;
        }
        // Unchecking marks this size as written, so a rerun after an error skips it.
        check->setCheckState(Qt::Unchecked);
        // Lets the unchecked box and the restored fields repaint before the next size.
        QCoreApplication::processEvents();
        // An error returns before this line, so the boxes keep the failed row's size.
        form1_->Edit2->setText(width);
        form1_->Edit3->setText(height);
    }
}

}  // namespace cropwell

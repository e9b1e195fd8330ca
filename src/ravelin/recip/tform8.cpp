/*
 * Builds the "Url Settings" tool window: a read-only, multi-select view over the owner's entries
 * model, limited to its URL settings columns, with a root field, an index field preset to
 * "index.html", a warning checkbox and two rows of buttons. Its right-click menu acts only when
 * one row is singled out: one action writes the entry's domain into its keyword cell and then has
 * the owner rewrite the list file, the other copies the entry's URL to the clipboard. Every text
 * that can be translated is set in retranslateUi, which the constructor calls last, once all
 * widgets exist.
 */
#include "tform8.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "entriesmodel.h"
#include "entryviews.h"
#include "massaddition.h"
#include "tform1.h"

namespace ravelin {

TForm8::TForm8(TForm1* owner) : ToolWindow(owner, "TForm8"), m_owner(owner) {
    ListView1 = makeListView(this, "ListView1", 4);
    using urllist::EntriesModel;
    // The view shows only the model's URL settings columns, so the widths and the four headings
    // set later follow that column order.
    showColumns(
        ListView1, owner->entries,
        {EntriesModel::kUrlSettingsColumns.begin(), EntriesModel::kUrlSettingsColumns.end()});
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the first three columns get fixed widths; the fourth, Fill Mode, keeps the view's
    // default.
    ListView1->setColumnWidth(0, 300);
    ListView1->setColumnWidth(1, 110);
    ListView1->setColumnWidth(2, 95);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells can't be edited in the view; they change only through calls such as setCell in the
    // menu actions.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = makeControl<QMenu>(this, "PopupMenu1");
    // Action texts start empty and are filled in by retranslateUi, like the button captions.
    Usedomainaskeyword1 = PopupMenu1->addAction(QString());
    Usedomainaskeyword1->setObjectName("Usedomainaskeyword1");
    CopyExtwebsiteUrl1 = PopupMenu1->addAction(QString());
    CopyExtwebsiteUrl1->setObjectName("CopyExtwebsiteUrl1");
    // customContextMenuRequested gives the point in the viewport's coordinates, so it is mapped
    // from the viewport, not from the view, before the menu pops up.
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });
    connect(Usedomainaskeyword1, &QAction::triggered, this, &TForm8::Usedomainaskeyword1Click);
    connect(CopyExtwebsiteUrl1, &QAction::triggered, this, &TForm8::CopyExtwebsiteUrl1Click);

    Edit1 = makeControl<QLineEdit>(this, "Edit1");
    Label1 = makeBuddyLabel(this, "Label1", Edit1);
    Edit2 = makeControl<QLineEdit>(this, "Edit2");
    // The index file name and its label are set once here and are left out of retranslateUi, so
    // they keep these texts in every language.
    Edit2->setText("index.html");
    IndexLabel = makeBuddyLabel(this, "IndexLabel", Edit2);
    IndexLabel->setText("Index");
    CheckBox1 = makeControl<QCheckBox>(this, "CheckBox1");
    CheckBox1->setChecked(true);
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button2 = makeControl<QPushButton>(this, "Button2");
    Button3 = makeControl<QPushButton>(this, "Button3");
    Button4 = makeControl<QPushButton>(this, "Button4");
    Button5 = makeControl<QPushButton>(this, "Button5");
    Button6 = makeControl<QPushButton>(this, "Button6");
    Button7 = makeControl<QPushButton>(this, "Button7");
    Button8 = makeControl<QPushButton>(this, "Button8");
    // Button8 is placed in the second row but hidden, so that row shows only "Create files".
    Button8->setText("tset");
    Button8->hide();
    Button15 = makeControl<QToolButton>(this, "Button15");
    Button15->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    auto* fields = new QFormLayout;
    fields->addRow(Label1, Edit1);
    fields->addRow(IndexLabel, Edit2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addLayout(fields);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttonRow({Button1, Button2, Button3, Button4, Button5, Button6, Button15}));
    layout->addLayout(buttonRow({Button7, Button8}));
    retranslateUi();
}

void TForm8::retranslateUi() {
    setWindowTitle(tr("Url Settings"));
    ListView1->setAccessibleName(tr("Url Settings"));
    Button1->setText(tr("Select files"));
    Button2->setText(tr("Check from files"));
    Button3->setText(tr("Reset"));
    Button4->setText(tr("Set keyword"));
    Button5->setText(tr("set"));
    Button6->setText(tr("cp link"));
    Button7->setText(tr("Create files"));
    Button15->setAccessibleName(tr("Search"));
    CheckBox1->setText(tr("Warn on different domains"));
    Label1->setText(tr("Root"));
    setColumnHeadings(
        ListView1, {tr("Url"), tr("Check keyword"), tr("file (relative path)"), tr("Fill Mode")});
    Usedomainaskeyword1->setText(tr("Use domain as keyword"));
    CopyExtwebsiteUrl1->setText(tr("Copy this url 2 clipboard"));
}

// The list file is rewritten even when no single row is selected.
void TForm8::Usedomainaskeyword1Click() {
    // The keyword cell is written only when the view has a single selected row; with none or
    // several, nothing is changed.
    if (auto row = singleSelectedRow(ListView1)) {
        const QString url = m_owner->entries->entry(*row).url;
        m_owner->entries->setCell(*row, urllist::EntriesModel::Keyword,
                                  urllist::extractdomain(url));
    }
    m_owner->rewriteListFile();
}

void TForm8::CopyExtwebsiteUrl1Click() {
    // Does nothing unless exactly one row is picked out by singleSelectedRow.
    if (auto row = singleSelectedRow(ListView1))
        QGuiApplication::clipboard()->setText(m_owner->entries->entry(*row).url);
}

}  // namespace ravelin

/*
 * Builds two windows: a mail form with recipient, subject, body, three attachment fields and send
 * controls, and a form of SMTP and POP3 settings. Both only create their controls, lay them out
 * and set their texts through retranslateUi; no signals are connected here. TForm10 places
 * everything on one grid, while TForm11 creates its seven numbered field and label pairs in a loop
 * and lists them in a form layout.
 */
#include "mailwindows.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ravelin {
namespace {

// Makes a button with short visible text and a longer accessible name for screen readers.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QString& accessibleName) {
    auto* button = makeControl<QPushButton>(parent, name);
    button->setText(text);
    button->setAccessibleName(accessibleName);
    return button;
}

}  // namespace

TForm10::TForm10(QWidget* owner) : ToolWindow(owner, "TForm10") {
    Edit2 = makeControl<QLineEdit>(this, "Edit2");
    Edit1 = makeControl<QLineEdit>(this, "Edit1");
    RichEdit1 = makeControl<QTextEdit>(this, "RichEdit1");
    // Pasted text arrives as plain text, and long lines are not wrapped.
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    Label2 = makeBuddyLabel(this, "Label2", Edit2);
    Label1 = makeBuddyLabel(this, "Label1", Edit1);
    Label3 = makeBuddyLabel(this, "Label3", RichEdit1);
    Edit3 = makeControl<QLineEdit>(this, "Edit3");
    Edit4 = makeControl<QLineEdit>(this, "Edit4");
    Edit5 = makeControl<QLineEdit>(this, "Edit5");
    Label4 = makeBuddyLabel(this, "Label4", Edit3);
    Edit4->setAccessibleName("Attached file 2");
    Edit5->setAccessibleName("Attached file 3");
    // "..." buttons choose an attached file and "x" buttons clear a field; their accessible names
    // are not translated.
    Button2 = makeButton(this, "Button2", "...", "Attached file 1");
    Button3 = makeButton(this, "Button3", "...", "Attached file 2");
    Button4 = makeButton(this, "Button4", "...", "Attached file 3");
    Button5 = makeButton(this, "Button5", "x", "Clear attached file 1");
    Button6 = makeButton(this, "Button6", "x", "Clear attached file 2");
    Button7 = makeButton(this, "Button7", "x", "Clear attached file 3");
    Button10 = makeButton(this, "Button10", "x", "Clear the subject");
    Button11 = makeButton(this, "Button11", "x", "Clear the body");
    Button1 = makeControl<QPushButton>(this, "Button1");
    Button8 = makeControl<QPushButton>(this, "Button8");
    Button9 = makeButton(this, "Button9", "pop", "POP3 login");
    CheckBox1 = makeControl<QCheckBox>(this, "CheckBox1");
    PopupMenu1 = makeControl<QMenu>(this, "PopupMenu1");
    Sendmail1 = PopupMenu1->addAction(QString());
    Sendmail1->setObjectName("Sendmail1");

    // Column 0 holds labels, column 1 fields, column 2 the clear buttons; attachment i takes row 3
    // + i, so the third is on row 5.
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Edit2, 0, 1, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(Button10, 1, 2);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(RichEdit1, 2, 1);
    // The body's clear button sits at the top of its tall row.
    grid->addWidget(Button11, 2, 2, Qt::AlignTop);
    grid->addWidget(Label4, 3, 0);
    QLineEdit* attachments[] = {Edit3, Edit4, Edit5};
    QPushButton* choose[] = {Button2, Button3, Button4};
    QPushButton* clear[] = {Button5, Button6, Button7};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(attachments[i]);
        row->addWidget(choose[i]);
        grid->addLayout(row, 3 + i, 1);
        grid->addWidget(clear[i], 3 + i, 2);
    }
    // The command row is row 6, spanning columns 1 and 2 below the attachments.
    grid->addLayout(buttonRow({Button8, Button1, Button9, CheckBox1}), 6, 1, 1, 2);
    retranslateUi();
}

void TForm10::retranslateUi() {
    setWindowTitle("Mail");
    Button1->setText(tr("Settings"));
    Button8->setText(tr("Send"));
    CheckBox1->setText(tr("Close when done"));
    Label1->setText(tr("Subject:"));
    Label2->setText(tr("To:"));
    Label3->setText(tr("Body:"));
    Label4->setText(tr("Attached files"));
    Sendmail1->setText(tr("Send mail"));
}

TForm11::TForm11(QWidget* owner) : ToolWindow(owner, "TForm11") {
    // Pointers to the members, so the loop below fills Edit1 to Edit7 and Label1 to Label7 by
    // index.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    auto* layout = new QFormLayout(this);
    for (int i = 0; i < 7; ++i) {
        QByteArray n = QByteArray::number(i + 1);
        *edits[i] = makeControl<QLineEdit>(this, ("Edit" + n).constData());
        *labels[i] = makeBuddyLabel(this, ("Label" + n).constData(), *edits[i]);
    }
    Edit2->setEchoMode(QLineEdit::Password);
    // These two labels get fixed texts here and are left out of retranslateUi.
    Label5->setText("Port Smtp");
    Label6->setText("Port Pop3");
    // Pair 7 ("Pop3 Host") is placed before pair 6 ("Port Pop3").
    for (int i : {0, 1, 2, 3, 4, 6, 5}) layout->addRow(*labels[i], *edits[i]);
    Button1 = makeControl<QPushButton>(this, "Button1");
    layout->addRow(buttonRow({Button1}));
    retranslateUi();
}

void TForm11::retranslateUi() {
    setWindowTitle(tr("Smtp datas"));
    Button1->setText(tr("Save"));
    Label1->setText(tr("Smtp Username"));
    Label2->setText(tr("Smtp Password"));
    Label3->setText(tr("Smtp Host"));
    Label4->setText(tr("Your Mail"));
    Label7->setText(tr("Pop3 Host"));
}

}  // namespace ravelin

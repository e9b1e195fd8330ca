#pragma once

// The mail window and its server settings.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include "formkit.h"

namespace ravelin {

// "Mail": one message with up to three attached files.
class TForm10 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm10(QWidget* owner);
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QTextEdit* RichEdit1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8,
        *Button9, *Button10, *Button11;
    QCheckBox* CheckBox1;
    QMenu* PopupMenu1;
    QAction* Sendmail1;

protected:
    void retranslateUi() override;
};

// "Smtp datas": the SMTP and POP3 servers and the account.
class TForm11 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm11(QWidget* owner);
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton* Button1;

protected:
    void retranslateUi() override;
};

}  // namespace ravelin

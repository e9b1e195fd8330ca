#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include "formkit.h"

namespace ravelin {

class TForm1;

// "Url Settings": per entry the check keyword searched in the user's pages, the page that
// holds the link, and the fill mode.
class TForm8 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm8(TForm1* owner);
    QTreeView* ListView1;
    QLabel *Label1, *IndexLabel;
    QLineEdit *Edit1, *Edit2;
    QCheckBox* CheckBox1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8;
    QToolButton* Button15;
    QMenu* PopupMenu1;
    QAction *Usedomainaskeyword1, *CopyExtwebsiteUrl1;

    // Titles of the two file dialogs of "Create files".
    QString OpenDialog2Title() const { return tr("Choose the recip file"); }
    QString OpenDialog3Title() const { return tr("Now select your index"); }

public slots:
    void Usedomainaskeyword1Click();
    void CopyExtwebsiteUrl1Click();

protected:
    void retranslateUi() override;

private:
    TForm1* m_owner;
};

}  // namespace ravelin

#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace cropwell {

class TForm1;

// The Multimake panel: named groups of preset sizes, each a file "<group>.cwb" in the
// presets directory; writes the thumbnail window's cut at every checked size in one go.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(TForm1* form1, const QString& presetsDir);

    QComboBox* ComboBox1;
    QPushButton* Button1;  // "-"
    QPushButton* Button2;  // "+"
    QPushButton* Button5;  // "R"
    QTreeView* ListView1;
    QLineEdit* Edit1;      // H
    QLineEdit* Edit2;      // V
    QPushButton* Button3;  // "Add"
    QLineEdit* Edit3;      // base name
    QPushButton* Button4;  // "Multimake"
    QMenu* PopupMenu1;
    QLabel* JvLinkLabel1;

    QStandardItemModel* items() const { return model_; }
    const QString& presetsDir() const { return dir_; }

public slots:
    void ComboBox1Change();
    void Button1Click();  // delete a group
    void Button2Click();  // add a group
    void Button5Click();  // reload the group names
    void Button3Click();  // add a size
    void Button4Click();  // Multimake
    void UseValueClick();
    void CheckAllClick();
    void UncheckAllClick();
    void DeleteClick();

private:
    void listGroups();
    void addItem(const QString& h, const QString& v);
    void saveGroup();
    QString currentGroupFile() const;
    int singleSelectedRow() const;
    void setAllChecked(bool checked);
    void showMessage(const QString& text);

    TForm1* form1_;
    QString dir_;
    QStandardItemModel* model_;
};

}  // namespace cropwell

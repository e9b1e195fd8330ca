#pragma once

#include <QTreeView>

#include "categorymodel.h"
#include "entriesmodel.h"
#include "listwindows.h"
#include "ravelinfixture.h"
#include "tform8.h"

using appkit::dialogs::testing::queueButton;
using appkit::dialogs::testing::queueFileNames;
using appkit::dialogs::testing::queueText;

// The whole program on a data directory that holds a URL list, opened as the user opens it.
class ListsFixture : public RavelinFixture {
protected:
    static QByteArray line(const char* cat, const char* keyword, const char* mode,
                           const char* url) {
        return QByteArray("<cat1459>") + cat + "</cat1459><keyko>" + keyword +
               "</keyko><fimodeko>" + mode + "</fimodeko>:" + url + "\r\n";
    }

    // Starts the program and opens list.txt holding the given lines.
    ravelin::TForm1& open(const QByteArray& lines) {
        writeData("list.txt", lines);
        ravelin::TForm1& f = start();
        f.loadtheurllist("list.txt");
        return f;
    }

    // A list of n entries u1..un (address http://127.0.0.1:9/ui) without categories.
    static QByteArray plainList(int n) {
        QByteArray out;
        for (int i = 1; i <= n; ++i)
            out += line("", "", "", QByteArray("http://127.0.0.1:9/u" + QByteArray::number(i)));
        return out;
    }

    QStringList column(int c) const {
        QStringList out;
        for (int r = 0; r < form->entries->size(); ++r) out << form->entries->cell(r, c);
        return out;
    }
    QStringList urls() const { return column(urllist::EntriesModel::Url); }

    // The rows shown by a list view, each as its cells joined by "|".
    static QStringList shownRows(const QTreeView* view) {
        QStringList rows;
        const QAbstractItemModel* m = view->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
            rows << cells.join('|');
        }
        return rows;
    }

    static QList<int> selected(const QTreeView* view) {
        QList<int> rows;
        for (const QModelIndex& i : view->selectionModel()->selectedRows()) rows << i.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    static void select(QTreeView* view, int row) {
        view->selectionModel()->select(
            view->model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    static QStringList menuItems(const QMenu* menu, bool checkedOnly = false) {
        QStringList items;
        for (const QAction* a : menu->actions())
            if (!checkedOnly || a->isChecked()) items << a->text();
        return items;
    }
};

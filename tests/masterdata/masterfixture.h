#pragma once

#include "exhibitionbuilder.h"
#include "messagerecorder.h"
#include "paths.h"
#include "serverexhibition.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTest>
#include <QTimer>

// A fresh exhibition from the real templates, with its messages recorded.
struct MasterFixture {
    TestInstallation installation;
    QString exhibitionDir = installation.createExhibition(2025);
    QString textsDir = paths::textsDir(exhibitionDir);
    ExhibitionBuilder builder{exhibitionDir};
    MessageRecorder messages;

    QVariant value(const QString& fileName, const QString& sql, const QVariantList& values = {}) const {
        TableFile table(exhibitionDir, fileName);
        return table.scalar(sql, values);
    }
    void removeTable(const QString& fileName) const {
        QFile::remove(paths::resolve(exhibitionDir, fileName));
    }
    bool onServer(const TestPostgres& postgres, const QStringList& tables) const {
        return serverexhibition::create(postgres, installation.dataRoot(), exhibitionDir, tables);
    }
};

namespace gridtest {

// The text of a column of the grid's current row, by field name.
inline QString current(const QTableView* grid, const QString& field) {
    const QAbstractItemModel* model = grid->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString() == field)
            return model->index(grid->currentIndex().row(), column).data(Qt::EditRole).toString();
    }
    return QStringLiteral("<no field %1>").arg(field);
}

// Clicks a row of the grid with the mouse, as the user does.
inline void clickRow(QTableView* grid, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Runs `check` on the module's modal window once it is open, then closes it.
template <class Check> void whenOpen(const QString& objectName, Check check) {
    QTimer::singleShot(0, [objectName, check] {
        QWidget* window = QApplication::activeModalWidget();
        if (window && window->objectName() == objectName)
            check(window);
        MessageRecorder::closeModalWindows();
    });
}

} // namespace gridtest

#pragma once

#include <QDialog>
#include <QListWidget>
#include <QTableWidget>

#include "texts.h"

namespace kirra {

// TFHistory: the valid history files on the left, the chosen file's games in a grid on the right.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // lastFile is the file chosen when the window was last open in this run (0 for none); it is
    // chosen again while it still exists, else the newest file is.
    HistoryWindow(const Texts& texts, const QString& historyFolder, int lastFile = 0, QWidget* parent = nullptr);

    int selectedFile() const;  // 0 when there is no file
    QListWidget* files() const { return files_; }
    QTableWidget* grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void listFiles(int lastFile);
    void showFile(int number);
    void fitPlayerColumn();

    const Texts& texts_;
    QString folder_;
    QListWidget* files_;
    QTableWidget* grid_;
};

}  // namespace kirra

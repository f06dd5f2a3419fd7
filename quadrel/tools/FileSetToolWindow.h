#pragma once

#include "tools/NumberFileLoader.h"

#include <QWidget>
#include <vector>

class QTreeWidget;
class QSpinBox;
class QPlainTextEdit;
class QLabel;
class QProgressBar;
class QPushButton;

// "文本处理-交、并、补": intersection with a tolerance, union and complement over any number of
// number files. Files load on a worker thread with a progress bar and a cancel button. Modeless.
class FileSetToolWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FileSetToolWindow(QWidget* parent = nullptr);

    // Lists the files (read in the background); "添加文件" asks for them first.
    void addFiles(const QStringList& paths);
    bool isLoading() const { return m_loader.isRunning(); }
    void cancelLoading() { m_loader.cancel(); }

    void intersect();
    void unite();
    void complement();
    void exportResult();
    void clearList();

    QTreeWidget* fileList() const { return m_list; }
    QSpinBox* minimum() const { return m_min; }
    QSpinBox* maximum() const { return m_max; }
    QPlainTextEdit* resultBox() const { return m_result; }
    QLabel* countLabel() const { return m_count; }
    QProgressBar* progressBar() const { return m_progress; }

signals:
    // The last loading has ended (and its skipped files were reported).
    void loadingFinished();

private:
    void chooseFiles();
    void addRow(const LoadedNumberFile& file);
    void loadingEnded(bool cancelled);
    void setBusy(bool busy);
    void showSelection(int min, int max);
    void recount();

    NumberFileLoader m_loader;
    std::vector<LoadedNumberFile> m_files;
    QStringList m_refused;
    QTreeWidget* m_list;
    QSpinBox* m_min;
    QSpinBox* m_max;
    QPlainTextEdit* m_result;
    QLabel* m_count;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QList<QPushButton*> m_busyButtons;
};

/*
 * Combines the numbers of several text files by how many of the files contain them. addFiles()
 * starts the loader, whose signals bring each file to addRow() and end in loadingEnded(); accepted
 * files add up in m_files over several loadings. intersect() and unite() differ in the range they
 * give showSelection(), which counts over m_files and writes to the result box. complement(), the
 * export and the copy work on the text in that box, not on the files.
 */
#include "tools/FileSetToolWindow.h"

#include "setwork/SetText.h"
#include "toolrules/NumberScan.h"
#include "toolrules/SetTolerance.h"
#include "tools/ToolText.h"
#include "widgets/Clipboard.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"
#include "widgets/ReportList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

FileSetToolWindow::FileSetToolWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_list(new QTreeWidget(this)), m_min(new QSpinBox(this)),
      m_max(new QSpinBox(this)), m_result(new QPlainTextEdit(this)),
      m_count(new QLabel(QStringLiteral("注数："), this)), m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("取消"), this))
{
    setObjectName(QStringLiteral("wenbenjiaobingji"));
    setWindowTitle(QStringLiteral("文本处理-交、并、补"));
    m_list->setObjectName(QStringLiteral("lv_wenjian"));
    ReportList::setUp(m_list,
                      {QStringLiteral("序号"), QStringLiteral("文件名"), QStringLiteral("文件路径"),
                       QStringLiteral("注数")},
                      {600, 1200, 1200, 600});
    m_min->setObjectName(QStringLiteral("rc_min"));
    m_max->setObjectName(QStringLiteral("rc_max"));
    m_min->setRange(0, 100000);
    m_max->setRange(0, 100000);
    m_result->setObjectName(QStringLiteral("jieguo"));
    m_count->setObjectName(QStringLiteral("lbl_zhushu"));
    m_progress->setObjectName(QStringLiteral("jindu"));
    m_cancel->setObjectName(QStringLiteral("quxiao"));
    m_progress->hide();
    m_cancel->hide();

    auto* buttons = new QHBoxLayout;
    // slot may be a member function or a lambda. Buttons that touch m_files or the loader are
    // marked as blocked while loading; the rest use only the result box or close the window.
    auto add = [&](const QString& caption, auto slot, bool blockedWhileLoading) {
        auto* b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        if (blockedWhileLoading)
            m_busyButtons.append(b);
        return b;
    };
    add(QStringLiteral("添加文件"), &FileSetToolWindow::chooseFiles, true);
    add(QStringLiteral("清空列表"), &FileSetToolWindow::clearList, true);
    add(QStringLiteral("计算交集"), &FileSetToolWindow::intersect, true);
    add(QStringLiteral("计算并集"), &FileSetToolWindow::unite, true);
    add(QStringLiteral("计算反集"), &FileSetToolWindow::complement, false);
    add(QStringLiteral("导出"), &FileSetToolWindow::exportResult, false);
    add(
        QStringLiteral("复制号码"), [this] { Clipboard::setText(m_result->toPlainText()); }, false);
    add(QStringLiteral("退出"), &QWidget::close, false);

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("容错范围："), this));
    range->addWidget(m_min);
    range->addWidget(new QLabel(QStringLiteral("~"), this));
    range->addWidget(m_max);
    range->addStretch();
    range->addWidget(m_progress);
    range->addWidget(m_cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0);
    grid->addWidget(m_result, 0, 1);
    grid->addLayout(range, 1, 0);
    grid->addWidget(m_count, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    resize(820, 480);

    connect(m_cancel, &QPushButton::clicked, this, [this] { m_loader.cancel(); });
    connect(&m_loader, &NumberFileLoader::fileLoaded, this, &FileSetToolWindow::addRow);
    connect(&m_loader, &NumberFileLoader::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(&m_loader, &NumberFileLoader::finished, this, &FileSetToolWindow::loadingEnded);
}

void FileSetToolWindow::chooseFiles()
{
    const QStringList paths =
        FileDialog::getOpenFileNames(this, QString(), QString(), QStringLiteral("大底文件|*.txt"));
    if (!paths.isEmpty())
        addFiles(paths);
}

void FileSetToolWindow::addFiles(const QStringList& paths)
{
    // A call during a running load is dropped, so the refusals and progress of that load are not
    // reset.
    if (paths.isEmpty() || m_loader.isRunning())
        return;
    // Only the refusals are per loading; m_files is kept, so new files join those already listed.
    m_refused.clear();
    setBusy(true);
    m_progress->setRange(0, int(paths.size()));
    m_progress->setValue(0);
    m_loader.start(paths);
}

void FileSetToolWindow::addRow(const LoadedNumberFile& file)
{
    // A refused file gets neither a row nor an entry in m_files; its name and reason wait for the
    // notice in loadingEnded().
    if (!file.refusal.isEmpty()) {
        m_refused.append(file.name + QStringLiteral("（") + file.refusal + QStringLiteral("）"));
        return;
    }
    m_files.push_back(file);
    auto* row = new QTreeWidgetItem(m_list);
    // The row was inserted by its constructor and is already counted, so the first file gets
    // number 1.
    row->setText(0, QString::number(m_list->topLevelItemCount()));
    row->setText(1, file.name);
    row->setText(2, file.path);
    row->setText(3, QString::number(file.pieces));
}

void FileSetToolWindow::loadingEnded(bool cancelled)
{
    setBusy(false);
    // Refusals take precedence: a cancelled loading that also refused files shows only their list.
    if (!m_refused.isEmpty())
        Notice::info(QStringLiteral("以下 ") + QString::number(m_refused.size()) +
                     QStringLiteral(" 个文件未加入列表：\r\n") + m_refused.join(QStringLiteral("\r\n")));
    else if (cancelled)
        Notice::info(QStringLiteral("已取消添加，已读取的文件保留在列表中。"));
    emit loadingFinished();
}

void FileSetToolWindow::setBusy(bool busy)
{
    m_progress->setVisible(busy);
    m_cancel->setVisible(busy);
    for (QPushButton* b : m_busyButtons)
        b->setEnabled(!busy);
}

void FileSetToolWindow::intersect()
{
    // A reversed range is swapped in the boxes themselves, so 5 ~ 2 is shown and used as 2 ~ 5;
    // low keeps the old maximum before it is overwritten.
    if (m_min->value() > m_max->value()) {
        const int low = m_max->value();
        m_max->setValue(m_min->value());
        m_min->setValue(low);
    }
    showSelection(m_min->value(), m_max->value());
}

void FileSetToolWindow::unite()
{
    // The range is the number of files a number may be missing from. With three files it is 0 to
    // 2, so presence in one file is enough; with no files the -1 is raised to 0.
    showSelection(0, std::max(0, int(m_files.size()) - 1));
}

void FileSetToolWindow::showSelection(int min, int max)
{
    OccurrenceCounter counter;
    for (const LoadedNumberFile& file : m_files)
        counter.add(file.numbers);
    // Without files the result is the empty set, whatever the range.
    const NumberSet kept = m_files.empty() ? NumberSet() : counter.select(min, max);
    m_result->setPlainText(NumberScan::setText(kept, true));
    recount();
}

void FileSetToolWindow::complement()
{
    const QString text = m_result->toPlainText();
    // An empty box stays empty instead of being turned into the complement of nothing.
    if (!text.isEmpty())
        m_result->setPlainText(NumberScan::setText(SetTolerance::complementOfText(text), true));
    recount();
}

void FileSetToolWindow::recount()
{
    // Counts the items in the box text itself, so both callers can share it after rewriting the
    // box.
    m_count->setText(QStringLiteral("注数：") +
                     QString::number(SetText::countItems(m_result->toPlainText())));
}

void FileSetToolWindow::exportResult()
{
    ToolText::saveWithDialog(this, QStringLiteral("导出文件"), m_result->toPlainText());
}

void FileSetToolWindow::clearList()
{
    // Rows and m_files must go together, as the list shows which files are counted. The result box
    // is left as it is, and row numbers start at 1 again.
    m_list->clear();
    m_files.clear();
}

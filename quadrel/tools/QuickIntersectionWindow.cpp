/*
 * Intersects the numbers in two text boxes and shows the common ones with their count. Typing or
 * pasting computes nothing: the result box and the count change only when compute() runs, so they
 * may lag behind edited inputs. The copy button takes the text of the result box as it stands, and
 * the export menu is given that same box.
 */
#include "tools/QuickIntersectionWindow.h"

#include "toolrules/NumberScan.h"
#include "toolrules/SetTolerance.h"
#include "tools/ToolText.h"
#include "widgets/Clipboard.h"
#include "widgets/Notice.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

// Qt::Window keeps this a separate window although it has a parent, which still owns and deletes
// it.
QuickIntersectionWindow::QuickIntersectionWindow(NumberTarget* target, QWidget* parent)
    : QWidget(parent, Qt::Window), m_a(new QPlainTextEdit(this)), m_b(new QPlainTextEdit(this)),
      m_result(new QPlainTextEdit(this)), m_count(new QLabel(QStringLiteral("注数：0"), this))
{
    setObjectName(QStringLiteral("kuaijiejiaoji"));
    setWindowTitle(QStringLiteral("快捷交集"));
    m_a->setObjectName(QStringLiteral("txt_a"));
    m_b->setObjectName(QStringLiteral("txt_b"));
    m_result->setObjectName(QStringLiteral("txt_jieguo"));
    m_count->setObjectName(QStringLiteral("lbl_zhushu"));
    auto* pasteA = new QPushButton(QStringLiteral("号码粘贴至 【A】"), this);
    auto* pasteB = new QPushButton(QStringLiteral("号码粘贴至 【B】"), this);
    auto* run = new QPushButton(QStringLiteral("计算交集结果"), this);
    auto* copy = new QPushButton(QStringLiteral("复制结果号码"), this);
    auto* exportButton = new QPushButton(QStringLiteral("导出号码"), this);
    // The menu gets the box rather than its text, which is still empty at this point.
    exportButton->setMenu(ToolText::exportMenu(this, target, m_result));
    connect(pasteA, &QPushButton::clicked, this, [this] { Clipboard::pasteInto(m_a); });
    connect(pasteB, &QPushButton::clicked, this, [this] { Clipboard::pasteInto(m_b); });
    connect(run, &QPushButton::clicked, this, &QuickIntersectionWindow::compute);
    connect(copy, &QPushButton::clicked, this, [this] { Clipboard::setText(m_result->toPlainText()); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_a, 0, 0);
    grid->addWidget(m_b, 0, 1);
    grid->addWidget(m_result, 0, 2);
    grid->addWidget(pasteA, 1, 0);
    grid->addWidget(pasteB, 1, 1);
    grid->addWidget(m_count, 1, 2);
    grid->addWidget(run, 2, 0);
    grid->addWidget(copy, 2, 1);
    grid->addWidget(exportButton, 2, 2);
    resize(640, 400);
}

void QuickIntersectionWindow::compute()
{
    const QuickIntersection q = QuickIntersection::compute(m_a->toPlainText(), m_b->toPlainText());
    // Returns before any box is written, so the input stays as typed for correcting and the
    // previous result and count remain.
    if (!q.ok) {
        Notice::error(QuickIntersection::formatError());
        return;
    }
    m_a->setPlainText(q.normalisedA);
    m_b->setPlainText(q.normalisedB);
    m_result->setPlainText(NumberScan::setText(q.result));
    // Counted from the set itself, so the label does not depend on how setText() formats the
    // numbers.
    m_count->setText(QStringLiteral("注数： ") + QString::number(q.result.count()));
}

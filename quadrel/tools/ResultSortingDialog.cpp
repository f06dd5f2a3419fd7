/*
 * Shows how often attribute values occur in a result, as tables spread over three pages. The
 * constructor turns the text into m_multiplicity once, and all three pages are computed from that
 * vector. buildPage() turns a list of tables into sub-tabs and records each view in m_tables,
 * where table() finds it. pageSelected() swaps an empty placeholder for the real page the first
 * time it is chosen.
 */
#include "tools/ResultSortingDialog.h"

#include "toolrules/ResultCounts.h"
#include "tools/CountTableView.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// m_text must stay declared before m_multiplicity, since members are initialised in declaration
// order and the second reads the first.
ResultSortingDialog::ResultSortingDialog(const QString& resultText, QWidget* parent)
    : QDialog(parent), m_text(resultText.trimmed()), m_multiplicity(ResultCounts::multiplicities(m_text)),
      m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("jieguopaixu"));
    setWindowTitle(QStringLiteral("结果排序"));
    setModal(true);
    m_pages->addTab(buildPage(ResultCounts::singleValuePage(m_multiplicity)), QStringLiteral("单  值"));
    // Empty pages hold positions 1 and 2, the indexes that pageSelected() tests.
    m_pages->addTab(new QWidget(this), QStringLiteral("多  值"));
    m_pages->addTab(new QWidget(this), QStringLiteral("形  态"));
    connect(m_pages, &QTabWidget::currentChanged, this, &ResultSortingDialog::pageSelected);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    resize(1100, 640);
}

QWidget* ResultSortingDialog::buildPage(const QList<CountTable>& tables)
{
    // Sub-tabs in the order the tables come; a sub-tab with several tables shows them in a grid.
    auto* tabs = new QTabWidget;
    QWidget* current = nullptr;
    QGridLayout* grid = nullptr;
    QString currentTab;
    int placed = 0;
    for (const CountTable& t : tables) {
        // Only neighbours are grouped, so tables of one sub-tab must come in succession. Testing
        // current as well lets a first table with an empty tab name open its page.
        if (!current || t.tab != currentTab) {
            current = new QWidget;
            grid = new QGridLayout(current);
            currentTab = t.tab;
            placed = 0;
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setWidget(current);
            tabs->addTab(scroll, t.tab);
        }
        auto* view = new CountTableView(t);
        m_tables.append(view);
        QWidget* cell = view;
        if (!t.title.isEmpty()) {
            auto* box = new QGroupBox(t.title);
            auto* boxLayout = new QVBoxLayout(box);
            boxLayout->addWidget(view);
            box->setMinimumHeight(260);
            cell = box;
        }
        // Two tables to a row: the fifth, with placed = 4, goes to row 2, column 0.
        grid->addWidget(cell, placed / 2, placed % 2);
        ++placed;
    }
    if (tabs->count() == 1) {
        // One table only: no sub-tab bar.
        tabs->tabBar()->hide();
    }
    return tabs;
}

void ResultSortingDialog::pageSelected(int index)
{
    if (index == 1 && !m_multiFilled) {
        m_multiFilled = true;
        QWidget* page = buildPage(ResultCounts::multiValuePage(m_multiplicity));
        const bool blocked = m_pages->blockSignals(true);
        QWidget* placeholder = m_pages->widget(1);
        m_pages->removeTab(1);
        placeholder->deleteLater();
        m_pages->insertTab(1, page, QStringLiteral("多  值"));
        m_pages->setCurrentIndex(1);
        m_pages->blockSignals(blocked);
    } else if (index == 2 && !m_shapesFilled) {
        m_shapesFilled = true;
        QWidget* page = buildPage(ResultCounts::shapePage(m_multiplicity));
        // Removing the current tab selects another one. Taking out tab 2 makes tab 1 current, and
        // without the block that would re-enter pageSelected() and could fill the other page
        // midway.
        const bool blocked = m_pages->blockSignals(true);
        QWidget* placeholder = m_pages->widget(2);
        m_pages->removeTab(2);
        // removeTab() does not delete the page widget.
        placeholder->deleteLater();
        m_pages->insertTab(2, page, QStringLiteral("形  态"));
        m_pages->setCurrentIndex(2);
        m_pages->blockSignals(blocked);
    }
}

CountTableView* ResultSortingDialog::table(const QString& tab, const QString& title) const
{
    // With a title given, tab is not compared, and the first view built under that name wins.
    // Tables of a page not yet filled are not found.
    const QString name = title.isEmpty() ? tab : title;
    for (CountTableView* view : m_tables)
        if (view->objectName() == name)
            return view;
    return nullptr;
}

void ResultSortingDialog::done(int result)
{
    m_multiFilled = false;
    m_shapesFilled = false;
    m_text.clear();
    QDialog::done(result);
}

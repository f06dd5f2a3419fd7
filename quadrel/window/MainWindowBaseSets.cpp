// The main window's side of the base-set page: the result's "转入" commands, the status-bar
// marks "A"/"B" and the clears.
#include "setwork/SetText.h"
#include "window/BaseSetPage.h"
#include "window/ConditionTargets.h"
#include "window/MainWindow.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"
#include "window/StatusBarTools.h"

#include <QToolButton>

void MainWindow::wireBaseSets()
{
    connect(m_resultCommands, &ResultCommands::baseSetPageRequested, this, [this] { showBaseSetPage(); });
    connect(m_resultCommands, &ResultCommands::toBaseRequested, this,
            [this](int box) { m_baseSets->setBase(box, m_result->result()); });
    connect(m_resultCommands, &ResultCommands::toGroupRequested, this, [this](int group) {
        const QString result = m_result->result();
        m_baseSets->storeInGroup(group, result, SetText::countItems(result));
    });
    connect(m_baseSets, &BaseSetPage::baseChanged, this, [this](int box) {
        (box == 0 ? m_statusTools->baseA() : m_statusTools->baseB())->setChecked(true);
    });
    for (int box = 0; box < 2; ++box) {
        QToolButton* mark = box == 0 ? m_statusTools->baseA() : m_statusTools->baseB();
        mark->setCheckable(true);
        mark->setToolTip(box == 0 ? QStringLiteral("临时大底A") : QStringLiteral("临时大底B"));
        // A click keeps the mark as the box's content decides it, and shows the box.
        connect(mark, &QToolButton::clicked, this, [this, box, mark] {
            mark->setChecked(!mark->isChecked());
            showBaseSet(box);
        });
    }
    // Only the field changes: its form and count label stay as they were.
    connect(m_baseSets, &BaseSetPage::keepNumbersRequested, this, [this](const QString& text) {
        m_conditionTargets->deliver(ConditionTargets::Field::Keep, text);
    });
    connect(m_baseSets, &BaseSetPage::killNumbersRequested, this, [this](const QString& text) {
        m_conditionTargets->deliver(ConditionTargets::Field::Kill, text);
    });
}

void MainWindow::showBaseSetPage()
{
    showTabOf(m_baseSets);
}

void MainWindow::showBaseSet(int box)
{
    showBaseSetPage();
    m_baseSets->focusBase(box);
}

void MainWindow::clearBaseSets()
{
    m_baseSets->clear();
    m_statusTools->baseA()->setChecked(false);
    m_statusTools->baseB()->setChecked(false);
}

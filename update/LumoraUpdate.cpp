#include "update/LumoraUpdate.h"

#include "update/UpdateProcedure.h"
#include "util/ClsIcon.h"
#include "util/QuestionBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column widths of the list, given in twips at 15 twips a pixel.
constexpr int ParameterColumnWidth = 1400 / 15;
constexpr int DetailColumnWidth = 2600 / 15;
} // namespace

LumoraUpdate::LumoraUpdate(const QString& programDir, const PackageVerifier& verifier, QWidget* parent)
    : QDialog(parent), m_procedure(new UpdateProcedure(programDir, verifier, this)),
      m_hint(new QLabel(QStringLiteral("点击【开始】按钮，进行软件更新......"), this)),
      m_progress(new QProgressBar(this)), m_list(new QTreeWidget(this)),
      m_start(new QPushButton(QStringLiteral("开始更新"), this)),
      m_pause(new QPushButton(QStringLiteral("暂  停"), this)),
      m_stop(new QPushButton(QStringLiteral("停  止"), this)), m_steps(new QTimer(this))
{
    setWindowTitle(QStringLiteral("LumoraUpdate"));
    ClsIcon icon;
    icon.LoadFromFile(programDir + u"/lm2.ico");
    icon.SetWndIcon(this, 7);

    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_list->setObjectName(QStringLiteral("detailList"));
    m_start->setObjectName(QStringLiteral("startButton"));
    m_pause->setObjectName(QStringLiteral("pauseButton"));
    m_stop->setObjectName(QStringLiteral("stopButton"));
    for (QPushButton* button : {m_start, m_pause, m_stop})
        button->setAutoDefault(false);
    buildList();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_pause);
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_hint);
    layout->addWidget(m_list);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    m_procedure->setAsker([this](const QString& title, const QString& text) {
        return QuestionBox::askYesNo(this, title, text);
    });
    connect(m_start, &QPushButton::clicked, m_procedure, &UpdateProcedure::start);
    connect(m_pause, &QPushButton::clicked, m_procedure, &UpdateProcedure::pause);
    connect(m_stop, &QPushButton::clicked, m_procedure, &UpdateProcedure::stop);
    connect(m_procedure, &UpdateProcedure::rowChanged, this, &LumoraUpdate::showRow);
    connect(m_procedure, &UpdateProcedure::progressChanged, m_progress, &QProgressBar::setValue);
    connect(m_procedure, &UpdateProcedure::buttonsChanged, this, &LumoraUpdate::showButtons);
    connect(m_procedure, &UpdateProcedure::closeRequested, this, &QDialog::close);
    showButtons();

    m_steps->setObjectName(QStringLiteral("stepTimer"));
    m_steps->setInterval(UpdateProcedure::StepIntervalMs);
    connect(m_steps, &QTimer::timeout, m_procedure, &UpdateProcedure::tick);
    m_steps->start();

    setFixedSize(sizeHint());
}

void LumoraUpdate::buildList()
{
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("下载参数列表"), QStringLiteral("详细信息列表")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, ParameterColumnWidth);
    m_list->setColumnWidth(1, DetailColumnWidth);
    for (int row = 0; row < UpdateProcedure::RowCount; ++row) {
        const auto rowId = UpdateProcedure::Row(row);
        new QTreeWidgetItem(m_list, {UpdateProcedure::rowCaption(rowId), m_procedure->rowText(rowId)});
    }
    const int rowHeight = m_list->sizeHintForRow(0);
    m_list->setMinimumHeight(m_list->header()->sizeHint().height() + rowHeight * UpdateProcedure::RowCount +
                             2 * m_list->frameWidth() + 4);
    m_list->setMinimumWidth(ParameterColumnWidth + DetailColumnWidth + 2 * m_list->frameWidth() + 60);
}

void LumoraUpdate::showRow(int row, const QString& text)
{
    if (QTreeWidgetItem* item = m_list->topLevelItem(row))
        item->setText(1, text);
}

void LumoraUpdate::showButtons()
{
    m_start->setEnabled(m_procedure->canStart());
    m_pause->setEnabled(m_procedure->canPause());
    m_stop->setEnabled(m_procedure->canStop());
}

void LumoraUpdate::done(int result)
{
    // Every way of closing (title bar, Esc, the procedure itself) passes here.
    if (!m_procedure->mayClose())
        return;
    m_steps->stop();
    m_procedure->cleanUpOnClose();
    QDialog::done(result);
}

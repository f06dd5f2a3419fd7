/*
 * Builds a window that converts the numbers in a source area into a result area under one of eight
 * modes. The radio buttons carry their position in the list as group id, and convert() casts the
 * checked id straight to Conversions::Mode, so captions, ids and that enum must keep the same
 * order. A click on the run button reads the source text, converts it and replaces both the result
 * text and the count label.
 */
#include "tools/ConversionWindow.h"

#include "toolrules/Conversions.h"
#include "tools/NumberArea.h"
#include "tools/ToolText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

ConversionWindow::ConversionWindow(NumberTarget* target, QWidget* parent)
    : QWidget(parent, Qt::Window), m_modes(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("zhuanhuan"));
    setWindowTitle(QStringLiteral("前后二、三码与四码互转"));
    m_source = new NumberArea(QStringLiteral("数据源展示区"), this);
    m_result = new NumberArea(QStringLiteral("数据操作结果区"), this);
    m_source->setObjectName(QStringLiteral("shujuyuan"));
    m_result->setObjectName(QStringLiteral("caozuojieguo"));
    m_source->addPaste();
    m_source->addClear();
    m_source->addCopy();
    m_result->addCopy();
    QPushButton* operations = m_result->addButton(QStringLiteral("号码操作"));
    operations->setMenu(ToolText::exportMenu(this, target, m_result->edit(), true));
    m_count = new QLabel(QStringLiteral("注数：0"), this);
    m_count->setObjectName(QStringLiteral("lbl_zhushu"));

    auto* modeBox = new QGroupBox(this);
    auto* modeLayout = new QGridLayout(modeBox);
    const QStringList modes = {QStringLiteral("前二转四码"),   QStringLiteral("后二转四码"),
                               QStringLiteral("前三转四码"),   QStringLiteral("后三转四码"),
                               QStringLiteral("四码提取前二"), QStringLiteral("四码提取后二"),
                               QStringLiteral("四码提取前三"), QStringLiteral("四码提取后三")};
    // Four modes fill a row: mode 5 goes to row 5 / 4 = 1, column 5 % 4 = 1, so the extracting
    // modes 4 to 7 form the second row.
    for (int i = 0; i < modes.size(); ++i) {
        auto* radio = new QRadioButton(modes[i], modeBox);
        radio->setObjectName(QStringLiteral("moshi_") + QString::number(i));
        m_modes->addButton(radio, i);
        modeLayout->addWidget(radio, i / 4, i % 4);
    }
    // The group is exclusive, so with one button checked from the start checkedId() does not
    // return -1 in convert().
    m_modes->button(0)->setChecked(true);
    auto* run = new QPushButton(QStringLiteral("转换"), modeBox);
    run->setObjectName(QStringLiteral("zhuanhuananniu"));
    modeLayout->addWidget(run, 0, 4, 2, 1);
    connect(run, &QPushButton::clicked, this, &ConversionWindow::convert);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_source, 0, 0);
    grid->addWidget(m_result, 0, 1);
    grid->addWidget(modeBox, 1, 0);
    grid->addWidget(m_count, 1, 1);
    resize(760, 520);
}

void ConversionWindow::setMode(int mode)
{
    // button() returns null for an unknown id, so a mode outside 0 to 7 leaves the choice as it
    // is.
    if (auto* b = m_modes->button(mode))
        b->setChecked(true);
}

void ConversionWindow::convert()
{
    const auto out = Conversions::convert(m_source->text(), Conversions::Mode(m_modes->checkedId()));
    m_result->setText(out.text);
    m_count->setText(QStringLiteral("注数：") + QString::number(out.count));
}

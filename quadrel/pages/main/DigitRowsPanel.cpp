/*
 * Lays out the digit-box rows of the main area and moves their values to and from the condition
 * model. addRow() builds each row from a RowSpec and records its boxes together with the model
 * member they belong to. readInto() and showFrom() then loop over these records, so a row added in
 * the constructor needs no further code there. The banker count, its repeat option and the
 * tolerance switches are carried separately.
 */
#include "pages/main/DigitRowsPanel.h"

#include "widgets/DigitBoxRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>

DigitRowsPanel::DigitRowsPanel(QWidget* parent)
    : ConditionEditor(parent), m_grid(new QGridLayout(this)), m_counts(new QButtonGroup(this)),
      m_countRepeats(new QCheckBox(QStringLiteral("计重"), this))
{
    setObjectName(QStringLiteral("digitRowsPanel"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(1);

    // The calls run in display order, but the numbers in a spec are independent of it and of each
    // other: 均值 is shown seventh, with switch 42, clear button 12 and invert button 6.
    addRow({"cbq", &ConditionModel::cbq, 0, u"千位", 0, 0});
    addRow({"cbb", &ConditionModel::cbb, 1, u"百位", 1, 1});
    addRow({"cbs", &ConditionModel::cbs, 2, u"十位", 2, 2});
    addRow({"cbg", &ConditionModel::cbg, 3, u"个位", 3, 3});
    addRow({"cbhw", &ConditionModel::cbhw, 4, u"和尾", 4, 4});
    addRow({"cbkd", &ConditionModel::cbkd, 5, u"跨度", 5, 5});
    addRow({"cbjz", &ConditionModel::cbjz, 42, u"均值", 12, 6});

    DigitBoxRow* banker = addRow({"cbd", &ConditionModel::cbd, 6, u"快捷胆码", 6, 7});
    // The banker row's "清" also drops the count choice: a count without digits means nothing.
    connect(banker, &DigitBoxRow::clearClicked, this, [this] { setCount(-1); });
    auto* countLine = new QHBoxLayout;
    countLine->setSpacing(6);
    // The button id is one less than the count: "出1胆" has id 0 and "出4胆" id 3, and this id is what
    // the model's rbd holds.
    for (int k = 0; k < 4; ++k) {
        auto* radio = new QRadioButton(QStringLiteral("出%1胆").arg(k + 1), this);
        radio->setObjectName(QStringLiteral("rbd_%1").arg(k));
        m_counts->addButton(radio, k);
        countLine->addWidget(radio);
    }
    m_countRepeats->setObjectName(QStringLiteral("cbdmcf"));
    m_countRepeats->setChecked(true);
    countLine->addWidget(m_countRepeats);
    countLine->addStretch();
    // Added right after the banker row, so it lands directly below that row's boxes, in the same
    // column.
    m_grid->addLayout(countLine, m_grid->rowCount(), 1);

    // Six boxes with captions from 1, in place of the default ten from 0.
    addRow({"cb_ac", &ConditionModel::cb_ac, 34, u"四星AC值", 11, 8}, 6, 1, QStringLiteral("清空"),
           QStringLiteral("反向"));
}

// rowCount() lies past the last used grid row, so each call places its row below the earlier ones
// and the order of calls is the order on screen.
DigitBoxRow* DigitRowsPanel::addRow(const RowSpec& spec, int boxCount, int firstCaption,
                                    const QString& clearCaption, const QString& invertCaption)
{
    const int gridRow = m_grid->rowCount();
    m_grid->addWidget(m_switches.add(spec.switchIndex, QString::fromUtf16(spec.switchCaption), this), gridRow,
                      0);
    auto* boxes = new DigitBoxRow(QString::fromLatin1(spec.name), boxCount, firstCaption, this);
    boxes->addClearButton(QStringLiteral("pb_Clear_%1").arg(spec.clearIndex), clearCaption);
    boxes->addInvertButton(QStringLiteral("pb_fan_%1").arg(spec.invertIndex), invertCaption);
    m_grid->addWidget(boxes, gridRow, 1, Qt::AlignLeft);
    m_rows.append({spec.member, boxes});
    return boxes;
}

// Takes a button id from 0 to 3, or a negative value for no choice. A higher index has no button,
// and button() would return null.
void DigitRowsPanel::setCount(int index)
{
    if (index >= 0) {
        m_counts->button(index)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none checked needs it lifted for a moment.
    m_counts->setExclusive(false);
    for (QAbstractButton* button : m_counts->buttons())
        button->setChecked(false);
    m_counts->setExclusive(true);
}

void DigitRowsPanel::readInto(ConditionModel& model) const
{
    for (const Row& row : m_rows)
        model.*row.member = row.boxes->value();
    // checkedId() is -1 when no button is checked, the same value setCount() takes for no choice,
    // so an empty choice survives a round trip.
    model.rbd = m_counts->checkedId();
    model.cbdmcf = m_countRepeats->isChecked();
    m_switches.readInto(model.cb_zRc);
}

void DigitRowsPanel::showFrom(const ConditionModel& model)
{
    for (const Row& row : m_rows)
        row.boxes->setValue(model.*row.member);
    // A stored value outside 0 to 3, such as 4, is shown as no choice, which keeps setCount()
    // within the ids that exist.
    setCount(model.rbd >= 0 && model.rbd < 4 ? model.rbd : -1);
    m_countRepeats->setChecked(model.cbdmcf);
    m_switches.showFrom(model.cb_zRc);
}

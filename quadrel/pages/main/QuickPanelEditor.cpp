/*
 * Shows a digit field and eight check boxes and copies them to and from the model without checking
 * or converting them. One index ties the parts together: box number k has caption k, object name
 * cb_kuaijie_k and the flag k in the model. The close button only emits closeRequested(), so
 * hiding the panel is up to the receiver and the entered values remain.
 */
#include "pages/main/QuickPanelEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The order is the order of the flags in the model's cb_kuaijie; moving a caption would give a
// stored flag another meaning.
constexpr std::array<const char16_t*, 8> kClassCaptions{u"豹子", u"同三", u"同二", u"散号",
                                                        u"不连", u"二连", u"三连", u"四连"};
} // namespace

QuickPanelEditor::QuickPanelEditor(QWidget* parent)
    : ConditionEditor(parent), m_killDigits(new QLineEdit(this))
{
    setObjectName(QStringLiteral("quickPanelEditor"));
    auto* group = new QGroupBox(QStringLiteral("快捷处理面板"), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    m_killDigits->setObjectName(QStringLiteral("fe_kuaijie"));
    grid->addWidget(new QLabel(QStringLiteral("通杀码："), group), 0, 0);
    grid->addWidget(m_killDigits, 0, 1, 1, 4);

    auto* close = new QPushButton(QStringLiteral("关闭"), group);
    close->setObjectName(QStringLiteral("pb_kuaijie"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QuickPanelEditor::closeRequested);
    grid->addWidget(close, 0, 5, Qt::AlignRight);

    // Same-digit classes on the first line, consecutive classes on the second.
    for (std::size_t box = 0; box < m_classes.size(); ++box) {
        m_classes[box] = new QCheckBox(QString::fromUtf16(kClassCaptions[box]), group);
        m_classes[box]->setObjectName(QStringLiteral("cb_kuaijie_%1").arg(box));
        // Four boxes to a line, with row 0 and column 0 left to the digit field and its label: box
        // 5 lands in row 2, column 2.
        grid->addWidget(m_classes[box], 1 + int(box / 4), 1 + int(box % 4));
    }
    // The close button's column takes the spare width, so the check boxes stay close together.
    grid->setColumnStretch(5, 1);
}

void QuickPanelEditor::readInto(ConditionModel& model) const
{
    model.fe_kuaijie = m_killDigits->text();
    for (std::size_t box = 0; box < m_classes.size(); ++box)
        model.cb_kuaijie[box] = m_classes[box]->isChecked();
}

void QuickPanelEditor::showFrom(const ConditionModel& model)
{
    m_killDigits->setText(model.fe_kuaijie);
    for (std::size_t box = 0; box < m_classes.size(); ++box)
        m_classes[box]->setChecked(model.cb_kuaijie[box]);
}

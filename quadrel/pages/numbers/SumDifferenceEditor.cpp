/*
 * Edits sum and difference conditions: six input rows feed one list, and the fields, the list and
 * the tolerance settings are copied to and from the condition model. Row k ties together label,
 * field and repeat box at index k of three arrays, which buildFields fills during construction and
 * the other methods rely on. Adding turns a field's text into a list row through
 * SumDifferenceEntry, with the kind taken from the label. A double click in a field or its 点选
 * button asks for the selection panel through panelWanted, which the owner of the editor has to
 * answer.
 */
#include "pages/numbers/SumDifferenceEditor.h"

#include "pagerules/SumDifferenceEntry.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/ConditionList.h"
#include "widgets/Notice.h"
#include "widgets/ToleranceRangeField.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order fixes the index of each kind in the model's fe_hecha and cb_hc arrays. The texts are
// more than captions: addField derives the kind from them, so a changed wording must still be
// understood by kindFromLabel.
const std::array<QString, SumDifferenceEditor::kFieldCount> kLabels{
    QStringLiteral("两码合："), QStringLiteral("两码差："), QStringLiteral("两码合差："),
    QStringLiteral("三码合："), QStringLiteral("三码差："), QStringLiteral("三码合差："),
};

QToolButton* image(const QString& name, const QString& caption, const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(tooltip);
    button->setAutoRaise(true); // the look changes while the pointer is over it
    return button;
}

} // namespace

SumDifferenceEditor::SumDifferenceEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("hecha_editor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildFields());

    auto* modes = new QHBoxLayout;
    // No handler is attached to this box: its state only travels through the model, and the list
    // and fields behave the same either way.
    m_quick = new QCheckBox(QStringLiteral("快捷"), this);
    m_quick->setObjectName(QStringLiteral("cb_HCKJ"));
    m_quick->setToolTip(
        QStringLiteral("提示：勾选此复选框后，计算将不再参考列表项，而是直接对文本框中内容进行计算"));
    modes->addWidget(m_quick);
    modes->addStretch();
    modes->addWidget(m_switches.add(33, QStringLiteral("参与总容错"), this));
    layout->addLayout(modes);

    auto* tolerance = new QHBoxLayout;
    m_tolerance = new QCheckBox(QStringLiteral("合、差单独容错"), this);
    m_tolerance->setObjectName(QStringLiteral("cb_hcrc"));
    m_tolerance->setChecked(true);
    tolerance->addWidget(m_tolerance);
    m_range =
        new ToleranceRangeField(QStringLiteral("fe_hcrc"), 0, ToleranceRangeField::Kind::Value, 100, this);
    tolerance->addWidget(m_range);
    tolerance->addStretch();
    layout->addLayout(tolerance);

    m_list = new ConditionList(QStringLiteral("lv_hecha"),
                               {{QStringLiteral("序"), 400},
                                {QStringLiteral("指标名称"), 1000},
                                {QStringLiteral("指标内容"), 1000},
                                {QStringLiteral("出数"), 600},
                                {QStringLiteral("附加"), 600}},
                               this);
    // "删除": the current row, or row 1 before any click, or the last row when the current one
    // is past the end; repeated deletes then walk upwards.
    m_list->setDeleteRule(ConditionList::DeleteRule::FirstWhenNoneLastWhenBeyondThenUp);
    layout->addWidget(m_list, 1);

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    QPushButton* remove = makeEditorButton(QStringLiteral("pb_hecha_6"), QStringLiteral("删除"), this);
    QPushButton* clear = makeEditorButton(QStringLiteral("pb_hecha_7"), QStringLiteral("清空"), this);
    // Both commands act on the list alone; text still waiting in the six fields is kept.
    connect(remove, &QPushButton::clicked, m_list, &ConditionList::deleteCurrent);
    connect(clear, &QPushButton::clicked, m_list, &ConditionList::clearRows);
    commands->addWidget(remove);
    commands->addWidget(clear);
    layout->addLayout(commands);
}

// Creates the six rows, each with label, field, repeat box and three buttons in grid columns 0 to
// 5, and records the widgets the other methods need.
QWidget* SumDifferenceEditor::buildFields()
{
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    for (int k = 0; k < kFieldCount; ++k) {
        const QString index = QString::number(k);
        auto* label = new QLabel(kLabels[std::size_t(k)], fields);
        label->setObjectName(QStringLiteral("lbl_hecha_") + index);
        // With the custom policy a right click arrives as customContextMenuRequested, which the
        // connection below uses in place of a menu.
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* field = new QLineEdit(fields);
        field->setObjectName(QStringLiteral("fe_hecha_") + index);
        // QLineEdit has no double-click signal, so the editor watches its fields and picks the
        // event out in eventFilter.
        field->installEventFilter(this);
        // A right click on the label empties its field.
        connect(label, &QLabel::customContextMenuRequested, field, &QLineEdit::clear);
        auto* counted = new QCheckBox(QStringLiteral("计重"), fields);
        counted->setObjectName(QStringLiteral("cb_hc_") + index);
        counted->setToolTip(QStringLiteral("勾选：多个相同数字算一个；不勾选：多个相同数字算多个"));
        counted->setChecked(true);
        // Only the user's click rewrites the field; showing a model sets box and field as stored.
        connect(counted, &QCheckBox::clicked, field, [field](bool checked) {
            field->setText(SumDifferenceEntry::withRepeatFlag(field->text(), checked));
        });

        QToolButton* add = image(QStringLiteral("img_hecha_add_") + index, QStringLiteral("添加"),
                                 QStringLiteral("添加到列表"), fields);
        // The row number is captured by value, since the loop variable is gone by the time the
        // button is clicked.
        connect(add, &QToolButton::clicked, this, [this, k] { addField(k); });
        QToolButton* clear = image(QStringLiteral("img_hecha_clear_") + index, QStringLiteral("清空"),
                                   QStringLiteral("清空输入内容"), fields);
        connect(clear, &QToolButton::clicked, field, &QLineEdit::clear);
        QToolButton* panel = image(QStringLiteral("img_hecha_panel_") + index, QStringLiteral("点选"),
                                   QStringLiteral("快捷点选面板"), fields);
        connect(panel, &QToolButton::clicked, this, [this, k] { askForPanel(k); });

        grid->addWidget(label, k, 0);
        grid->addWidget(field, k, 1);
        grid->addWidget(counted, k, 2);
        grid->addWidget(add, k, 3);
        grid->addWidget(clear, k, 4);
        grid->addWidget(panel, k, 5);
        m_labels[std::size_t(k)] = label;
        m_fields[std::size_t(k)] = field;
        m_counted[std::size_t(k)] = counted;
    }
    // Only the field column stretches, so extra width goes to the inputs and not to the buttons.
    grid->setColumnStretch(1, 1);
    return fields;
}

// Finds which field was double-clicked and asks for its panel. The event is then handed to the
// base class and not swallowed, so the field still does its own double-click handling.
bool SumDifferenceEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int k = 0; k < kFieldCount; ++k)
            if (watched == m_fields[std::size_t(k)])
                askForPanel(k);
    }
    return QWidget::eventFilter(watched, event);
}

// Hands over the widgets of row k themselves, field and repeat box, so the request says where the
// selection belongs.
void SumDifferenceEditor::askForPanel(int k)
{
    emit panelWanted(PanelRequest::intoField(PanelRequest::Window::Hecha, m_fields[std::size_t(k)],
                                             m_counted[std::size_t(k)]));
}

// Row 1, for example, passes "两码差：" and its field's text to SumDifferenceEntry. A result is
// appended and the field emptied for the next entry, while the repeat box keeps its state.
void SumDifferenceEditor::addField(int k)
{
    QLineEdit* field = m_fields[std::size_t(k)];
    const std::optional<QStringList> row = SumDifferenceEntry::row(
        SumDifferenceEntry::kindFromLabel(m_labels[std::size_t(k)]->text()), field->text());
    if (!row) {
        // Rejected input stays in the field, so the user can correct it instead of typing it
        // again.
        Notice::error(QStringLiteral("输入的数据有误，请检查！"));
        return;
    }
    m_list->appendRow(*row);
    field->clear();
}

// Stores the pending text of the fields as well as the list, so an entry typed but not yet added
// survives a round trip through showFrom.
void SumDifferenceEditor::readInto(ConditionModel& model) const
{
    model.lv_hecha = m_list->rows();
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        model.fe_hecha[k] = m_fields[k]->text();
        model.cb_hc[k] = m_counted[k]->isChecked();
    }
    model.cb_HCKJ = m_quick->isChecked();
    model.cb_hcrc = m_tolerance->isChecked();
    model.fe_hcrc = m_range->texts();
    m_switches.readInto(model.cb_zRc);
}

// Mirrors readInto: a setting added to one must be added to the other, or it is lost when a model
// is shown and read back.
void SumDifferenceEditor::showFrom(const ConditionModel& model)
{
    m_list->setRows(model.lv_hecha);
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        m_fields[k]->setText(model.fe_hecha[k]);
        // setChecked emits toggled but not clicked, so the handler that rewrites the field does
        // not run and the text set just before stays as stored.
        m_counted[k]->setChecked(model.cb_hc[k]);
    }
    m_quick->setChecked(model.cb_HCKJ);
    m_tolerance->setChecked(model.cb_hcrc);
    m_range->setTexts(model.fe_hcrc);
    m_switches.showFrom(model.cb_zRc);
}

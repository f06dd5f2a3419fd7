/*
 * Builds a tab with two boxes, one for compound bets and one for decompositions, and exchanges
 * their contents with the model. Each box has a multi-line field with buttons, a tolerance check
 * box with its range, and a switch; the compound box adds a choice between keep and kill. The two
 * build methods fill the member pointers that readInto() and showFrom() use without a test, so the
 * constructor has to call both. A double click on the compound field asks the window for a panel
 * that works on that field.
 */
#include "pages/numbers/CompoundPage.h"

#include "pages/shapes/EditorButton.h"
#include "widgets/MultiLineField.h"
#include "widgets/ToleranceRangeField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The field's 复制, 粘贴 and 清空 buttons.
QHBoxLayout* fieldButtons(MultiLineField* field, const std::array<QString, 3>& names, QWidget* parent)
{
    // The row has no owner until the caller adds it to a layout. The names are expected in the
    // order copy, paste, clear.
    auto* row = new QHBoxLayout;
    QPushButton* copy = makeEditorButton(names[0], QStringLiteral("复制"), parent);
    QPushButton* paste = makeEditorButton(names[1], QStringLiteral("粘贴"), parent);
    QPushButton* clear = makeEditorButton(names[2], QStringLiteral("清空"), parent);
    // The field itself is the receiver, so the helper needs no access to the page and can serve
    // both boxes.
    QObject::connect(copy, &QPushButton::clicked, field, &MultiLineField::copyToClipboard);
    QObject::connect(paste, &QPushButton::clicked, field, &MultiLineField::pasteFromClipboard);
    QObject::connect(clear, &QPushButton::clicked, field, &MultiLineField::clear);
    row->addWidget(copy);
    row->addWidget(paste);
    row->addWidget(clear);
    row->addStretch();
    return row;
}

QCheckBox* toleranceBox(const QString& name, QWidget* parent)
{
    auto* box = new QCheckBox(QStringLiteral("容错"), parent);
    box->setObjectName(name);
    // Ticked from the start; showFrom() later replaces this with the model's flag.
    box->setChecked(true);
    return box;
}

} // namespace

CompoundPage::CompoundPage(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("page_duoxiangshi"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildCompound(), 1);
    layout->addWidget(buildDecomposition(), 1);
}

QWidget* CompoundPage::buildCompound()
{
    auto* box = new QGroupBox(QStringLiteral("直选垃圾复式  （单行，格式为：**/**/**/**）"), this);
    auto* layout = new QVBoxLayout(box);

    auto* options = new QHBoxLayout;
    // The group makes the two radio buttons exclude each other and is owned by the box, so no
    // member has to hold it.
    auto* group = new QButtonGroup(box);
    const std::array<QString, 2> captions{QStringLiteral("定"), QStringLiteral("杀")};
    for (int k = 0; k < 2; ++k) {
        auto* radio = new QRadioButton(captions[std::size_t(k)], box);
        radio->setObjectName(QStringLiteral("rb_fs_") + QString::number(k));
        group->addButton(radio, k);
        options->addWidget(radio);
        m_rbFs[std::size_t(k)] = radio;
    }
    // One button is selected from the beginning, and an exclusive group does not let the user
    // untick it. readInto() can therefore take "not the first" to mean the second.
    m_rbFs[1]->setChecked(true);
    options->addSpacing(12);
    m_fsrc = toleranceBox(QStringLiteral("cb_fsrc"), box);
    options->addWidget(m_fsrc);
    // This field has its own array in the model, so it starts at slot 0 and its texts are copied
    // as a whole.
    m_fsrcRange =
        new ToleranceRangeField(QStringLiteral("fe_fsrc"), 0, ToleranceRangeField::Kind::Value, 100, box);
    options->addWidget(m_fsrcRange);
    options->addStretch();
    options->addWidget(m_switches.add(13, QStringLiteral("直选复式"), box));
    layout->addLayout(options);

    m_ljfs = new MultiLineField(QStringLiteral("fe_ljfs"), box);
    layout->addWidget(m_ljfs, 1);
    // Double-click: the multi-set pick panel, "dfs" with "定" selected, "sfs" with "杀"; the panel
    // replaces the field's text.
    connect(m_ljfs, &MultiLineField::doubleClicked, this, [this] {
        PanelRequest request = PanelRequest::of(PanelRequest::Window::MultiSet);
        request.text = m_ljfs;
        // The flag is worked out at each double click, so it follows the radio button selected at
        // that moment.
        request.flag = m_rbFs[0]->isChecked() ? QStringLiteral("dfs") : QStringLiteral("sfs");
        emit panelWanted(request);
    });
    layout->addLayout(
        fieldButtons(m_ljfs, {QStringLiteral("pb_4"), QStringLiteral("pb_5"), QStringLiteral("pb_26")}, box));
    return box;
}

// Built like the compound box, but without the radio buttons and without a panel on double click.
QWidget* CompoundPage::buildDecomposition()
{
    auto* box = new QGroupBox(QStringLiteral("分解式  "), this);
    auto* layout = new QVBoxLayout(box);

    auto* options = new QHBoxLayout;
    m_fjsrc = toleranceBox(QStringLiteral("cb_fjsrc"), box);
    options->addWidget(m_fjsrc);
    m_fjsrcRange =
        new ToleranceRangeField(QStringLiteral("fe_fjsrc"), 0, ToleranceRangeField::Kind::Value, 100, box);
    options->addWidget(m_fjsrcRange);
    options->addStretch();
    options->addWidget(m_switches.add(14, QStringLiteral("分解式 （*****/*****）"), box));
    layout->addLayout(options);

    m_fenjieshi = new MultiLineField(QStringLiteral("fe_fenjieshi"), box);
    layout->addWidget(m_fenjieshi, 1);
    layout->addLayout(fieldButtons(
        m_fenjieshi, {QStringLiteral("pb_6"), QStringLiteral("pb_7"), QStringLiteral("pb_27")}, box));
    return box;
}

void CompoundPage::readInto(ConditionModel& model) const
{
    model.fe_ljfs = m_ljfs->modelText();
    // Stores the index of the selected button: 0 for "定", 1 for "杀".
    model.rb_fs = m_rbFs[0]->isChecked() ? 0 : 1;
    model.cb_fsrc = m_fsrc->isChecked();
    model.fe_fsrc = m_fsrcRange->texts();
    model.fe_fenjieshi = m_fenjieshi->modelText();
    model.cb_fjsrc = m_fjsrc->isChecked();
    model.fe_fjsrc = m_fjsrcRange->texts();
    m_switches.readInto(model.cb_zRc);
}

void CompoundPage::showFrom(const ConditionModel& model)
{
    m_ljfs->setModelText(model.fe_ljfs);
    // Any value other than 0 selects the second button, so the index stays inside the array: a
    // stored 2 shows "杀" and is written back as 1. Ticking one button unticks the other through
    // the group.
    m_rbFs[model.rb_fs == 0 ? 0 : 1]->setChecked(true);
    m_fsrc->setChecked(model.cb_fsrc);
    m_fsrcRange->setTexts(model.fe_fsrc);
    m_fenjieshi->setModelText(model.fe_fenjieshi);
    m_fjsrc->setChecked(model.cb_fjsrc);
    m_fjsrcRange->setTexts(model.fe_fjsrc);
    m_switches.showFrom(model.cb_zRc);
}

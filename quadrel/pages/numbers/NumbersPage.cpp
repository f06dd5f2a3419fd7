/*
 * Builds two matching halves, one for the numbers to kill and one for those to keep, and moves
 * their text and form between the widgets and the condition model. Each half is an element of
 * m_sides, 0 for kill and 1 for keep; buildSide fills its widget pointers, so both must be built
 * before another method reads them. The radio buttons hold the form and the coloured label follows
 * them. The count is separate state: it changes on 规范化, through setCountText or on a reset, not
 * when text is shown or handed in.
 */
#include "pages/numbers/NumbersPage.h"

#include "pagerules/CodeTextForms.h"
#include "pages/numbers/PageControls.h"
#include "widgets/MultiLineField.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The form label's colours: straight numbers red, group numbers green.
const QColor kStraightColour(192, 0, 0);
const QColor kGroupColour(0, 128, 0);
} // namespace

NumbersPage::NumbersPage(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("page_haoma"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSide(m_sides[0], {QStringLiteral("[杀]-"),
                                             QStringLiteral("fe_shazhixuan"),
                                             QStringLiteral("rb_s_hm"),
                                             QStringLiteral("lbl_s_hm_form"),
                                             QStringLiteral("lbl_3"),
                                             {QStringLiteral("pb_0"), QStringLiteral("pb_1"),
                                              QStringLiteral("pb_24"), QStringLiteral("pb_41")}}));
    layout->addWidget(buildSide(m_sides[1], {QStringLiteral("[定]-"),
                                             QStringLiteral("fe_dingzhixuan"),
                                             QStringLiteral("rb_d_hm"),
                                             QStringLiteral("lbl_d_hm_form"),
                                             QStringLiteral("lbl_5"),
                                             {QStringLiteral("pb_2"), QStringLiteral("pb_3"),
                                              QStringLiteral("pb_25"), QStringLiteral("pb_42")}}));
}

QWidget* NumbersPage::buildSide(Side& side, const SideNames& names)
{
    auto* box = new QGroupBox(this);
    auto* layout = new QVBoxLayout(box);

    auto* caption = new QHBoxLayout;
    caption->setSpacing(0);
    caption->addWidget(new QLabel(names.caption, box));
    side.formLabel = new QLabel(box);
    side.formLabel->setObjectName(names.formLabel);
    caption->addWidget(side.formLabel);
    caption->addWidget(new QLabel(QStringLiteral("号码"), box));
    caption->addSpacing(12);
    auto* group = new QButtonGroup(box);
    const std::array<QString, 2> formCaptions{QStringLiteral("直选"), QStringLiteral("组选")};
    for (int k = 0; k < 2; ++k) {
        auto* radio = new QRadioButton(formCaptions[std::size_t(k)], box);
        radio->setObjectName(names.radio + QLatin1Char('_') + QString::number(k));
        // The button id is the form number the model stores, 0 for 直选 and 1 for 组选; the object
        // name ends in the same digit, as in rb_s_hm_1.
        group->addButton(radio, k);
        caption->addWidget(radio);
        side.form[std::size_t(k)] = radio;
    }
    caption->addStretch();
    layout->addLayout(caption);

    side.field = new MultiLineField(names.field, box);
    layout->addWidget(side.field, 1);

    side.count = PageControls::addCommandRow(layout, side.field, names.buttons, names.count,
                                             CodeTextForms::numbers, box);

    // The lambda outlives this call, so it keeps a pointer to the side. That holds because the
    // side is an element of the member array m_sides and stays in place as long as the page lives.
    const Side* sidePtr = &side;
    connect(group, &QButtonGroup::idToggled, this, [sidePtr](int, bool checked) {
        // A switch of form toggles two buttons, one off and one on; only the one going on updates
        // the label.
        if (checked)
            updateFormLabel(*sidePtr);
    });
    showForm(side, 0);
    return box;
}

int NumbersPage::formOf(const Side& side)
{
    return side.form[1]->isChecked() ? 1 : 0;
}

// A form other than 1 counts as 直选, so a stored 7 checks button 0 and is read back as 0.
void NumbersPage::showForm(Side& side, int form)
{
    side.form[form == 1 ? 1 : 0]->setChecked(true);
    // Checking a button that is already checked emits no signal, so the label is set here rather
    // than left to the toggle handler.
    updateFormLabel(side);
}

void NumbersPage::updateFormLabel(const Side& side)
{
    const bool group = formOf(side) == 1;
    side.formLabel->setText(group ? QStringLiteral("组选") : QStringLiteral("直选"));
    QPalette palette = side.formLabel->palette();
    palette.setColor(QPalette::WindowText, group ? kGroupColour : kStraightColour);
    side.formLabel->setPalette(palette);
}

void NumbersPage::readInto(ConditionModel& model) const
{
    model.fe_shazhixuan = m_sides[0].field->modelText();
    model.rb_s_hm = formOf(m_sides[0]);
    model.fe_dingzhixuan = m_sides[1].field->modelText();
    model.rb_d_hm = formOf(m_sides[1]);
}

void NumbersPage::showFrom(const ConditionModel& model)
{
    m_sides[0].field->setModelText(model.fe_shazhixuan);
    showForm(m_sides[0], model.rb_s_hm);
    m_sides[1].field->setModelText(model.fe_dingzhixuan);
    showForm(m_sides[1], model.rb_d_hm);
}

void NumbersPage::resetEditors(ConditionPage page)
{
    // The clear empties both fields, so a count from before would describe numbers gone.
    if (page != ConditionPage::haoma)
        return;
    for (Side& s : m_sides)
        s.count->setNum(0);
}

// Replaces the text only; the form and the count stay, so a caller that knows them also uses
// chooseStraight and setCountText.
void NumbersPage::setNumbers(Field field, const QString& numbers)
{
    side(field).field->setModelText(numbers);
}

void NumbersPage::chooseStraight(Field field)
{
    showForm(side(field), 0);
}

void NumbersPage::setCountText(Field field, const QString& count)
{
    side(field).count->setText(count);
}

QString NumbersPage::countText(Field field) const
{
    return side(field).count->text();
}

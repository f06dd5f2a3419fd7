/*
 * Builds a tab with two fields for two-digit codes, one to kill and one to keep, and exchanges
 * their text with the model. buildSide() makes both halves; its side number is the index into
 * m_fields and m_counts, which the other methods rely on. The switches of both halves sit in one
 * ToleranceSwitchSet that is read and shown as a whole.
 */
#include "pages/numbers/AnyPairPage.h"

#include "pagerules/CodeTextForms.h"
#include "pages/numbers/PageControls.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/MultiLineField.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AnyPairPage::AnyPairPage(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("page_renerma"));
    auto* layout = new QVBoxLayout(this);
    // Both halves get stretch factor 1, so they share the height equally and the button row below
    // keeps its own.
    layout->addWidget(buildSide(0, {15,
                                    QStringLiteral("杀两码（格式为 ** ** **）"),
                                    QStringLiteral("fe_sha2ma"),
                                    QStringLiteral("lbl_9"),
                                    {QStringLiteral("pb_8"), QStringLiteral("pb_9"), QStringLiteral("pb_28"),
                                     QStringLiteral("pb_43")}}),
                      1);
    layout->addWidget(buildSide(1, {16,
                                    QStringLiteral("定两码 （格式为 ** ** **）"),
                                    QStringLiteral("fe_ding2ma"),
                                    QStringLiteral("lbl_10"),
                                    {QStringLiteral("pb_10"), QStringLiteral("pb_11"),
                                     QStringLiteral("pb_29"), QStringLiteral("pb_44")}}),
                      1);
    auto* advanced = new QHBoxLayout;
    QPushButton* pbLm = makeEditorButton(QStringLiteral("pb_lm"), QStringLiteral("任意两码高级功能"), this);
    // The request names only the window and no field of this page.
    addPanelKey(pbLm, [] { return PanelRequest::of(PanelRequest::Window::PairCodes); });
    advanced->addWidget(pbLm);
    advanced->addStretch();
    layout->addLayout(advanced);
}

// Creates one half and stores its field and count label under side, which must be 0 or 1 because
// both arrays have two slots.
QWidget* AnyPairPage::buildSide(int side, const SideNames& names)
{
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    // The tolerance switch carries the field's caption.
    layout->addWidget(m_switches.add(names.switchIndex, names.switchCaption, frame));

    auto* field = new MultiLineField(names.field, frame);
    layout->addWidget(field, 1);
    m_fields[std::size_t(side)] = field;

    // The button names are passed on in the order copy, paste, clear, normalise. The returned
    // label is kept so that resetEditors() can set it back to 0.
    m_counts[std::size_t(side)] =
        PageControls::addCommandRow(layout, field, names.buttons, names.count, CodeTextForms::pairs, frame);
    return frame;
}

void AnyPairPage::readInto(ConditionModel& model) const
{
    // Slot 0 is the kill side and slot 1 the keep side, as the constructor numbered them;
    // exchanging those numbers would swap the two conditions in the model.
    model.fe_sha2ma = m_fields[0]->modelText();
    model.fe_ding2ma = m_fields[1]->modelText();
    m_switches.readInto(model.cb_zRc);
}

void AnyPairPage::showFrom(const ConditionModel& model)
{
    m_fields[0]->setModelText(model.fe_sha2ma);
    m_fields[1]->setModelText(model.fe_ding2ma);
    m_switches.showFrom(model.cb_zRc);
}

// Clears of other pages return early and leave the counts standing, because the codes they
// describe are still there.
void AnyPairPage::resetEditors(ConditionPage page)
{
    // The clear empties both fields, so a count from before would describe codes gone.
    if (page != ConditionPage::renyierma)
        return;
    for (QLabel* count : m_counts)
        count->setNum(0);
}

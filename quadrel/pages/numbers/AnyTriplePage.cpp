/*
 * Builds a tab with two fields for three-digit codes, one to kill and one to keep, and exchanges
 * their text with the model. buildSide() makes each half and connects its buttons directly to the
 * field, while the side number decides which slot of m_fields is filled. Codes are brought into
 * group form only when the user presses the normalise button; readInto() passes on whatever the
 * field holds.
 */
#include "pages/numbers/AnyTriplePage.h"

#include "pagerules/CodeTextForms.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/ClickableLabel.h"
#include "widgets/MultiLineField.h"
#include "widgets/Notice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

AnyTriplePage::AnyTriplePage(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("page_rensanma"));
    auto* layout = new QVBoxLayout(this);
    // The braces fill SideNames by position, and the button names come in the order normalise,
    // paste, clear.
    layout->addWidget(
        buildSide(0, {QStringLiteral("杀三码 （格式为 *** *** ***）"),
                      19,
                      QStringLiteral("杀三码 （*** ***）"),
                      QStringLiteral("fe_sha3ma"),
                      QStringLiteral("lbl_zuxuan_0"),
                      {QStringLiteral("pb_20"), QStringLiteral("pb_21"), QStringLiteral("pb_30")}}),
        1);
    layout->addWidget(
        buildSide(1, {QStringLiteral("定三码 （格式为 *** *** ***）"),
                      20,
                      QStringLiteral("定三码 （*** ***）"),
                      QStringLiteral("fe_ding3ma"),
                      QStringLiteral("lbl_zuxuan_1"),
                      {QStringLiteral("pb_22"), QStringLiteral("pb_23"), QStringLiteral("pb_31")}}),
        1);
    auto* advanced = new QHBoxLayout;
    QPushButton* pb3m = makeEditorButton(QStringLiteral("pb_3m"), QStringLiteral("任意三码高级功能"), this);
    // Asks for the triple codes window without naming a field of this page.
    addPanelKey(pb3m, [] { return PanelRequest::of(PanelRequest::Window::TripleCodes); });
    advanced->addWidget(pb3m);
    advanced->addStretch();
    layout->addLayout(advanced);
}

// The box is a child of the page and the widgets inside are children of the box, so the pointer
// kept in m_fields stays valid as long as the page lives.
QWidget* AnyTriplePage::buildSide(int side, const SideNames& names)
{
    auto* box = new QGroupBox(names.caption, this);
    auto* layout = new QVBoxLayout(box);

    auto* header = new QHBoxLayout;
    header->addWidget(m_switches.add(names.switchIndex, names.switchCaption, box));
    header->addStretch();
    // Clicking the note explains that codes have to be in group form, because others are ignored
    // by the calculation or lead to unknown results.
    auto* note = new ClickableLabel(QStringLiteral("号码为组选形式"), box);
    note->setObjectName(names.note);
    note->setCursor(Qt::PointingHandCursor);
    connect(note, &ClickableLabel::clicked, this, [] {
        Notice::info(
            QStringLiteral("请注意：\r\n\r\n号码必须为组选形式，如果号码有直选形式，则系统计算将不会参考，"
                           "或得出未知结果。"));
    });
    header->addWidget(note);
    layout->addLayout(header);

    auto* field = new MultiLineField(names.field, box);
    // The field takes all spare height of the box; header and buttons keep theirs.
    layout->addWidget(field, 1);
    m_fields[std::size_t(side)] = field;

    auto* buttons = new QHBoxLayout;
    QPushButton* normalise = makeEditorButton(names.buttons[0], QStringLiteral("规范化"), box);
    QPushButton* paste = makeEditorButton(names.buttons[1], QStringLiteral("粘贴"), box);
    QPushButton* clear = makeEditorButton(names.buttons[2], QStringLiteral("清空"), box);
    buttons->addWidget(normalise);
    buttons->addWidget(paste);
    buttons->addWidget(clear);
    buttons->addStretch();
    layout->addLayout(buttons);

    // The lambda copies the pointer, not the local variable, which is gone when the click comes.
    // Passing this as context ends the connection together with the page.
    connect(normalise, &QPushButton::clicked, this, [field] {
        // The text is read, converted and written back in one step, and the message follows once
        // the field shows the result. It appears even when the conversion changed nothing.
        field->setModelText(CodeTextForms::groupTriples(field->modelText()));
        Notice::plain(QStringLiteral("数据格式化完毕！"));
    });
    connect(paste, &QPushButton::clicked, field, &MultiLineField::pasteFromClipboard);
    connect(clear, &QPushButton::clicked, field, &MultiLineField::clear);
    return box;
}

void AnyTriplePage::readInto(ConditionModel& model) const
{
    // The slots follow the side numbers used in the constructor: 0 goes to the kill codes, 1 to
    // the keep codes.
    model.fe_sha3ma = m_fields[0]->modelText();
    model.fe_ding3ma = m_fields[1]->modelText();
    m_switches.readInto(model.cb_zRc);
}

void AnyTriplePage::showFrom(const ConditionModel& model)
{
    m_fields[0]->setModelText(model.fe_sha3ma);
    m_fields[1]->setModelText(model.fe_ding3ma);
    m_switches.showFrom(model.cb_zRc);
}

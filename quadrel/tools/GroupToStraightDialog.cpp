/*
 * Turns the numbers in the left box into their straight form in the right box and shows how many
 * came out. convert() reads the left box as it stands and does not call normalise(), which is a
 * separate step that rewrites the left box itself. Both boxes reach the clipboard through buttons
 * and through a context menu of their own.
 */
#include "tools/GroupToStraightDialog.h"

#include "core/NumberText.h"
#include "toolrules/Conversions.h"
#include "widgets/Clipboard.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

GroupToStraightDialog::GroupToStraightDialog(QWidget* parent)
    : QDialog(parent), m_group(new QPlainTextEdit(this)), m_straight(new QPlainTextEdit(this)),
      m_count(new QLabel(QStringLiteral("注数：0"), this))
{
    setObjectName(QStringLiteral("zuxuanzhuanzhixuan"));
    setWindowTitle(QStringLiteral("组选转直选"));
    setModal(true);
    m_group->setObjectName(QStringLiteral("zuxuanhaoma"));
    m_straight->setObjectName(QStringLiteral("zhixuanhaoma"));
    m_count->setObjectName(QStringLiteral("lbl_zhushu"));
    auto* paste = new QPushButton(QStringLiteral("粘贴组选号码"), this);
    auto* normaliseButton = new QPushButton(QStringLiteral("号码规范化处理"), this);
    auto* run = new QPushButton(QStringLiteral(">>>>转成直选号码 >>>>"), this);
    auto* copy = new QPushButton(QStringLiteral("复制直选号码"), this);
    connect(paste, &QPushButton::clicked, this, [this] { Clipboard::pasteInto(m_group); });
    connect(normaliseButton, &QPushButton::clicked, this, &GroupToStraightDialog::normalise);
    connect(run, &QPushButton::clicked, this, &GroupToStraightDialog::convert);
    connect(copy, &QPushButton::clicked, this, [this] { Clipboard::setText(m_straight->toPlainText()); });
    addContextMenu(m_group);
    addContextMenu(m_straight);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_group, 0, 0, 1, 2);
    grid->addWidget(run, 0, 2);
    grid->addWidget(m_straight, 0, 3, 1, 2);
    grid->addWidget(paste, 1, 0);
    grid->addWidget(normaliseButton, 1, 1);
    grid->addWidget(copy, 1, 3);
    grid->addWidget(m_count, 1, 4);
    resize(640, 420);
}

void GroupToStraightDialog::convert()
{
    // The left text is kept, so it can be corrected and converted again; the former result and
    // count are replaced.
    const auto out = Conversions::groupToStraight(m_group->toPlainText());
    m_straight->setPlainText(out.text);
    m_count->setText(QStringLiteral("注数：") + QString::number(out.count));
}

void GroupToStraightDialog::normalise()
{
    // digitStream() runs first and its output is regrouped by 4. setPlainText() also clears the
    // undo history, so the earlier text cannot be brought back by undo.
    m_group->setPlainText(NumberText::spacedForm(NumberText::digitStream(m_group->toPlainText()), 4));
}

void GroupToStraightDialog::addContextMenu(QPlainTextEdit* edit)
{
    // This policy replaces the editor's built-in menu by a signal.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // Built once per box and owned by it; popup() returns at once, so the menu has to outlive the
    // handler that opens it.
    auto* menu = new QMenu(edit);
    menu->addAction(QStringLiteral("复制号码"), edit, [edit] { Clipboard::setText(edit->toPlainText()); });
    menu->addAction(QStringLiteral("粘贴号码"), edit, [edit] { Clipboard::pasteInto(edit); });
    menu->addAction(QStringLiteral("清空号码"), edit, [edit] { edit->clear(); });
    connect(edit, &QWidget::customContextMenuRequested, menu,
            [edit, menu](const QPoint& at) { menu->popup(edit->mapToGlobal(at)); });
}

/*
 * A modal dialog around one text box, with a panel for replacing characters and a panel for
 * inserting or deleting at a column. The slots read the fields, give CharacterWorkbench a copy of
 * the text and act on the outcome it returns; the box is rewritten only after a successful
 * operation. The rules and most messages come from CharacterWorkbench, while the dialog handles
 * layout, clipboard and which fields are visible.
 */
#include "tools/CharacterReplaceDialog.h"

#include "toolrules/CharacterWorkbench.h"
#include "util/QuestionBox.h"
#include "widgets/Clipboard.h"
#include "widgets/Notice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QComboBox* characterList(QWidget* parent, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->addItems(CharacterWorkbench::entries());
    // Filling an empty combo box selects its first entry. Clearing the index and the edit text
    // makes the list start blank, so no character is chosen until the user picks or types one.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    return list;
}
} // namespace

// The widgets are created with the dialog as parent, so Qt deletes them with it. The
// characterList() calls need only the parent, which lets them run in the initialiser list.
CharacterReplaceDialog::CharacterReplaceDialog(QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)),
      m_find(characterList(this, QStringLiteral("cb_chazhao"))),
      m_replace(characterList(this, QStringLiteral("cb_tihuan"))), m_findFree(new QLineEdit(this)),
      m_replaceFree(new QLineEdit(this)), m_columnN(new QLineEdit(this)), m_columnM(new QLineEdit(this)),
      m_to(new QLabel(QStringLiteral("至"), this)), m_operation(new QComboBox(this)),
      m_position(new QComboBox(this)), m_content(new QLineEdit(this))
{
    setObjectName(QStringLiteral("tihuangongju"));
    setWindowTitle(QStringLiteral("字符替换工具"));
    setModal(true);
    m_text->setObjectName(QStringLiteral("txt_caozuoqu"));
    // These captions also serve as values: operationChanged() and runColumnOperation() compare the
    // current text with the same strings, so a caption changed here must be changed there too.
    m_operation->addItems({QStringLiteral("插入"), QStringLiteral("删除")});
    m_position->addItems({QStringLiteral("前"), QStringLiteral("后")});

    auto* replaceBox = new QGroupBox(QStringLiteral("字符替换"), this);
    auto* rg = new QGridLayout(replaceBox);
    auto* pasteFind = new QPushButton(QStringLiteral("粘贴"), replaceBox);
    auto* pasteReplace = new QPushButton(QStringLiteral("粘贴"), replaceBox);
    auto* runReplace = new QPushButton(QStringLiteral("执行字符替换操作"), replaceBox);
    auto* findCaption = new QLabel(QStringLiteral("所要查找的字符"), replaceBox);
    // A bare fit of the longest entry leaves the lists about 50 px wide: give them their
    // caption's width, so the chosen character reads at a glance.
    for (QComboBox* list : {m_find, m_replace})
        list->setMinimumWidth(std::max(list->minimumSizeHint().width(), findCaption->sizeHint().width()));
    rg->addWidget(findCaption, 0, 0);
    rg->addWidget(m_find, 0, 1);
    rg->addWidget(new QLabel(QStringLiteral("其他字符"), replaceBox), 0, 2);
    rg->addWidget(m_findFree, 0, 3);
    rg->addWidget(pasteFind, 0, 4);
    rg->addWidget(new QLabel(QStringLiteral("所要替换的字符"), replaceBox), 1, 0);
    rg->addWidget(m_replace, 1, 1);
    rg->addWidget(new QLabel(QStringLiteral("其他字符"), replaceBox), 1, 2);
    rg->addWidget(m_replaceFree, 1, 3);
    rg->addWidget(pasteReplace, 1, 4);
    rg->addWidget(runReplace, 2, 3, 1, 2);
    connect(pasteFind, &QPushButton::clicked, this, [this] {
        // The clipboard goes into the free field and leaves the list alone. When no text is
        // returned, the field keeps what it had.
        if (const std::optional<QString> text = Clipboard::text())
            m_findFree->setText(*text);
    });
    connect(pasteReplace, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> text = Clipboard::text())
            m_replaceFree->setText(*text);
    });
    connect(runReplace, &QPushButton::clicked, this, &CharacterReplaceDialog::replace);

    auto* columnBox = new QGroupBox(QStringLiteral("列操作"), this);
    auto* cg = new QGridLayout(columnBox);
    auto* runColumns = new QPushButton(QStringLiteral("执行操作"), columnBox);
    cg->addWidget(new QLabel(QStringLiteral("列号"), columnBox), 0, 0);
    cg->addWidget(m_columnN, 0, 1);
    cg->addWidget(m_to, 0, 2);
    cg->addWidget(m_columnM, 0, 3);
    cg->addWidget(m_operation, 0, 4);
    cg->addWidget(m_position, 0, 5);
    cg->addWidget(new QLabel(QStringLiteral("操作内容："), columnBox), 1, 0);
    cg->addWidget(m_content, 1, 1, 1, 3);
    cg->addWidget(runColumns, 1, 4, 1, 2);
    connect(runColumns, &QPushButton::clicked, this, &CharacterReplaceDialog::runColumnOperation);
    connect(m_operation, &QComboBox::currentTextChanged, this, &CharacterReplaceDialog::operationChanged);
    // The items were added before the connect, so no signal has reached the slot yet. This call
    // sets the first visibility of the column fields; without it the fields of both operations
    // would show until the user changed the list.
    operationChanged(m_operation->currentText());

    // Buttons and context menu share these three lambdas, so both routes do the same thing.
    auto copy = [this] { Clipboard::setText(m_text->toPlainText()); };
    auto paste = [this] { Clipboard::pasteInto(m_text); };
    auto clear = [this] { m_text->clear(); };
    auto* buttons = new QHBoxLayout;
    // Each lambda has a type of its own; naming std::function in the first pair gives the list one
    // element type that the loop can go through.
    for (auto [caption, slot] : {std::pair<QString, std::function<void()>>{QStringLiteral("复制"), copy},
                                 {QStringLiteral("粘贴"), paste},
                                 {QStringLiteral("清空"), clear},
                                 {QStringLiteral("退出"), [this] { close(); }}}) {
        auto* b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    }
    // With this policy the box sends customContextMenuRequested in place of opening its built-in
    // menu, which is what lets the menu below appear.
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(m_text);
    menu->addAction(QStringLiteral("复制"), this, copy);
    menu->addAction(QStringLiteral("粘贴"), this, paste);
    menu->addSeparator();
    menu->addAction(QStringLiteral("清空"), this, clear);
    connect(m_text, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(m_text->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    layout->addWidget(replaceBox);
    layout->addWidget(columnBox);
    resize(560, 560);
}

// Deleting works on a range of columns and needs the second number with its label; inserting works
// at one column and needs the side, before or after. A hidden field keeps its content, so
// switching back and forth loses nothing. Any other text leaves the fields as they are.
void CharacterReplaceDialog::operationChanged(const QString& text)
{
    if (text == QStringLiteral("插入")) {
        m_columnM->hide();
        m_to->hide();
        m_position->show();
    } else if (text == QStringLiteral("删除")) {
        m_columnM->show();
        m_to->show();
        m_position->hide();
    }
}

// entryText() makes one string out of the list and the free field, for the search and for the
// replacement alike. CharacterWorkbench::replace() then changes the local copy, so the first two
// outcomes leave the box untouched.
void CharacterReplaceDialog::replace()
{
    const QString find = CharacterWorkbench::entryText(m_find->currentText(), m_findFree->text());
    const QString with = CharacterWorkbench::entryText(m_replace->currentText(), m_replaceFree->text());
    QString text = m_text->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    switch (CharacterWorkbench::replace(text, find, with)) {
    case CharacterWorkbench::ReplaceOutcome::Nothing:
        return;
    case CharacterWorkbench::ReplaceOutcome::EmptyText:
        Notice::info(CharacterWorkbench::emptyTextMessage());
        return;
    case CharacterWorkbench::ReplaceOutcome::Replaced:
        // setPlainText() also resets the undo history, so the user cannot undo back past a
        // replacement.
        m_text->setPlainText(text);
        return;
    }
}

void CharacterReplaceDialog::runColumnOperation()
{
    // The text box keeps lines apart by LF; the rules work on CR LF lines as the files have them.
    QString text = m_text->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // Anything but the delete caption counts as insert.
    const bool insert = m_operation->currentText() != QStringLiteral("删除");
    // The column numbers go over as typed text; whether they are usable is decided by the rules
    // and comes back as BadColumn. The second column is passed only when deleting, and the side
    // and content only when inserting, matching the fields that operationChanged() shows.
    const auto outcome =
        insert
            ? CharacterWorkbench::insert(text, m_columnN->text(),
                                         m_position->currentText() == QStringLiteral("后"), m_content->text())
            : CharacterWorkbench::remove(text, m_columnN->text(), m_columnM->text());
    switch (outcome) {
    case CharacterWorkbench::ColumnOutcome::Nothing:
        return;
    case CharacterWorkbench::ColumnOutcome::MissingContent:
        Notice::info(CharacterWorkbench::missingContentMessage());
        return;
    case CharacterWorkbench::ColumnOutcome::BadColumn:
        Notice::info(CharacterWorkbench::badColumnMessage());
        return;
    case CharacterWorkbench::ColumnOutcome::PastBoundary:
        // The answer is not read: whichever button is pressed, the text in the box stays as it
        // was.
        QuestionBox::askOkCancel(this, QStringLiteral("操作提示"), CharacterWorkbench::boundaryMessage());
        return;
    case CharacterWorkbench::ColumnOutcome::Done:
        m_text->setPlainText(text);
        return;
    }
}

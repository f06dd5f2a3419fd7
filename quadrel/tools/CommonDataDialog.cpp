/*
 * A modal dialog showing two fixed tables of two-digit codes in read-only boxes. The static
 * functions build the texts, the constructor puts them in the boxes, and each copy button sends
 * the whole text of its own box to the clipboard.
 */
#include "tools/CommonDataDialog.h"

#include "widgets/Clipboard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CommonDataDialog::CommonDataDialog(QWidget* parent)
    : QDialog(parent), m_all(new QPlainTextEdit(allPairs(), this)),
      m_equal(new QPlainTextEdit(equalPairs(), this))
{
    setObjectName(QStringLiteral("changyongshuju"));
    setWindowTitle(QStringLiteral("常用号码表"));
    setModal(true);
    m_all->setReadOnly(true);
    m_equal->setReadOnly(true);
    m_all->setObjectName(QStringLiteral("ermaquanbiao"));
    m_equal->setObjectName(QStringLiteral("ermaduibiao"));
    auto* group = new QGroupBox(QStringLiteral("常用二码表"), this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (auto [caption, edit] :
         {std::pair{QStringLiteral("二码全表"), m_all}, std::pair{QStringLiteral("二码对表"), m_equal}}) {
        auto* copy = new QPushButton(QStringLiteral("复制"), group);
        // The init-capture copies the pointer under a new name, because C++17 does not let a
        // lambda capture a structured binding directly. Each button thus keeps its own box after
        // the loop moves on.
        connect(copy, &QPushButton::clicked, this, [field = edit] { Clipboard::setText(field->toPlainText()); });
        grid->addWidget(new QLabel(caption, group), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(copy, row, 2);
        ++row;
    }
    m_equal->setMaximumHeight(60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    resize(520, 300);
}

QString CommonDataDialog::allPairs()
{
    QString out;
    // The tens digit is the outer loop, so the codes ascend; each takes three characters, 300 in
    // all, with a space after the last one too.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            out += QString::number(i) + QString::number(j) + u' ';
    return out;
}

QString CommonDataDialog::equalPairs()
{
    QString out;
    for (int i = 0; i < 10; ++i)
        out += QString::number(i) + QString::number(i) + u' ';
    return out;
}

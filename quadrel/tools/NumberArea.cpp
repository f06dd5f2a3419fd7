/*
 * Wraps a text editor and a row of buttons in a titled box. The window that uses it chooses the
 * buttons by calling the add methods, and the ready-made ones are wired here to the area's own
 * text through text() and setText().
 */
#include "tools/NumberArea.h"

#include "core/NumberText.h"
#include "widgets/Clipboard.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NumberArea::NumberArea(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), m_edit(new QPlainTextEdit(this)), m_buttons(new QHBoxLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(m_buttons);
}

QString NumberArea::text() const
{
    return m_edit->toPlainText();
}

void NumberArea::setText(const QString& text)
{
    m_edit->setPlainText(text);
}

QPushButton* NumberArea::addButton(const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    // Buttons appear in the order of the calls.
    m_buttons->addWidget(button);
    return button;
}

QPushButton* NumberArea::addPaste()
{
    QPushButton* b = addButton(QStringLiteral("粘贴"));
    connect(b, &QPushButton::clicked, this, [this] {
        // No value from the clipboard leaves the text untouched, whereas an empty string would
        // replace it.
        if (const std::optional<QString> text = Clipboard::text())
            setText(*text);
    });
    return b;
}

QPushButton* NumberArea::addClear()
{
    QPushButton* b = addButton(QStringLiteral("清空"));
    connect(b, &QPushButton::clicked, this, [this] { setText(QString()); });
    return b;
}

QPushButton* NumberArea::addCopy()
{
    QPushButton* b = addButton(QStringLiteral("复制"));
    connect(b, &QPushButton::clicked, this, [this] { Clipboard::setText(text()); });
    return b;
}

QPushButton* NumberArea::addFormat(int width)
{
    QPushButton* b = addButton(QStringLiteral("格式化"));
    // The width is captured by value, as the click comes after this call has returned.
    connect(b, &QPushButton::clicked, this,
            [this, width] { setText(NumberText::spacedForm(text(), width)); });
    return b;
}

/*
 * Lets the user edit one text in a modal dialog and hands it over on acceptance. The dialog stores
 * nothing itself: MainWindow::editPromotion() reads text() when accepted is emitted, then saves it
 * and puts it to use. Closing in another way emits no accepted signal, so the old text stays in
 * force.
 */
#include "window/PromotionEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

PromotionEditor::PromotionEditor(const QString& stored, QWidget* parent)
    : QDialog(parent), m_field(new QPlainTextEdit(stored, this))
{
    setObjectName(QStringLiteral("Form_tuiguang"));
    setWindowTitle(QStringLiteral("推广信息编辑"));
    setModal(true);
    m_field->setObjectName(QStringLiteral("fe_tuiguang"));
    auto* clear = new QPushButton(QStringLiteral("清空"), this);
    clear->setObjectName(QStringLiteral("pb_tuiguang_0"));
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("pb_tuiguang_1"));
    // Only empties the field; the dialog stays open, and the empty text counts once "确定" is
    // pressed.
    connect(clear, &QPushButton::clicked, m_field, &QPlainTextEdit::clear);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("推广信息将附加在复制出的号码之后。"), this));
    layout->addWidget(new QLabel(QStringLiteral("例如：您的网址、联系方式或方案说明。"), this));
    layout->addWidget(new QLabel(QStringLiteral("清空后确定，复制号码时不再附加推广信息。"), this));
    layout->addWidget(m_field, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    resize(420, 260);
}

QString PromotionEditor::text() const
{
    return m_field->toPlainText();
}

#include "WinCheckPanel.h"

#include "Notice.h"
#include "setwork/WinCheck.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

WinCheckPanel::WinCheckPanel(std::function<QString()> result, std::function<QString()> count, QWidget* parent)
    : QWidget(parent), m_result(std::move(result)), m_count(std::move(count)), m_field(new QLineEdit(this))
{
    setObjectName(QStringLiteral("duijiangPanel"));
    m_field->setObjectName(QStringLiteral("txt_duijiang"));
    m_field->setPlaceholderText(QStringLiteral("开奖号码"));
    auto* check = new QPushButton(QStringLiteral("兑奖"), this);
    check->setObjectName(QStringLiteral("btn_duijiang"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("btn_duijiang_guanbi"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(m_field, 1);
    layout->addWidget(check);
    layout->addWidget(close);
    connect(check, &QPushButton::clicked, this, &WinCheckPanel::check);
    connect(m_field, &QLineEdit::returnPressed, this, &WinCheckPanel::check);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void WinCheckPanel::open()
{
    show();
    m_field->setFocus();
}

void WinCheckPanel::check() const
{
    if (const auto text = WinCheck::manualMessage(m_field->text(), m_result(), m_count()))
        Notice::show(*text, Notice::Icon::Information, WinCheck::kTitle);
}

void WinCheckPanel::checkDraw(const QString& drawNumber, bool P4L4) const
{
    Notice::show(WinCheck::automaticMessage(drawNumber, P4L4, m_result(), m_count()),
                 Notice::Icon::Information, WinCheck::kTitle);
}

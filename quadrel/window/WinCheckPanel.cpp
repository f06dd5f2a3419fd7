/*
 * Checks a number against the result on screen and reports the outcome, for a typed number as well
 * as for a new draw. Both paths ask the two callables for the result and the count at the moment
 * of the check, so the panel keeps no copy that could grow stale. Both end in report(), which
 * shows a notice or, for a missed number the trace accepts, a question.
 */
#include "window/WinCheckPanel.h"

#include "diagnosis/SchemeDiagnosis.h"
#include "setwork/WinCheck.h"
#include "util/QuestionBox.h"
#include "widgets/Notice.h"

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
    // Starts hidden until open(); closing hides it too, so the typed number is still there next
    // time.
    hide();
}

void WinCheckPanel::open()
{
    show();
    m_field->setFocus();
}

void WinCheckPanel::check()
{
    const QString typed = m_field->text();
    // Without a message from manualMessage nothing is shown. An empty second argument means that
    // the result holds the number.
    if (const auto text = WinCheck::manualMessage(typed, m_result(), m_count()))
        report(*text, WinCheck::holds(m_result(), typed) ? QString() : typed);
}

void WinCheckPanel::checkDraw(const QString& drawNumber, bool P4L4)
{
    const QString four = WinCheck::fourOf(drawNumber, P4L4);
    report(WinCheck::automaticMessage(drawNumber, P4L4, m_result(), m_count()),
           WinCheck::holds(m_result(), four) ? QString() : four);
}

void WinCheckPanel::report(const QString& message, const QString& missed)
{
    // The trace takes what its own field takes.
    if (m_traceOffered && SchemeDiagnosis::parseNumber(missed) >= 0) {
        if (QuestionBox::askYesNo(window(), WinCheck::kTitle, message + WinCheck::kTraceOffer))
            emit traceRequested(missed);
        // Leaves on "no" as well: the question has already shown the message.
        return;
    }
    Notice::show(message, Notice::Icon::Information, WinCheck::kTitle);
}

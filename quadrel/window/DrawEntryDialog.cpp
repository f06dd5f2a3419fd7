/*
 * Takes a draw's date, sequence and number from the user and announces them by a signal once they
 * parse as a valid draw. The date part of the issue is read-only and follows the date field, so
 * the user types just the sequence. A sequence that is too high is refused on leaving its field,
 * and the whole entry is checked again on confirming.
 */
#include "window/DrawEntryDialog.h"

#include "draws/DrawImport.h"
#include "widgets/Notice.h"

#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

DrawEntryDialog::DrawEntryDialog(QWidget* owner)
    : QDialog(owner), m_date(new QDateEdit(QDate::currentDate(), this)), m_datePart(new QLineEdit(this)),
      m_sequence(new QLineEdit(this)), m_number(new QLineEdit(this))
{
    setObjectName(u"frmKaiJiangXinXi"_s);
    setWindowTitle(u"开奖信息设置"_s);
    // The dialog deletes itself when accepted, rejected or closed, so it must be created with new
    // and its pointer not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_date->setObjectName(u"de_riqi"_s);
    m_date->setCalendarPopup(true);
    m_datePart->setObjectName(u"txt_qihao_riqi"_s);
    m_datePart->setReadOnly(true);
    m_sequence->setObjectName(u"txt_qihao_xuhao"_s);
    // Looser than the real limit: 500 can be typed here and is turned down by checkSequence().
    m_sequence->setValidator(new QIntValidator(0, 999, m_sequence));
    m_sequence->setMaxLength(3);
    m_number->setObjectName(u"txt_jianghao"_s);
    m_number->setMaxLength(5);
    auto* ok = new QPushButton(u"确定添加"_s, this);
    ok->setObjectName(u"btn_queding"_s);
    auto* cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"btn_quxiao"_s);

    auto* issue = new QHBoxLayout;
    issue->addWidget(m_datePart);
    issue->addWidget(new QLabel(u"-"_s, this));
    issue->addWidget(m_sequence);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* form = new QFormLayout(this);
    form->addRow(u"开奖日期："_s, m_date);
    form->addRow(u"开奖期号："_s, issue);
    form->addRow(u"开奖奖号："_s, m_number);
    form->addRow(buttons);

    const auto showDate = [this] {
        m_datePart->setText(m_date->date().toString(u"yyyyMMdd"_s));
        m_sequence->setFocus();
    };
    // Called once by hand, as dateChanged does not fire for the initial date. 5 March 2024 gives
    // 20240305.
    showDate();
    connect(m_date, &QDateEdit::dateChanged, this, showDate);
    connect(m_sequence, &QLineEdit::editingFinished, this, &DrawEntryDialog::checkSequence);
    connect(ok, &QPushButton::clicked, this, &DrawEntryDialog::add);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

void DrawEntryDialog::checkSequence()
{
    // Checks the upper bound alone; a 0 passes here and is left to the check in add().
    if (m_sequence->text().toInt() > DrawImport::kMaxTypedSequence) {
        Notice::info(u"非法的期号值，请重新输入"_s);
        m_sequence->clear();
    }
}

void DrawEntryDialog::add()
{
    if (m_datePart->text().isEmpty())
        return;
    // A draw number other than five digits, or no sequence in 1-120, would enter the cache and
    // the draw indicators as a broken record: refused like an empty number.
    const std::optional<DrawRecord> draw =
        DrawImport::typedDraw(m_datePart->text(), m_sequence->text(), m_number->text());
    // The dialog stays open with its fields untouched, so the entry can be corrected.
    if (!draw) {
        Notice::error(u"输入的开奖信息有误，请检查"_s);
        return;
    }
    // Sends the parsed record's values, not the raw field texts, and does so before accept() ends
    // the dialog.
    emit drawEntered(draw->qh, draw->jh);
    Notice::info(u"开奖信息添加成功"_s);
    accept();
}

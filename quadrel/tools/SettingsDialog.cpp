/*
 * Edits the installation's three addresses and the block size as plain text. The constructor fills
 * the fields from the current settings, confirm() closes the dialog only when the typed values
 * pass the check, and settings() gives the caller the normalized values. Nothing is stored here,
 * so the caller has to take settings() after the dialog was accepted.
 */
#include "tools/SettingsDialog.h"

#include "widgets/Notice.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* field(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(objectName);
    return edit;
}

} // namespace

SettingsDialog::SettingsDialog(const InstallationSettings& current, QWidget* parent)
    : QDialog(parent), m_feedUrl(field(u"fe_feedurl"_s, current.feedUrl, this)),
      m_broadcastFeedUrl(field(u"fe_broadcastfeedurl"_s, current.broadcastFeedUrl, this)),
      m_updateUrl(field(u"fe_updateurl"_s, current.updateUrl, this)),
      m_blockSize(field(u"fe_fenkuai"_s, current.blockSize, this))
{
    setObjectName(u"Form_shezhi"_s);
    setWindowTitle(u"设置"_s);
    setModal(true);
    // The validator limits typing but still lets unfinished input such as an empty field stand,
    // and text() returns that too, so confirm() has to check again.
    m_blockSize->setValidator(new QIntValidator(1, InstallationSettings::kMaxBlockSize, m_blockSize));
    // A placeholder is only a hint: text() of an untouched empty field stays empty.
    for (QLineEdit* address : {m_feedUrl, m_broadcastFeedUrl, m_updateUrl})
        address->setPlaceholderText(u"https://"_s);

    auto* form = new QFormLayout;
    form->addRow(u"开奖数据地址："_s, m_feedUrl);
    form->addRow(u"开奖播报数据地址："_s, m_broadcastFeedUrl);
    form->addRow(u"软件更新地址："_s, m_updateUrl);
    form->addRow(u"号码分块注数："_s, m_blockSize);

    auto* note =
        new QLabel(u"地址须以 http:// 或 https:// 开头；开奖数据程序在下一次读取时使用新地址。"_s, this);
    note->setWordWrap(true);
    auto* ok = new QPushButton(u"确定"_s, this);
    ok->setObjectName(u"pb_shezhi_0"_s);
    ok->setDefault(true);
    auto* cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"pb_shezhi_1"_s);
    // Goes through confirm() and not straight to accept(), which would close the dialog unchecked.
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(560, sizeHint().height());
}

InstallationSettings SettingsDialog::typed() const
{
    // The order must follow the members of InstallationSettings. All four values are strings, so a
    // swapped pair would still compile.
    return {m_feedUrl->text(), m_broadcastFeedUrl->text(), m_updateUrl->text(), m_blockSize->text()};
}

InstallationSettings SettingsDialog::settings() const
{
    return typed().normalized();
}

void SettingsDialog::confirm()
{
    // The text is checked as typed, before settings() normalizes it.
    const QString problem = typed().check();
    if (!problem.isEmpty()) {
        Notice::info(problem);
        return;
    }
    accept();
}

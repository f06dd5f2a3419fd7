/*
 * Builds the tray menu once and afterwards only changes its captions. Each menu action is wired
 * straight to a signal of this class, so a click changes nothing here; the owner reacts and then
 * calls updateEntries(). Until its first call the voice, style and effect entries have empty
 * captions.
 */
#include "broadcast/BroadcastTray.h"

#include "broadcast/BroadcastSettings.h"
#include "util/ClsIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace {

constexpr int TrayIconIndex = 7;
constexpr int BalloonMs = 10000;

QAction* makeAction(QMenu* menu, const QString& name)
{
    // The object name is what identifies an entry, since its caption varies with the settings.
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    return action;
}

} // namespace

BroadcastTray::BroadcastTray(QObject* parent)
    : QObject(parent), m_menu(new QMenu), m_icon(new QSystemTrayIcon(this))
{
    m_menu->setObjectName(u"mnuTray"_s);
    m_voice = makeAction(m_menu, u"mnuVoice"_s);
    m_effectMenu = m_menu->addMenu(u"开奖特效选择"_s);
    m_effectMenu->setObjectName(u"mnuEffects"_s);
    m_noticeBoard = makeAction(m_effectMenu, u"mnuNoticeBoard"_s);
    m_balloon = makeAction(m_effectMenu, u"mnuBalloon"_s);
    m_effect = makeAction(m_effectMenu, u"mnuEffect"_s);
    m_exit = makeAction(m_menu, u"mnuExit"_s);
    m_exit->setText(u"退出"_s);

    // Signal to signal: the checked flag of triggered() is dropped on the way.
    connect(m_voice, &QAction::triggered, this, &BroadcastTray::voiceClicked);
    connect(m_noticeBoard, &QAction::triggered, this, &BroadcastTray::noticeBoardClicked);
    connect(m_balloon, &QAction::triggered, this, &BroadcastTray::balloonClicked);
    connect(m_effect, &QAction::triggered, this, &BroadcastTray::effectClicked);
    connect(m_exit, &QAction::triggered, this, &BroadcastTray::exitClicked);

    m_icon->setToolTip(u"Lumora科技-语音报号系统"_s);
    // The icon does not take ownership of the menu, which is why the destructor deletes it.
    m_icon->setContextMenu(m_menu);
}

BroadcastTray::~BroadcastTray()
{
    delete m_menu;
}

void BroadcastTray::setIconFile(const QString& icoPath)
{
    ClsIcon ico;
    if (!ico.LoadFromFile(icoPath))
        return;
    // Falls back to image 0 when the file has none at the wanted index. A file that cannot be
    // loaded leaves the present icon alone.
    QIcon icon = ico.iconAt(TrayIconIndex);
    if (icon.isNull())
        icon = ico.iconAt(0);
    m_icon->setIcon(icon);
}

void BroadcastTray::show()
{
    m_icon->show();
}

void BroadcastTray::hide()
{
    m_icon->hide();
}

void BroadcastTray::showBalloon(const QString& title, const QString& text)
{
    // The time is in milliseconds, thus ten seconds; the system may treat it as a mere hint.
    m_icon->showMessage(title, text, QSystemTrayIcon::Information, BalloonMs);
}

void BroadcastTray::updateEntries(const BroadcastSettings& settings)
{
    m_voice->setText(settings.voiceActionText());
    m_noticeBoard->setText(settings.styleEntryText(BroadcastSettings::NoticeBoardStyle));
    m_balloon->setText(settings.styleEntryText(BroadcastSettings::BalloonStyle));
    m_effect->setText(settings.effectActionText());
}

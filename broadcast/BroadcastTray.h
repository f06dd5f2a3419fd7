/*
 * Offers the tray icon to its owner: clicks go out as signals, settings come in through
 * updateEntries().
 */
#pragma once

#include <QObject>

class BroadcastSettings;
class QAction;
class QMenu;
class QSystemTrayIcon;

// The tray icon and its menu; the captions and marks follow the settings.
class BroadcastTray : public QObject
{
    Q_OBJECT
public:
    explicit BroadcastTray(QObject* parent = nullptr);
    ~BroadcastTray() override;

    void setIconFile(const QString& icoPath);
    void show();
    void hide();
    void showBalloon(const QString& title, const QString& text);
    void updateEntries(const BroadcastSettings& settings);

    QMenu& menu() { return *m_menu; }
    QSystemTrayIcon& icon() { return *m_icon; }

signals:
    void voiceClicked();
    void noticeBoardClicked();
    void balloonClicked();
    void effectClicked();
    void exitClicked();

private:
    // Has no parent and is deleted in the destructor; the submenu and the actions are its children
    // and go with it.
    QMenu* m_menu;
    QMenu* m_effectMenu;
    QAction* m_voice;
    QAction* m_noticeBoard;
    QAction* m_balloon;
    QAction* m_effect;
    QAction* m_exit;
    // A child of this object, freed by Qt.
    QSystemTrayIcon* m_icon;
};

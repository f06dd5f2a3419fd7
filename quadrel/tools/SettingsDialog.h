#pragma once

#include "toolrules/InstallationSettings.h"

#include <QDialog>

class QLineEdit;

// "设置…": the installation's feed, broadcast-feed and update addresses and the block size, so
// that a player never edits info.ini by hand. "确定" accepts only values that pass
// InstallationSettings::check(); otherwise it names the field and the dialog stays open.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(const InstallationSettings& current, QWidget* parent = nullptr);

    // What the fields hold, normalized as it is stored.
    InstallationSettings settings() const;

private:
    void confirm();
    InstallationSettings typed() const;

    QLineEdit* m_feedUrl;
    QLineEdit* m_broadcastFeedUrl;
    QLineEdit* m_updateUrl;
    QLineEdit* m_blockSize;
};

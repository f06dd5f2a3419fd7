#pragma once

#include "update/PackageVerifier.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class UpdateProcedure;

// The updater's window: the download list, the progress bar and the three buttons over
// the update procedure, which it steps every three seconds.
class LumoraUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit LumoraUpdate(const QString& programDir,
                          const PackageVerifier& verifier = PackageVerifier::fromBuildSetting(),
                          QWidget* parent = nullptr);

    UpdateProcedure* procedure() const { return m_procedure; }

    void done(int result) override;

private:
    void buildList();
    void showRow(int row, const QString& text);
    void showButtons();

    UpdateProcedure* m_procedure;
    QLabel* m_hint;
    QProgressBar* m_progress;
    QTreeWidget* m_list;
    QPushButton* m_start;
    QPushButton* m_pause;
    QPushButton* m_stop;
    QTimer* m_steps;
};

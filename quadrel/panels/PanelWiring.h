#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

// Opens the pick panels, the batch entry forms and the advanced windows from the condition
// pages' keys, fields and signals. Keys and the fields the windows write into are found by
// object name under `root` (the main window), so the pages keep their interfaces; a key whose
// target is missing stays as it was.
class PanelWiring : public QObject
{
    Q_OBJECT
public:
    explicit PanelWiring(QWidget* root);

    // The window opened last (for tests and screenshots); null when none is open.
    QWidget* lastOpened() const { return m_last; }

protected:
    // Double-clicks on the digit fields open their pick panels.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // "导出到【临时大底】" of the pair and triple windows: the base-set page's result and count.
    void baseSetExportRequested(const QString& text, const QString& count);

private:
    QPushButton* enable(const QString& key);
    void open(QWidget* window);
    void openRelationWindow();
    void openPairWindow(int width);
    // 直选 chosen on a number field side (rb_d_hm / rb_s_hm) and its text replaced.
    void writeNumbers(const QString& field, const QString& radio, const QString& text);

    QWidget* m_root;
    QPointer<QWidget> m_last;
};

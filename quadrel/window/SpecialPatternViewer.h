#pragma once

#include <QDialog>

class QPlainTextEdit;

// "特殊形态——号码查看": the number list of one special pattern, editable; leaving with changes
// asks whether to save them into the pattern's file.
class SpecialPatternViewer : public QDialog
{
    Q_OBJECT
public:
    // leafText names the tree entry; any other text shows an empty list that is never saved.
    SpecialPatternViewer(const QString& dataDir, const QString& leafText, QWidget* owner);

    QPlainTextEdit* editor() const { return m_text; }
    QString filePath() const { return m_path; }
    bool isChanged() const { return m_changed; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_path;
    QPlainTextEdit* m_text;
    bool m_changed = false;
    bool m_asked = false;
};

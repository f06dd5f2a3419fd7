#pragma once

#include <QPlainTextEdit>

// A multi-line condition field. The model keeps its lines separated by CR LF, as the run and
// the scheme files read them; the editor shows plain line breaks.
class MultiLineField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineField(const QString& name, QWidget* parent = nullptr);

    QString modelText() const;
    void setModelText(const QString& text);

    // "复制": the clipboard holds the field's text and nothing else.
    void copyToClipboard() const;
    // "粘贴": the field's text becomes the clipboard's text.
    void pasteFromClipboard();

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

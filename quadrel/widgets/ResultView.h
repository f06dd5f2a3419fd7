#pragma once

#include <QPlainTextEdit>

// The whole result, read-only, four numbers a line, so that selecting all and copying takes
// every number.
class ResultView : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ResultView(QWidget* parent = nullptr);

    void showResult(const QString& result);
    // "0000 0001 0002 0003 0004" → "0000 0001 0002 0003\n0004"
    static QString layoutText(const QString& result, int perLine = 4);
};

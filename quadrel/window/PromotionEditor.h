#pragma once

#include <QDialog>

class QPlainTextEdit;

// "推广信息编辑": the promotion text appended to numbers copied out of the result. "确定" hands
// the text on unchanged; closing by the frame saves nothing.
class PromotionEditor : public QDialog
{
    Q_OBJECT
public:
    PromotionEditor(const QString& stored, QWidget* parent = nullptr);

    QString text() const;

private:
    QPlainTextEdit* m_field;
};

#pragma once

#include "tools/NumberPicture.h"

#include <QDialog>

class QLabel;
class NumberTarget;

// The number picture of the result: drawn at opening, saved as PNG or copied as an image; a
// picture read back from a file, a dropped file or the clipboard delivers its numbers to the
// field chosen by qr_target. Modal.
class NumberPictureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NumberPictureDialog(NumberTarget* target, QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }
    QLabel* view() const { return m_view; }

    void savePicture();
    void copyPicture();
    void readFromFileDialog();
    void readFromClipboard();
    // True when the numbers were delivered; otherwise the reason was shown.
    bool readImage(const QImage& image);
    bool readFile(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool deliver(const NumberPicture::ReadResult& result);

    NumberTarget* m_target;
    QImage m_picture;
    QLabel* m_view;
};

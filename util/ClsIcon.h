#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

class QWidget;

// Reads a Windows icon file (.ico) and gives one of its images to a window.
class ClsIcon
{
public:
    struct DirEntry
    {
        int width = 0;
        int height = 0;
        int colorCount = 0;
        int planes = 0;
        int bitCount = 0;
        quint32 bytesInRes = 0;
        quint32 imageOffset = 0;
    };

    // False when the file does not exist or holds no image.
    bool LoadFromFile(const QString& FileName);
    bool LoadFromData(const QByteArray& data);

    int imageCount() const { return int(m_entries.size()); }
    const QList<DirEntry>& entries() const { return m_entries; }

    // The bytes of the image at a zero-based index; empty when they lie outside the file.
    QByteArray imageBytes(int index) const;
    // The image at a zero-based index decoded (PNG or device-independent bitmap); null when
    // there is none or it cannot be decoded. Needs no window system.
    QImage imageAt(int index) const;

    // The image at a zero-based index as an icon; a null icon when there is none.
    QIcon iconAt(int index) const;

    // Makes image index the window's icon; keeps the window's icon when there is no such image.
    bool SetWndIcon(QWidget* window, int index) const;

private:
    QByteArray m_data;
    QList<DirEntry> m_entries;
};

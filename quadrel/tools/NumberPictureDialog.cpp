/*
 * Shows the current result as a number picture and reads such pictures back into the main window.
 * The constructor draws m_picture once from the target's result text; saving and copying use that
 * image, and reading another picture does not replace it. The file dialog, the clipboard and drops
 * all go through readImage() or readFile() and end in deliver(), which shows the outcome and
 * passes on the numbers.
 */
#include "tools/NumberPictureDialog.h"

#include "toolrules/NumberScan.h"
#include "tools/NumberTarget.h"
#include "widgets/Clipboard.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

namespace {
constexpr int kZoom = 3; // shown enlarged; saved and copied at the drawn size
}

NumberPictureDialog::NumberPictureDialog(NumberTarget* target, QWidget* parent)
    : QDialog(parent), m_target(target), m_view(new QLabel(this))
{
    setObjectName(QStringLiteral("haomatupian"));
    setWindowTitle(QStringLiteral("号码图片"));
    setModal(true);
    setAcceptDrops(true);
    // Without a target the text is empty.
    const NumberSet numbers = NumberScan::numbers(target ? target->resultText() : QString());
    m_picture = NumberPicture::draw(numbers, NumberPicture::Kind::A);
    m_view->setObjectName(QStringLiteral("tupian"));
    // scaled() uses the fast transformation by default, which repeats pixels instead of blending
    // them, so each dot shows as a sharp 3 × 3 block.
    m_view->setPixmap(QPixmap::fromImage(m_picture.scaled(m_picture.size() * kZoom)));
    m_view->setToolTip(QStringLiteral("可将号码图片文件拖放到此窗口读取"));

    auto* save = new QPushButton(QStringLiteral("保存图片"), this);
    auto* copy = new QPushButton(QStringLiteral("复制图片"), this);
    auto* open = new QPushButton(QStringLiteral("读取图片文件"), this);
    auto* paste = new QPushButton(QStringLiteral("读取剪贴板图片"), this);
    connect(save, &QPushButton::clicked, this, &NumberPictureDialog::savePicture);
    connect(copy, &QPushButton::clicked, this, &NumberPictureDialog::copyPicture);
    connect(open, &QPushButton::clicked, this, &NumberPictureDialog::readFromFileDialog);
    connect(paste, &QPushButton::clicked, this, &NumberPictureDialog::readFromClipboard);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_view, 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("注数：") + QString::number(numbers.count()), this), 1, 0, 1,
                    2);
    grid->addWidget(save, 2, 0);
    grid->addWidget(copy, 2, 1);
    grid->addWidget(open, 3, 0);
    grid->addWidget(paste, 3, 1);
}

void NumberPictureDialog::savePicture()
{
    const QString path = FileDialog::getSaveFileName(this, QStringLiteral("保存号码图片"), QString(),
                                                     QStringLiteral("PNG图片|*.png"));
    // An empty path means that the user cancelled, which needs no notice.
    if (path.isEmpty())
        return;
    if (!m_picture.save(path, "PNG"))
        Notice::info(QStringLiteral("图片保存失败：") + QDir::toNativeSeparators(path));
}

void NumberPictureDialog::copyPicture()
{
    Clipboard::setImage(m_picture);
}

void NumberPictureDialog::readFromFileDialog()
{
    const QString path = FileDialog::getOpenFileName(this, QStringLiteral("读取号码图片"), QString(),
                                                     QStringLiteral("图片文件|*.png;*.bmp"));
    if (!path.isEmpty())
        readFile(path);
}

void NumberPictureDialog::readFromClipboard()
{
    // A clipboard without a picture needs no test here if it gives a null image:
    // NumberPicture::read() answers that with NotAPicture, and deliver() shows the message.
    readImage(Clipboard::image());
}

bool NumberPictureDialog::readImage(const QImage& image)
{
    return deliver(NumberPicture::read(image, NumberPicture::Kind::A));
}

bool NumberPictureDialog::readFile(const QString& path)
{
    return deliver(NumberPicture::readFile(path, NumberPicture::Kind::A));
}

bool NumberPictureDialog::deliver(const NumberPicture::ReadResult& result)
{
    // Nothing reaches the target unless every check passed, so a refused picture leaves its fields
    // as they were.
    if (result.status != NumberPicture::Status::Ok) {
        Notice::info(NumberPicture::message(result.status));
        return false;
    }
    // The field is asked for at delivery, so the setting in force at that moment decides. Without
    // a target the numbers are only counted in the notice.
    if (m_target)
        m_target->deliverNumbers(m_target->pictureField(), NumberScan::setText(result.numbers));
    Notice::info(QStringLiteral("号码图片读取完毕，共 ") + QString::number(result.numbers.count()) +
                 QStringLiteral(" 注号码。"));
    return true;
}

void NumberPictureDialog::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL is let in here, whatever its file type; whether it is a number picture is decided
    // after the drop, by reading it.
    if (event->mimeData()->hasUrls() || event->mimeData()->hasImage())
        event->acceptProposedAction();
}

void NumberPictureDialog::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Image data wins when the drop offers both, as it needs no file access. Otherwise only the
    // first URL is read; one that is not a local file gives an empty path and ends in the notice
    // for unreadable pictures.
    if (mime->hasImage())
        readImage(qvariant_cast<QImage>(mime->imageData()));
    else if (!mime->urls().isEmpty())
        readFile(mime->urls().first().toLocalFile());
    event->acceptProposedAction();
}

/*
 * Gives dialogs a common window frame and lets subclasses make buttons with object names. The
 * constructor sets flags and modality, while size and place wait for the first showEvent(),
 * because only then has the subclass constructor filled the layout that the size hint depends on.
 * A dialog deletes itself when closed, so it has to be created with new.
 */
#include "panels/PanelDialog.h"

#include "util/ScreenPlacement.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>

PanelDialog::PanelDialog(const QString& name, const QString& caption, QWidget* owner)
    : QDialog(owner ? owner->window() : nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                     Qt::WindowCloseButtonHint |
                                                     Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    if (owner)
        setWindowIcon(owner->window()->windowIcon());
}

void PanelDialog::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        // The full size hint: adjustSize() would cap it to part of a small screen.
        setFixedSize(sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize()));
        if (QWidget* main = parentWidget()) {
            const QRect frame = main->frameGeometry();
            // This is the top-left corner that puts centre over centre: main centre (499, 399)
            // less own centre (199, 149) gives (300, 250). rect() must already have the fixed size
            // set above.
            ScreenPlacement::placeOnScreen(this, frame.center() - rect().center());
        }
    }
    QDialog::showEvent(event);
}

QPushButton* PanelDialog::button(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Otherwise Enter in a dialog field could press one of these buttons.
    b->setAutoDefault(false);
    return b;
}

std::array<QPushButton*, 15> PanelDialog::keypadKeys(QGridLayout* pad, const QStringList& captions)
{
    std::array<QPushButton*, 15> keys{};
    for (int k = 0; k < 15; ++k) {
        keys[std::size_t(k)] =
            button(QStringLiteral("pbsz_%1").arg(k), k < 10 ? QString::number(k) : captions.value(k - 10));
        keys[std::size_t(k)]->setFixedSize(34, 28);
        pad->addWidget(keys[std::size_t(k)], k / 5, k % 5);
    }
    return keys;
}

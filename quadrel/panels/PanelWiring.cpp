/*
 * Connects the keys, signals and digit fields of the main window's pages to the panels and forms
 * they open. The constructor does all the connecting, so the pages must already exist under the
 * root by then; what findChild() does not find is passed over. A click or double-click creates a
 * window and hands it to open(), which returns at once. Results of the relation and pair windows
 * come back later through signals and go into fields looked up by name at that moment, or leave
 * again as this class's own signal.
 */
#include "PanelWiring.h"

#include "BankerBatch.h"
#include "BankerEditPanel.h"
#include "DigitPanel.h"
#include "HechaPanel.h"
#include "MultiSetPanel.h"
#include "PairCodeWindow.h"
#include "PositionDigitsBatch.h"
#include "PositionToleranceBatch.h"
#include "RelationWindow.h"
#include "ShapePanel.h"
#include "SplitGroupBatch.h"
#include "SumsPanel.h"
#include "numbers/DuoXiangShiPage.h"
#include "numbers/MultiLineField.h"
#include "numbers/TeShuTiaoJianPage.h"
#include "widgets/ConditionList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PanelWiring::PanelWiring(QWidget* root) : QObject(root), m_root(root)
{
    // The click handlers below copy this lambda, because it is a local of the constructor and they
    // run long after it. They look the list up again on each click.
    auto list = [this](const char16_t* name) {
        return m_root->findChild<ConditionList*>(QString::fromUtf16(name));
    };
    if (QPushButton* key = enable(QStringLiteral("pb_dwrc_4")); key && list(u"lv_dwrc"))
        connect(key, &QPushButton::clicked, this,
                [this, list] { open(new PositionToleranceBatch(list(u"lv_dwrc"), m_root)); });
    if (QPushButton* key = enable(QStringLiteral("pb_duanzu_4")); key && list(u"lv_duanzu"))
        connect(key, &QPushButton::clicked, this,
                [this, list] { open(new SplitGroupBatch(list(u"lv_duanzu"), m_root)); });
    if (QPushButton* key = enable(QStringLiteral("pb_YM_3")); key && list(u"lv_ym"))
        connect(key, &QPushButton::clicked, this, [this, list] {
            // The choices are read at the click, so the form offers what the editor's box holds at
            // that time. Without the box the form gets an empty list.
            QStringList choices;
            if (auto* box = m_root->findChild<QComboBox*>(QStringLiteral("cbx_ym")))
                for (int i = 0; i < box->count(); ++i)
                    choices << box->itemText(i);
            open(new PositionDigitsBatch(list(u"lv_ym"), choices, m_root));
        });
    if (QPushButton* key = enable(QStringLiteral("pb_dzgl_2")); key && list(u"lvdm"))
        connect(key, &QPushButton::clicked, this,
                [this, list] { open(new BankerBatch(list(u"lvdm"), m_root)); });
    if (QPushButton* key = enable(QStringLiteral("pb_dwgx_3")))
        connect(key, &QPushButton::clicked, this, &PanelWiring::openRelationWindow);
    if (QPushButton* key = enable(QStringLiteral("pb_lm")))
        connect(key, &QPushButton::clicked, this, [this] { openPairWindow(2); });
    if (QPushButton* key = enable(QStringLiteral("pb_3m")))
        connect(key, &QPushButton::clicked, this, [this] { openPairWindow(3); });
    // The shape list of the 形态 tab; other pages have lists named "lv" too.
    if (QWidget* shapes = m_root->findChild<QWidget*>(QStringLiteral("shape_list_editor")))
        if (QPushButton* key = enable(QStringLiteral("pb_34")))
            connect(key, &QPushButton::clicked, this, [this, shapes] {
                // The search starts at the shape editor, not at the root, so that it cannot return
                // another page's "lv".
                open(new ShapePanel(shapes->findChild<ConditionList*>(QStringLiteral("lv")), m_root));
            });
    if (auto* compound = m_root->findChild<DuoXiangShiPage*>())
        connect(compound, &DuoXiangShiPage::multiSetPanelRequested, this, [this](const QString& flag) {
            open(new MultiSetPanel(m_root->findChild<MultiLineField*>(QStringLiteral("fe_ljfs")), flag,
                                   m_root));
        });
    if (auto* special = m_root->findChild<TeShuTiaoJianPage*>())
        connect(special, &TeShuTiaoJianPage::hechaPanelRequested, this, [this](int k) {
            // The number in the signal selects the field and its box together: k = 2 gives
            // fe_hecha_2 and cb_hc_2.
            open(new HechaPanel(m_root->findChild<QLineEdit*>(QStringLiteral("fe_hecha_%1").arg(k)),
                                m_root->findChild<QCheckBox*>(QStringLiteral("cb_hc_%1").arg(k)), m_root));
        });
    if (ConditionList* bankers = list(u"lvdm"))
        connect(bankers, &QTreeWidget::itemDoubleClicked, this, [this, bankers](QTreeWidgetItem* item) {
            // Row numbers start at 1 and item indexes at 0, so the first item becomes row 1. The
            // row is made current first, because the panel is given the current row number.
            bankers->setCurrentRowNumber(bankers->indexOfTopLevelItem(item) + 1);
            open(new BankerEditPanel(bankers, bankers->currentRowNumber(), m_root));
        });
    // These fields have no signal for a double-click, so this object watches their events in
    // eventFilter().
    for (const QString& name :
         {QStringLiteral("fedm"), QStringLiteral("fe_dwlmc"), QStringLiteral("fe_dwlmhw")})
        if (auto* field = m_root->findChild<QLineEdit*>(name))
            field->installEventFilter(this);
}

bool PanelWiring::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            // fe_dwlmhw picks sums in 和值 mode and digits in 合值 mode (its box ticked).
            const auto* sumMode = m_root->findChild<QCheckBox*>(QStringLiteral("cb_dwlmhw"));
            // Only fe_dwlmhw with its box present and unticked gets the sums panel. A ticked or
            // absent box, or another watched field, leads to the digit panel.
            if (field->objectName() == QStringLiteral("fe_dwlmhw") && sumMode && !sumMode->isChecked())
                open(new SumsPanel(field, m_root));
            else
                open(new DigitPanel(field, m_root));
            // The event stops here, so the field does not also select the word under the mouse.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Makes a key usable and clears its tooltip. It returns null for an unknown name, which the
// constructor uses as the condition for connecting.
QPushButton* PanelWiring::enable(const QString& key)
{
    auto* button = m_root->findChild<QPushButton*>(key);
    if (button) {
        button->setEnabled(true);
        button->setToolTip(QString());
    }
    return button;
}

// Remembers the window in a QPointer, which turns null by itself when the window is deleted, so
// lastOpened() does not dangle.
void PanelWiring::open(QWidget* window)
{
    m_last = window;
    window->show(); // modal dialog: the main window waits without a nested event loop
}

// The window may be closed and gone soon after an export, so the text travels as the signal's
// argument and is not read back from the window.
void PanelWiring::openRelationWindow()
{
    auto* window = new RelationWindow(m_root);
    // Only the field and its 直选 choice change; the count labels stay as they were.
    connect(window, &RelationWindow::exportToKeep, this, [this](const QString& text) {
        writeNumbers(QStringLiteral("fe_dingzhixuan"), QStringLiteral("rb_d_hm_0"), text);
    });
    connect(window, &RelationWindow::exportToKill, this, [this](const QString& text) {
        writeNumbers(QStringLiteral("fe_shazhixuan"), QStringLiteral("rb_s_hm_0"), text);
    });
    open(window);
}

// Opens the window for groups of `width` codes, 2 or 3 from the keys above. Unlike the relation
// window's export, this one also updates a count label and leaves the radio choice alone.
void PanelWiring::openPairWindow(int width)
{
    auto* window = new PairCodeWindow(width, m_root);
    // Both connections copy this lambda, since it would otherwise be gone when this method
    // returns. Field and label are looked up separately, so a missing one does not hold back the
    // other.
    auto write = [this](const QString& field, const QString& label, const QString& text,
                        const QString& count) {
        if (auto* target = m_root->findChild<MultiLineField*>(field))
            target->setModelText(text);
        if (auto* counter = m_root->findChild<QLabel*>(label))
            counter->setText(count);
    };
    connect(window, &PairCodeWindow::exportToKeep, this, [write](const QString& text, const QString& count) {
        write(QStringLiteral("fe_dingzhixuan"), QStringLiteral("lbl_5"), text, count);
    });
    connect(window, &PairCodeWindow::exportToKill, this, [write](const QString& text, const QString& count) {
        write(QStringLiteral("fe_shazhixuan"), QStringLiteral("lbl_3"), text, count);
    });
    // Signal connected to signal: text and count pass through unchanged to whoever listens to this
    // object.
    connect(window, &PairCodeWindow::exportToBaseSet, this, &PanelWiring::baseSetExportRequested);
    open(window);
}

// The radio button is set before the text, so slots on its toggled signal have run by the time the
// new text arrives. A missing button does not prevent the text from being written.
void PanelWiring::writeNumbers(const QString& field, const QString& radio, const QString& text)
{
    if (auto* choice = m_root->findChild<QRadioButton*>(radio))
        choice->setChecked(true);
    if (auto* target = m_root->findChild<MultiLineField*>(field))
        target->setModelText(text);
}

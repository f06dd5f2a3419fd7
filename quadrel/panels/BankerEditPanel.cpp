/*
 * Edits one banker row in a dialog. The constructor builds the widgets and copies the row's cells
 * into them; from then on the user works on that copy, and only confirm writes back to the list.
 * The row is held by its number, not by its item, so both ends check that the list still exists
 * and still has that many rows before touching it.
 */
#include "panels/BankerEditPanel.h"

#include "pagerules/MainAreaRules.h"
#include "util/ScreenPlacement.h"
#include "util/Twips.h"
#include "widgets/ConditionList.h"
#include "widgets/Notice.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BankerEditPanel::BankerEditPanel(ConditionList* list, int row, QWidget* owner)
    : PanelDialog(QStringLiteral("Form17"), QStringLiteral("胆码修改面板"), owner), m_list(list), m_row(row),
      m_field(new QLineEdit(this)), m_repeats(new QCheckBox(QStringLiteral("重复选项"), this))
{
    m_field->setObjectName(QStringLiteral("fe"));
    m_repeats->setObjectName(QStringLiteral("Cb11_5"));
    auto* countRow = new QHBoxLayout;
    // The box at index k stands for count k, so loading and confirm can use the position in
    // m_countBoxes as the count.
    for (int k = 0; k < 5; ++k) {
        auto* box = new QCheckBox(QString::number(k), this);
        box->setObjectName(QStringLiteral("Cb11_%1").arg(k));
        m_countBoxes << box;
        countRow->addWidget(box);
    }
    countRow->addWidget(m_repeats);

    auto* keysGroup = new QGroupBox(QStringLiteral("数字快捷面板"), this);
    auto* keys = new QGridLayout(keysGroup);
    QFont keyFont(QStringLiteral("Arial"));
    keyFont.setBold(true);
    for (int k = 0; k < 12; ++k) {
        const QString caption = k < 10    ? QString::number(k)
                                : k == 10 ? QStringLiteral("退")
                                          : QStringLiteral("清");
        auto* key = new QPushButton(caption, keysGroup);
        key->setObjectName(QStringLiteral("pbsz_%1").arg(k));
        // Push buttons in a QDialog are auto-default, so Enter in the field could press a digit
        // key; turning that off keeps these twelve out of it.
        key->setAutoDefault(false);
        key->setFixedSize(34, 28);
        if (k < 10)
            key->setFont(keyFont);
        // Two rows of six: 5 lands at row 0, column 5, and 退 (k = 10) at row 1, column 4.
        keys->addWidget(key, k / 6, k % 6);
        // 退 chops nothing from an empty field, as chopped must not be asked for more characters
        // than there are.
        connect(key, &QPushButton::clicked, this, [this, k, caption] {
            if (k < 10)
                m_field->setText(m_field->text() + caption);
            else if (k == 10)
                m_field->setText(m_field->text().chopped(m_field->text().isEmpty() ? 0 : 1));
            else
                m_field->clear();
        });
    }
    auto* bottom = new QHBoxLayout;
    QPushButton* ok = button(QStringLiteral("pb_0"), QStringLiteral("确定"));
    QPushButton* cancel = button(QStringLiteral("pb_1"), QStringLiteral("取消"));
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* body = new QVBoxLayout(this);
    body->addWidget(m_field);
    body->addLayout(countRow);
    body->addWidget(keysGroup);
    body->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &BankerEditPanel::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The row: digits, counts "1,2", repeat flag "1"/"0".
    if (m_list && m_row >= 1 && m_row <= m_list->rowCount()) {
        // m_row counts from 1, the list from rows() from 0. value() gives an empty string for a
        // missing cell, so a short row loads without an index error.
        const QStringList cells = m_list->rows().at(m_row - 1);
        m_field->setText(cells.value(0));
        const std::array<bool, 5> counts = MainAreaRules::bankerCounts(cells.value(1));
        for (std::size_t k = 0; k < counts.size(); ++k)
            m_countBoxes[qsizetype(k)]->setChecked(counts[k]);
        m_repeats->setChecked(cells.value(2) == QStringLiteral("1"));
    }
}

void BankerEditPanel::showEvent(QShowEvent* event)
{
    PanelDialog::showEvent(event);
    if (QWidget* main = parentWidget()) {
        const QRect frame = main->frameGeometry();
        // With the main frame's left at 100 and bottom at 900, a margin of 33 pixels and a panel
        // 400 high, the requested corner is (133, 467).
        ScreenPlacement::placeOnScreen(this,
                                       {frame.left() + Twips::toPixels(500),
                                        frame.bottom() - Twips::toPixels(500) - frameGeometry().height()});
    }
}

void BankerEditPanel::confirm()
{
    std::array<bool, 5> counts{};
    for (std::size_t k = 0; k < counts.size(); ++k)
        counts[k] = m_countBoxes[qsizetype(k)]->isChecked();
    const MainAreaRules::AddOutcome edited =
        MainAreaRules::editedBankerRow(m_field->text(), counts, m_repeats->isChecked());
    // A refused edit leaves the dialog open and the list as it was, so the user can correct the
    // entry.
    if (!edited.row) {
        Notice::info(edited.refusal);
        return;
    }
    if (m_list && m_row >= 1 && m_row <= m_list->rowCount()) {
        QTreeWidgetItem* item = m_list->topLevelItem(m_row - 1);
        // Column 0 is not part of the row's cells, hence the shift by one: cell 0, the digits,
        // goes to column 1.
        for (int cell = 0; cell < edited.row->size(); ++cell)
            item->setText(cell + 1, edited.row->at(cell));
        // The cells are written straight into the item, so the list's listeners are told here,
        // once, after all of them are in place.
        emit m_list->rowsChanged();
    }
    accept();
}

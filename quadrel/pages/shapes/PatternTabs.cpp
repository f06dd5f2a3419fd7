/*
 * Builds two tab pages of five families each and turns the user's choices into signals. Page one
 * covers families 0 to 4 and page two 5 to 9; the family number goes into the widget names and
 * into both signals. No choice is stored here, so a receiver has to act on straightChosen and
 * groupChosen.
 */
#include "pages/shapes/PatternTabs.h"

#include "pagerules/ShapePatterns.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

PatternTabs::PatternTabs(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("tab_xingtai"));
    addTab(makePage(0), QStringLiteral("形态一"));
    addTab(makePage(5), QStringLiteral("形态二"));
}

QWidget* PatternTabs::makePage(int firstFamily)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    for (int column = 0; column < 5; ++column) {
        // On the second page column 2 is family 5 + 2 = 7, with the widgets cbx_7 and lb_7.
        const int family = firstFamily + column;
        const QString index = QString::number(family);

        auto* combo = new QComboBox(page);
        combo->setObjectName(QStringLiteral("cbx_") + index);
        combo->setPlaceholderText(ShapePatterns::comboName(family));
        // The order must stay that of groupEntries(family): groupChosen sends the combo index, and
        // ShapeListEditor::addGroup uses it as an index into the same entries.
        for (const ShapePatterns::GroupEntry& entry : ShapePatterns::groupEntries(family))
            combo->addItem(entry.text);
        combo->setCurrentIndex(-1);
        // Choosing an entry adds a row even when it is the entry already shown.
        connect(combo, &QComboBox::activated, this,
                [this, family](int entry) { emit groupChosen(family, entry); });

        auto* list = new QListWidget(page);
        list->setObjectName(QStringLiteral("lb_") + index);
        list->addItems(ShapePatterns::patterns(family));
        connect(list, &QListWidget::itemClicked, this,
                [this, family](QListWidgetItem* item) { emit straightChosen(family, item->text()); });

        grid->addWidget(combo, 0, column);
        grid->addWidget(list, 1, column);
    }
    // Only the page's first family is asked, and its answer decides the note for all five columns.
    if (ShapePatterns::needsDraws(firstFamily)) {
        auto* note = new QLabel(
            QStringLiteral("此处操作要求先打开【开奖号码】更新功能，请点击软件下方的【启动更新】。"), page);
        note->setObjectName(QStringLiteral("lbl_xingtai_note"));
        note->setWordWrap(true);
        grid->addWidget(note, 2, 0, 1, 5);
    }
    return page;
}

/*
 * A window that joins front and back number parts into four-digit numbers, in a two-digit or a
 * three-digit form chosen at construction. Either compose button passes both input texts and the
 * part width to Conversions, and showResult() puts the returned text and count on display. The
 * width also decides titles, captions and the buttons of the input areas.
 */
#include "tools/CompositionWindow.h"

#include "toolrules/Conversions.h"
#include "tools/NumberArea.h"
#include "tools/ToolText.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// Any width other than 3 is taken as 2, so the later code has just two cases to handle. Qt::Window
// makes this a window of its own even when it has a parent.
CompositionWindow::CompositionWindow(int partWidth, NumberTarget* target, QWidget* parent)
    : QWidget(parent, Qt::Window), m_width(partWidth == 3 ? 3 : 2)
{
    const bool two = m_width == 2;
    setObjectName(two ? QStringLiteral("qianhouhecheng") : QStringLiteral("hecheng"));
    setWindowTitle(two ? QStringLiteral("前二、后二合成四码") : QStringLiteral("前三后三合成四码"));
    m_front = new NumberArea(two ? QStringLiteral("前二号码区") : QStringLiteral("前三号码区"), this);
    m_back = new NumberArea(two ? QStringLiteral("后二号码区") : QStringLiteral("后三号码区"), this);
    m_result = new NumberArea(QStringLiteral("四码结果展示区"), this);
    m_front->setObjectName(QStringLiteral("qianqu"));
    m_back->setObjectName(QStringLiteral("houqu"));
    m_result->setObjectName(QStringLiteral("jieguoqu"));
    // Both inputs get the same buttons, but the third kind depends on the form: clear for
    // two-digit parts, format at width 3 for three-digit parts.
    for (NumberArea* area : {m_front, m_back}) {
        area->addPaste();
        if (two)
            area->addClear();
        else
            area->addFormat(3);
        area->addCopy();
    }
    m_result->addCopy();
    QPushButton* exportButton = m_result->addButton(QStringLiteral("导出号码"));
    // The menu is given the result area's edit, so m_result must be built before this line.
    exportButton->setMenu(ToolText::exportMenu(this, target, m_result->edit()));
    m_count = new QLabel(QStringLiteral("注数：0"), this);
    m_count->setObjectName(QStringLiteral("lbl_zhushu"));

    auto* direct =
        new QPushButton(two ? QStringLiteral(">>直接合成四码>>") : QStringLiteral(">>直接合成四码"), this);
    auto* free =
        new QPushButton(two ? QStringLiteral(">>自由合成四码>>") : QStringLiteral(">>自由合成四码"), this);
    direct->setObjectName(QStringLiteral("zhijiehecheng"));
    free->setObjectName(QStringLiteral("ziyouhecheng"));
    connect(direct, &QPushButton::clicked, this, &CompositionWindow::composeDirect);
    connect(free, &QPushButton::clicked, this, &CompositionWindow::composeFree);

    auto* note = new QLabel(
        two ? QStringLiteral("前二、后二是针对四码而言的。转换的四码是不分前四、后四的，使用中请注意体会")
            : QStringLiteral("前三、后三是针对四码而言的。转换的四码是不分前四、后四的，使用中请注意体会"),
        this);
    // Without wrapping, the one-line note would force a large minimum width on the window.
    note->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(direct);
    buttons->addWidget(free);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_front, 0, 0);
    grid->addWidget(m_back, 1, 0);
    // The buttons and the result area span both input rows, which keeps them beside the front and
    // back areas together.
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addWidget(m_result, 0, 2, 2, 1);
    grid->addWidget(m_count, 2, 2);
    grid->addWidget(note, 2, 0, 1, 2);
    resize(760, 520);
}

// Each click composes afresh from the current input texts, so later edits show only after another
// click.
void CompositionWindow::composeDirect()
{
    const auto out = Conversions::composeDirect(m_front->text(), m_back->text(), m_width);
    showResult(out.text, out.count);
}

void CompositionWindow::composeFree()
{
    const auto out = Conversions::composeFree(m_front->text(), m_back->text(), m_width);
    showResult(out.text, out.count);
}

// Replaces the previous result. The count is the one Conversions returned, not a recount of the
// text, so both must come from the same call.
void CompositionWindow::showResult(const QString& text, int count)
{
    m_result->setText(text);
    m_count->setText(QStringLiteral("注数：") + QString::number(count));
}

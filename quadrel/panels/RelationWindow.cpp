/*
 * Lets the user collect conditions on pairs of digit positions and computes the numbers left once
 * those matching a condition are removed. Six combo boxes describe one condition, addRow() stores
 * it as text in the list, and calculate() parses the rows back and subtracts their matches from
 * the full set. The outcome is shown as text and also kept as the working set, from which the
 * sample number for the current choices is taken. Complement, saving and export work on the text
 * in the result field.
 */
#include "panels/RelationWindow.h"

#include "panels/ListRowRemoval.h"
#include "setwork/SetText.h"
#include "util/FileC.h"
#include "widgets/ConditionList.h"
#include "widgets/ExportMenu.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The six pairs that four positions can form. Entry i labels combo box i, whose choice chosen()
// stores as relation i, so the order here has to stay in step with RelationRows.
const char16_t* const kPositionNames[6][2] = {{u"千", u"百"}, {u"千", u"十"}, {u"千", u"个"},
                                              {u"百", u"十"}, {u"百", u"个"}, {u"十", u"个"}};
}

RelationWindow::RelationWindow(QWidget* owner)
    : PanelDialog(QStringLiteral("Form22"), QStringLiteral("定位关系-高级设置"), owner),
      m_sample(new QLabel(QStringLiteral("0000"), this)), m_count(new QLabel(QStringLiteral("0"), this)),
      m_result(new QPlainTextEdit(this)), m_list(new ConditionList(QStringLiteral("lv"),
                                                                   {{QStringLiteral("序号"), 600},
                                                                    {QStringLiteral("条件内容"), 6000},
                                                                    {QStringLiteral("附加内容"), 1000}},
                                                                   this))
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("cbx_gx_%1").arg(i));
        box->addItems(RelationRows::relationTexts()); // filled before the scan is connected
        m_choices << box;
        // Three pairs to a row, each taking three columns for name, box and name. Pair 4 (百, 个)
        // lands in row 1 with its box in column 4.
        grid->addWidget(new QLabel(QString::fromUtf16(kPositionNames[i][0]), this), i / 3, (i % 3) * 3);
        grid->addWidget(box, i / 3, (i % 3) * 3 + 1);
        grid->addWidget(new QLabel(QString::fromUtf16(kPositionNames[i][1]), this), i / 3, (i % 3) * 3 + 2);
        // chosen() reads all six boxes. Filling a box changes its index, so a connection made
        // before addItems() would call updateSample() while m_choices is still incomplete.
        connect(box, &QComboBox::currentIndexChanged, this, &RelationWindow::updateSample);
    }
    auto* sampleRow = new QHBoxLayout;
    auto* sampleLabel = new QLabel(QStringLiteral("示例号码："), this);
    sampleLabel->setObjectName(QStringLiteral("Label1"));
    m_sample->setObjectName(QStringLiteral("Label2"));
    sampleRow->addWidget(sampleLabel);
    sampleRow->addWidget(m_sample);
    sampleRow->addStretch();
    QPushButton* add = button(QStringLiteral("PushButton2"), QStringLiteral("+添加条件+"));
    QPushButton* remove = button(QStringLiteral("PushButton5"), QStringLiteral("删除"));
    QPushButton* clear = button(QStringLiteral("PushButton3"), QStringLiteral("清空"));
    for (QPushButton* b : {add, remove, clear})
        sampleRow->addWidget(b);

    m_list->setMinimumHeight(160);
    m_result->setObjectName(QStringLiteral("rt"));
    m_result->setMinimumHeight(120);
    auto* resultRow = new QHBoxLayout;
    QPushButton* calc = button(QStringLiteral("PushButton1"), QStringLiteral("计算结果"));
    QPushButton* inverse = button(QStringLiteral("PushButton4"), QStringLiteral("计算反集"));
    QPushButton* numbers = button(QStringLiteral("PushButton6"), QStringLiteral("号码操作"));
    auto* countLabel = new QLabel(QStringLiteral("号码注数："), this);
    countLabel->setObjectName(QStringLiteral("Label3"));
    m_count->setObjectName(QStringLiteral("Label4"));
    for (QWidget* w : std::initializer_list<QWidget*>{calc, inverse, numbers, countLabel, m_count})
        resultRow->addWidget(w);
    resultRow->addStretch();

    auto* body = new QVBoxLayout(this);
    body->addLayout(grid);
    body->addLayout(sampleRow);
    body->addWidget(m_list);
    body->addLayout(resultRow);
    body->addWidget(m_result);
    setMinimumWidth(720);

    connect(add, &QPushButton::clicked, this, &RelationWindow::addRow);
    connect(remove, &QPushButton::clicked, this, &RelationWindow::deleteRow);
    connect(clear, &QPushButton::clicked, this, &RelationWindow::clearRows);
    connect(calc, &QPushButton::clicked, this, &RelationWindow::calculate);
    connect(inverse, &QPushButton::clicked, this, &RelationWindow::complement);
    buildMenu();
    // The menu pointer is read through `this` at the click, and the button is passed along so that
    // the menu can open below it.
    connect(numbers, &QPushButton::clicked, this,
            [this, numbers] { ExportMenu::popupBelow(m_menu, numbers); });
}

// The menu gets a callable for the text, because the result is still empty while the menu is being
// built. The two deliver entries each pair an export signal with accept(), which closes this
// window.
void RelationWindow::buildMenu()
{
    auto text = [this] { return resultText(); };
    m_menu = ExportMenu(this, text, QStringLiteral("numberMenu"))
                 .copy(QStringLiteral("复制号码"))
                 .separator()
                 .toFile(QStringLiteral("导出号码至文件"), [this](const QString&) { saveToFile(); })
                 .separator()
                 .deliver(
                     QStringLiteral("mnu_keep"), QStringLiteral("导出号码至【定-直选号码】"),
                     [this](const QString& numbers) { emit exportToKeep(numbers); }, [this] { accept(); })
                 .deliver(
                     QStringLiteral("mnu_kill"), QStringLiteral("导出号码至【杀-直选号码】"),
                     [this](const QString& numbers) { emit exportToKill(numbers); }, [this] { accept(); })
                 .menu();
}

// The box index is cast straight to a Relation, so relationTexts() must list its texts in the
// order of the enum values. A box without a selection reports -1, which is raised to 0.
RelationRows::Relations RelationWindow::chosen() const
{
    RelationRows::Relations relations{};
    for (int i = 0; i < 6; ++i)
        relations[std::size_t(i)] = RelationRows::Relation(std::max(0, m_choices[i]->currentIndex()));
    return relations;
}

// Looks for a number in the working set that fits the current choices. After calculate() that set
// is the last result, so a later change of choice samples from what was left.
void RelationWindow::updateSample()
{
    const int number = RelationRows::sample(chosen(), m_working);
    // A negative value means that no number fits, and the label goes blank. Otherwise zeros are
    // added on the left up to four digits: 7 is shown as "0007".
    m_sample->setText(number < 0 ? QString() : QString::number(number).rightJustified(4, u'0'));
}

QString RelationWindow::sampleText() const
{
    return m_sample->text();
}

QString RelationWindow::resultText() const
{
    return m_result->toPlainText();
}

void RelationWindow::addRow()
{
    // The second cell, for the additional content, stays empty; calculate() reads only the first.
    m_list->appendRow({RelationRows::rowText(chosen()), QString()});
}

void RelationWindow::deleteRow()
{
    ListRowRemoval::removeCurrent(*m_list);
}

void RelationWindow::clearRows()
{
    m_list->clearRows();
}

void RelationWindow::calculate()
{
    // From the full set each time: rows deleted or cleared since the last result take nothing.
    m_working = NumberSet::all();
    // A number has to escape every row to remain, and one that matches several rows is simply
    // removed once, so the order of the rows does not matter. With an empty list the full set is
    // the result.
    for (const QStringList& row : m_list->rows())
        m_working.subtract(RelationRows::matches(RelationRows::fromRowText(row.value(0))));
    showResult(SetText::write(m_working), m_working.count());
}

// Starts from the text in the result field, not from the list or the working set, so edits made
// there by hand count. The text has to be read before showResult() replaces it.
void RelationWindow::complement()
{
    int count = 0;
    const QString text = RelationRows::complementText(m_result->toPlainText(), &count);
    showResult(text, count);
    // The complement does not become the working set: samples are drawn from the full set again
    // until the next calculation.
    m_working = NumberSet::all();
}

void RelationWindow::saveToFile()
{
    const QString path = FileDialog::getSaveFileName(this, QStringLiteral("保存号码"), QString(),
                                                     QStringLiteral("文本文件|*.txt"));
    // An empty path means that the user cancelled the dialog, so nothing is written or reported.
    if (path.isEmpty())
        return;
    // A file that cannot be written is reported; the result stays in the window.
    if (!FileC().Save_File(path, resultText(), -1))
        Notice::info(QStringLiteral("75\r\n文件无法写入：") + QDir::toNativeSeparators(path));
}

// Text and count are replaced together so that they agree. The count comes from the caller and is
// not derived from the text, so typing in the field does not change the label.
void RelationWindow::showResult(const QString& text, int count)
{
    m_result->setPlainText(text);
    m_count->setText(QString::number(count));
}

/*
 * Shows why a number is or is not in the result, with the costly analysis done once. The first
 * trace() keeps the number in m_pending and starts prepare(), which works on another thread;
 * onPrepared() stores the diagnosis and shows the waiting number. From then on trace() goes
 * straight to showTrace(). The diagnosis is never rebuilt, which holds because the dialog's model
 * and context don't change after the constructor.
 */
#include "diagnosisui/NumberTraceDialog.h"

#include "diagnosis/SchemeDiagnosis.h"
#include "diagnosisui/NumberTraceTable.h"
#include "widgets/Notice.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

NumberTraceDialog::NumberTraceDialog(const ConditionModel& model, const RunContext& context, QWidget* parent)
    : QDialog(parent), m_model(model), m_context(context), m_table(new NumberTraceTable(this)),
      m_number(new QLineEdit(this)), m_traceButton(new QPushButton(u"追踪"_s, this)),
      m_status(new QLabel(this)), m_view(new QTableView(this))
{
    setObjectName(u"dlg_haomazhuizong"_s);
    setWindowTitle(u"号码追踪"_s);
    // The trace needs no history file: it never writes one.
    m_context.programDir.clear();
    m_context.showtime = false;

    m_number->setObjectName(u"fe_zhuizong_haoma"_s);
    m_number->setPlaceholderText(u"四位号码"_s);
    m_number->setMaxLength(8); // blanks around the digits are allowed
    m_traceButton->setObjectName(u"cmd_zhuizong"_s);
    m_traceButton->setDefault(true);
    m_status->setObjectName(u"lbl_zhuizong"_s);
    m_status->setText(u"输入四位号码，查看它不在计算结果中的原因。"_s);
    m_view->setObjectName(u"lv_zhuizong"_s);
    m_view->setModel(m_table);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setStretchLastSection(true);

    auto* input = new QHBoxLayout;
    input->addWidget(new QLabel(u"号码："_s, this));
    input->addWidget(m_number);
    input->addWidget(m_traceButton);
    input->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(input);
    layout->addWidget(m_status);
    layout->addWidget(m_view);
    resize(640, 360);

    connect(m_traceButton, &QPushButton::clicked, this, [this] { trace(m_number->text()); });
    connect(m_number, &QLineEdit::returnPressed, this, [this] { trace(m_number->text()); });
    connect(&m_watcher, &QFutureWatcher<std::shared_ptr<const SchemeDiagnosis>>::finished, this,
            &NumberTraceDialog::onPrepared);
}

NumberTraceDialog::~NumberTraceDialog() = default;

void NumberTraceDialog::trace(const QString& text)
{
    // Puts in a number passed by a caller; text typed by the user is left alone, since setText()
    // would move the cursor.
    if (m_number->text() != text)
        m_number->setText(text);
    const int number = SchemeDiagnosis::parseNumber(text);
    if (number < 0) {
        Notice::error(u"请输入四位号码！"_s);
        return;
    }
    if (m_diagnosis) {
        showTrace(number);
        return;
    }
    // A later request replaces a waiting one. Ask for 0123 and then 4567 during the analysis, and
    // only 4567 is shown.
    m_pending = number;
    prepare();
}

void NumberTraceDialog::prepare()
{
    // The disabled button doesn't stop Return in the field or a caller of trace(), so a second
    // analysis is held off here.
    if (m_preparing)
        return;
    m_preparing = true;
    m_traceButton->setEnabled(false);
    m_status->setText(u"正在分析方案…"_s);
    // The task owns copies of its inputs: closing the dialog meanwhile leaves it nothing dangling.
    m_watcher.setFuture(QtConcurrent::run([model = m_model, context = m_context] {
        return std::shared_ptr<const SchemeDiagnosis>(std::make_shared<SchemeDiagnosis>(model, context));
    }));
}

void NumberTraceDialog::onPrepared()
{
    m_diagnosis = m_watcher.result();
    m_preparing = false;
    m_traceButton->setEnabled(true);
    // exchange() hands the number over and leaves -1, the mark for none waiting. 0 is a valid
    // number, hence the test for >= 0.
    if (m_pending >= 0)
        showTrace(std::exchange(m_pending, -1));
}

void NumberTraceDialog::showTrace(int number)
{
    // The table gets the trace first, because statusText() reads it from there.
    m_table->setTrace(m_diagnosis->trace(number));
    m_status->setText(m_table->statusText());
    m_view->resizeColumnsToContents();
    emit traced();
}

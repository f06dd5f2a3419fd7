#pragma once

#include "model/ConditionModel.h"
#include "run/RunContext.h"

#include <QDialog>
#include <QFutureWatcher>
#include <memory>

class NumberTraceTable;
class SchemeDiagnosis;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// "号码追踪": why a four-digit number is (not) in the result of the conditions of a run. The
// per-group failures of every number are worked out off the window's thread the first time a
// number is asked for; each trace after that is a look-up.
class NumberTraceDialog : public QDialog
{
    Q_OBJECT

public:
    NumberTraceDialog(const ConditionModel& model, const RunContext& context, QWidget* parent = nullptr);
    ~NumberTraceDialog() override;

    // Traces the number text (as if typed and asked for); a text that is not four digits is refused
    // with a message.
    void trace(const QString& text);
    // From the first trace until its prepared result reaches the window.
    bool isPreparing() const { return m_preparing; }
    const NumberTraceTable* table() const { return m_table; }

signals:
    // A trace is shown.
    void traced();

private:
    void prepare();
    void onPrepared();
    void showTrace(int number);

    ConditionModel m_model;
    RunContext m_context;
    std::shared_ptr<const SchemeDiagnosis> m_diagnosis;
    QFutureWatcher<std::shared_ptr<const SchemeDiagnosis>> m_watcher;
    int m_pending = -1; // the number asked for while the diagnosis is being prepared
    // Not the task's own state: a task done but not yet delivered is still being prepared.
    bool m_preparing = false;

    NumberTraceTable* m_table;
    QLineEdit* m_number;
    QPushButton* m_traceButton;
    QLabel* m_status;
    QTableView* m_view;
};

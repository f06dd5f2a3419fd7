#pragma once

#include <QDialog>
#include <QList>
#include <vector>

class QTabWidget;
class CountTableView;
struct CountTable;

// "结果排序": frequency tables of the result's attribute values, sortable by heading clicks,
// each with a bar chart. The single-value page is filled at opening, the two other pages when
// first selected. Modal; changes nothing outside itself.
class ResultSortingDialog : public QDialog
{
    Q_OBJECT

public:
    // The result text with blanks trimmed at both ends.
    explicit ResultSortingDialog(const QString& resultText, QWidget* parent = nullptr);

    QString str() const { return m_text; }
    QTabWidget* pages() const { return m_pages; }
    bool multiValueFilled() const { return m_multiFilled; }
    bool shapesFilled() const { return m_shapesFilled; }
    // A table by its sub-tab and heading (the heading empty when the sub-tab has one table).
    CountTableView* table(const QString& tab, const QString& title = QString()) const;

protected:
    void done(int result) override;

private:
    void pageSelected(int index);
    QWidget* buildPage(const QList<CountTable>& tables);

    QString m_text;
    std::vector<int> m_multiplicity;
    QTabWidget* m_pages;
    QList<CountTableView*> m_tables;
    bool m_multiFilled = false;
    bool m_shapesFilled = false;
};

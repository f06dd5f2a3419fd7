/*
 * Builds the row of copy, paste, clear and normalise buttons under a code field and wires each to
 * that field. The count label it returns is written here only by 规范化, so after a paste, a clear or
 * typing it still shows the earlier count until the caller or the next 规范化 sets it.
 */
#include "pages/numbers/PageControls.h"

#include "pages/shapes/EditorButton.h"
#include "widgets/MultiLineField.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

QLabel* countLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(objectName);
    label->setToolTip(QStringLiteral("规范化后的个数"));
    // Room for five digits is reserved from the start, so the row keeps its layout while the count
    // grows from "0" to something like "12345".
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

QLabel* PageControls::addCommandRow(QBoxLayout* layout, MultiLineField* field,
                                    const std::array<QString, 4>& buttonNames, const QString& countName,
                                    CodeTextForms::Counted (*normalise)(const QString&), QWidget* parent)
{
    auto* buttons = new QHBoxLayout;
    const std::array<QString, 4> captions{QStringLiteral("复制"), QStringLiteral("粘贴"),
                                          QStringLiteral("清空"), QStringLiteral("规范化")};
    std::array<QPushButton*, 4> pushButtons{};
    for (std::size_t b = 0; b < 4; ++b) {
        pushButtons[b] = makeEditorButton(buttonNames[b], captions[b], parent);
        buttons->addWidget(pushButtons[b]);
    }
    buttons->addStretch();
    QLabel* count = countLabel(countName, parent);
    buttons->addWidget(count);
    layout->addLayout(buttons);

    QObject::connect(pushButtons[0], &QPushButton::clicked, field, &MultiLineField::copyToClipboard);
    QObject::connect(pushButtons[1], &QPushButton::clicked, field, &MultiLineField::pasteFromClipboard);
    QObject::connect(pushButtons[2], &QPushButton::clicked, field, &MultiLineField::clear);
    // The field is the connection's context, so the handler ends with it. Text and count come from
    // one result and therefore describe the same numbers.
    QObject::connect(pushButtons[3], &QPushButton::clicked, field, [field, count, normalise] {
        const CodeTextForms::Counted normalised = normalise(field->modelText());
        field->setModelText(normalised.text);
        count->setNum(normalised.count);
    });
    return count;
}

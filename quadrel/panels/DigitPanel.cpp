/*
 * Builds a keypad panel over the base class's field and adds ten keys that each replace the
 * field's text with a fixed digit set. The Keypad keeps the red keys in step with its own presses;
 * text set from elsewhere needs showDigitsOfField afterwards. Confirming and writing back to the
 * target are left to FieldPanel.
 */
#include "panels/DigitPanel.h"

#include "panels/Keypad.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

DigitPanel::DigitPanel(QLineEdit* target, QWidget* owner)
    : FieldPanel(QStringLiteral("Form15"), QStringLiteral("快捷点选面板"), target, owner)
{
    auto* pad = new QGridLayout;
    const std::array<QPushButton*, 15> keys =
        keypadKeys(pad, {QStringLiteral("清"), QStringLiteral(","), QStringLiteral("←"), QStringLiteral("空"),
                         QStringLiteral(":")});
    keys[14]->hide(); // ":" has no effect in this panel
    m_keypad = new Keypad(keys, field(), QStringLiteral(","));

    const QStringList shapes{QStringLiteral("大"), QStringLiteral("中"), QStringLiteral("小"),
                             QStringLiteral("质"), QStringLiteral("合"), QStringLiteral("奇"),
                             QStringLiteral("偶"), QStringLiteral("0"),  QStringLiteral("1"),
                             QStringLiteral("2")};
    // Paired with shapes by index: 大 gives 56789, and the keys 0, 1 and 2 give the digits with
    // that remainder on division by 3, so 1 gives 147.
    const QStringList sets{QStringLiteral("56789"), QStringLiteral("3456"),  QStringLiteral("01234"),
                           QStringLiteral("12357"), QStringLiteral("04689"), QStringLiteral("13579"),
                           QStringLiteral("02468"), QStringLiteral("0369"),  QStringLiteral("147"),
                           QStringLiteral("258")};
    for (int k = 0; k < 10; ++k) {
        QPushButton* key = button(QStringLiteral("pbxt_%1").arg(k), shapes[k]);
        key->setFixedSize(34, 28);
        pad->addWidget(key, 3 + k / 5, k % 5);
        // The set is captured by value because sets is gone once the constructor returns.
        connect(key, &QPushButton::clicked, this, [this, set = sets[k]] {
            field()->setText(set);
            m_keypad->showDigitsOfField();
        });
    }
    QPushButton* ok = button(QStringLiteral("pb_0"), QStringLiteral("确定"));
    QPushButton* cancel = button(QStringLiteral("pb_1"), QStringLiteral("取消"));
    layOut(pad, ok, cancel);

    if (target) { // the panel opens on the field's current value
        field()->setText(target->text());
        m_keypad->showDigitsOfField();
    }
}

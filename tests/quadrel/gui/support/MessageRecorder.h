#pragma once

#include "util/MessageSink.h"
#include "util/QuestionBox.h"

#include <QList>
#include <QString>

// Records every message the window shows (instead of a box) while it lives, and resets the
// preset answers of questions.
class MessageRecorder
{
public:
    struct Message
    {
        QString title;
        QString text;
        MessageSink::Icon icon;
    };

    MessageRecorder()
    {
        QuestionBox::resetForTest();
        MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon icon) {
            m_messages.append({title, text, icon});
        });
    }
    ~MessageRecorder() { MessageSink::setHandler({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<Message>& messages() const { return m_messages; }
    int count() const { return int(m_messages.size()); }
    QString lastText() const { return m_messages.isEmpty() ? QString() : m_messages.last().text; }
    void clear() { m_messages.clear(); }

private:
    QList<Message> m_messages;
};

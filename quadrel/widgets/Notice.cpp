/*
 * Maps the notice's icon to the message sink's and passes the message on, with Information as the
 * starting choice.
 */
#include "widgets/Notice.h"

#include "util/MessageSink.h"

void Notice::show(const QString& text, Icon icon, const QString& title)
{
    MessageSink::Icon sinkIcon = MessageSink::Icon::Information;
    if (icon == Icon::Error)
        sinkIcon = MessageSink::Icon::Critical;
    else if (icon == Icon::None)
        sinkIcon = MessageSink::Icon::None;
    MessageSink::show(title, text, sinkIcon);
}

/*
 * Catches exceptions that escape event delivery before they can unwind into Qt's event loop. A
 * caught error is mapped to a number and a description, formatted as two lines and handed to
 * MessageSink.
 */
#include "util/GuardedApplication.h"

#include "util/MessageSink.h"

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        MessageSink::show(u"错误提示"_s, messageText(reportOf(error)), MessageSink::Icon::Critical);
    } catch (...) {
        MessageSink::show(u"错误提示"_s, messageText({5, u"未知错误"_s}), MessageSink::Icon::Critical);
    }
    return false;
}

GuardedApplication::ErrorReport GuardedApplication::reportOf(const std::exception& error)
{
    // The numbers players quote when they report a fault; they name the kind of error.
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return {7, u"内存不足"_s};
    // Both types derive from std::exception through std::logic_error, so they must be tested
    // before the general case below, which would report them under number 5 with their what()
    // text.
    if (dynamic_cast<const std::out_of_range*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return {9, u"下标越界"_s};
    const QString what = QString::fromLocal8Bit(error.what());
    return {5, what.isEmpty() ? u"无效的过程调用或参数"_s : what};
}

QString GuardedApplication::messageText(const ErrorReport& report)
{
    return u"错误标识号："_s + QString::number(report.number) + u"\r\n错误描述："_s + report.description;
}

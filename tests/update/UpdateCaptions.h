/*
 * Holds the update window's texts as inline constants, so all source files that include them share
 * one object per text.
 */
#pragma once

#include <QString>

// The captions and messages the user sees in the update window.
namespace UpdateCaptions {

inline const QString UpdateQuestion = QStringLiteral("程序更新完毕，是否重新打开？");
// The two adjacent literals join into one string; the double line break puts an empty line between
// the notice to wait and the warning about quitting midway.
inline const QString CloseWarning =
    QStringLiteral("升级程序尚未完成，请稍后......\r\n\r\n"
                   "【警告】：如果中途退出升级程序，将会造成不可预知的错误，请谨慎操作！");
inline const QString NoAddress = QStringLiteral("未设置更新地址，无法下载");
inline const QString NoResult = QStringLiteral("更新包未留下更新说明，更新未完成");
inline const QString NoVersion = QStringLiteral("未找到新版本信息");
inline const QString PackageFailed = QStringLiteral("更新包运行失败，更新未完成");
inline const QString Replacing = QStringLiteral("正在替换文件");
inline const QString SignatureRefused = QStringLiteral("更新包签名校验失败，未运行更新包");
inline const QString Receiving = QStringLiteral("开始接收数据...");
inline const QString Stopped = QStringLiteral("停止下载");
inline const QString Paused = QStringLiteral("暂停下载");
inline const QString BadStatus = QStringLiteral("连接服务器失败");
inline const QString Downloaded = QStringLiteral("下载完毕");
inline const QString Unpacking = QStringLiteral("正在解压缩文件...");

} // namespace UpdateCaptions

/*
 * Two stateless mappings link the download control to the window: a state number becomes a step,
 * and a step becomes the text of the state row. UpdateProcedure::onStateChanged() chains them
 * through setStep(). Steps outside the download, such as Unpacking, are set by the procedure
 * itself and use the caption only.
 */
#include "update/UpdateStep.h"

namespace UpdateSteps {

QString caption(UpdateStep step)
{
    // Without a default label, a compiler can warn when a new step has no text here.
    switch (step) {
    case UpdateStep::Ready:
        return {};
    case UpdateStep::NoVersion:
        return QStringLiteral("未找到新版本信息");
    case UpdateStep::NoAddress:
        return QStringLiteral("未设置更新地址，无法下载");
    case UpdateStep::Requesting:
        return QStringLiteral("发送请求...");
    case UpdateStep::ReadingHeaders:
        return QStringLiteral("获取远程文件信息...");
    case UpdateStep::Receiving:
        return QStringLiteral("开始接收数据...");
    case UpdateStep::TransferFailed:
        return QStringLiteral("下载被终止...");
    case UpdateStep::Stopped:
        return QStringLiteral("停止下载");
    case UpdateStep::Paused:
        return QStringLiteral("暂停下载");
    case UpdateStep::BadStatus:
        return QStringLiteral("连接服务器失败");
    case UpdateStep::RequestFailed:
        return QStringLiteral("发送请求失败");
    case UpdateStep::Downloaded:
    // Sharing one text keeps the row unchanged when the signature check begins, though stepChanged
    // still fires.
    case UpdateStep::Verifying:
        return QStringLiteral("下载完毕");
    case UpdateStep::SaveFailed:
        return QStringLiteral("保存路径出错");
    case UpdateStep::Unpacking:
        return QStringLiteral("正在解压缩文件...");
    case UpdateStep::Replacing:
        return QStringLiteral("正在替换文件");
    case UpdateStep::SignatureRefused:
        return QStringLiteral("更新包签名校验失败，未运行更新包");
    case UpdateStep::PackageFailed:
        return QStringLiteral("更新包运行失败，更新未完成");
    case UpdateStep::NoResult:
        return QStringLiteral("更新包未留下更新说明，更新未完成");
    }
    return {};
}

UpdateStep fromDownloadState(int state)
{
    switch (state) {
    case 1:
        return UpdateStep::Requesting;
    case 2:
        return UpdateStep::ReadingHeaders;
    case 3:
        return UpdateStep::Receiving;
    case 4:
        return UpdateStep::TransferFailed;
    case 5:
        return UpdateStep::Stopped;
    case 6:
        return UpdateStep::Paused;
    case 7:
        return UpdateStep::BadStatus;
    case 8:
        return UpdateStep::RequestFailed;
    case 9:
        // This is the step on which tick() starts the signature check, so no other state may map
        // to it.
        return UpdateStep::Downloaded;
    case 10:
        return UpdateStep::SaveFailed;
    default:
        // Ready has an empty caption, so an unknown number, say 11, blanks the row and tick() does
        // nothing.
        return UpdateStep::Ready;
    }
}

} // namespace UpdateSteps

#pragma once

class QCoreApplication;

// Puts a program of the suite into Chinese whatever the system's language: Chinese number, date
// and size forms for every QLocale made afterwards, and Qt's own texts (standard buttons 是, 否,
// 确定, 取消, the file dialog) in Chinese, including the few Qt's catalogue leaves in English.
// Every main() that shows a window calls it once, right after the application object; later
// calls change nothing. False when Qt's translation files are missing (Debian package
// qt6-translations-l10n); the locale and the texts Qt lacks are in place even then.
bool installChineseLanguage(QCoreApplication& app);

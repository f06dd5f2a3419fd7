#pragma once

class QCoreApplication;

// Loads Qt's own Chinese texts into the application, so that standard buttons read 是, 否, 确定
// and 取消 and Qt's dialogs speak the user's language. Once per application; later calls do
// nothing. False when the translation files are missing (Debian package qt6-translations-l10n).
bool installChineseTranslations(QCoreApplication& app);

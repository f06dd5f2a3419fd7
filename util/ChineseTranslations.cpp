/*
 * Finds and installs Qt's Chinese catalogue as a named child of the application.
 */
#include "ChineseTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool installChineseTranslations(QCoreApplication& app)
{
    const QString name = u"qtbase_zh_CN"_s;
    if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr)
        return true;
    auto* translator = new QTranslator(&app);
    // The search above looks for this name, so a second call finds the translator and stops.
    translator->setObjectName(name);
    // Qt's installed files first; a copy beside the program serves where Qt has none.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s)};
    for (const QString& folder : folders) {
        if (translator->load(name, folder) && app.installTranslator(translator))
            return true;
    }
    // Removing the unloaded child lets a later call try again instead of mistaking it for an
    // installed one.
    delete translator;
    return false;
}

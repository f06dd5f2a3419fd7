#include "util/ChineseLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Texts Qt shows but its Chinese catalogue does not hold (the file dialog's type column).
class QtCatalogueGaps : public QTranslator
{
public:
    explicit QtCatalogueGaps(QObject* parent) : QTranslator(parent) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        static const QHash<QByteArray, QString> texts{
            {"QAbstractFileIconProvider|Folder"_ba, u"文件夹"_s},
            {"QAbstractFileIconProvider|File Folder"_ba, u"文件夹"_s},
            {"QAbstractFileIconProvider|Drive"_ba, u"驱动器"_s},
            {"QAbstractFileIconProvider|File"_ba, u"文件"_s},
            {"QAbstractFileIconProvider|Shortcut"_ba, u"快捷方式"_s},
            {"QAbstractFileIconProvider|Alias"_ba, u"替身"_s},
            {"QAbstractFileIconProvider|Unknown"_ba, u"未知"_s},
        };
        return texts.value(QByteArray(context) + '|' + QByteArray(sourceText));
    }
};

bool loadQtCatalogue(QCoreApplication& app, const QString& name)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(name);
    // Qt's installed files first; a copy beside the program serves where Qt has none.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s)};
    for (const QString& folder : folders) {
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
            return true;
    }
    delete translator;
    return false;
}

} // namespace

bool installChineseLanguage(QCoreApplication& app)
{
    const QString catalogue = u"qtbase_zh_CN"_s;
    const QString gaps = u"qtbase_zh_CN_gaps"_s;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (app.findChild<QTranslator*>(gaps, Qt::FindDirectChildrenOnly) == nullptr) {
        // Installed first, asked last: Qt's own catalogue keeps the say where it has a text.
        auto* translator = new QtCatalogueGaps(&app);
        translator->setObjectName(gaps);
        QCoreApplication::installTranslator(translator);
    }
    if (app.findChild<QTranslator*>(catalogue, Qt::FindDirectChildrenOnly) != nullptr)
        return true;
    return loadQtCatalogue(app, catalogue);
}

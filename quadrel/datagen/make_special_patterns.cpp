// Writes the number lists of the special-shape tree into a folder, one file per leaf, from
// the engine's classification. Run by the build; the program folder's data/ receives them.

#include "model/SpecialShapes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_special_patterns OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const QList<SpecialShapeLeaf>& leaves = SpecialShapes::leaves();
    for (qsizetype i = 0; i < leaves.size(); ++i) {
        QSaveFile file(out.filePath(leaves.at(i).fileName));
        const QByteArray content = SpecialShapes::fileContent(int(i)).toLatin1();
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}

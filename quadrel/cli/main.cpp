/*
 * Creates the QCoreApplication first, because the arguments and program folder given to
 * FilterCommand::run come from it, then returns its exit code.
 */
#include "cli/FilterCommand.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return FilterCommand::run(QCoreApplication::arguments(), QCoreApplication::applicationDirPath(), out,
                              err);
}

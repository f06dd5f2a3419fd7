/*
 * Asks for file paths, either through a QFileDialog or from a preset that stands in for one
 * dialog. The getters call takePreset(), which counts the request and uses up the preset, and
 * build a dialog with make() only when there was none. Filters are turned from the caption|pattern
 * form into Qt's before use. Saving also completes the name with a suffix and may ask about
 * replacing a file. A cancel comes back as an empty path or list.
 */
#include "widgets/FileDialog.h"

#include "util/QuestionBox.h"
#include "widgets/FileListColumns.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<QString> FileDialog::takePreset(const QString& title)
{
    ++s_shown;
    s_lastTitle = title;
    std::optional<QString> path = s_nextPath;
    // Used once: the next request without a new preset opens a real dialog.
    s_nextPath.reset();
    return path;
}

void FileDialog::resetForTest()
{
    s_nextPath.reset();
    s_shown = 0;
    s_lastTitle.clear();
}

QString FileDialog::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Takes the parts in pairs: 图片|*.png;*.jpg becomes 图片 (*.png *.jpg), and a caption left
    // without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

QString FileDialog::firstSuffix(const QString& nameFilter)
{
    // The first pattern inside the brackets, when it is "*." followed by a plain suffix.
    static const QRegularExpression firstPattern(u"\\(\\s*\\*\\.([^\\s*?\\[\\]()]+)[\\s)]"_s);
    // From (*.png *.jpg) this captures png and from (*.tar.gz) tar.gz, while (*.*) has no match
    // because a suffix may not hold a star.
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString FileDialog::withSuffix(const QString& path, const QString& suffix)
{
    // Only the file name is searched for a dot: a.b/my1 gets the suffix, v1.2 stays as it is. An
    // empty path stays empty, so a cancel survives.
    if (suffix.isEmpty() || path.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

std::unique_ptr<QFileDialog> FileDialog::make(QWidget* parent, const QString& title, const QString& dir,
                                              const QString& filter, bool forSaving)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, dir, qtFilter(filter));
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Qt's own dialog shows sizes and dates in the system's language; the program shows its own.
    // (A native dialog speaks the system's language and takes no model.)
    dialog->setProxyModel(new FileListColumns(dialog.get()));
    // The dialog holds one default suffix at a time, so it has to be set anew whenever another
    // filter is selected.
    if (forSaving) {
        QFileDialog* shown = dialog.get();
        shown->setDefaultSuffix(firstSuffix(shown->selectedNameFilter()));
        QObject::connect(shown, &QFileDialog::filterSelected, shown, [shown](const QString& nameFilter) {
            shown->setDefaultSuffix(firstSuffix(nameFilter));
        });
    }
    return dialog;
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& filter)
{
    if (const auto preset = takePreset(title))
        return *preset;
    const auto dialog = make(parent, title, dir, filter, false);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& title, const QString& dir,
                                         const QString& filter)
{
    // The empty preset must become an empty list, not a list holding one empty path.
    if (const auto preset = takePreset(title))
        return preset->isEmpty() ? QStringList() : QStringList{*preset};
    const auto dialog = make(parent, title, dir, filter, false);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& filter)
{
    QString chosen;
    QString nameFilter = qtFilter(filter).section(u";;"_s, 0, 0);
    if (const auto preset = takePreset(title)) {
        chosen = *preset;
    } else {
        const auto dialog = make(parent, title, dir, filter, true);
        if (dialog->exec() != QDialog::Accepted)
            return QString();
        chosen = dialog->selectedFiles().value(0);
        nameFilter = dialog->selectedNameFilter();
    }
    // A preset my1 under 方案文件|*.json becomes my1.json here, and since the name changed, an
    // existing file is asked about. Refusing returns the same empty text as a cancel.
    const QString named = withSuffix(chosen, firstSuffix(nameFilter));
    // Qt's dialog has added the suffix and asked already; a preset or a native dialog may not have.
    if (named != chosen && QFileInfo::exists(named) &&
        !QuestionBox::askYesNo(parent, title,
                               u"%1 已存在。\n要替换它吗？"_s.arg(QDir::toNativeSeparators(named)),
                               QuestionBox::Default::No))
        return QString();
    return named;
}

/*
 * Converts the core's pipe-separated filter text into a Qt file dialog filter string. Each
 * description and its semicolon list of patterns becomes "desc (patterns)", the entries are joined
 * by ";;", and every letter in a pattern is turned into a two-case bracket class. DefaultSuffix
 * reads the same text to take the extension from the first pattern.
 */
#include "gui/file_dialog_filter.h"

#include <QStringList>

#include "gui/text_codec.h"

namespace tallow {
namespace {

// "*.PRG" as "*.[pP][rR][gG]".
QString CaseFreePattern(const QString& pattern) {
    if (pattern == QLatin1String("*.*")) {
        return QStringLiteral("*");
    }
    QString result;
    for (QChar c : pattern) {
        // Only letters with distinct cases are bracketed; digits, dots and "*" pass through, so
        // "*.jx2" becomes "*.[jJ][xX]2".
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

QStringList FilterParts(std::string_view filter) {
    return FromBytes(filter).split(QLatin1Char('|'));
}

}  // namespace

QString FileDialogFilter(std::string_view filter) {
    const QStringList parts = FilterParts(filter);
    QStringList filters;
    // Steps in pairs of description and patterns; an odd last part is left for the check below.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns += CaseFreePattern(pattern.trimmed());
        }
        filters +=
            parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    // A lone description names its own pattern, as "JX2 Files(*.jx2)" does.
    if (parts.size() % 2 == 1 && !parts.back().isEmpty()) {
        filters += parts.back();
    }
    return filters.join(QStringLiteral(";;"));
}

QString DefaultSuffix(std::string_view filter) {
    const QStringList parts = FilterParts(filter);
    // Without a "|" the whole text is searched, as in "JX2 Files(*.jx2)": "*." is found, ")" is
    // removed and "jx2" is returned. "*.*" leaves "*" and so gives an empty suffix.
    const QString patterns = parts.size() > 1 ? parts[1] : parts[0];
    const QString first = patterns.section(QLatin1Char(';'), 0, 0).trimmed();
    const qsizetype open = first.indexOf(QLatin1String("*."));
    if (open < 0) {
        return {};
    }
    QString suffix = first.mid(open + 2);
    suffix.remove(QLatin1Char(')'));
    return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
}

}  // namespace tallow

/*
 * Turns a picture string into a regular expression and puts it on a QLineEdit as a validator.
 * PictureEdit also sizes the edit to the picture. Both callers here and in the other dialogs get a
 * parented edit whose text starts as the record's text.
 */
#include "gui/dialogs/picture_edit.h"

#include <QFontMetrics>
#include <QRegularExpressionValidator>

#include "gui/text_codec.h"

namespace tallow {
namespace {

// Worked example: "##:##" becomes "[0-9]{1,2}" followed by the escaped colon and "[0-9]{1,2}";
// "###:##" starts with "[0-9]{1,3}". Characters other than '#' are escaped, so they match only
// themselves.
QString PicturePattern(std::string_view picture) {
    QString pattern;
    size_t at = 0;
    while (at < picture.size()) {
        if (picture[at] != '#') {
            pattern += QRegularExpression::escape(QString(QLatin1Char(picture[at])));
            ++at;
            continue;
        }
        // npos means the run of '#' reaches the end of the picture.
        const size_t run = picture.find_first_not_of('#', at);
        const size_t digits = (run == std::string_view::npos ? picture.size() : run) - at;
        pattern += QStringLiteral("[0-9]{1,%1}").arg(digits);
        at += digits;
    }
    return pattern;
}

}  // namespace

QLineEdit* PictureEdit(std::string_view picture, const std::string& text, QWidget* parent) {
    QLineEdit* edit = PatternEdit(PicturePattern(picture), text, parent);
    // Room for the picture and one more character, which a record's value may
    // need.
    const QString sample = QString(static_cast<qsizetype>(picture.size()) + 1, QLatin1Char('0'));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(sample) + 16);
    return edit;
}

QLineEdit* PatternEdit(const QString& pattern, const std::string& text, QWidget* parent) {
    auto* edit = new QLineEdit(FromBytes(text), parent);
    // The validator is parented to the edit, so it is deleted along with it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

}  // namespace tallow

/*
 * Builds the two labels' fonts, taking a named family only where the font database lists it and a
 * system font otherwise, then setting size and weight.
 */
#include "label_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace qlb {

namespace {

// Needs an exact family-name match; otherwise gives the system font of the given role.
QFont familyOr(const QString& family, QFontDatabase::SystemFont standIn) {
    if (QFontDatabase::families().contains(family)) {
        return QFont(family);
    }
    return QFontDatabase::systemFont(standIn);
}

}  // namespace

namespace LabelFonts {

QFont brushIndicator() {
    QFont font = familyOr(QStringLiteral("MS Sans Serif"), QFontDatabase::GeneralFont);
    font.setPointSizeF(12);
    font.setBold(false);
    return font;
}

QFont status() {
    QFont font = familyOr(QStringLiteral("LcdD"), QFontDatabase::FixedFont);
    // A whole-number size would turn 15.75 into 15.
    font.setPointSizeF(15.75);
    font.setBold(true);
    return font;
}

}  // namespace LabelFonts

}  // namespace qlb

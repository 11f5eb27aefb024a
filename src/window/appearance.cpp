/*
 * Gives the whole application one look, with a style, its palette, a default font and a name, and
 * builds the MS Sans Serif fonts that other code asks for by size.
 */
#include "window/appearance.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void prepareApplication()
{
    // Qt tries these families in order where MS Sans Serif itself is not installed.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arimo")});
    QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    // The toolkit's default font, for every control that sets none.
    QApplication::setFont(msSansSerif(8.25));
    QApplication::setApplicationName(QStringLiteral("Tavola degli elementi"));
}

QFont msSansSerif(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Writes the program's icons for the desktop's theme from the drawing of the
// window's icon: a PNG at the mark's own size and a scalable SVG.
//   icons ICON.png ICON.svg
#include "window/application.h"
#include "window/icon.h"

#include <QApplication>
#include <QFile>

namespace {

// Three decimals at most, without idle zeros: 12.5 goes from "12.500" to "12.5", and 100 from
// "100.000" to "100", as the point stops the loop before the whole part's zeros. A tiny negative
// such as -0.0001 ends as "-0" and becomes "0".
QByteArray number(qreal value)
{
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

// Each move after the first closes the outline before it, and the last Z closes the final one. Qt
// stores a curve as one CurveToElement and two data elements, so the three points run on after a
// single C, as in "C1 2 3 4 5 6".
QByteArray pathData(const QPainterPath &outline)
{
    QByteArray data;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += i == 0 ? "M" : "ZM";
            break;
        case QPainterPath::LineToElement:
            data += 'L';
            break;
        case QPainterPath::CurveToElement:
            data += 'C';
            break;
        case QPainterPath::CurveToDataElement:
            data += ' ';
            break;
        }
        data += number(element.x) + ' ' + number(element.y);
    }
    return data + 'Z';
}

// Later layers paint over earlier ones. The color is written as #rrggbb, which carries no alpha.
QByteArray svg(const std::vector<MarkLayer> &mark)
{
    const QByteArray side = QByteArray::number(markSide);
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n";
    for (const MarkLayer &layer : mark)
        text += "<path fill=\"" + layer.color.name().toLatin1() + "\" fill-rule=\""
            + (layer.outline.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") + "\" d=\""
            + pathData(layer.outline) + "\"/>\n";
    return text + "</svg>\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        qWarning("usage: icons ICON.png ICON.svg");
        return 2;
    }
    // Must come before the QApplication, which picks its platform when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    if (!makersMarkImage(markSide).save(QString::fromLocal8Bit(argv[1])))
        return 1;
    QFile scalable(QString::fromLocal8Bit(argv[2]));
    return scalable.open(QIODevice::WriteOnly) && scalable.write(svg(makersMarkLayers())) > 0 ? 0 : 1;
}

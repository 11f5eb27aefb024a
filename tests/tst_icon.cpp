// The program's icons as installed for the desktop's theme, against the icon the
// window shows, and the name by which a desktop finds them for the running program.

#include "harness.h"

#include <QSvgRenderer>

namespace {

const QString installedRoot = QStringLiteral(INSTALLED_ROOT);

QString installed(const QString &path)
{
    return installedRoot + QStringLiteral("/usr/share/") + path;
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference in any channel, alpha included, and how many pixels
// differ at all.
struct Difference {
    int largest = 0;
    int pixels = 0;
};

Difference difference(const QImage &one, const QImage &other)
{
    Difference found;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int largest = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            found.largest = std::max(found.largest, largest);
            found.pixels += largest > 0;
        }
    return found;
}

} // namespace

class tst_Icon : public QObject {
    Q_OBJECT
private slots:
    void themeIconIsTheWindowIcon_data();
    void themeIconIsTheWindowIcon();
    void desktopFindsTheRunningProgram();
};

void tst_Icon::themeIconIsTheWindowIcon_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("tolerance");
    // The PNG is the same drawing at the same size. The SVG keeps the outlines to a
    // thousandth of a unit, which may shade the letters' edges a little differently.
    QTest::newRow("png at 48") << "48x48/apps/%1.png" << 48 << 0;
    QTest::newRow("svg at 48") << "scalable/apps/%1.svg" << 48 << 8;
    QTest::newRow("svg at 96") << "scalable/apps/%1.svg" << 96 << 8;
}

void tst_Icon::themeIconIsTheWindowIcon()
{
    QFETCH(QString, file);
    QFETCH(int, side);
    QFETCH(int, tolerance);
    const QString path
        = installed(QStringLiteral("icons/hicolor/") + file.arg(QGuiApplication::desktopFileName()));
    QImage theme;
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        QCOMPARE(renderer.defaultSize(), QSize(48, 48));
        theme = QImage(side, side, QImage::Format_ARGB32);
        theme.fill(Qt::transparent);
        QPainter painter(&theme);
        renderer.render(&painter);
    } else {
        QVERIFY2(theme.load(path), qPrintable(path));
    }
    QCOMPARE(theme.size(), QSize(side, side));

    auto window = openWindow();
    const QImage shown = argb(window->windowIcon().pixmap(side, side).toImage());
    QCOMPARE(shown.size(), QSize(side, side));
    const Difference found = difference(argb(theme), shown);
    QVERIFY2(found.largest <= tolerance,
        qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(found.pixels).arg(found.largest)));
    QVERIFY2(
        found.pixels <= side * side / 20, qPrintable(QStringLiteral("%1 pixels differ").arg(found.pixels)));
}

void tst_Icon::desktopFindsTheRunningProgram()
{
    const QString id = QGuiApplication::desktopFileName();
    QFile entry(installed(QStringLiteral("applications/%1.desktop").arg(id)));
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    const QList<QByteArray> lines = entry.readAll().split('\n');
    QVERIFY(lines.contains("Icon=" + id.toUtf8()));
    QVERIFY(QFile::exists(installed(QStringLiteral("metainfo/%1.metainfo.xml").arg(id))));
}

TAVOLA_TEST_MAIN(tst_Icon)
#include "tst_icon.moc"

// Fuzzes the search through the real press on "cerca", in a window on the offscreen
// platform: the input picks the property and the comparison (an entry, or a text
// close to one) and gives the value; the press must mark exactly the rows that the
// reference in tests/reference.h finds, so never a row whose value fails the
// comparison, and show the not-found message exactly when a scan finds nothing and
// its own message exactly when a less or greater value is no number. "Azzera"
// then takes the marks off for the next input.

#include "reference.h"
#include "toolkit/focuswheelcombobox.h"
#include "toolkit/labelbutton.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QtWidgets>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const std::array<QString, 16> propertyTexts
    = {"Nome", "Numero atomico", "Simbolo", "Peso atomico", "Numeri di ossidazione", "Temperatura di fusione",
        "Temperatura di ebollizione", "Energia di ionizzazione", "Elettronegatività", "nome", "Nome ", "",
        "Elettronegativita", "PESO ATOMICO", " Peso atomico", "Peso  atomico"};
const std::array<QString, 8> comparisonTexts
    = {"Uguale a", "Minore di", "Maggiore di", "uguale a", "Minore di ", "", "Maggiore", "Minore di\t"};

// Answers the message box with its OK button as soon as it shows, and notes its text.
class Answerer : public QObject {
public:
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                texts << box->text();
                QMetaObject::invokeMethod(
                    box->button(QMessageBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
            }
        return false;
    }
};

struct Window {
    MainWindow mainWindow;
    Answerer answerer;
    std::array<LabelButton *, catalogueRows> cells {};
    FocusWheelComboBox *propertyList = nullptr;
    FocusWheelComboBox *comparisonList = nullptr;
    QLineEdit *valueBox = nullptr;
    QPushButton *searchButton = nullptr;
    QPushButton *resetButton = nullptr;
};

Window *window = nullptr;

QString decode(const std::uint8_t *data, std::size_t size, bool units)
{
    if (units) {
        QString text;
        for (std::size_t at = 0; at + 1 < size; at += 2)
            text += QChar(char16_t(data[at] | data[at + 1] << 8));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

QList<int> marked()
{
    QList<int> rows;
    for (int row = 1; row <= lastElement; ++row)
        if (window->cells[row]->bold() || window->cells[row]->textColor() == QColor(0xFF, 0x00, 0xFF))
            rows << row;
    return rows;
}

// The rows of one list that the other lacks.
QString without(const QList<int> &rows, const QList<int> &others)
{
    QStringList list;
    for (int row : rows)
        if (!others.contains(row))
            list << QString::number(row);
    return list.isEmpty() ? QStringLiteral("none") : list.join(u' ');
}

QtMessageHandler qtLog = nullptr;

// The offscreen platform says at every message box that it cannot pass on its size
// hints; everything else goes to the log.
void quietBoxes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == u"This plugin does not support propagateSizeHints()")
        return;
    if (qtLog)
        qtLog(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtLog = qInstallMessageHandler(quietBoxes);
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QApplication(qtArgc, qtArgv);
    setUpApplication();
    window = new Window;
    window->mainWindow.show();
    qApp->installEventFilter(&window->answerer);
    for (int row = 1; row <= lastElement; ++row)
        window->cells[row] = window->mainWindow.findChild<LabelButton *>(QStringLiteral("cell%1").arg(row));
    window->propertyList = window->mainWindow.findChild<FocusWheelComboBox *>(QStringLiteral("propertyList"));
    window->comparisonList
        = window->mainWindow.findChild<FocusWheelComboBox *>(QStringLiteral("comparisonList"));
    window->valueBox = window->mainWindow.findChild<QLineEdit *>(QStringLiteral("valueBox"));
    window->searchButton = window->mainWindow.findChild<QPushButton *>(QStringLiteral("searchButton"));
    window->resetButton = window->mainWindow.findChild<QPushButton *>(QStringLiteral("resetButton"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QString property = propertyTexts[data[0] % propertyTexts.size()];
    const QString comparison = comparisonTexts[data[1] % comparisonTexts.size()];
    const QString value = decode(data + 2, size - 2, data[1] & 0x80);

    window->propertyList->setText(property);
    window->comparisonList->setText(comparison);
    window->valueBox->setText(value);
    window->answerer.texts.clear();
    window->searchButton->click();

    const reference::Press expected = reference::press(property, comparison, value);
    const QList<int> found = marked();
    const QStringList boxes = reference::messages(expected);
    if (found != expected.rows || window->answerer.texts != boxes) {
        std::fprintf(stderr,
            "%s / %s / %s: marked %s beyond the reference, missed %s, showed %d boxes for %d\n",
            qPrintable(property), qPrintable(comparison), value.left(200).toUtf8().constData(),
            qPrintable(without(found, expected.rows)), qPrintable(without(expected.rows, found)),
            int(window->answerer.texts.size()), int(boxes.size()));
        std::abort();
    }
    window->resetButton->click();
    if (!marked().isEmpty() || !window->valueBox->text().isEmpty()) {
        std::fprintf(stderr, "Azzera left marks on %s, or the value\n", qPrintable(without(marked(), {})));
        std::abort();
    }
    return 0;
}

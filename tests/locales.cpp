#include "locales.h"

#include <clocale>

void addLocaleRows()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C") << QByteArray("C");
    QTest::newRow("English") << QByteArray("en_US.UTF-8");
    QTest::newRow("German") << QByteArray("de_DE.UTF-8");
    QTest::newRow("Italian") << QByteArray("it_IT.UTF-8");
}

bool switchLocale(const QByteArray &name)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(name.left(name.indexOf('.')))));
    return std::setlocale(LC_ALL, name.constData()) != nullptr;
}

void switchLocaleBack()
{
    switchLocale("C");
}

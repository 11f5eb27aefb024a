// What the articles teach: facts and wordings that were once wrong in them stay
// mended, and no body drifts far from the length it was written at.

#include "articlelengths.h"
#include "texts/articles.h"

#include <QtTest>

class tst_ArticleFacts : public QObject {
    Q_OBJECT

private slots:
    void mendedFacts_data();
    void mendedFacts();
    void lengthsStayClose_data();
    void lengthsStayClose();
};

void tst_ArticleFacts::mendedFacts_data()
{
    QTest::addColumn<int>("article");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<QString>("faulty");
    QTest::newRow("actinides end at 103") << 4 << "Gli attinidi, con numero atomico dall'89 al 103"
                                          << "Gli attinidi, con numero atomico da 89 a 109";
    QTest::newRow("the elements after the actinides are radioactive too")
        << 4 << "tutti i loro isotopi sono radioattivi, come quelli degli elementi successivi fino al 109"
        << "tutti i loro isotopi sono radioattivi e la maggior parte";
    QTest::newRow("elements 104 to 109 have official names")
        << 4 << "Gli elementi dal 104 al 109 hanno ricevuto i loro nomi ufficiali nel 1997."
        << "non sono ancora stati riconosciuti ufficialmente";
    QTest::newRow("groups counted the old way") << 2
                                                << "ne hanno otto. Qui i gruppi sono numerati nel modo "
                                                   "tradizionale, che lascia fuori le dieci colonne "
                                                   "degli elementi di transizione."
                                                << "ne hanno otto. Sono proprio";
    QTest::newRow("outer electrons determine how an atom reacts")
        << 2 << "Sono proprio gli elettroni esterni a determinare come un atomo reagisca"
        << "a decidere come un atomo reagisce";
    QTest::newRow("lanthanum stays in the table")
        << 1
        << "oltre ai quindici lantanidi; di questi, soltanto il lantanio resta al suo posto nella tavola, "
           "mentre gli altri quattordici sono disegnati a parte"
        << "quindici lantanidi, che nella tavola sono disegnati a parte";
    QTest::newRow("all of 104 to 109 made in a laboratory")
        << 1
        << "gli elementi di transizione dal 104 al 109, che sono stati tutti ottenuti soltanto in laboratorio"
        << "gli ultimi dei quali sono stati ottenuti";
    QTest::newRow("period 6 the longest, as period 1 the shortest")
        << 1 << "Il sesto periodo è il più lungo di tutti"
        << "il più grande";
    QTest::newRow("malleable and ductile explained at once")
        << 5 << "sono malleabili e duttili, cioè si possono ridurre in lamine sottili e tirare in fili."
        << "duttili, cioè si possono tirare in fili";
    QTest::newRow("crystalline explained without another cioè")
        << 5 << "una struttura cristallina, nella quale gli atomi sono disposti in modo ordinato"
        << "cristallina, cioè i loro atomi";
    QTest::newRow("some metalloids are semiconductors")
        << 8 << "per questo alcuni di essi, come il silicio e il germanio, sono importanti semiconduttori"
        << "per questo sono importanti semiconduttori";
    QTest::newRow("an alloy is a metal with other elements")
        << 9 << "Una lega è una miscela di un metallo con altri elementi, per lo più metalli."
        << "una miscela di due o più metalli";
    QTest::newRow("steel holds carbon") << 9 << "l'acciaio inossidabile (ferro, cromo, nichel e carbonio)"
                                        << "(ferro, cromo e nichel)";
    QTest::newRow("dental amalgam") << 9 << "l'amalgama dentale (mercurio con argento e stagno)"
                                    << "amalgama dentaria";
}

void tst_ArticleFacts::mendedFacts()
{
    QFETCH(int, article);
    QFETCH(QString, mended);
    QFETCH(QString, faulty);
    const QString body = articles[article].body();
    QVERIFY2(body.contains(mended), qPrintable("missing: " + mended));
    QVERIFY2(!body.contains(faulty), qPrintable("still there: " + faulty));
}

void tst_ArticleFacts::lengthsStayClose_data()
{
    QTest::addColumn<int>("article");
    QTest::newRow("the periodic table") << 0;
    QTest::newRow("periods") << 1;
    QTest::newRow("groups") << 2;
    QTest::newRow("transition elements") << 3;
    QTest::newRow("lanthanides and actinides") << 4;
    QTest::newRow("metals") << 5;
    QTest::newRow("activity series") << 6;
    QTest::newRow("native metals") << 7;
    QTest::newRow("metalloids") << 8;
    QTest::newRow("alloys") << 9;
}

void tst_ArticleFacts::lengthsStayClose()
{
    QFETCH(int, article);
    const QString body = articles[article].body();
    QVERIFY2(nearItsLength(article, body),
        qPrintable(
            QString("%1 characters, %2 when written").arg(body.length()).arg(articleLengths[article])));
}

QTEST_APPLESS_MAIN(tst_ArticleFacts)
#include "tst_article_facts.moc"

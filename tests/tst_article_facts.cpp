// What the articles teach: facts and wordings that were once wrong in them stay
// mended.

#include "texts/articles.h"

#include <QtTest>

class tst_ArticleFacts : public QObject {
    Q_OBJECT

private slots:
    void mendedFacts_data();
    void mendedFacts();
};

void tst_ArticleFacts::mendedFacts_data()
{
    QTest::addColumn<int>("article");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<QStringList>("faulty");
    QTest::newRow("transition elements: one more electron below the outer shell, as a rule")
        << 3
        << "di solito ciascuno di essi ha, rispetto a quello che lo precede nello stesso periodo, un "
           "elettrone "
           "in più nel guscio subito sotto quello più esterno, ma ci sono eccezioni, come il cromo e il rame."
        << QStringList {"quello che gli sta più vicino", "soltanto per il numero di elettroni"};
    QTest::newRow("the table shows up to 109, and nine elements follow")
        << 0
        << "secondo il numero atomico crescente: questa tavola mostra i primi 109, mentre i nove successivi, "
           "dal 110 al 118, ottenuti tra il 1994 e il 2010, completano il settimo periodo."
        << QStringList {"crescente, da 1 a 109.", "da 1 a 109"};
    QTest::newRow("every period ends with a noble gas")
        << 0 << "l'ultimo è invece un gas nobile, quasi inerte." << QStringList {"nei periodi completi"};
    QTest::newRow("the bottom rows hold 58 to 71 and 90 to 103")
        << 0
        << "Le due righe in fondo alla tavola contengono i lantanidi dal 58 al 71 e gli attinidi dal 90 al "
           "103 (il lantanio, 57, e l'attinio, 89, restano nel corpo della tavola)"
        << QStringList {"da 57 a 71", "da 89 a 103"};
    QTest::newRow("the lanthanides in period 6, the actinides in period 7")
        << 0 << "le due serie fanno parte, rispettivamente, del sesto e del settimo periodo"
        << QStringList {"fanno parte del sesto"};
    QTest::newRow("the lanthanides alike, and rare earths with scandium and yttrium")
        << 4
        << "I lantanidi sono i quindici elementi con numero atomico dal 57 al 71; hanno proprietà molto "
           "simili tra loro e, insieme allo scandio e all'ittrio, formano le terre rare."
        << QStringList {"da 57 a 71", "alluminio", "sono chiamati anche terre rare"};
    QTest::newRow("actinides end at 103") << 4 << "Gli attinidi, con numero atomico dall'89 al 103"
                                          << QStringList {"Gli attinidi, con numero atomico da 89 a 109"};
    QTest::newRow("the elements after the actinides are radioactive too")
        << 4
        << "tutti i loro isotopi sono radioattivi, come quelli degli elementi che li seguono, fino al 118"
        << QStringList {"tutti i loro isotopi sono radioattivi e la maggior parte", "successivi fino al 109"};
    QTest::newRow("the transuranium elements go on past 109")
        << 4 << "cioè quelli con numero atomico maggiore di 92, sono detti elementi transuranici"
        << QStringList {"da 93 a 109"};
    QTest::newRow("elements 104 to 109 have official names")
        << 4 << "Gli elementi dal 104 al 109 hanno ricevuto i loro nomi ufficiali nel 1997."
        << QStringList {"non sono ancora stati riconosciuti ufficialmente"};
    QTest::newRow("groups counted the old way, the transition elements as B groups")
        << 2
        << "ne hanno otto. Qui i gruppi principali sono numerati da 1 a 8 nel modo tradizionale, in cui gli "
           "elementi di transizione formano i gruppi B;"
        << QStringList {"ne hanno otto. Sono proprio", "lascia fuori"};
    QTest::newRow("groups 3 to 8 are IUPAC's 13 to 18")
        << 2
        << "nella numerazione moderna della IUPAC, da 1 a 18, i gruppi da 3 a 8 di questo testo sono i "
           "gruppi da 13 a 18."
        << QStringList();
    QTest::newRow("outer electrons determine how an atom reacts")
        << 2 << "Sono proprio gli elettroni esterni a determinare come un atomo reagisca"
        << QStringList {"a decidere come un atomo reagisce"};
    QTest::newRow("the groups' members as far as this table goes")
        << 2
        << "contenerne di più. Gli elenchi che seguono si fermano agli elementi di questa tavola. Il "
           "gruppo 1"
        << QStringList {"contenerne di più. Il gruppo 1"};
    QTest::newRow("selenium a non-metal, polonium a metal")
        << 2
        << "l'ossigeno, lo zolfo e il selenio sono non metalli, il tellurio è un metalloide e il polonio è "
           "un metallo."
        << QStringList {"lo zolfo sono non metalli", "il polonio sono metalloidi"};
    QTest::newRow("lanthanum stays in the table")
        << 1
        << "oltre ai quindici lantanidi; di questi, soltanto il lantanio resta al suo posto nella tavola, "
           "mentre gli altri quattordici sono disegnati a parte"
        << QStringList {"quindici lantanidi, che nella tavola sono disegnati a parte"};
    QTest::newRow("all of 104 to 109 made in a laboratory")
        << 1
        << "gli elementi di transizione dal 104 al 109, che sono stati tutti ottenuti soltanto in laboratorio"
        << QStringList {"gli ultimi dei quali sono stati ottenuti"};
    QTest::newRow("periods 6 and 7 the longest, as period 1 the shortest")
        << 1 << "Il sesto periodo ha 32 elementi ed è, con il settimo, il più lungo"
        << QStringList {"il più grande", "il più lungo di tutti"};
    QTest::newRow("period 7 complete beyond this table")
        << 1
        << "Anche il settimo periodo ha 32 elementi: comincia con il francio e il radio, prosegue con gli "
           "attinidi"
        << QStringList {"incompleto", "non arriva fino a un gas inerte"};
    QTest::newRow("elements 110 to 118 fill groups 10 to 18")
        << 1
        << "Qui si ferma questa tavola; il periodo è completato da altri nove elementi, dal 110 al 118, "
           "ottenuti tra il 1994 e il 2010 e battezzati tra il 2003 e il 2016, che occupano i gruppi dal 10 "
           "al 18 della numerazione moderna, fino a quello dei gas nobili."
        << QStringList {"fino ai gas nobili"};
    QTest::newRow("malleable and ductile explained at once")
        << 5 << "sono malleabili e duttili, cioè si possono ridurre in lamine sottili e tirare in fili."
        << QStringList {"duttili, cioè si possono tirare in fili"};
    QTest::newRow("crystalline explained without another cioè")
        << 5 << "una struttura cristallina, nella quale gli atomi sono disposti in modo ordinato"
        << QStringList {"cristallina, cioè i loro atomi"};
    QTest::newRow("caesium and gallium melt near 30 degrees")
        << 5
        << "l'unica eccezione è il mercurio, che è liquido, ma il cesio e il gallio fondono già intorno ai "
           "30 °C."
        << QStringList {"che è liquido."};
    QTest::newRow("native means not combined")
        << 7 << "allo stato nativo, cioè non combinati con altri elementi:" << QStringList {"cioè puri"};
    QTest::newRow("more metals than four occur native")
        << 7
        << "soprattutto il rame, l'argento, il platino e l'oro, tra i meno attivi, e più di rado il "
           "palladio, l'osmio, l'iridio, il rutenio, il mercurio, il bismuto e il ferro."
        << QStringList {"Soltanto quattro metalli"};
    QTest::newRow("the others mostly in compounds")
        << 7 << "Gli altri si trovano per lo più in composti, come ossidi, solfuri e carbonati"
        << QStringList {"Tutti gli altri metalli si trovano sotto forma di minerali"};
    QTest::newRow("some metalloids are semiconductors")
        << 8 << "per questo alcuni di essi, come il silicio e il germanio, sono importanti semiconduttori"
        << QStringList {"per questo sono importanti semiconduttori"};
    QTest::newRow("metalloids conduct between metals and insulators")
        << 8
        << "Conducono l'elettricità meno dei metalli ma più degli isolanti, e piccolissime quantità di altri "
           "elementi ne cambiano molto la conducibilità;"
        << QStringList {"da isolanti o da conduttori", "A seconda di come vengono trattati"};
    QTest::newRow("usually six metalloids, sometimes polonium and astatine")
        << 8
        << "Di solito se ne contano sei: il boro, il silicio, il germanio, l'arsenico, l'antimonio e il "
           "tellurio; a volte si aggiungono il polonio e l'astato."
        << QStringList {"I metalloidi sono otto"};
    QTest::newRow("an alloy is a metal with other elements")
        << 9 << "Una lega è una miscela di un metallo con altri elementi, per lo più metalli."
        << QStringList {"una miscela di due o più metalli"};
    QTest::newRow("steel holds carbon") << 9 << "l'acciaio inossidabile (ferro, cromo, nichel e carbonio)"
                                        << QStringList {"(ferro, cromo e nichel)"};
    QTest::newRow("the solder most used in electronics, without lead")
        << 9 << "la lega per saldature più usata in elettronica (stagno, argento e rame)"
        << QStringList {"piombo", "la lega per saldature (stagno"};
    QTest::newRow("dental amalgam, banned in the EU but where strictly needed")
        << 9
        << "l'amalgama dentale (mercurio, argento, stagno e rame), il cui uso l'UE vieta dal 2025, salvo "
           "stretta necessità."
        << QStringList {"amalgama dentaria", "(mercurio con argento e stagno)", "leghe comuni",
               "che dal 2025 l'UE vieta"};
}

void tst_ArticleFacts::mendedFacts()
{
    QFETCH(int, article);
    QFETCH(QString, mended);
    QFETCH(QStringList, faulty);
    const QString body = articles[article].body();
    QVERIFY2(body.contains(mended), qPrintable("missing: " + mended));
    for (const QString &wording : faulty)
        QVERIFY2(!body.contains(wording), qPrintable("still there: " + wording));
}

QTEST_APPLESS_MAIN(tst_ArticleFacts)
#include "tst_article_facts.moc"

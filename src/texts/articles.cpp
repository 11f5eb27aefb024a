// The ten articles: their titles, and their bodies in plain Italian prose, one
// paragraph each.

#include "texts/articles.h"

#include <array>

namespace {

// "La tavola periodica degli elementi"
constexpr std::array<std::string_view, 2> periodicTable = {
    "La tavola periodica è uno schema che ordina e classifica tutti gli elementi chimici conosciuti. "
    "Un elemento è una sostanza che non può essere scomposta in sostanze più semplici con i normali "
    "procedimenti chimici: sono elementi, per esempio, l'idrogeno, il calcio e l'oro. Nella tavola gli "
    "elementi sono disposti in sette righe orizzontali, chiamate periodi, e in colonne verticali, "
    "chiamate gruppi. Gli elementi che stanno nello stesso gruppo hanno proprietà chimiche simili.",
    " Il primo elemento di ogni periodo, a parte l'idrogeno, è un metallo alcalino, molto reattivo; "
    "l'ultimo è invece un gas nobile, quasi inerte. Gli elementi sono ordinati secondo il numero "
    "atomico crescente: questa tavola mostra i primi 109, mentre i nove successivi, dal 110 al "
    "118, ottenuti tra il 1994 e il 2010, completano il settimo periodo. Il numero atomico è il numero "
    "dei protoni presenti nel nucleo dell'atomo: l'idrogeno, che ne ha uno solo, ha numero atomico 1, e "
    "l'oro, con 79 protoni, ha numero atomico 79. Le due righe in fondo alla tavola contengono i "
    "lantanidi dal 58 al 71 e gli attinidi dal 90 al 103 (il lantanio, 57, e l'attinio, 89, restano nel "
    "corpo della tavola): le due serie fanno parte, rispettivamente, del sesto e del settimo periodo, ma "
    "sono disegnate a parte perché la tavola non diventi troppo larga e resti facile da leggere.",
};

// "Periodi"
constexpr std::array<std::string_view, 2> periods = {
    "Un periodo è una riga orizzontale della tavola periodica. Se si legge un periodo da sinistra "
    "verso destra, il numero atomico cresce di un'unità da un elemento al successivo e si passa dai "
    "metalli ai non metalli, fino a un gas inerte, che chiude il periodo. Così, all'inizio di ogni "
    "periodo, tranne il primo, c'è un metallo molto reattivo e alla fine un gas che non reagisce quasi "
    "con nessuna sostanza. Il primo periodo è il più corto: contiene soltanto due elementi, l'idrogeno "
    "e l'elio. Il secondo periodo comprende otto elementi: litio, berillio, boro, carbonio, azoto, "
    "ossigeno, fluoro e neon. Anche il terzo periodo ha otto elementi: sodio, magnesio, alluminio, "
    "silicio, fosforo, zolfo, cloro e argo.",
    " Il quarto periodo comincia con il potassio e il calcio; seguono dieci elementi di transizione, "
    "dallo scandio allo zinco, e poi altri sei elementi, dal gallio al cripton: diciotto in tutto. Il "
    "quinto periodo è costruito allo stesso modo: si apre con il rubidio e lo stronzio, prosegue con "
    "dieci elementi di transizione, dall'ittrio al cadmio, e termina con lo xeno; anche questo periodo "
    "ha diciotto elementi. Il sesto periodo ha 32 elementi ed è, con il settimo, il più lungo: va dal "
    "cesio al radon e comprende metalli come il platino, l'oro e il mercurio, oltre ai quindici "
    "lantanidi; di questi, soltanto il lantanio resta al suo posto nella tavola, mentre gli altri "
    "quattordici sono disegnati a parte. Anche il settimo periodo ha 32 elementi: comincia con il "
    "francio e il radio, prosegue con gli attinidi, tra i quali l'uranio, e con gli elementi di "
    "transizione dal 104 al 109, che sono stati tutti ottenuti soltanto in laboratorio. Qui si ferma "
    "questa tavola; il periodo è completato da altri nove elementi, dal 110 al 118, ottenuti tra il "
    "1994 e il 2010 e battezzati tra il 2003 e il 2016, che occupano i gruppi dal 10 al 18 della "
    "numerazione moderna, fino a quello dei gas nobili.",
};

// "Gruppi"
constexpr std::array<std::string_view, 3> groups = {
    "I gruppi sono le colonne verticali della tavola periodica. In ogni gruppo si trovano gli elementi "
    "i cui atomi hanno lo stesso numero di elettroni nel guscio più esterno: un elettrone negli "
    "elementi del gruppo 1, due in quelli del gruppo 2, tre in quelli del gruppo 3, e così via fino al "
    "gruppo 8, i cui elementi ne hanno otto. Qui i gruppi principali sono numerati da 1 a 8 nel modo "
    "tradizionale, in cui gli elementi di transizione formano i gruppi B; nella numerazione moderna della "
    "IUPAC, da 1 a 18, i gruppi da 3 a 8 di questo testo sono i gruppi da 13 a 18. Sono proprio gli "
    "elettroni esterni a determinare come un atomo reagisca; per questo gli elementi di uno stesso gruppo "
    "hanno un comportamento chimico simile. L'idrogeno non appartiene a nessun gruppo, perché le sue "
    "proprietà sono diverse da quelle degli altri elementi, anche se ha un solo elettrone esterno come i "
    "metalli alcalini. L'elio viene posto nel gruppo 8 insieme agli altri gas inerti, ma ha soltanto "
    "due elettroni esterni, perché il suo unico guscio non può contenerne di più.",
    " Gli elenchi che seguono si fermano agli elementi di questa tavola. Il gruppo 1 è quello dei "
    "metalli alcalini, detto anche famiglia del sodio: litio, sodio, "
    "potassio, rubidio, cesio e francio sono metalli teneri e molto reattivi; a contatto con l'acqua "
    "liberano idrogeno. Il gruppo 2 è quello dei metalli alcalino-terrosi, o famiglia del calcio, di "
    "cui fanno parte anche il berillio, il magnesio, lo stronzio, il bario e il radio; sono meno "
    "reattivi dei metalli alcalini. Il gruppo 3 comincia con il boro, che è un metalloide, e prosegue "
    "con metalli come l'alluminio. Il gruppo 4 si apre con il carbonio, un non metallo, e continua con "
    "il silicio e il germanio, che sono metalloidi, fino allo stagno e al piombo, che sono metalli. "
    "Anche nel gruppo 5 si passa dai non metalli ai metalli: in cima ci sono l'azoto e il fosforo, poi "
    "vengono l'arsenico e l'antimonio, che sono metalloidi, e in fondo il bismuto, che è un metallo.",
    " Il gruppo 6 è la famiglia dell'ossigeno: comprende l'ossigeno, lo zolfo, il selenio, il tellurio e, "
    "in fondo, il polonio. Anche qui le proprietà cambiano scendendo lungo il gruppo: l'ossigeno, lo zolfo "
    "e il selenio sono non metalli, il tellurio è un metalloide e il polonio è un metallo. Il gruppo 7 è "
    "quello degli alogeni: fluoro, cloro, bromo, iodio e astato. Gli alogeni sono molto reattivi e si "
    "combinano facilmente con i metalli formando sali, come il cloruro di sodio, il comune sale da cucina; "
    "il più reattivo di tutti è il fluoro. Il gruppo 8, infine, raccoglie i gas inerti, detti anche gas "
    "nobili: elio, neon, argo, cripton, xeno e radon. Il loro guscio esterno è completo, e per questo "
    "reagiscono pochissimo con le altre sostanze.",
};

// "Elementi di transizione"
constexpr std::array<std::string_view, 1> transitionElements = {
    "Gli elementi di transizione sono metalli; di solito ciascuno di essi ha, rispetto a quello che lo "
    "precede nello stesso periodo, un elettrone in più nel guscio subito sotto quello più esterno, ma ci "
    "sono eccezioni, come il cromo e il rame.",
};

// "Serie dei lantanidi e degli attinidi"
constexpr std::array<std::string_view, 1> lanthanidesAndActinides = {
    "I lantanidi sono i quindici elementi con numero atomico dal 57 al 71; hanno proprietà molto simili tra "
    "loro e, insieme allo scandio e all'ittrio, formano le terre rare. Gli attinidi, con numero atomico "
    "dall'89 al 103, sono chimicamente simili ai lantanidi; tutti i loro isotopi sono radioattivi, come "
    "quelli degli elementi che li seguono, fino al 118, e la maggior parte degli attinidi è stata ottenuta "
    "artificialmente, in laboratorio. Gli elementi che seguono l'uranio, cioè quelli con numero atomico "
    "maggiore di 92, sono detti elementi transuranici. Gli elementi dal 104 al 109 hanno ricevuto i loro "
    "nomi ufficiali nel 1997.",
};

// "Metalli"
constexpr std::array<std::string_view, 1> metals = {
    "Un metallo è un elemento i cui atomi tendono a cedere elettroni, trasformandosi così in ioni "
    "positivi. I metalli hanno molte proprietà in comune: conducono bene il calore e l'elettricità, "
    "sono malleabili e duttili, cioè si possono ridurre in lamine sottili e tirare in fili. Hanno una "
    "superficie lucente e una struttura cristallina, nella quale gli atomi sono disposti in modo "
    "ordinato, e a temperatura ambiente sono solidi: l'unica eccezione è il mercurio, che è liquido, ma il "
    "cesio e il gallio fondono già intorno ai 30 °C.",
};

// "Serie di attività"
constexpr std::array<std::string_view, 1> activitySeries = {
    "I metalli che formano ioni positivi più facilmente sono chimicamente più attivi: il litio, per "
    "esempio, è un metallo molto più attivo dell'oro.",
};

// "Metalli allo stato nativo"
constexpr std::array<std::string_view, 1> nativeMetals = {
    "Alcuni metalli si trovano nella crosta terrestre allo stato nativo, cioè non combinati con altri "
    "elementi: soprattutto il rame, l'argento, il platino e l'oro, tra i meno attivi, e più di rado il "
    "palladio, l'osmio, l'iridio, il rutenio, il mercurio, il bismuto e il ferro. Gli altri si trovano per "
    "lo più in composti, come ossidi, solfuri e carbonati, da cui si ricava il metallo.",
};

// "Metalloidi"
constexpr std::array<std::string_view, 1> metalloids = {
    "I metalloidi sono elementi che hanno proprietà intermedie tra quelle dei metalli e quelle dei non "
    "metalli. Conducono l'elettricità meno dei metalli ma più degli isolanti, e piccolissime quantità di "
    "altri elementi ne cambiano molto la conducibilità; per questo alcuni di essi, come il silicio e il "
    "germanio, sono importanti semiconduttori, usati nei computer e in altri apparecchi elettronici. Di "
    "solito se ne contano sei: il boro, il silicio, il germanio, l'arsenico, l'antimonio e il tellurio; "
    "a volte si aggiungono il polonio e l'astato.",
};

// "Leghe"
constexpr std::array<std::string_view, 1> alloys = {
    "Una lega è una miscela di un metallo con altri elementi, per lo più metalli. Sono leghe il bronzo "
    "(rame e stagno), l'ottone (rame e zinco), il peltro (stagno, antimonio e rame), l'acciaio "
    "inossidabile (ferro, cromo, nichel e carbonio), l'argento sterling (argento e rame), l'oro a 9, "
    "18 e 22 carati (oro, argento e rame), la lega per saldature più usata in elettronica (stagno, argento "
    "e rame) e l'amalgama dentale (mercurio, argento, stagno e rame), il cui uso l'UE vieta dal 2025, "
    "salvo stretta necessità.",
};

} // namespace

const std::array<Article, articleCount> articles = {{
    {"La tavola periodica degli elementi", periodicTable},
    {"Periodi", periods},
    {"Gruppi", groups},
    {"Elementi di transizione", transitionElements},
    {"Serie dei lantanidi e degli attinidi", lanthanidesAndActinides},
    {"Metalli", metals},
    {"Serie di attività", activitySeries},
    {"Metalli allo stato nativo", nativeMetals},
    {"Metalloidi", metalloids},
    {"Leghe", alloys},
}};

QString Article::body() const
{
    QString joined;
    for (std::string_view piece : pieces)
        joined += QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
    return joined;
}

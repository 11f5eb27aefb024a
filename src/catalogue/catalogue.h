// The element catalogue: one row per element, row N being atomic number N, and row 0
// a fictional element that only the card can show. Every value is the very text the
// window displays.
#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

// The nine properties of an element, in the order the card fills them and the search
// lists them.
enum class Field : std::uint8_t {
    name,
    atomicNumber,
    symbol,
    atomicWeight,
    oxidationStates,
    meltingPoint,
    boilingPoint,
    ionisationEnergy,
    electronegativity,
};
inline constexpr int fieldCount = int(Field::electronegativity) + 1;

// What a property's values are measured in: a unit, with the sign the card writes
// and the name a screen reader says, or a scale, written and said alike.
struct Measure {
    // A unit's sign, or a scale's name.
    QStringView written;
    // A unit's name in words; none for a scale.
    QStringView said;
};

inline constexpr Measure atomicMassUnit {u"u", u"unità di massa atomica"};
inline constexpr Measure degreesCelsius {u"°C", u"gradi Celsius"};
inline constexpr Measure kilojoulesPerMole {u"kJ/mol", u"kilojoule per mole"};
inline constexpr Measure paulingScale {u"secondo Pauling", {}};

// What the window calls each property, whether it holds a number that the search can
// compare, and what its values are measured in, if anything.
struct FieldName {
    Field field;
    QStringView name;
    bool numeric;
    const Measure *measure = nullptr;
};

inline constexpr std::array<FieldName, fieldCount> fieldNames = {{
    {Field::name, u"Nome", false},
    {Field::atomicNumber, u"Numero atomico", true},
    {Field::symbol, u"Simbolo", false},
    {Field::atomicWeight, u"Peso atomico", true, &atomicMassUnit},
    {Field::oxidationStates, u"Numeri di ossidazione", false},
    {Field::meltingPoint, u"Temperatura di fusione", true, &degreesCelsius},
    {Field::boilingPoint, u"Temperatura di ebollizione", true, &degreesCelsius},
    {Field::ionisationEnergy, u"Energia di ionizzazione", true, &kilojoulesPerMole},
    {Field::electronegativity, u"Elettronegatività", true, &paulingScale},
}};

// Whether a table with a row per field holds them in the order of Field.
template<class Row> constexpr bool inFieldOrder(const std::array<Row, fieldCount> &rows)
{
    for (int at = 0; at < fieldCount; ++at)
        if (rows[at].field != Field(at))
            return false;
    return true;
}
static_assert(inFieldOrder(fieldNames));

// Each category has a color of its own, on the table and on the card.
enum class Category : std::uint8_t {
    groups13To18, // with hydrogen and helium
    groups1And2, // hydrogen aside
    transition, // with lanthanum and actinium
    innerTransition, // cerium to lutetium, thorium to lawrencium, and the fictional element
};

struct Element {
    Category category;
    std::array<std::string_view, fieldCount> texts;

    // The catalogue is plain ASCII, which Latin-1 reads as it is.
    constexpr QLatin1StringView text(Field field) const
    {
        const std::string_view stored = texts[static_cast<int>(field)];
        return QLatin1StringView(stored.data(), static_cast<qsizetype>(stored.size()));
    }
};

inline constexpr int catalogueRows = 110;
inline constexpr int lastElement = catalogueRows - 1;

// A "-" alone marks a value that is not given.
inline constexpr std::array<Element, catalogueRows> catalogue = {{
    {Category::innerTransition, {"zefirio", "1", "Z", "54", "+100", "0", "0", "100", "0"}},
    {Category::groups13To18, {"idrogeno", "1", "H", "1,008", "-1+1", "-259", "-253", "1312", "2,1"}},
    {Category::groups13To18, {"elio", "2", "He", "4,003", "-", "-272", "-269", "2372", "-"}},
    {Category::groups1And2, {"litio", "3", "Li", "6,941", "+1", "181", "1342", "520", "1,0"}},
    {Category::groups1And2, {"berillio", "4", "Be", "9,012", "+2", "1278", "2970", "899", "1,5"}},
    {Category::groups13To18, {"boro", "5", "B", "10,81", "+3", "2079", "2550", "801", "2,0"}},
    {Category::groups13To18, {"carbonio", "6", "C", "12,01", "-4+2+4", "3652", "-", "1086", "2,5"}},
    {Category::groups13To18, {"azoto", "7", "N", "14,01", "-3+2+3+4+5", "-210", "-196", "1402", "3,0"}},
    {Category::groups13To18, {"ossigeno", "8", "O", "16,00", "-2", "-218", "-183", "1314", "3,5"}},
    {Category::groups13To18, {"fluoro", "9", "F", "19,00", "-1", "-220", "-188", "1681", "4,0"}},
    {Category::groups13To18, {"neon", "10", "Ne", "20,18", "-", "-249", "-246", "2081", "-"}},
    {Category::groups1And2, {"sodio", "11", "Na", "22,99", "+1", "98", "883", "496", "0,9"}},
    {Category::groups1And2, {"magnesio", "12", "Mg", "24,31", "+2", "649", "1090", "738", "1,2"}},
    {Category::groups13To18, {"alluminio", "13", "Al", "26,98", "+3", "660", "2467", "578", "1,5"}},
    {Category::groups13To18, {"silicio", "14", "Si", "28,09", "-4+4", "1410", "2355", "786", "1,8"}},
    {Category::groups13To18, {"fosforo", "15", "P", "30,97", "-3+3+5", "44", "280", "1012", "2,1"}},
    {Category::groups13To18, {"zolfo", "16", "S", "32,07", "-2+4+6", "113", "445", "1000", "2,5"}},
    {Category::groups13To18, {"cloro", "17", "Cl", "35,45", "-1+1+3+5+7", "-101", "-35", "1251", "3,0"}},
    {Category::groups13To18, {"argo", "18", "Ar", "39,95", "-", "-189", "-186", "1521", "-"}},
    {Category::groups1And2, {"potassio", "19", "K", "39,10", "+1", "63", "760", "419", "0,8"}},
    {Category::groups1And2, {"calcio", "20", "Ca", "40,08", "+2", "839", "1484", "590", "1,0"}},
    {Category::transition, {"scandio", "21", "Sc", "44,96", "+3", "1539", "2832", "631", "1,3"}},
    {Category::transition, {"titanio", "22", "Ti", "47,87", "+2+3+4", "1660", "3287", "658", "1,5"}},
    {Category::transition, {"vanadio", "23", "V", "50,94", "+2+3+4+5", "1890", "3380", "650", "1,6"}},
    {Category::transition, {"cromo", "24", "Cr", "52,00", "+2+3+6", "1857", "2672", "653", "1,6"}},
    {Category::transition, {"manganese", "25", "Mn", "54,94", "+2+3+4+6+7", "1244", "1962", "717", "1,5"}},
    {Category::transition, {"ferro", "26", "Fe", "55,85", "+2+3", "1535", "2750", "759", "1,8"}},
    {Category::transition, {"cobalto", "27", "Co", "58,93", "+2+3", "1495", "2870", "758", "1,8"}},
    {Category::transition, {"nichel", "28", "Ni", "58,69", "+2+3", "1453", "2732", "737", "1,8"}},
    {Category::transition, {"rame", "29", "Cu", "63,55", "+1+2", "1083", "2567", "745", "1,9"}},
    {Category::transition, {"zinco", "30", "Zn", "65,39", "+2", "420", "907", "906", "1,6"}},
    {Category::groups13To18, {"gallio", "31", "Ga", "69,72", "+3", "30", "2403", "579", "1,6"}},
    {Category::groups13To18, {"germanio", "32", "Ge", "72,59", "+2+4", "937", "2830", "762", "1,8"}},
    {Category::groups13To18, {"arsenico", "33", "As", "74,92", "-3+3+5", "817", "-", "947", "2,0"}},
    {Category::groups13To18, {"selenio", "34", "Se", "78,96", "-2+4+6", "217", "685", "941", "2,4"}},
    {Category::groups13To18, {"bromo", "35", "Br", "79,90", "-1+1+5", "-7", "59", "1140", "2,8"}},
    {Category::groups13To18, {"cripton", "36", "Kr", "83,80", "-", "-157", "-152", "1351", "-"}},
    {Category::groups1And2, {"rubidio", "37", "Rb", "85,47", "+1", "39", "686", "403", "0,8"}},
    {Category::groups1And2, {"stronzio", "38", "Sr", "87,62", "+2", "769", "1384", "549", "1,0"}},
    {Category::transition, {"ittrio", "39", "Y", "88,91", "+3", "1523", "3337", "616", "1,2"}},
    {Category::transition, {"zirconio", "40", "Zr", "91,22", "+4", "1852", "4377", "660", "1,4"}},
    {Category::transition, {"niobio", "41", "Nb", "92,91", "+3+5", "2468", "4742", "664", "1,6"}},
    {Category::transition, {"molibdeno", "42", "Mo", "95,94", "+6", "2617", "4612", "685", "1,8"}},
    {Category::transition, {"tecnezio", "43", "Tc", "98,91", "+4+6+7", "2172", "4877", "702", "1,9"}},
    {Category::transition, {"rutenio", "44", "Ru", "101,1", "+3", "2310", "3900", "711", "2,2"}},
    {Category::transition, {"rodio", "45", "Rh", "102,9", "+3", "1966", "3727", "720", "2,2"}},
    {Category::transition, {"palladio", "46", "Pd", "106,4", "+2+4", "1554", "3140", "805", "2,2"}},
    {Category::transition, {"argento", "47", "Ag", "107,9", "+1", "962", "2212", "731", "1,9"}},
    {Category::transition, {"cadmio", "48", "Cd", "112,4", "+2", "321", "765", "868", "1,7"}},
    {Category::groups13To18, {"indio", "49", "In", "114,8", "+3", "157", "2080", "558", "1,7"}},
    {Category::groups13To18, {"stagno", "50", "Sn", "118,7", "+2+4", "232", "2270", "709", "1,8"}},
    {Category::groups13To18, {"antimonio", "51", "Sb", "121,8", "-3+3+5", "631", "1750", "834", "1,9"}},
    {Category::groups13To18, {"tellurio", "52", "Te", "127,6", "-2+4+6", "450", "990", "869", "2,1"}},
    {Category::groups13To18, {"iodio", "53", "I", "126,9", "-1+1+5+7", "114", "184", "1008", "2,5"}},
    {Category::groups13To18, {"xeno", "54", "Xe", "131,3", "-", "-112", "-107", "1170", "-"}},
    {Category::groups1And2, {"cesio", "55", "Cs", "132,9", "+1", "28", "669", "376", "0,7"}},
    {Category::groups1And2, {"bario", "56", "Ba", "137,3", "+2", "725", "1640", "503", "0,9"}},
    {Category::transition, {"lantanio", "57", "La", "138,9", "+3", "920", "3454", "538", "1,1"}},
    {Category::innerTransition, {"cerio", "58", "Ce", "140,1", "+3+4", "798", "3257", "528", "1,1"}},
    {Category::innerTransition, {"praseodimio", "59", "Pr", "140,9", "+3", "931", "3212", "523", "1,1"}},
    {Category::innerTransition, {"neodimio", "60", "Nd", "144,2", "+3", "1010", "3127", "530", "1,2"}},
    {Category::innerTransition, {"promezio", "61", "Pm", "144,9", "+3", "1080", "-", "535", "-"}},
    {Category::innerTransition, {"samario", "62", "Sm", "150,4", "+2+3", "1072", "1778", "543", "1,2"}},
    {Category::innerTransition, {"europio", "63", "Eu", "152,0", "+2+3", "822", "1597", "547", "-"}},
    {Category::innerTransition, {"gadolinio", "64", "Gd", "157,3", "+3", "1311", "3233", "592", "1,1"}},
    {Category::innerTransition, {"terbio", "65", "Tb", "158,9", "+3", "1360", "3041", "564", "1,2"}},
    {Category::innerTransition, {"disprosio", "66", "Dy", "162,5", "+3", "1409", "2335", "572", "-"}},
    {Category::innerTransition, {"olmio", "67", "Ho", "164,9", "+3", "1470", "2720", "581", "1,2"}},
    {Category::innerTransition, {"erbio", "68", "Er", "167,3", "+3", "1522", "2510", "589", "1,2"}},
    {Category::innerTransition, {"tulio", "69", "Tm", "168,9", "+3", "1545", "1727", "596", "1,2"}},
    {Category::innerTransition, {"itterbio", "70", "Yb", "173,0", "+2+3", "824", "1193", "603", "1,1"}},
    {Category::innerTransition, {"lutezio", "71", "Lu", "175,0", "+3", "1656", "3315", "524", "1,2"}},
    {Category::transition, {"afnio", "72", "Hf", "178,5", "+4", "2227", "4602", "675", "1,3"}},
    {Category::transition, {"tantalio", "73", "Ta", "180,9", "+5", "2996", "5425", "761", "1,5"}},
    {Category::transition, {"wolframio", "74", "W", "183,9", "+6", "3410", "5660", "770", "1,7"}},
    {Category::transition, {"renio", "75", "Re", "186,2", "+4+6+7", "3180", "5627", "760", "1,9"}},
    {Category::transition, {"osmio", "76", "Os", "190,2", "+3+4", "3045", "5027", "839", "2,2"}},
    {Category::transition, {"iridio", "77", "Ir", "192,2", "+3+4", "2410", "4130", "878", "2,2"}},
    {Category::transition, {"platino", "78", "Pt", "195,1", "+2+4", "1772", "3827", "868", "2,2"}},
    {Category::transition, {"oro", "79", "Au", "197,0", "+1+3", "1064", "3080", "890", "2,4"}},
    {Category::transition, {"mercurio", "80", "Hg", "200,6", "+1+2", "-39", "357", "1007", "1,9"}},
    {Category::groups13To18, {"tallio", "81", "Tl", "204,4", "+1+3", "304", "1457", "589", "1,8"}},
    {Category::groups13To18, {"piombo", "82", "Pb", "207,2", "+2+4", "328", "1740", "716", "1,8"}},
    {Category::groups13To18, {"bismuto", "83", "Bi", "209,0", "+3+5", "271", "1560", "703", "1,9"}},
    {Category::groups13To18, {"polonio", "84", "Po", "210,0", "+2+4", "254", "962", "812", "2,0"}},
    {Category::groups13To18, {"astato", "85", "At", "210,0", "-1+1+3+5+7", "302", "337", "-", "2,2"}},
    {Category::groups13To18, {"radon", "86", "Rn", "222,0", "-", "-71", "-62", "1037", "-"}},
    {Category::groups1And2, {"francio", "87", "Fr", "223,0", "+1", "27", "677", "-", "0,7"}},
    {Category::groups1And2, {"radio", "88", "Ra", "226,0", "+2", "700", "1140", "509", "0,9"}},
    {Category::transition, {"attinio", "89", "Ac", "227,0", "+3", "1050", "3200", "519", "1,1"}},
    {Category::innerTransition, {"torio", "90", "Th", "232,0", "+4", "1750", "4790", "-", "1,3"}},
    {Category::innerTransition, {"protoattinio", "91", "Pa", "231,0", "+4+5", "1600", "-", "-", "1,5"}},
    {Category::innerTransition, {"uranio", "92", "U", "238,0", "+3+4+5+6", "1132", "3818", "-", "1,7"}},
    {Category::innerTransition, {"nettunio", "93", "Np", "237,0", "+3+4+5+6", "640", "3902", "-", "1,3"}},
    {Category::innerTransition, {"plutonio", "94", "Pu", "239,1", "+3+4+5+6", "641", "3232", "560", "1,3"}},
    {Category::innerTransition, {"americio", "95", "Am", "243,1", "+3+4+5+6", "994", "2607", "579", "1,3"}},
    {Category::innerTransition, {"curio", "96", "Cm", "247,1", "+3", "1340", "-", "-", "-"}},
    {Category::innerTransition, {"berkelio", "97", "Bk", "247,1", "+3+4", "-", "-", "-", "-"}},
    {Category::innerTransition, {"californio", "98", "Cf", "252,1", "+3", "-", "-", "-", "-"}},
    {Category::innerTransition, {"einsteinio", "99", "Es", "252,1", "+3", "-", "-", "-", "-"}},
    {Category::innerTransition, {"fermio", "100", "Fm", "257,1", "+3", "-", "-", "-", "-"}},
    {Category::innerTransition, {"mendelevio", "101", "Md", "256,1", "+2+3", "-", "-", "-", "-"}},
    {Category::innerTransition, {"nobelio", "102", "No", "259,1", "+2+3", "-", "-", "-", "-"}},
    {Category::innerTransition, {"laurenzio", "103", "Lr", "260,1", "+3", "-", "-", "-", "-"}},
    {Category::transition, {"rutherfordio", "104", "Rf", "-", "-", "-", "-", "-", "-"}},
    {Category::transition, {"dubnio", "105", "Db", "-", "-", "-", "-", "-", "-"}},
    {Category::transition, {"seaborgio", "106", "Sg", "-", "-", "-", "-", "-", "-"}},
    {Category::transition, {"bohrio", "107", "Bh", "-", "-", "-", "-", "-", "-"}},
    {Category::transition, {"hassio", "108", "Hs", "-", "-", "-", "-", "-", "-"}},
    {Category::transition, {"meitnerio", "109", "Mt", "-", "-", "-", "-", "-", "-"}},
}};

constexpr int countCategory(Category category)
{
    return static_cast<int>(std::count_if(catalogue.begin() + 1, catalogue.end(),
        [category](const Element &element) { return element.category == category; }));
}
static_assert(countCategory(Category::groups13To18) == 32 && countCategory(Category::groups1And2) == 12
    && countCategory(Category::transition) == 37 && countCategory(Category::innerTransition) == 28);

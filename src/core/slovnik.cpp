#include "core/slovnik.h"

#include "core/texty.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace slovnik {

namespace {

constexpr auto U = QRegularExpression::UseUnicodePropertiesOption;
constexpr auto UI =
    QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption;

QStringList zoznam(std::initializer_list<const char *> fragmenty)
{
    QStringList out;
    for (const char *f : fragmenty)
        out << QString::fromUtf8(f);
    return out;
}

// Longest fragment text first, equal lengths in list order, repeated fragments once.
QString zoradene(const QStringList &fragmenty)
{
    QStringList jedinecne;
    for (const QString &f : fragmenty)
        if (!jedinecne.contains(f))
            jedinecne << f;
    std::stable_sort(jedinecne.begin(), jedinecne.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return jedinecne.join(QLatin1Char('|'));
}

// Value of a run of decimal digits of any script.
int cele_cislo(const QString &s)
{
    long long n = 0;
    for (QChar c : s) {
        n = n * 10 + std::max(0, c.digitValue());
        if (n > 1000000000)
            break;
    }
    return int(n);
}

QString zlozene_medzery(const QString &t)
{
    return texty::split(t).join(QLatin1Char(' '));
}

// The count: one to four digits that are the whole number.
const QString CISLO = QStringLiteral(R"x((\d{1,4})(?!\d)(?![.,]\d))x");
const QString KUSY = QStringLiteral(R"x((\d+)\s*(?:[x×]|stk\.?|st[üu]ck|pcs\.?|pc\.?|ks|szt\.?|db)?\s*)x");

struct VzoryPoctu
{
    QRegularExpression pred;
    QRegularExpression za;
    QRegularExpression nie_diel;
    QRegularExpression samostatny;
    QRegularExpression zrkadlo_alebo_ako;
    QRegularExpression pred_znak{QStringLiteral(R"x([ø⌀×x*+]\s*$)x"), U};
    QRegularExpression pred_m{QStringLiteral(R"x((?:^|[^\w])m\s*$)x"), U};
    QRegularExpression sucet{QStringLiteral(R"x(^\s*\+\s*\d)x"), U};
};

const VzoryPoctu &vzory_poctu()
{
    static const VzoryPoctu v = [] {
        VzoryPoctu x;
        const QString pred = zoradene(POCET_PRED());
        const QString za = zoradene(POCET_ZA());
        x.pred = QRegularExpression(
            QStringLiteral(R"x((?<![a-z0-9])(?:)x") + pred + QStringLiteral(R"x()\.?(?:\s*/\s*(?:)x") + pred +
                QStringLiteral(R"x()\.?)*\s*[:=.]?\s*(?:\(\s*)?)x") + CISLO +
                QStringLiteral(R"x(\s*(?:x|×|(?:)x") + za + QStringLiteral(R"x()\.?)?(?![a-z]))x"),
            UI);
        x.za = QRegularExpression(QStringLiteral(R"x((?<![\w.,/:]))x") + CISLO +
                                      QStringLiteral(R"x(\s*-?\s*(?:)x") + za +
                                      QStringLiteral(R"x()(?![a-z])\.?)x"),
                                  UI);
        x.nie_diel = QRegularExpression(
            QStringLiteral("^(?:^|[^a-z])(?:") + NIE_DIEL().join(QLatin1Char('|')) + QStringLiteral(")"), UI);
        x.samostatny = QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(
                                              R"x(\(?\s*(?:(\d{1,4})\s*[x×]|[x×]\s*(\d{1,4}))\s*\)?)x")),
                                          UI);
        x.zrkadlo_alebo_ako = QRegularExpression(
            QStringLiteral(R"x(^\s*(?:)x") + ZRKADLO_SLOVA().join(QLatin1Char('|')) + QLatin1Char('|') +
                AKO_NAKRESLENE_SLOVA().join(QLatin1Char('|')) + QStringLiteral(")"),
            UI);
        return x;
    }();
    return v;
}

// ---- grades ----

const QString S_PRIPONA = QStringLiteral(R"x((?:[JK][R0-6]|NL?|ML?|QL?1?|MC|GD|W|H)[A-Z0-9]*\b)x");
const QString SLOVO_MAT = QStringLiteral(
    R"x((?:werkstoff(?:-?nr)?|werkst\.|w\.?\s?-?\s?nr\.?|wnr\.?|mat\.|materi[aáeèł]l\w*|mat[ée]riau|mati[eè]re|akos[tť]|jakost|gatunek|anyag|min[oő]s[eé]g|qualit[eé]|g[uü]te|guete|grade|stahlsorte|[čc]sn))x");

struct VzoryAkosti
{
    QRegularExpression s_akost{QStringLiteral(R"x(\bS\d{3}[A-Z0-9+]*\b)x"), U};
    QRegularExpression s_dalej{
        QStringLiteral(R"x(\s()x") + S_PRIPONA +
            QStringLiteral(R"x()(?!\s?=)(?:\s?\+\s?([A-Z][A-Z0-9]*)\b)?|\s?\+\s?([A-Z][A-Z0-9]*)\b)x"),
        U};
    QRegularExpression s_medzery{QStringLiteral(R"x(\bS\s(\d{3})\b(?:\s?()x") + S_PRIPONA +
                                     QStringLiteral(R"x())?(?:\s?\+\s?([A-Z][A-Z0-9]*)\b)?)x"),
                                 U};
    QRegularExpression st{
        QStringLiteral(
            R"x((?<![A-Za-z0-9])((?:R|U)?S[tT])\s?(33|34|37|42|44|50|52|60|70)(?:\s?-\s?([1-3])(?:\s?([NU])\b)?)?(?![\d.,]))x"),
        U};
    QRegularExpression ine{
        QStringLiteral(
            R"x((?<![A-Za-z0-9])(X\d{1,3}Cr[A-Za-z0-9]*(?:-\d+){0,3}|AISI\s?\d{3}[A-Z]?|(?:Hardox|HARDOX|Strenx|STRENX|Domex|DOMEX|Weldox|WELDOX|Raex|RAEX|Quard|QUARD|XAR|Dillidur|DILLIDUR)\s?\d{3}[A-Z]*|P\d{3}(?:GH|NL[12]|NH|N|ML[12]|M|QL[12]|QH|Q)|D[CX]\d{2}D?(?:\+Z\d{2,3})?|DD1[1-4]|ASTM\s?A\s?\d{2,4}(?:\s?Gr(?:ade|\.)?\s?[A-Z0-9]+)?|A(?:572|992|588|514|500)(?:\s?Gr(?:ade|\.)?\s?[A-Z0-9]+)?|EN\s?AW-?\s?\d{4}[A-Z]?)(?![A-Za-z0-9]))x"),
        U};
    QRegularExpression cislo_mat{QStringLiteral(R"x((?<![\d.,])(1\.\d{4})(?![\d.,]\d))x"), U};
    QRegularExpression za_slovom{
        SLOVO_MAT +
            QStringLiteral(
                R"x(\s*[:=.]?\s*(?:(?:en|din|[čc]sn)\s)?\s*(1\.\d{4}|1[0-7]\s?\d{3}(?:\.\d)?)(?![\d.,]\d))x"),
        UI};
    QRegularExpression cele_s{QRegularExpression::anchoredPattern(QStringLiteral(R"x(S\d{3}.*)x")), U};
    QRegularExpression cele_hb{QRegularExpression::anchoredPattern(QStringLiteral(R"x(HB\s?\d{3})x")), U};
    QRegularExpression cele_cislo{
        QRegularExpression::anchoredPattern(QStringLiteral(R"x(1\.\d{4}|1[0-7]\s?\d{3}(?:\.\d)?)x")), U};
    QRegularExpression holy_s{QRegularExpression::anchoredPattern(QStringLiteral(R"x(S\d{3})x")), U};
    QRegularExpression medzery{QStringLiteral(R"x(\s+)x"), U};
};

const VzoryAkosti &vzory_akosti()
{
    static const VzoryAkosti v;
    return v;
}

} // namespace

// ---------------------------------------------------------------- quantity words

QString bez_diakritiky(const QString &t)
{
    QString s = t;
    s.replace(QChar(0x00DF), QStringLiteral("ss"));
    s.replace(QChar(0x1E9E), QStringLiteral("ss"));
    s.replace(QChar(0x0142), QLatin1Char('l'));
    s.replace(QChar(0x0141), QLatin1Char('L'));
    s.replace(QChar(0x00F8), QLatin1Char('o'));
    const QList<uint> body = s.normalized(QString::NormalizationForm_KD).toUcs4();
    QList<uint> bez;
    bez.reserve(body.size());
    for (uint c : body)
        if (QChar::combiningClass(c) == 0)
            bez << c;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(bez.constData()), bez.size()).toLower();
}

const QStringList &POCET_PRED()
{
    static const QStringList l = zoznam({
        "anz",
        "anzahl",
        "stuckzahl",
        "stueckzahl",
        "stuckz",
        "stkz",
        "menge",
        "mng",
        "stuck",
        "stueck",
        "qty",
        "q'ty",
        "qnty",
        "quantity",
        "quan",
        R"(no\.?\s*off)",
        R"(number\s+off)",
        R"(nos\s+req(?:uired|d)?)",
        R"(qty\s+req(?:uired|d)?)",
        "pieces",
        "pcs",
        "pocet",
        R"(pocet\s+kusov)",
        R"(pocet\s+kusu)",
        R"(pocet\s+ks)",
        "mnozstvo",
        "mnozstvi",
        R"(mn\.)",
        "ilosc",
        R"(ilosc\s+sztuk)",
        R"(liczba\s+sztuk)",
        "mennyiseg",
        "darabszam",
        R"(db\s*szam)",
        "qte",
        "quantite",
        "nbre",
        R"(nb\.)",
        "qta",
        R"(q\.ta)",
        "quantita",
        "cant",
        "cantidad",
        "qtd",
        "qtde",
        "quantidade",
        "cantitate",
        "aantal",
        "antal",
        "antall",
        "maara",
        R"(kpl\s*maara)",
        "kolicina",
        R"(kol\.)",
        "kol-vo",
        R"(kol\.?\s*vo)",
        "кол-во",
        "кол",
        "количество",
        "adet",
        "miktar",
    });
    return l;
}

const QStringList &POCET_ZA()
{
    static const QStringList l = zoznam({
        "stk",    "stck",    "stuck",  "stucke",   "stueck",  "stuecke", R"(st(?!\s*\d))", "pcs",    "pc",
        "pce",    "pces",    "pieces", "piece",    "off",     "nos",     "no's",           "ea",     "ks",
        "kus",    "kusy",    "kusu",   "kusov",    "szt",     "sztuk",   "sztuki",         "sztuka", "db",
        "darab",  "pz",      "pzs",    "pezzi",    "pezzo",   "pza",     "pzas",           "piezas", "pieza",
        "uds",    R"(ud\.)", "unid",   "unidades", R"(un\.)", "pecas",   "peca",           "pc",     "buc",
        "bucati", "bucata",  "stuks",  "stuk",     "stykk",   "stykker", "styck",          "kpl",    "kom",
        "komada", "kos",     "kosov",  "sht",      "шт",      "adet",    R"(ad\.)",
    });
    return l;
}

const QStringList &NIE_DIEL()
{
    static const QStringList l = zoznam({
        "schraube",
        "schrauben",
        "mutter",
        "muttern",
        "scheibe",
        "scheiben",
        "bolzen",
        "niet",
        "nieten",
        "bohrung",
        "bohrungen",
        "loch",
        "locher",
        "langloch",
        "langlocher",
        "gewinde",
        "senkung",
        "dubel",
        "anker",
        "bolt",
        "bolts",
        "nut",
        "nuts",
        "washer",
        "washers",
        "screw",
        "screws",
        "stud",
        "studs",
        "rivet",
        "hole",
        "holes",
        "slot",
        "slots",
        "anchor",
        "anchors",
        R"(skrutk\w*)",
        R"(matic\w*)",
        R"(podlozk\w*)",
        R"(otvor\w*)",
        R"(dier\w*)",
        R"(srub\w*)",
        R"(sroub\w*)",
        R"(nit\w*)",
        R"(kotv\w*)",
        R"(wkret\w*)",
        R"(srub\w*)",
        R"(nakretk\w*)",
        R"(otwor\w*)",
        R"(podkladk\w*)",
        R"(csavar\w*)",
        R"(anya\w*)",
        R"(alatet\w*)",
        R"(furat\w*)",
        "vis",
        R"(ecrou\w*)",
        R"(rondelle\w*)",
        R"(trou\w*)",
        R"(percage\w*)",
        R"(bullon\w*)",
        "dad[oi]",
        R"(rondell\w*)",
        "for[oi]",
        R"(tornillo\w*)",
        R"(tuerca\w*)",
        R"(arandela\w*)",
        R"(agujero\w*)",
        R"(parafuso\w*)",
        R"(porca\w*)",
        R"(furo\w*)",
        R"(bout\w*)",
        R"(moer\w*)",
        R"(gat\w*)",
        R"(skruv\w*)",
        R"(mutter\w*)",
        R"(hul\w*)",
        R"(m\d)",
        "ø",
        "⌀",
        "%%c",
        R"(dia\b)",
        R"(diam\w*)",
        R"(d\s*=)",
        R"(iso\s*-?\s*\d{3,5})",
        R"(din\s*-?\s*(?:931|933|934|125|126|127|440|444|7990|6914|6915|6916|7989|9021|985|982|912|7985)\b)",
        R"(en\s*-?\s*(?:14399|15048)\b)",
    });
    return l;
}

const QStringList &ZRKADLO_SLOVA()
{
    static const QStringList l = zoznam({
        "spiegelbildlich",
        R"(spiegelb\.)",
        "gespiegelt",
        "gegengleich",
        "mirrored",
        R"(mirror(?:\s+image)?)",
        R"(opp(?:osite)?\.?\s+hand)",
        R"(handed\s+opposite)",
        R"(zrkadlov\w*)",
        R"(zrcadlov\w*)",
        R"(lustrzan\w*)",
        R"(symetrycznie\s+odbit\w*)",
        R"(en\s+sym[ée]trique)",
        "sym[ée]trique",
        "speculare",
        R"(simmetric\w*)",
        R"(sim[ée]tric\w*)",
        "gespiegeld",
        R"(spegelv[äa]nd\w*)",
        R"(t[üu]kr[öo]z\w*)",
    });
    return l;
}

const QStringList &AKO_NAKRESLENE_SLOVA()
{
    static const QStringList l = zoznam({
        R"(wie\s+gezeichnet)",
        R"(wie\s+gez\.)",
        R"(lt\.\s+zeichnung)",
        R"(as\s+drawn)",
        R"(as\s+shown)",
        R"(ako\s+nakreslen\w*)",
        R"(jak\s+nakreslen\w*)",
        R"(jak\s+na\s+rysunku)",
        R"(comme\s+dessin[ée]\w*)",
        R"(come\s+disegnat\w*)",
        R"(como\s+dibujad\w*)",
        R"(zoals\s+getekend)",
        R"(som\s+ritat)",
        R"(rajz\s+szerint)",
    });
    return l;
}

const QRegularExpression &ZRKADLO_RE()
{
    static const QRegularExpression r(
        KUSY + QStringLiteral("(?:") + ZRKADLO_SLOVA().join(QLatin1Char('|')) + QStringLiteral(")"), UI);
    return r;
}

const QRegularExpression &AKO_NAKRESLENE_RE()
{
    static const QRegularExpression r(KUSY + QStringLiteral("(?:") +
                                          AKO_NAKRESLENE_SLOVA().join(QLatin1Char('|')) + QStringLiteral(")"),
                                      UI);
    return r;
}

std::optional<Pocet> pocet_z_textu(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const VzoryPoctu &v = vzory_poctu();
    QString s = bez_diakritiky(text);
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));

    for (const QRegularExpression *vzor : {&v.pred, &v.za}) {
        auto it = vzor->globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            const int n = cele_cislo(m.captured(1));
            if (n == 0)
                continue;
            const QString za = s.mid(m.capturedEnd(), 25);
            qsizetype i = 0;
            while (i < za.size() && QStringView(u" .:-/(").contains(za.at(i)))
                ++i;
            if (v.nie_diel.match(za.mid(i)).hasMatch())
                continue;
            if (v.zrkadlo_alebo_ako.match(za).hasMatch())
                continue;
            const qsizetype zaciatok = m.capturedStart(1);
            const qsizetype od = std::max<qsizetype>(0, zaciatok - 3);
            const QString pred = s.mid(od, zaciatok - od);
            if (v.pred_znak.match(pred).hasMatch() || v.pred_m.match(pred).hasMatch() ||
                v.sucet.match(s.mid(m.capturedEnd(1))).hasMatch())
                continue;
            return Pocet{n, zlozene_medzery(text)};
        }
    }
    return std::nullopt;
}

std::optional<int> pocet_samostatny(const QString &text)
{
    const auto m = vzory_poctu().samostatny.match(texty::strip(text));
    if (!m.hasMatch())
        return std::nullopt;
    const QString g = m.hasCaptured(1) && !m.captured(1).isEmpty() ? m.captured(1) : m.captured(2);
    const int n = cele_cislo(g);
    if (n > 0)
        return n;
    return std::nullopt;
}

// ---------------------------------------------------------------- steel grades

QString akost_s(const QString &text)
{
    if (text.isEmpty())
        return {};
    const VzoryAkosti &v = vzory_akosti();
    if (auto m = v.s_akost.match(text); m.hasMatch()) {
        QString a = m.captured();
        auto d = v.s_dalej.match(text, m.capturedEnd(), QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption);
        bool plati = d.hasMatch();
        // a suffix after a blank is added only to a bare "S355"
        if (plati && d.hasCaptured(1) && !v.holy_s.match(a).hasMatch())
            plati = false;
        if (plati && !a.endsWith(QLatin1Char('+'))) {
            if (d.hasCaptured(1))
                a += d.captured(1);
            if (d.hasCaptured(2))
                a += QLatin1Char('+') + d.captured(2);
            if (d.hasCaptured(3))
                a += QLatin1Char('+') + d.captured(3);
        }
        return a;
    }
    if (auto m = v.s_medzery.match(text); m.hasMatch()) {
        QString a = QStringLiteral("S") + m.captured(1) + m.captured(2);
        if (m.hasCaptured(3))
            a += QLatin1Char('+') + m.captured(3);
        return a;
    }
    return {};
}

QString akost_ina(const QString &text)
{
    if (text.isEmpty())
        return {};
    const VzoryAkosti &v = vzory_akosti();
    std::vector<std::pair<qsizetype, QString>> kandidati;
    if (auto m = v.st.match(text); m.hasMatch()) {
        QString a = m.captured(1) + m.captured(2);
        if (m.hasCaptured(3))
            a += QLatin1Char('-') + m.captured(3);
        if (m.hasCaptured(4))
            a += m.captured(4);
        kandidati.emplace_back(m.capturedStart(), a);
    }
    if (auto m = v.ine.match(text); m.hasMatch()) {
        QString a = m.captured(1);
        a.replace(v.medzery, QStringLiteral(" "));
        kandidati.emplace_back(m.capturedStart(), a);
    }
    if (auto m = v.za_slovom.match(text); m.hasMatch())
        kandidati.emplace_back(m.capturedStart(1), m.captured(1));
    auto it = v.cislo_mat.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (CISLA_MATERIALU().contains(m.captured(1))) {
            kandidati.emplace_back(m.capturedStart(1), m.captured(1));
            break;
        }
    }
    if (kandidati.empty())
        return {};
    return std::min_element(kandidati.begin(), kandidati.end())->second;
}

QString akost_z_textu(const QString &text)
{
    QString a = akost_s(text);
    return a.isEmpty() ? akost_ina(text) : a;
}

bool je_akost(const QString &text)
{
    const QString t = zlozene_medzery(text);
    if (t.isEmpty())
        return false;
    const VzoryAkosti &v = vzory_akosti();
    if (v.cele_s.match(t).hasMatch() || v.cele_hb.match(t).hasMatch() || v.cele_cislo.match(t).hasMatch())
        return true;
    const QString a = akost_z_textu(t);
    if (a.isEmpty())
        return false;
    auto bez = [](QString x) { return x.remove(QLatin1Char(' ')).size(); };
    return bez(a) >= bez(t) - 2;
}

const QStringList &AKOSTI()
{
    static const QStringList l = zoznam({
        "S235JR",     "S235J0",     "S235J2",     "S275JR", "S275J0",  "S275J2",  "S355JR",  "S355J0",
        "S355J2",     "S355J2+N",   "S355K2",     "S355N",  "S355NL",  "S355M",   "S355ML",  "S420N",
        "S420M",      "S460N",      "S460NL",     "S460M",  "S235JRH", "S275J0H", "S355J0H", "S355J2H",
        "S355NH",     "S420MH",     "S460NH",     "S315MC", "S355MC",  "S420MC",  "S460MC",  "S500MC",
        "S700MC",     "S355J0W",    "S355J2W",    "S690Q",  "S690QL",  "S960QL",  "S350GD",  "DX51D",
        "Hardox 400", "Hardox 450", "Hardox 500", "P265GH", "P355NL1", "1.4301",  "1.4404",  "1.4571",
    });
    return l;
}

const QSet<QString> &CISLA_MATERIALU()
{
    static const QSet<QString> s = [] {
        QSet<QString> out;
        for (const char *c :
             {"1.0035", "1.0036", "1.0037", "1.0038", "1.0039", "1.0044", "1.0045", "1.0050", "1.0060",
              "1.0070", "1.0114", "1.0116", "1.0117", "1.0143", "1.0144", "1.0145", "1.0225", "1.0226",
              "1.0242", "1.0244", "1.0250", "1.0254", "1.0255", "1.0308", "1.0330", "1.0338", "1.0345",
              "1.0425", "1.0481", "1.0488", "1.0490", "1.0491", "1.0503", "1.0529", "1.0539", "1.0545",
              "1.0546", "1.0547", "1.0549", "1.0553", "1.0562", "1.0565", "1.0566", "1.0570", "1.0576",
              "1.0577", "1.0582", "1.0590", "1.0976", "1.0978", "1.0980", "1.0982", "1.0984", "1.0986",
              "1.4003", "1.4016", "1.4301", "1.4306", "1.4307", "1.4310", "1.4318", "1.4362", "1.4372",
              "1.4401", "1.4404", "1.4435", "1.4436", "1.4462", "1.4509", "1.4512", "1.4539", "1.4541",
              "1.4571", "1.4828", "1.4841", "1.8928", "1.8974", "1.8988"})
            out.insert(QString::fromLatin1(c));
        return out;
    }();
    return s;
}

// ---------------------------------------------------------------- plate, position, scale

const QStringList &PLECH_SLOVA()
{
    static const QStringList l = zoznam({
        "Blech",
        R"(Bl\.)",
        "Plate",
        "Platte",
        "Plech",
        R"(Pl\.)",
        "T[ôo]le",
        "Lamiera",
        "Chapa",
        "Blacha",
        "Plaat",
        "Lemez",
        "Pl[åa]t",
        "Plade",
        "Plo[čc]a",
        "Plo[čc]evina",
        "Tabl[ăa]",
    });
    return l;
}

const QStringList &MIERKA_SLOVA()
{
    static const QStringList l = zoznam({
        R"(\bM\b)",
        "Ma(?:ß|ss)stab",
        R"(Mstb\.?)",
        "Mierka",
        "M[ěe][řr][íi]tko",
        "Scale",
        "[ÉE]chelle",
        R"(Ech\.?)",
        "Scala",
        "Escala",
        "Schaal",
        "Skala",
        "M[ée]retar[áa]ny",
        "Mjerilo",
        "Merilo",
        "Масштаб",
    });
    return l;
}

const QRegularExpression &POZICIA_RE()
{
    static const QRegularExpression r(
        QStringLiteral(
            R"x(\s*(?:Pos\.?\s*-?\s*Nr|Positions?-?Nr|Pos(?:ition)?|Poz(?:[íi]cia|ice|ycja)?|Rep(?:[èe]re)?|Posizione|Posici[óo]n|Teil-?Nr|Bauteil-?Nr)(?![A-Za-zÀ-ž])\.?\s*[:.#]?\s*([^\s,]+))x"),
        UI);
    return r;
}

const QRegularExpression &PLECH_RE()
{
    static const QString N = QStringLiteral(R"x(\d+(?:[.,]\d+)?)x");
    static const QRegularExpression r(
        QStringLiteral(R"x((?<![A-Za-z])(?:)x") + PLECH_SLOVA().join(QLatin1Char('|')) +
            QStringLiteral(R"x()(?![A-Za-z])(?:\s*/\s*metal\s+sheet)?\s*(?:(?P<a>)x") + N +
            QStringLiteral(R"x()\s*[x×*]\s*(?P<b>)x") + N +
            QStringLiteral(R"x()\s+)?(?:[st]|th|tl|dicke|[ée]p|gr|sp|esp)\.?\s*[=:]?\s*(?P<t>)x") + N +
            QStringLiteral(R"x()[ \t]*(?:mm)?(?:\s*(?:\.{2,}|…|-|–)?\s*(?P<a2>)x") + N +
            QStringLiteral(R"x()\s*[x×*]\s*(?P<b2>)x") + N +
            QStringLiteral(R"x()(?![\d.,x×*]))?(?P<zvysok>[^\n.]*))x"),
        UI);
    return r;
}

const QRegularExpression &MIERKA_RE()
{
    static const QRegularExpression r(
        QStringLiteral("(?:") + MIERKA_SLOVA().join(QLatin1Char('|')) +
            QStringLiteral(R"x()\s*[:.]?\s*(\d+(?:[.,]\d+)?)\s*:\s*(\d+(?:[.,]\d+)?))x"),
        UI);
    return r;
}

} // namespace slovnik

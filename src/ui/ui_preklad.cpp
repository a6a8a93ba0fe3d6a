#include "ui/ui_preklad.h"

#include "loading/sablona.h"
#include "ui/ui_tema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>
#include <algorithm>
#include <mutex>

namespace ui_preklad {

const std::vector<std::pair<QString, QString>> JAZYKY = {
    {QStringLiteral("sk"), QStringLiteral("Slovenčina")}, {QStringLiteral("en"), QStringLiteral("English")},
    {QStringLiteral("cs"), QStringLiteral("Čeština")},    {QStringLiteral("de"), QStringLiteral("Deutsch")},
    {QStringLiteral("pl"), QStringLiteral("Polski")},     {QStringLiteral("hu"), QStringLiteral("Magyar")},
    {QStringLiteral("fr"), QStringLiteral("Français")},   {QStringLiteral("it"), QStringLiteral("Italiano")},
    {QStringLiteral("es"), QStringLiteral("Español")},
};

bool je_jazyk(const QString &kod)
{
    return std::any_of(JAZYKY.begin(), JAZYKY.end(), [&](const auto &p) { return p.first == kod; });
}

namespace {

// A mark "{name}" and a word (two or more letters, no digit or underscore).
const QRegularExpression &ZNACKA()
{
    static const QRegularExpression r(QStringLiteral("\\{(\\w+)\\}"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    return r;
}

const QRegularExpression &SLOVO()
{
    static const QRegularExpression r(QStringLiteral("[^\\W\\d_]{2,}"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    return r;
}

// The tables of the loaded language. Written only by nacitaj(); read by
// everything else.
struct Stav
{
    QString jazyk = QStringLiteral("sk");
    QHash<QString, QString> preklad;
    detail::Hlasenia hlasenia;
    QSet<QString> slova;
    QString problem;
};

Stav &stav()
{
    static Stav s;
    return s;
}

// The value cache of ordinary marks; guarded because a display may ask from
// more than one thread.
std::mutex g_hodnoty_mutex;
QHash<QString, std::optional<QString>> g_hodnoty;

thread_local int t_hlbka = 0;

QString g_priecinok; // set by tests

qsizetype znakov(const QString &s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!s.at(i).isLowSurrogate())
            ++n;
    return n;
}

bool konci(const QString &meno, const char *pripona)
{
    return meno.endsWith(QLatin1String(pripona));
}

// The pattern of a mark by its name.
QString telo_znacky(const QString &meno)
{
    if (konci(meno, "_s"))
        return QStringLiteral("[^\\s;,]+");
    if (konci(meno, "_j"))
        return QStringLiteral("(?:(?!; | \\+ ).)+?");
    if (meno.startsWith(QLatin1String("zoznam")) || meno == u"join")
        return QStringLiteral(".+?");
    if (konci(meno, "_tr"))
        return QStringLiteral(".*?");
    return QStringLiteral("(?:(?!; ).)+?");
}

// A value that a mark of this name takes in the load-time probe.
QString priklad_znacky(const QString &meno)
{
    if (konci(meno, "_s"))
        return QStringLiteral("12");
    if (konci(meno, "_j"))
        return QStringLiteral("A 1");
    if (meno.startsWith(QLatin1String("zoznam")) || meno == u"join")
        return QStringLiteral("a; b");
    return QStringLiteral("x y");
}

enum class Hodnota { hlasenie, bez_zmeny, hodnota };

Hodnota spracovanie(const QString &meno)
{
    if (konci(meno, "_tr") || konci(meno, "_tc"))
        return Hodnota::hlasenie;
    if (konci(meno, "_s") || konci(meno, "_j"))
        return Hodnota::bez_zmeny;
    return Hodnota::hodnota;
}

QString limit_predpona()
{
    return QStringLiteral("(*LIMIT_MATCH=%1)").arg(detail::LIMIT_ZHODY);
}

constexpr auto VOLBY = QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption;

detail::Sablona sablona(const QString &kluc, const QString &en)
{
    detail::Sablona s;
    s.en = en;
    QString vyraz, priklad;
    QHash<QString, int> videne;
    int skupina = 0;
    qsizetype od = 0;
    bool prva = true;
    auto it = ZNACKA().globalMatch(kluc);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString pevny = kluc.mid(od, m.capturedStart() - od);
        if (prva)
            s.zaciatok = pevny;
        prva = false;
        vyraz += QRegularExpression::escape(pevny);
        priklad += pevny;
        s.pevne += int(znakov(pevny));
        const QString meno = m.captured(1);
        if (meno.at(0).isNumber())
            throw ChybaLokalizacie(QStringLiteral("značka {%1} v „%2“ nie je platné meno").arg(meno, kluc).toStdString());
        if (videne.contains(meno)) {
            vyraz += QStringLiteral("(?:\\g{%1})").arg(videne.value(meno));
        } else {
            videne.insert(meno, ++skupina);
            s.znacky.emplace_back(meno, skupina);
            vyraz += QLatin1Char('(') + telo_znacky(meno) + QLatin1Char(')');
        }
        priklad += priklad_znacky(meno);
        od = m.capturedEnd();
    }
    const QString posledny = kluc.mid(od);
    s.koniec = posledny;
    vyraz += QRegularExpression::escape(posledny);
    priklad += posledny;
    s.pevne += int(znakov(posledny));

    const QString jadro = QStringLiteral("\\A(?:") + vyraz + QStringLiteral(")\\z");
    s.vyraz = QRegularExpression(limit_predpona() + jadro, VOLBY);
    if (!s.vyraz.isValid())
        throw ChybaLokalizacie(
            QStringLiteral("šablóna „%1“ sa nedá preložiť: %2").arg(kluc, s.vyraz.errorString()).toStdString());
    s.vyraz.optimize();
    // The probe: the template must match an example of itself, and an example
    // that repeats it and then fails must be refused within the work limit
    // (the empty alternative matches whenever the first one fails in time).
    const bool sedi = s.vyraz.match(priklad).hasMatch();
    const QRegularExpression skuska(limit_predpona() + jadro + QLatin1Char('|'), VOLBY);
    const bool vcas = skuska.match(priklad + priklad + priklad + QChar(0x1)).hasMatch();
    if (!sedi || !vcas)
        throw ChybaLokalizacie(
            QStringLiteral("šablóna „%1“ sa nedá porovnať v obmedzenom čase").arg(kluc).toStdString());
    return s;
}

// JSON scanner for the order of keys (the document is known to be valid).
class Skener
{
public:
    explicit Skener(const QByteArray &b) : b_(b) {}

    QStringList kluce(const QString &clen)
    {
        QStringList out;
        medzery();
        if (!znak('{'))
            return out;
        medzery();
        if (znak('}'))
            return out;
        while (i_ < b_.size()) {
            medzery();
            const QString k = retazec();
            medzery();
            znak(':');
            medzery();
            if (k == clen && i_ < b_.size() && b_.at(i_) == '{') {
                out.clear();
                ++i_;
                medzery();
                if (!znak('}')) {
                    while (i_ < b_.size()) {
                        medzery();
                        const QString kk = retazec();
                        if (!out.contains(kk))
                            out << kk;
                        medzery();
                        znak(':');
                        preskoc();
                        medzery();
                        if (!znak(','))
                            break;
                    }
                    medzery();
                    znak('}');
                }
            } else {
                preskoc();
            }
            medzery();
            if (!znak(','))
                break;
        }
        return out;
    }

private:
    void medzery()
    {
        while (i_ < b_.size() && (b_[i_] == ' ' || b_[i_] == '\t' || b_[i_] == '\n' || b_[i_] == '\r'))
            ++i_;
    }
    bool znak(char c)
    {
        if (i_ < b_.size() && b_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    QString retazec()
    {
        QString out;
        if (!znak('"'))
            return out;
        qsizetype od = i_;
        while (i_ < b_.size() && b_[i_] != '"') {
            if (b_[i_] == '\\') {
                out += QString::fromUtf8(b_.constData() + od, i_ - od);
                ++i_;
                if (i_ >= b_.size())
                    break;
                const char e = b_[i_++];
                switch (e) {
                case 'n': out += QLatin1Char('\n'); break;
                case 't': out += QLatin1Char('\t'); break;
                case 'r': out += QLatin1Char('\r'); break;
                case 'b': out += QLatin1Char('\b'); break;
                case 'f': out += QLatin1Char('\f'); break;
                case 'u':
                    out += QChar(char16_t(QByteArray(b_.constData() + i_, 4).toUShort(nullptr, 16)));
                    i_ += 4;
                    break;
                default: out += QLatin1Char(e); break;
                }
                od = i_;
            } else {
                ++i_;
            }
        }
        out += QString::fromUtf8(b_.constData() + od, i_ - od);
        znak('"');
        return out;
    }
    void preskoc()
    {
        medzery();
        if (i_ >= b_.size())
            return;
        const char c = b_[i_];
        if (c == '"') {
            retazec();
        } else if (c == '{' || c == '[') {
            const char koniec = c == '{' ? '}' : ']';
            ++i_;
            medzery();
            if (znak(koniec))
                return;
            while (i_ < b_.size()) {
                if (c == '{') {
                    medzery();
                    retazec();
                    medzery();
                    znak(':');
                }
                preskoc();
                medzery();
                if (!znak(','))
                    break;
            }
            medzery();
            znak(koniec);
        } else {
            while (i_ < b_.size() && b_[i_] != ',' && b_[i_] != '}' && b_[i_] != ']' && b_[i_] != ' ' &&
                   b_[i_] != '\n' && b_[i_] != '\r' && b_[i_] != '\t')
                ++i_;
        }
    }

    const QByteArray &b_;
    qsizetype i_ = 0;
};

bool prazdne_json(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return true;
    case QJsonValue::Bool: return !v.toBool();
    case QJsonValue::Double: return v.toDouble() == 0.0;
    case QJsonValue::String: return v.toString().isEmpty();
    case QJsonValue::Array: return v.toArray().isEmpty();
    case QJsonValue::Object: return v.toObject().isEmpty();
    }
    return true;
}

void slova_z(const QString &kluc, QSet<QString> &slova)
{
    QString t = kluc;
    t.replace(ZNACKA(), QStringLiteral(" "));
    auto it = SLOVO().globalMatch(t);
    while (it.hasNext())
        slova.insert(it.next().captured(0).toLower());
}

// Loads one locale file into `s`; throws with the reason when it is unusable.
void nacitaj_subor(const QString &cesta, Stav &s)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaLokalizacie(f.errorString().toStdString());
    QByteArray b = f.readAll();
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(b));
    if (utf8.hasError())
        throw ChybaLokalizacie("súbor nie je v UTF-8");
    QJsonParseError chyba{};
    const QJsonDocument doc = QJsonDocument::fromJson(b, &chyba);
    if (chyba.error != QJsonParseError::NoError)
        throw ChybaLokalizacie(QStringLiteral("chybný JSON (znak %1): %2")
                                   .arg(chyba.offset)
                                   .arg(chyba.errorString())
                                   .toStdString());
    if (!doc.isObject())
        throw ChybaLokalizacie("obsah nie je objekt JSON");
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!it.key().startsWith(QLatin1Char('_')) && it.value().isString())
            s.preklad.insert(it.key(), it.value().toString());
    const QJsonValue h = o.value(QStringLiteral("_hlasenia"));
    QJsonObject sekcia;
    if (!prazdne_json(h)) {
        if (!h.isObject())
            throw ChybaLokalizacie("„_hlasenia“ nie je objekt");
        sekcia = h.toObject();
    }
    s.hlasenia = detail::_priprav_hlasenia(sekcia, detail::poradie_klucov(b, QStringLiteral("_hlasenia")));
    for (auto it = sekcia.begin(); it != sekcia.end(); ++it)
        slova_z(it.key(), s.slova);
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!it.key().startsWith(QLatin1Char('_')))
            slova_z(it.key(), s.slova);
}

} // namespace

QString jazyk()
{
    return stav().jazyk;
}

QString nacitaj(const std::optional<QString> &j)
{
    QString kod;
    if (j) {
        kod = *j;
    } else {
        try {
            const auto n = ui_tema::nastavenia();
            kod = n->value(QStringLiteral("jazyk"), QStringLiteral("sk")).toString();
        } catch (...) {
            kod = QStringLiteral("sk");
        }
    }
    Stav novy;
    novy.jazyk = je_jazyk(kod) ? kod : QStringLiteral("sk");
    {
        std::lock_guard l(g_hodnoty_mutex);
        g_hodnoty.clear();
    }
    struct Dovod
    {
        QString subor, text;
    };
    std::vector<Dovod> dovody;
    QString nacitany;
    if (novy.jazyk != u"sk") {
        QStringList kandidati{novy.jazyk};
        if (novy.jazyk != u"en")
            kandidati << QStringLiteral("en");
        for (const QString &k : kandidati) {
            const QString cesta = QDir(detail::_priecinok()).filePath(k + QStringLiteral(".json"));
            if (!QFileInfo::exists(cesta)) {
                dovody.push_back({cesta, QString()});
                continue;
            }
            Stav pokus;
            try {
                nacitaj_subor(cesta, pokus);
            } catch (const std::exception &e) {
                dovody.push_back({cesta, QString::fromUtf8(e.what())});
                continue;
            }
            novy.preklad = std::move(pokus.preklad);
            novy.hlasenia = std::move(pokus.hlasenia);
            novy.slova = std::move(pokus.slova);
            nacitany = k;
            break;
        }
    }
    const QString kod_jazyka = novy.jazyk;
    stav() = std::move(novy);
    // the loader's user messages take their translation from the same table
    sablona::nastav_prekladac(&tr);
    // The reason, in the language just loaded as far as its tables go.
    QStringList vety;
    for (const Dovod &d : dovody) {
        if (d.text.isEmpty())
            vety << tr(QStringLiteral("Súbor jazyka {subor} chýba.")).replace(QStringLiteral("{subor}"), d.subor);
        else
            vety << tr(QStringLiteral("Súbor jazyka {subor} sa nedá použiť: {dovod}"))
                        .replace(QStringLiteral("{subor}"), d.subor)
                        .replace(QStringLiteral("{dovod}"), d.text);
    }
    if (!vety.isEmpty() && nacitany.isEmpty())
        vety << tr(QStringLiteral("Texty zostávajú po slovensky."));
    else if (!vety.isEmpty())
        vety << tr(QStringLiteral("Použitý je súbor {subor}."))
                    .replace(QStringLiteral("{subor}"), nacitany + QStringLiteral(".json"));
    stav().problem = vety.join(QLatin1Char(' '));
    return kod_jazyka;
}

QString problem_nacitania()
{
    return stav().problem;
}

QString tr(const QString &text)
{
    const auto &p = stav().preklad;
    const auto it = p.constFind(text);
    if (it == p.constEnd() || it->isEmpty())
        return text;
    return *it;
}

QString preloz_hlasenie(const QString &text)
{
    const Stav &s = stav();
    if (s.preklad.isEmpty() && s.hlasenia.presne.isEmpty() && s.hlasenia.sablony.empty())
        return text;
    const std::optional<QString> r = detail::_hladaj_hlasenie(text);
    if (r && !r->isEmpty())
        return *r;
    return text;
}

namespace detail {

Hlasenia _priprav_hlasenia(const QJsonObject &slovnik, const QStringList &poradie)
{
    QStringList kluce;
    for (const QString &k : poradie)
        if (slovnik.contains(k) && !kluce.contains(k))
            kluce << k;
    QStringList zvysok;
    for (auto it = slovnik.begin(); it != slovnik.end(); ++it)
        if (!kluce.contains(it.key()))
            zvysok << it.key();
    kluce << zvysok; // QJsonObject keeps its keys sorted

    Hlasenia h;
    for (const QString &k : kluce) {
        const QJsonValue v = slovnik.value(k);
        if (!v.isString())
            continue; // a translation that is no text is not used
        if (!ZNACKA().match(k).hasMatch()) {
            h.presne.insert(k, v.toString());
            continue;
        }
        h.sablony.push_back(sablona(k, v.toString()));
    }
    std::stable_sort(h.sablony.begin(), h.sablony.end(),
                     [](const Sablona &a, const Sablona &b) { return a.pevne > b.pevne; });
    return h;
}

namespace {

QString vypln(const QString &en, const QHash<QString, QString> &hodnoty)
{
    QString out;
    qsizetype od = 0;
    auto it = ZNACKA().globalMatch(en);
    while (it.hasNext()) {
        const auto m = it.next();
        const auto h = hodnoty.constFind(m.captured(1));
        if (h == hodnoty.constEnd())
            continue;
        out += QStringView(en).mid(od, m.capturedStart() - od);
        out += *h;
        od = m.capturedEnd();
    }
    out += QStringView(en).mid(od);
    return out;
}

struct Hlbka
{
    Hlbka() { ++t_hlbka; }
    ~Hlbka() { --t_hlbka; }
    Hlbka(const Hlbka &) = delete;
    Hlbka &operator=(const Hlbka &) = delete;
};

} // namespace

std::optional<QString> _hladaj_hlasenie(const QString &text)
{
    const Stav &s = stav();
    if (const auto it = s.preklad.constFind(text); it != s.preklad.constEnd())
        return *it;
    if (const auto it = s.hlasenia.presne.constFind(text); it != s.hlasenia.presne.constEnd())
        return *it;
    if (t_hlbka >= MAX_HLBKA)
        return std::nullopt;
    Hlbka hlbka;

    for (const Sablona &sab : s.hlasenia.sablony) {
        if (!text.startsWith(sab.zaciatok) || !text.endsWith(sab.koniec))
            continue;
        const QRegularExpressionMatch m = sab.vyraz.match(text);
        if (!m.hasMatch())
            continue;
        QHash<QString, QString> hodnoty;
        for (const auto &[meno, skupina] : sab.znacky) {
            const QString v = m.captured(skupina);
            switch (spracovanie(meno)) {
            case Hodnota::hlasenie: hodnoty.insert(meno, preloz_hlasenie(v)); break;
            case Hodnota::bez_zmeny: hodnoty.insert(meno, v); break;
            case Hodnota::hodnota: hodnoty.insert(meno, _preloz_hodnotu(v)); break;
            }
        }
        return vypln(sab.en, hodnoty);
    }

    for (const QString &oddelovac : {QStringLiteral("; "), QStringLiteral(", "), QStringLiteral(" + ")}) {
        const QStringList casti = text.split(oddelovac);
        if (casti.size() < 2)
            continue;
        std::vector<std::optional<QString>> prel;
        prel.reserve(casti.size());
        for (const QString &c : casti)
            prel.push_back(_hladaj_hlasenie(c));
        const bool strednik = oddelovac == u"; ";
        const bool nieco = std::any_of(prel.begin(), prel.end(), [](const auto &p) { return p.has_value(); });
        const bool vsetko = std::all_of(prel.begin(), prel.end(), [](const auto &p) { return p.has_value(); });
        if (strednik ? !nieco : !vsetko)
            continue;
        QStringList out;
        for (size_t i = 0; i < prel.size(); ++i)
            out << (prel[i] ? *prel[i] : casti.at(qsizetype(i)));
        return out.join(oddelovac);
    }
    return std::nullopt;
}

QString _preloz_hodnotu(const QString &v)
{
    if (v.size() < 4)
        return v;
    {
        std::lock_guard l(g_hodnoty_mutex);
        const auto it = g_hodnoty.constFind(v);
        if (it != g_hodnoty.constEnd())
            return it->value_or(v);
    }
    std::optional<QString> r;
    auto it = SLOVO().globalMatch(v);
    while (it.hasNext()) {
        if (stav().slova.contains(it.next().captured(0).toLower())) {
            r = _hladaj_hlasenie(v);
            break;
        }
    }
    {
        std::lock_guard l(g_hodnoty_mutex);
        if (g_hodnoty.size() < MAX_HODNOT)
            g_hodnoty.insert(v, r);
    }
    return r.value_or(v);
}

QString _priecinok()
{
    if (!g_priecinok.isEmpty())
        return g_priecinok;
    QString dir;
    if (QCoreApplication::instance()) {
        dir = QCoreApplication::applicationDirPath();
    } else {
        // the window-less run has no application object
        const QFileInfo exe(QStringLiteral("/proc/self/exe"));
        dir = exe.exists() ? QFileInfo(exe.canonicalFilePath()).absolutePath() : QDir::currentPath();
    }
    return QDir(dir).absoluteFilePath(QStringLiteral("locales"));
}

void nastav_priecinok(const QString &priecinok)
{
    g_priecinok = priecinok;
}

QStringList poradie_klucov(const QByteArray &json, const QString &clen)
{
    QByteArray b = json;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    return Skener(b).kluce(clen);
}

int hlbka()
{
    return t_hlbka;
}

void nastav_hlbku(int h)
{
    t_hlbka = h;
}

qsizetype pocet_hodnot()
{
    std::lock_guard l(g_hodnoty_mutex);
    return g_hodnoty.size();
}

bool je_slovo_sablon(const QString &slovo)
{
    return stav().slova.contains(slovo);
}

const Hlasenia &hlasenia()
{
    return stav().hlasenia;
}

} // namespace detail

} // namespace ui_preklad

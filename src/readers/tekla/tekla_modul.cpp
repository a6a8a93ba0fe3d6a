#include "readers/tekla/tekla_modul.h"

#include "core/texty.h"
#include "dxf/entities/document.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/layouts.h"
#include "loading/dxf_poistka.h"

#include <QHash>

#include <algorithm>

namespace tekla_dxf {

namespace {
constexpr auto U = QRegularExpression::UseUnicodePropertiesOption;
constexpr auto I = QRegularExpression::CaseInsensitiveOption;
} // namespace

const QRegularExpression &NAZOV()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("([A-Za-z]+)-(\\d+)-(\\d+)(?: - (\\d+))?")), U);
    return re;
}

const QStringList &BLOKY_KRESBY_()
{
    static const QStringList l{QStringLiteral("Part-"),
                               QStringLiteral("Bolt-"),
                               QStringLiteral("StraightDimension-"),
                               QStringLiteral("AngleDimension-"),
                               QStringLiteral("RadiusDimension-"),
                               QStringLiteral("CurvedDimension-"),
                               QStringLiteral("Mark-"),
                               QStringLiteral("MarkSet-"),
                               QStringLiteral("Connection-"),
                               QStringLiteral("WeldMark-"),
                               QStringLiteral("SectionMark-"),
                               QStringLiteral("DetailMark-"),
                               QStringLiteral("Line-"),
                               QStringLiteral("Weld-")};
    return l;
}

const QRegularExpression &NUM_()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d+(?:[.,]\\d+)?")), U);
    return re;
}

const QRegularExpression &ZAPUSTNE_NORMY_()
{
    static const QRegularExpression re(
        QStringLiteral(
            "\\b(?:(?:DIN\\s*)?(?:EN\\s*)?ISO\\s*(10642|2009|7046|7047|14581|14584|15482|15483|7050|"
            "7051|1482|1483|15065)\\b|DIN\\s*(7991|963|964|965|966|7969|7982|7983|7997|7995|7504)\\s*-?"
            "\\s*([A-Z]?)\\b)"),
        U | I);
    return re;
}

const std::map<QString, QString> &DIN_ZAPUSTNE_TVARY_()
{
    static const std::map<QString, QString> m{{QStringLiteral("7504"), QStringLiteral("PO")}};
    return m;
}

const QRegularExpression &ZAHLBENIE_TEXT_()
{
    static const QRegularExpression re(
        QStringLiteral(
            "countersunk|countersink|\\bCSK\\b|\\bsenk(?:ung|schr|kopf|loch|bohr)|zahĺb|zahlb|zápustn|"
            "zapustn|\\bfrais[ée]|\u2335"),
        U | I);
    return re;
}

const QRegularExpression &ZAVIT_TEXT_()
{
    static const QRegularExpression re(
        QStringLiteral("\\b(?:tap(?:ped)?|thread(?:ed)?|závit\\w*|zavit\\w*|gewinde\\w*|taraud\\w*)\\b"),
        U | I);
    return re;
}

const QRegularExpression &M_ROZMER_()
{
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z])M\\s*_?\\s*(\\d+(?:[.,]\\d+)?)(?:\\b|(?=[xX×*]))"), U);
    return re;
}

const QRegularExpression &VELKOST_ZA_NORMOU_()
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[-–]?\\s*(?:ST\\s*)?(\\d+(?:[.,]\\d+)?)\\s*[x×*]\\s*\\d+(?:[.,]\\d+)?"), U | I);
    return re;
}

const QStringList &SKRUTKY_DO_PLECHU_()
{
    static const QStringList l{
        QStringLiteral("DIN 7504"),  QStringLiteral("DIN 7982"),  QStringLiteral("DIN 7983"),
        QStringLiteral("DIN 7997"),  QStringLiteral("DIN 7995"),  QStringLiteral("ISO 1482"),
        QStringLiteral("ISO 1483"),  QStringLiteral("ISO 7050"),  QStringLiteral("ISO 7051"),
        QStringLiteral("ISO 15482"), QStringLiteral("ISO 15483"), QStringLiteral("ISO 14584"),
        QStringLiteral("ISO 15065")};
    return l;
}

const std::vector<std::pair<int, double>> &STUPANIE_()
{
    static const std::vector<std::pair<int, double>> t{{3, 0.5},  {4, 0.7},   {5, 0.8},  {6, 1.0},  {8, 1.25},
                                                       {10, 1.5}, {12, 1.75}, {14, 2.0}, {16, 2.0}, {18, 2.5},
                                                       {20, 2.5}, {22, 2.5},  {24, 3.0}, {27, 3.0}, {30, 3.5},
                                                       {33, 3.5}, {36, 4.0},  {42, 4.5}, {48, 5.0}};
    return t;
}

const std::vector<std::pair<std::pair<QString, double>, Zahlbenie>> &ZAHLBENIE_TEKLA_()
{
    static const std::vector<std::pair<std::pair<QString, double>, Zahlbenie>> t{
        {{QStringLiteral("ISO 10642"), 16.0}, {29.09, 10.56, 90.0}},
        {{QStringLiteral("DIN 7504 P"), 5.5}, {10.0, 2.8, 90.0}}};
    return t;
}

const std::vector<std::pair<QString, QString>> &STLPCE_()
{
    static const std::vector<std::pair<QString, QString>> t = [] {
        const QString M = QStringLiteral("MARK"), P = QStringLiteral("PROFILE"),
                      MA = QStringLiteral("MATERIAL"), Q = QStringLiteral("QUANTITY"),
                      L = QStringLiteral("LENGTH");
        return std::vector<std::pair<QString, QString>>{
            {QStringLiteral("PART"), M},      {QStringLiteral("MARK"), M},
            {QStringLiteral("POS"), M},       {QStringLiteral("POS."), M},
            {QStringLiteral("POSITION"), M},  {QStringLiteral("PROFIL"), P},
            {QStringLiteral("PROFILE"), P},   {QStringLiteral("MATERIAL"), MA},
            {QStringLiteral("GRADE"), MA},    {QStringLiteral("QUANTITY"), Q},
            {QStringLiteral("QTY"), Q},       {QStringLiteral("LENGTH"), L},
            {QStringLiteral("LENGHT"), L},    {QStringLiteral("NO."), Q},
            {QStringLiteral("NO"), Q},        {QStringLiteral("POLOŽKA"), M},
            {QStringLiteral("POLOZKA"), M},   {QStringLiteral("POZÍCIA"), M},
            {QStringLiteral("POZICIA"), M},   {QStringLiteral("POZICE"), M},
            {QStringLiteral("DĹŽKA"), L},     {QStringLiteral("DLŽKA"), L},
            {QStringLiteral("DLZKA"), L},     {QStringLiteral("DÉLKA"), L},
            {QStringLiteral("DELKA"), L},     {QStringLiteral("LÄNGE"), L},
            {QStringLiteral("POCET KS"), Q},  {QStringLiteral("POČET KS"), Q},
            {QStringLiteral("POČET"), Q},     {QStringLiteral("POCET"), Q},
            {QStringLiteral("KS"), Q},        {QStringLiteral("ANZAHL"), Q},
            {QStringLiteral("STK"), Q},       {QStringLiteral("STK."), Q},
            {QStringLiteral("MATERIÁL"), MA}, {QStringLiteral("AKOSŤ"), MA},
            {QStringLiteral("AKOST"), MA},    {QStringLiteral("JAKOST"), MA},
            {QStringLiteral("GÜTE"), MA}};
    }();
    return t;
}

std::optional<QString> rola_stlpca(const QString &kluc)
{
    for (const auto &[k, r] : STLPCE_())
        if (k == kluc)
            return r;
    return std::nullopt;
}

const std::vector<double> &STD_MIERKY_()
{
    static const std::vector<double> t{1, 2, 2.5, 3, 4, 5, 6, 8, 10, 12.5, 15, 20, 25, 30, 40, 50, 75, 100};
    return t;
}

bool je_std_mierka(double s)
{
    const auto &t = STD_MIERKY_();
    return std::find(t.begin(), t.end(), s) != t.end();
}

const std::vector<std::pair<int, int>> &DIN934_S_()
{
    static const std::vector<std::pair<int, int>> t{{5, 8},   {6, 10},  {8, 13},  {10, 17}, {12, 19},
                                                    {14, 22}, {16, 24}, {18, 27}, {20, 30}, {22, 32},
                                                    {24, 36}, {27, 41}, {30, 46}, {33, 50}, {36, 55}};
    return t;
}

std::optional<Norma> zapustna_norma(const QString &text)
{
    auto it = ZAPUSTNE_NORMY_().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.hasCaptured(1) && !m.captured(1).isEmpty())
            return Norma{QStringLiteral("ISO ") + m.captured(1), m.capturedEnd(0)};
        const QString din = m.captured(2);
        const auto tvar = DIN_ZAPUSTNE_TVARY_().find(din);
        if (tvar == DIN_ZAPUSTNE_TVARY_().end())
            return Norma{QStringLiteral("DIN ") + din, m.capturedEnd(0)};
        const QString pismeno = m.captured(3).toUpper();
        if (!pismeno.isEmpty() && tvar->second.contains(pismeno))
            return Norma{QStringLiteral("DIN ") + din + QLatin1Char(' ') + pismeno, m.capturedEnd(0)};
    }
    return std::nullopt;
}

// ------------------------------------------------------------------ recognition

bool je_tekla(const dxf::Document &doc)
{
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() != u"INSERT")
            continue;
        const QString &meno = static_cast<const dxf::Insert *>(e)->name;
        if (meno.startsWith(QLatin1String("Part-")) && NAZOV().match(meno).hasMatch())
            return true;
    }
    return false;
}

// ------------------------------------------------------------------ block walk

namespace {

class Chodec
{
public:
    Chodec(const dxf::Document &doc, const Navsteva &navsteva, dxf_poistka::Rozpocet &rozpocet)
        : doc_(doc), navsteva_(navsteva), rozpocet_(rozpocet)
    {}

    bool blok(const QString &meno)
    {
        const dxf::BlockLayout *b = doc_.block(meno);
        if (!b)
            throw ChybaBloku(QStringLiteral("chýba definícia bloku „%1“").arg(meno));
        if (std::find(cesta_.begin(), cesta_.end(), b) != cesta_.end())
            throw ChybaBloku(QStringLiteral("blok „%1“ obsahuje sám seba").arg(meno));
        if (int(cesta_.size()) >= MAX_HLBKA_BLOKOV)
            throw ChybaBloku(
                QStringLiteral("blok „%1“ je vnorený hlbšie než %2 úrovní").arg(meno).arg(MAX_HLBKA_BLOKOV));
        cesta_.push_back(b);
        for (const dxf::Entity *e : b->entities()) {
            rozpocet_.tik();
            if (e->dxftype() == u"INSERT") {
                if (!blok(static_cast<const dxf::Insert *>(e)->name))
                    return false;
            } else if (!navsteva_(*e)) {
                return false;
            }
        }
        cesta_.pop_back();
        return true;
    }

private:
    const dxf::Document &doc_;
    const Navsteva &navsteva_;
    dxf_poistka::Rozpocet &rozpocet_;
    std::vector<const dxf::BlockLayout *> cesta_;
};

} // namespace

bool _ents(const dxf::Document &doc, const QString &name, const Navsteva &navsteva,
           dxf_poistka::Rozpocet *rozpocet)
{
    std::optional<dxf_poistka::Rozpocet> vlastny;
    if (!rozpocet)
        rozpocet = &vlastny.emplace();
    Chodec ch(doc, navsteva, *rozpocet);
    return ch.blok(name);
}

std::vector<const dxf::Entity *> ents_zoznam(const dxf::Document &doc, const QString &name,
                                             dxf_poistka::Rozpocet *rozpocet)
{
    std::vector<const dxf::Entity *> out;
    _ents(
        doc, name,
        [&](const dxf::Entity &e) {
            out.push_back(&e);
            return true;
        },
        rozpocet);
    return out;
}

std::vector<BlokText> _texty(const dxf::Document &doc, const QString &name, dxf_poistka::Rozpocet *rozpocet)
{
    std::vector<BlokText> out;
    _ents(
        doc, name,
        [&](const dxf::Entity &e) {
            if (e.dxftype() == u"TEXT") {
                const auto &t = static_cast<const dxf::Text &>(e);
                out.push_back({texty::strip(t.text), t.insert.x, t.insert.y});
            } else if (e.dxftype() == u"MTEXT") {
                const auto &t = static_cast<const dxf::MText &>(e);
                out.push_back({texty::strip(t.plain_text()), t.insert.x, t.insert.y});
            }
            return true;
        },
        rozpocet);
    return out;
}

namespace {
using PamatTextov = QHash<QString, std::shared_ptr<const std::vector<BlokText>>>;
const QString PAMAT_TEXTOV = QStringLiteral("tekla_dxf.texty_blokov");
} // namespace

std::shared_ptr<const std::vector<BlokText>> texty_bloku(dxf::Document &doc, const QString &name,
                                                         dxf_poistka::Rozpocet *rozpocet)
{
    PamatTextov *pamat = doc.memo<PamatTextov>(PAMAT_TEXTOV);
    if (!pamat)
        pamat = &doc.set_memo(PAMAT_TEXTOV, PamatTextov{});
    auto it = pamat->constFind(name);
    if (it != pamat->constEnd())
        return it.value();
    auto t = std::make_shared<const std::vector<BlokText>>(_texty(doc, name, rozpocet));
    pamat->insert(name, t);
    return t;
}

QString typ_ciary(const dxf::Entity &e)
{
    if (e.tags().find(6))
        return e.linetype;
    return {};
}

} // namespace tekla_dxf

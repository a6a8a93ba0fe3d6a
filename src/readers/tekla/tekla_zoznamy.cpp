#include "readers/tekla/tekla_zoznamy.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "dxf/entities/document.h"
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/layouts.h"
#include "geometry/rezy.h"
#include "loading/dxf_poistka.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tekla_dxf {

namespace {
const QStringList STITKY{QStringLiteral("MARK"), QStringLiteral("PROFILE"), QStringLiteral("MATERIAL"),
                         QStringLiteral("QUANTITY"), QStringLiteral("LENGTH")};

bool je_part_list(const QString &meno)
{
    return meno.toLower().contains(QLatin1String("part_list"));
}
} // namespace

// ------------------------------------------------------------------ table blocks

QStringList _bloky_tabuliek(const dxf::Document &doc)
{
    QStringList mena;
    for (const dxf::Layout *l : doc.layouts())
        for (const dxf::Entity *e : l->entities()) {
            if (e->dxftype() != u"INSERT")
                continue;
            const QString &n = static_cast<const dxf::Insert *>(e)->name;
            const bool kresba = std::any_of(BLOKY_KRESBY_().begin(), BLOKY_KRESBY_().end(),
                                            [&](const QString &p) { return n.startsWith(p); });
            if (!kresba && !mena.contains(n))
                mena << n;
        }
    QStringList out;
    for (const QString &n : mena)
        if (je_part_list(n))
            out << n;
    for (const QString &n : mena)
        if (!je_part_list(n))
            out << n;
    return out;
}

std::vector<std::vector<BlokText>> _rady_textov(const std::vector<BlokText> &tx, double tol)
{
    std::vector<BlokText> t = tx;
    std::stable_sort(t.begin(), t.end(), [](const BlokText &a, const BlokText &b) { return a.y > b.y; });
    std::vector<std::vector<BlokText>> rady;
    for (const BlokText &b : t) {
        if (!rady.empty() && rady.back().front().y - b.y <= tol)
            rady.back().push_back(b);
        else
            rady.push_back({b});
    }
    for (auto &r : rady)
        std::stable_sort(r.begin(), r.end(), [](const BlokText &a, const BlokText &b) { return a.x < b.x; });
    return rady;
}

QString _stlpec(const QString &t)
{
    QString k = t.toUpper();
    const qsizetype i = k.indexOf(QRegularExpression(QStringLiteral("[\\[(]")));
    if (i >= 0)
        k = k.left(i);
    return texty::strip(k);
}

bool znamy_profil(const QString &profil)
{
    if (dxf_diery::prierez(profil))
        return true;
    if (dxf_diery::katalog(profil))
        return true;
    return dxf_diery::_dstv_name(profil).kod != QLatin1String("?");
}

// ------------------------------------------------------------------ single-part list

namespace detail {

RiadokZoznamu stitky_tabulky(const std::vector<BlokText> &tx)
{
    RiadokZoznamu out;
    for (const QString &lab : STITKY) {
        const BlokText *hl = nullptr;
        for (const BlokText &t : tx)
            if (t.t == lab) {
                hl = &t;
                break;
            }
        if (!hl)
            continue;
        const BlokText *naj = nullptr;
        for (const BlokText &t : tx) {
            if (t.t.isEmpty() || t.t == lab)
                continue;
            const double dy = t.y - hl->y, dx = std::abs(t.x - hl->x);
            if (!(0.0 < dy && dy < 8.0 && dx < 12.0))
                continue;
            if (!naj || dy < naj->y - hl->y || (dy == naj->y - hl->y && dx < std::abs(naj->x - hl->x)))
                naj = &t;
        }
        if (naj)
            out.insert(lab, naj->t);
    }
    return out;
}

bool prijata_tabulka(const QString &meno, const RiadokZoznamu &out)
{
    static const QRegularExpression znacka(
        QRegularExpression::anchoredPattern(QStringLiteral("[^\\s:]*\\d[^\\s:]*")),
        QRegularExpression::UseUnicodePropertiesOption);
    if (!out.isEmpty() && je_part_list(meno))
        return true;
    const QString profil = out.value(QStringLiteral("PROFILE"));
    return znacka.match(out.value(QStringLiteral("MARK"))).hasMatch() && !profil.isEmpty() &&
           znamy_profil(profil);
}

} // namespace detail

RiadokZoznamu _tabulka(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet)
{
    for (const QString &meno : _bloky_tabuliek(doc)) {
        RiadokZoznamu out = detail::stitky_tabulky(*texty_bloku(doc, meno, rozpocet));
        if (detail::prijata_tabulka(meno, out))
            return out;
    }
    return {};
}

// ------------------------------------------------------------------ assembly list

const RiadokZoznamu *Kusovnik::najdi(const QString &poz) const
{
    for (const auto &[p, r] : riadky)
        if (p == poz)
            return &r;
    return nullptr;
}

namespace {

std::optional<qint64> cele(const QString &s)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*[+-]?\\d+\\s*")));
    if (!re.match(s).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 v = texty::strip(s).toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

namespace detail {

std::optional<std::vector<std::pair<QString, RiadokZoznamu>>>
tabulka_zostavy(const QString &meno, const std::vector<BlokText> &vsetky, std::vector<double> vysky)
{
    static const QRegularExpression zostavy(
        QStringLiteral("ASSEMBLY\\s*:?\\s*\\S+\\s*:\\s*(\\d+)\\s*-?\\s*PCS"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression cislica(QStringLiteral("\\d"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression len_cisla(QRegularExpression::anchoredPattern(QStringLiteral("[\\d.,]+")),
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression bez_medzier(
        QRegularExpression::anchoredPattern(QStringLiteral("[^\\s:]+")),
        QRegularExpression::UseUnicodePropertiesOption);
    std::vector<BlokText> tx;
    for (const BlokText &t : vsetky)
        if (!t.t.isEmpty())
            tx.push_back(t);
    std::vector<const BlokText *> hlav;
    bool ma_mark = false;
    for (const BlokText &t : tx)
        if (auto r = rola_stlpca(_stlpec(t.t))) {
            hlav.push_back(&t);
            ma_mark = ma_mark || *r == QLatin1String("MARK");
        }
    if (hlav.size() < 3 || !ma_mark)
        return std::nullopt;
    std::sort(vysky.begin(), vysky.end());
    const double km = vysky.empty() ? 1.0 : std::max(1.0, vysky[vysky.size() / 2] / 2.5);
    std::vector<std::int64_t> riadky_hlav;
    for (const BlokText *t : hlav)
        riadky_hlav.push_back(cisla::zaokruhli_cele(t->y / km));
    const double yh = km * double(collections_mode(riadky_hlav));
    struct Hlavicka
    {
        double x;
        QString rola; // empty: no role
    };
    std::vector<Hlavicka> hl;
    for (const BlokText &t : tx)
        if (std::abs(t.y - yh) <= 1.5 * km)
            hl.push_back({t.x, rola_stlpca(_stlpec(t.t)).value_or(QString())});
    // entries tied on x are ordered by their role text, the greatest role last
    std::stable_sort(hl.begin(), hl.end(), [](const Hlavicka &a, const Hlavicka &b) {
        return std::tie(a.x, a.rola) < std::tie(b.x, b.rola);
    });
    const auto rady = _rady_textov(tx, km);
    qint64 zostav = 1;
    {
        QStringList vsetko;
        for (const auto &r : rady)
            for (const BlokText &t : r)
                vsetko << t.t;
        const auto m = zostavy.match(vsetko.join(QLatin1Char(' ')));
        if (m.hasMatch())
            zostav = m.captured(1).toLongLong();
    }
    std::vector<std::pair<QString, RiadokZoznamu>> tab;
    for (const auto &bunky : rady) {
        if (bunky.front().y >= yh - 2.0 * km)
            continue;
        RiadokZoznamu zaz;
        for (const BlokText &t : bunky) {
            const Hlavicka *stlpec = nullptr;
            for (const Hlavicka &h : hl)
                if (h.x <= t.x + 3.5 * km)
                    stlpec = &h;
            if (!stlpec || stlpec->rola.isEmpty() || zaz.contains(stlpec->rola))
                continue;
            zaz.insert(stlpec->rola, t.t);
        }
        const QString poz = zaz.value(QStringLiteral("MARK"));
        if (poz.isEmpty() || poz.toUpper() == QLatin1String("TOTAL") || !cislica.match(poz).hasMatch() ||
            len_cisla.match(poz).hasMatch() || !bez_medzier.match(poz).hasMatch() ||
            texty::rstrip(zaz.value(QStringLiteral("PROFILE"))).endsWith(QLatin1Char(':')))
            continue;
        const QString q = zaz.value(QStringLiteral("QUANTITY"), QStringLiteral("1"));
        const auto cislo = cisla::cislo(QString(q).replace(QLatin1Char(','), QLatin1Char('.')));
        // A fractional count (2,5 pieces) stays as written for the reader to
        // refuse; truncating it would lose a piece without a word.
        if (cislo && std::isfinite(*cislo) && *cislo == std::trunc(*cislo) && std::abs(*cislo) < 1e15)
            zaz.insert(QStringLiteral("QUANTITY"), QString::number(qint64(std::trunc(*cislo)) * zostav));
        else
            zaz.insert(QStringLiteral("QUANTITY"), q);
        auto it = std::find_if(tab.begin(), tab.end(), [&](const auto &p) { return p.first == poz; });
        if (it == tab.end()) {
            tab.emplace_back(poz, zaz);
        } else {
            const auto a = cele(it->second.value(QStringLiteral("QUANTITY"), QStringLiteral("1")));
            const auto b = cele(zaz.value(QStringLiteral("QUANTITY"), QStringLiteral("1")));
            if (a && b)
                it->second.insert(QStringLiteral("QUANTITY"), QString::number(*a + *b));
        }
    }
    const bool prijata = je_part_list(meno) || std::any_of(tab.begin(), tab.end(), [](const auto &p) {
                             return znamy_profil(p.second.value(QStringLiteral("PROFILE")));
                         });
    if (!prijata)
        return std::nullopt;
    return tab;
}

} // namespace detail

Kusovnik _kusovnik_zostavy(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet)
{
    Kusovnik vysl;
    for (const QString &meno : _bloky_tabuliek(doc)) {
        const auto tx = texty_bloku(doc, meno, rozpocet);
        bool hlavicka = false;
        for (const BlokText &t : *tx)
            hlavicka = hlavicka || rola_stlpca(_stlpec(t.t)) == QStringLiteral("MARK");
        if (!hlavicka)
            continue;
        std::vector<double> vysky;
        _ents(
            doc, meno,
            [&](const dxf::Entity &e) {
                if (e.dxftype() == u"TEXT" || e.dxftype() == u"MTEXT") {
                    double h = 0.0;
                    if (e.tags().find(40))
                        h = e.dxftype() == u"TEXT" ? static_cast<const dxf::Text &>(e).height
                                                   : static_cast<const dxf::MText &>(e).char_height;
                    if (h > 0.0)
                        vysky.push_back(h);
                }
                return true;
            },
            rozpocet);
        const auto tab = detail::tabulka_zostavy(meno, *tx, std::move(vysky));
        if (!tab)
            continue;
        for (const auto &[poz, zaz] : *tab) {
            if (const RiadokZoznamu *skor = vysl.najdi(poz)) {
                if (skor->value(QStringLiteral("QUANTITY")) != zaz.value(QStringLiteral("QUANTITY")))
                    vysl.ine_pocty.emplace_back(poz, zaz.value(QStringLiteral("QUANTITY")));
                continue;
            }
            vysl.riadky.emplace_back(poz, zaz);
        }
    }
    return vysl;
}

// ------------------------------------------------------------------ titles

namespace {

const QRegularExpression &NADPIS()
{
    static const QRegularExpression re(QStringLiteral("Pos\\.\\s*(\\S+?)\\s*,\\s*Anz\\.\\s*(\\d+)"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// Each "Unknown-" INSERT of the model space with its title match and texts.
template <class F> void nadpisy(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet, F &&f)
{
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() != u"INSERT")
            continue;
        const QString &meno = static_cast<const dxf::Insert *>(e)->name;
        if (!meno.startsWith(QLatin1String("Unknown-")))
            continue;
        const auto tx = texty_bloku(doc, meno, rozpocet);
        QStringList casti;
        for (const BlokText &t : *tx)
            casti << t.t;
        const auto m = NADPIS().match(casti.join(QLatin1Char(' ')));
        if (m.hasMatch())
            f(m, *tx);
    }
}

template <class V> void zapis(std::vector<std::pair<QString, V>> &mapa, const QString &k, const V &v)
{
    for (auto &[kk, vv] : mapa)
        if (kk == k) {
            vv = v;
            return;
        }
    mapa.emplace_back(k, v);
}

} // namespace

std::vector<std::pair<QString, qint64>> _nadpisy(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet)
{
    std::vector<std::pair<QString, qint64>> out;
    nadpisy(doc, rozpocet, [&](const QRegularExpressionMatch &m, const std::vector<BlokText> &) {
        bool ok = false;
        const qint64 n = m.captured(2).toLongLong(&ok);
        zapis(out, m.captured(1), ok ? n : std::numeric_limits<qint64>::max());
    });
    return out;
}

std::vector<std::pair<QString, std::pair<double, double>>> _nadpisy_poloha(dxf::Document &doc,
                                                                           dxf_poistka::Rozpocet *rozpocet)
{
    std::vector<std::pair<QString, std::pair<double, double>>> out;
    nadpisy(doc, rozpocet, [&](const QRegularExpressionMatch &m, const std::vector<BlokText> &tx) {
        double xmin = 1e300, xmax = -1e300, ymax = -1e300;
        for (const BlokText &t : tx)
            if (!t.t.isEmpty()) {
                xmin = std::min(xmin, t.x);
                xmax = std::max(xmax, t.x);
                ymax = std::max(ymax, t.y);
            }
        zapis(out, m.captured(1), std::make_pair((xmin + xmax) / 2.0, ymax));
    });
    return out;
}

std::optional<double> _mierka_vykresu(dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("1\\s*:\\s*(\\d+(?:[.,]\\d+)?)")),
        QRegularExpression::UseUnicodePropertiesOption);
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() != u"INSERT")
            continue;
        std::shared_ptr<const std::vector<BlokText>> tx;
        try {
            tx = texty_bloku(doc, static_cast<const dxf::Insert *>(e)->name, rozpocet);
        } catch (const ChybaBloku &) {
            // every block of the sheet is asked; one that cannot be read (its
            // view reports it) carries no scale text
            continue;
        }
        for (const BlokText &t : *tx) {
            const auto m = re.match(t.t);
            if (m.hasMatch())
                return QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        }
    }
    return std::nullopt;
}

std::array<double, 4> _bbox(const TPohlad &v)
{
    if (v.segs.empty())
        throw std::invalid_argument("pohľad bez čiar nemá rozmery");
    std::array<double, 4> b{1e300, 1e300, -1e300, -1e300};
    for (const Seg &g : v.segs) {
        b[0] = std::min({b[0], g.x1, g.x2});
        b[1] = std::min({b[1], g.y1, g.y2});
        b[2] = std::max({b[2], g.x1, g.x2});
        b[3] = std::max({b[3], g.y1, g.y2});
    }
    return b;
}

// ------------------------------------------------------------------ own details

std::vector<TPohladPtr> bez_zostavnych(const std::vector<TPohladPtr> &vs)
{
    auto n_ = [](const TPohlad &v) {
        return std::count_if(v.bloky.begin(), v.bloky.end(),
                             [](const QString &b) { return b.startsWith(QLatin1String("Part")); });
    };
    bool detail = false, zostava = false;
    for (const auto &v : vs) {
        const auto n = n_(*v);
        detail = detail || n == 1;
        zostava = zostava || n >= 5;
    }
    if (!detail || !zostava)
        return vs;
    std::vector<TPohladPtr> out;
    for (const auto &v : vs)
        if (n_(*v) < 5)
            out.push_back(v);
    return out;
}

// ------------------------------------------------------------------ washers

bool _podlozka(dxf_diery::Vysledok &r, const std::vector<TPohladPtr> &vs)
{
    for (const TPohladPtr &vp : vs) {
        const TPohlad &v = *vp;
        std::vector<double> xs, ys;
        for (const Seg &g : v.segs)
            if (_plna(g.typ)) {
                xs.insert(xs.end(), {g.x1, g.x2});
                ys.insert(ys.end(), {g.y1, g.y2});
            }
        if (xs.empty())
            continue;
        const double w = *std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end());
        const double H = *std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end());
        if (w <= 1e-6)
            continue;
        const bool hrubka = std::any_of(v.koty.begin(), v.koty.end(), [&](const Kota &k) {
            return k.vodorovna && std::abs(k.hodnota - r.dlzka) < 1e-6 &&
                   std::abs(std::abs(k.b.x - k.a.x) - w) < 0.02;
        });
        if (!hrubka)
            continue;
        std::optional<double> s;
        for (double q : STD_MIERKY_())
            if (std::abs(r.dlzka / w - q) / q < 0.02) {
                s = q;
                break;
            }
        if (!s)
            continue;
        const double stred =
            (*std::max_element(ys.begin(), ys.end()) + *std::min_element(ys.begin(), ys.end())) / 2.0;
        std::set<double> skryte_m;
        for (const Seg &g : v.segs)
            if (!_plna(g.typ) && !_os(g.typ) && std::abs(g.y1 - g.y2) < 1e-6 &&
                std::abs(std::abs(g.x2 - g.x1) - w) < 0.02)
                skryte_m.insert(cisla::zaokruhli(g.y1, 3));
        const std::vector<double> skryte(skryte_m.begin(), skryte_m.end());
        std::vector<double> otvor;
        for (std::size_t i = 0; i < skryte.size(); ++i)
            for (std::size_t j = i + 1; j < skryte.size(); ++j)
                if (std::abs((skryte[i] + skryte[j]) / 2.0 - stred) * *s <= 0.1)
                    otvor.push_back((skryte[j] - skryte[i]) * *s);
        if (otvor.size() != 1)
            continue;
        const double D_ = cisla::zaokruhli(H * *s, 1);
        const double d_ = cisla::zaokruhli(otvor.front(), 1);
        if (!(0.0 < d_ && d_ < D_))
            continue;
        r.kod = QStringLiteral("RO");
        r.h = r.b = D_;
        r.tw = r.tf = (D_ - d_) / 2.0;
        r.r = 0.0;
        r.varovania << QStringLiteral("podložka Ø") + cisla::g(D_) + QLatin1Char('/') + cisla::g(d_) +
                           QStringLiteral(" × ") + cisla::g(r.dlzka) +
                           QStringLiteral(" — nakupovaný diel; NC1 ako Tekla (rúra), na pílu nie");
        return true;
    }
    return false;
}

// ------------------------------------------------------------------ plates of assembly views

PlechZMontaze _plech_z_montaze(const dxf::Document &doc, const MapaPohladov &views, const QString &poz,
                               const dxf_diery::Vysledok &r, std::optional<double> mierka,
                               const MierkaPohladu &mierka_pohladu, dxf_poistka::Rozpocet *rozpocet)
{
    const QString D_MIERKA = QStringLiteral("mierka pohľadu nezistená");
    const QString D_BLOK = QStringLiteral("blok dielu sa nedá jednoznačne určiť (prekrýva sa s inými)");
    const QString D_HRANA = QStringLiteral("len z hrany alebo šikmo (tvar plochy nevidno)");
    const QString D_DIERY = QStringLiteral("má v ploche skrutky/diery (z montáže sa nedajú priradiť)");
    QStringList dovody;
    auto ciary = [&](const QString &meno) {
        std::vector<const dxf::Line *> out;
        _ents(
            doc, meno,
            [&](const dxf::Entity &e) {
                if (e.dxftype() == u"LINE")
                    out.push_back(static_cast<const dxf::Line *>(&e));
                return true;
            },
            rozpocet);
        return out;
    };
    for (const TPohladPtr &vp : views.poradie) {
        const TPohlad &v = *vp;
        std::vector<std::pair<double, double>> znacky;
        for (const QString &meno : v.bloky) {
            const auto m = NAZOV().match(meno);
            if (!m.hasMatch() ||
                (m.captured(1) != QLatin1String("Mark") && m.captured(1) != QLatin1String("MarkSet")))
                continue;
            QStringList texty_;
            for (const BlokText &t : _texty(doc, meno, rozpocet))
                if (!t.t.isEmpty())
                    texty_ << t.t;
            if (texty_ != QStringList{poz})
                continue;
            const auto l = ciary(meno);
            if (!l.empty())
                znacky.emplace_back(l.front()->start.x, l.front()->start.y);
        }
        if (znacky.empty())
            continue;
        std::optional<double> s;
        if (mierka_pohladu)
            s = mierka_pohladu(v, mierka);
        if (!s || *s == 0.0 || !je_std_mierka(*s)) {
            dovody << D_MIERKA;
            continue;
        }
        for (const auto &znacka : znacky) {
            const double zx = znacka.first, zy = znacka.second; // captured below: no structured binding
            std::vector<std::pair<QString, std::vector<const dxf::Line *>>> kand;
            for (const QString &meno : v.bloky) {
                if (!meno.startsWith(QLatin1String("Part")))
                    continue;
                const auto l = ciary(meno);
                if (l.empty())
                    continue;
                double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
                for (const dxf::Line *c : l) {
                    xmin = std::min({xmin, c->start.x, c->end.x});
                    xmax = std::max({xmax, c->start.x, c->end.x});
                    ymin = std::min({ymin, c->start.y, c->end.y});
                    ymax = std::max({ymax, c->start.y, c->end.y});
                }
                if (xmin - 0.05 <= zx && zx <= xmax + 0.05 && ymin - 0.05 <= zy && zy <= ymax + 0.05)
                    kand.emplace_back(meno, l);
            }
            if (kand.size() > 1) {
                std::vector<std::pair<QString, std::vector<const dxf::Line *>>> blizke;
                for (const auto &k : kand)
                    if (std::any_of(k.second.begin(), k.second.end(), [&](const dxf::Line *c) {
                            return rezy::vzd_od_useku(zx, zy, {c->start.x, c->start.y},
                                                      {c->end.x, c->end.y}) < 0.05;
                        }))
                        blizke.push_back(k);
                kand = std::move(blizke);
            }
            if (kand.size() != 1) {
                dovody << D_BLOK;
                continue;
            }
            auto nv = std::make_shared<TPohlad>(v.vid);
            nv->pozicia = poz;
            nv->profil = r.profil;
            nv->bloky = QStringList{kand.front().first};
            for (const dxf::Line *c : kand.front().second) {
                const QString t = typ_ciary(*c);
                nv->segs.push_back({c->start.x, c->start.y, c->end.x, c->end.y, _os(t) ? t : QString()});
            }
            _ents(
                doc, kand.front().first,
                [&](const dxf::Entity &e) {
                    if (e.dxftype() == u"ARC") {
                        if (_plna(typ_ciary(e))) {
                            const auto &a = static_cast<const dxf::Arc &>(e);
                            nv->arcs.push_back(
                                {a.center.x, a.center.y, a.radius, a.start_angle, a.end_angle});
                        }
                    } else if (e.dxftype() == u"CIRCLE" || e.dxftype() == u"ELLIPSE") {
                        ++nv->plne_kruhy_elipsy;
                    }
                    return true;
                },
                rozpocet);
            std::vector<const Seg *> pl;
            for (const Seg &g : nv->segs)
                if (_plna(g.typ))
                    pl.push_back(&g);
            if (pl.empty())
                continue;
            double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
            for (const Seg *g : pl) {
                x0 = std::min({x0, g->x1, g->x2});
                x1 = std::max({x1, g->x1, g->x2});
                y0 = std::min({y0, g->y1, g->y2});
                y1 = std::max({y1, g->y1, g->y2});
            }
            const double a = (x1 - x0) * *s, b = (y1 - y0) * *s;
            if (!((std::abs(a - r.dlzka) <= 1.0 && std::abs(b - r.h) <= 1.0) ||
                  (std::abs(b - r.dlzka) <= 1.0 && std::abs(a - r.h) <= 1.0))) {
                dovody << D_HRANA;
                continue;
            }
            auto vnutri = [&](double px, double py) {
                return x0 - 0.05 <= px && px <= x1 + 0.05 && y0 - 0.05 <= py && py <= y1 + 0.05;
            };
            bool diera = false;
            for (const SkupinaDier &g : v.bolty) {
                for (const KruhTyp &k : g.kruhy)
                    diera = diera || vnutri(k.cx, k.cy);
                for (const Kruh &k : g.oblukyg)
                    diera = diera || vnutri(k.cx, k.cy);
                for (const Usecka &c : g.ciary)
                    diera = diera || vnutri(c.x1, c.y1) || vnutri(c.x2, c.y2);
            }
            if (diera) {
                dovody << D_DIERY;
                continue;
            }
            nv->mierka_pevna = *s;
            return {{nv}, QString()};
        }
    }
    for (const QString &d : dovody)
        if (!d.contains(QLatin1String("mierka")))
            return {{}, d};
    if (!dovody.isEmpty())
        return {{}, dovody.front()};
    return {{}, QStringLiteral("jeho blok sa nedá jednoznačne určiť")};
}

} // namespace tekla_dxf

#include "readers/tekla/tekla_citanie.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "dxf/entities/document.h"
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/layouts.h"
#include "loading/dxf_poistka.h"
#include "readers/tekla/tekla_diery.h"
#include "readers/tekla/tekla_zahlbenia.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tekla_dxf {

TPohladPtr MapaPohladov::najdi(const QString &vid) const
{
    auto it = index_.constFind(vid);
    return it == index_.constEnd() ? nullptr : poradie[std::size_t(it.value())];
}

TPohladPtr MapaPohladov::daj(const QString &vid)
{
    if (auto v = najdi(vid))
        return v;
    index_.insert(vid, int(poradie.size()));
    poradie.push_back(std::make_shared<TPohlad>(vid));
    return poradie.back();
}

// ------------------------------------------------------------------ dimensions

std::optional<Kota> _kota(const dxf::Document &doc, const QString &name, dxf_poistka::Rozpocet *rozpocet)
{
    struct Txt
    {
        QString t;
        double r;
    };
    std::vector<Usecka> lines;
    std::vector<Txt> txt;
    _ents(
        doc, name,
        [&](const dxf::Entity &e) {
            if (e.dxftype() == u"LINE") {
                const auto &l = static_cast<const dxf::Line &>(e);
                lines.push_back({l.start.x, l.start.y, l.end.x, l.end.y});
            } else if (e.dxftype() == u"TEXT") {
                const auto &t = static_cast<const dxf::Text &>(e);
                txt.push_back({texty::strip(t.text), cisla::floor_mod(t.rotation, 180.0)});
            }
            return true;
        },
        rozpocet);
    std::vector<Txt> nums;
    for (const Txt &t : txt) {
        QString bez = t.t;
        bez.remove(QLatin1Char(' '));
        if (NUM_().match(bez).hasMatch())
            nums.push_back(t);
    }
    std::vector<Usecka> hor, ver;
    for (const Usecka &l : lines) {
        const double dx = std::abs(l.x1 - l.x2), dy = std::abs(l.y1 - l.y2);
        if (dy <= 0.002 * dx + 1e-6 && dx > 1e-6)
            hor.push_back(l);
        if (dx <= 0.002 * dy + 1e-6 && dy > 1e-6)
            ver.push_back(l);
    }
    if (nums.size() > 1) {
        const bool vodor = !hor.empty() && ver.size() >= 2;
        std::vector<Txt> par;
        for (const Txt &t : nums)
            if ((std::min(t.r, 180.0 - t.r) < 1.0) == vodor)
                par.push_back(t);
        if (par.size() == 1)
            nums = par;
    }
    if (nums.size() != 1)
        return std::nullopt;
    QString hod = nums.front().t;
    hod.remove(QLatin1Char(' '));
    hod.replace(QLatin1Char(','), QLatin1Char('.'));
    const double val = hod.toDouble();

    if (!hor.empty() && ver.size() >= 2) {
        const Usecka *hl = &hor.front();
        for (const Usecka &l : hor)
            if (std::abs(l.x1 - l.x2) > std::abs(hl->x1 - hl->x2))
                hl = &l;
        const double y_hl = (hl->y1 + hl->y2) / 2.0;
        const bool jedna = std::all_of(hor.begin(), hor.end(), [&](const Usecka &l) {
            return std::abs((l.y1 + l.y2) / 2.0 - y_hl) < 0.05;
        });
        if (jedna) {
            std::set<double> xs;
            for (const Usecka &l : ver)
                xs.insert(cisla::zaokruhli((l.x1 + l.x2) / 2.0, 3));
            if (xs.size() >= 2)
                return Kota{val,  {*xs.begin(), 0.0},        {*xs.rbegin(), 0.0},
                            true, cisla::zaokruhli(y_hl, 2), {}};
        }
    }
    if (ver.empty())
        return std::nullopt;
    const Usecka *vl = &ver.front();
    for (const Usecka &l : ver)
        if (std::abs(l.y1 - l.y2) > std::abs(vl->y1 - vl->y2))
            vl = &l;
    const double x_vl = (vl->x1 + vl->x2) / 2.0;
    const bool jedna = std::all_of(
        ver.begin(), ver.end(), [&](const Usecka &l) { return std::abs((l.x1 + l.x2) / 2.0 - x_vl) < 0.05; });
    if (!jedna || hor.size() < 2)
        return std::nullopt;
    std::set<double> ys;
    for (const Usecka &l : hor)
        ys.insert(cisla::zaokruhli((l.y1 + l.y2) / 2.0, 3));
    if (ys.size() < 2)
        return std::nullopt;
    return Kota{val, {0.0, *ys.begin()}, {0.0, *ys.rbegin()}, false, cisla::zaokruhli(x_vl, 2), {}};
}

// ------------------------------------------------------------------ assembly views

void _len_diel_znacky(TPohlad &v)
{
    if (v.pozicia.isEmpty() || v.part_rozsahy.size() < 2)
        return;
    std::vector<std::pair<double, double>> kotvy;
    for (const TextBod &t : v.texty_odkaz)
        if (t.x && texty::split(t.text).contains(v.pozicia))
            kotvy.emplace_back(*t.x, *t.y);
    if (kotvy.size() != 1)
        return;
    const auto [kx, ky] = kotvy.front();
    struct Blok
    {
        double d;
        int s0, s1, a0, a1;
    };
    std::vector<Blok> bloky;
    for (std::size_t k = 0; k < v.part_rozsahy.size(); ++k) {
        const int s0 = v.part_rozsahy[k].seg, a0 = v.part_rozsahy[k].arc;
        const int s1 = k + 1 < v.part_rozsahy.size() ? v.part_rozsahy[k + 1].seg : int(v.segs.size());
        const int a1 = k + 1 < v.part_rozsahy.size() ? v.part_rozsahy[k + 1].arc : int(v.arcs.size());
        if (s1 <= s0)
            continue;
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (int i = s0; i < s1; ++i) {
            const Seg &g = v.segs[std::size_t(i)];
            xmin = std::min({xmin, g.x1, g.x2});
            xmax = std::max({xmax, g.x1, g.x2});
            ymin = std::min({ymin, g.y1, g.y2});
            ymax = std::max({ymax, g.y1, g.y2});
        }
        const double dx = std::max({xmin - kx, 0.0, kx - xmax});
        const double dy = std::max({ymin - ky, 0.0, ky - ymax});
        bloky.push_back({std::sqrt(dx * dx + dy * dy), s0, s1, a0, a1});
    }
    if (bloky.size() < 2)
        return;
    std::stable_sort(bloky.begin(), bloky.end(),
                     [](const Blok &a, const Blok &b) { return std::tie(a.d, a.s0) < std::tie(b.d, b.s0); });
    if (bloky[0].d > 1e-6 && bloky[1].d < 3.0 * bloky[0].d)
        return;
    const Blok &b = bloky.front();
    v.segs = std::vector<Seg>(v.segs.begin() + b.s0, v.segs.begin() + b.s1);
    v.arcs = std::vector<Oblk>(v.arcs.begin() + b.a0, v.arcs.begin() + b.a1);

    std::vector<const Seg *> pl;
    for (const Seg &g : v.segs)
        if (_plna(g.typ))
            pl.push_back(&g);
    if (pl.empty())
        return;
    double X0 = 1e300, X1 = -1e300, Y0 = 1e300, Y1 = -1e300;
    for (const Seg &g : v.segs)
        if (!_os(g.typ)) {
            X0 = std::min({X0, g.x1, g.x2});
            X1 = std::max({X1, g.x1, g.x2});
        }
    for (const Seg *g : pl) {
        Y0 = std::min({Y0, g->y1, g->y2});
        Y1 = std::max({Y1, g->y1, g->y2});
    }
    for (Seg &g : v.segs) {
        const bool kraj =
            std::abs(g.x1 - g.x2) < 0.001 && std::min(std::abs(g.x1 - X0), std::abs(g.x1 - X1)) < 0.05;
        if (!kraj || _plna(g.typ) || _os(g.typ) || std::abs(g.y2 - g.y1) < 0.9 * (Y1 - Y0))
            continue;
        const bool zakryty = std::none_of(v.segs.begin(), v.segs.end(), [&](const Seg &h) {
            return _plna(h.typ) && std::abs(h.x1 - h.x2) < 0.001 && std::abs(h.x1 - g.x1) < 0.05;
        });
        if (zakryty)
            g.typ = QStringLiteral("Continuous");
    }
}

// ------------------------------------------------------------------ grouping

bool je_znacka_diery(const QString &text)
{
    static const QRegularExpression diera(QStringLiteral("\\bD\\d|(?:^|\\s)f\\s*\\d|\\*D\\d"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return diera.match(text).hasMatch() && !text.contains(QLatin1String("Pos."));
}

namespace {

struct CitanieBloku
{
    const dxf::Document &doc;
    dxf_poistka::Rozpocet *rozpocet;

    // Non-empty texts of the block joined by one space, with the start of its first line.
    std::pair<QStringList, std::optional<std::pair<double, double>>> texty_a_ciara(const QString &meno) const
    {
        QStringList riadky;
        std::optional<std::pair<double, double>> bod;
        _ents(
            doc, meno,
            [&](const dxf::Entity &e) {
                if (e.dxftype() == u"TEXT") {
                    const QString t = texty::strip(static_cast<const dxf::Text &>(e).text);
                    if (!t.isEmpty())
                        riadky << t;
                } else if (e.dxftype() == u"MTEXT") {
                    const QString t = texty::strip(static_cast<const dxf::MText &>(e).plain_text());
                    if (!t.isEmpty())
                        riadky << t;
                } else if (e.dxftype() == u"LINE" && !bod) {
                    const auto &l = static_cast<const dxf::Line &>(e);
                    bod = std::make_pair(l.start.x, l.start.y);
                }
                return true;
            },
            rozpocet);
        return {riadky, bod};
    }

    void part(TPohlad &v, const QString &meno) const
    {
        v.part_rozsahy.push_back({meno, int(v.segs.size()), int(v.arcs.size())});
        _ents(
            doc, meno,
            [&](const dxf::Entity &e) {
                const auto typ = e.dxftype();
                if (typ == u"LINE") {
                    const auto &l = static_cast<const dxf::Line &>(e);
                    v.segs.push_back({l.start.x, l.start.y, l.end.x, l.end.y, typ_ciary(e)});
                } else if (typ == u"ARC" || typ == u"CIRCLE" || typ == u"ELLIPSE") {
                    if (!_plna(typ_ciary(e)))
                        return true;
                    if (typ == u"ARC") {
                        const auto &a = static_cast<const dxf::Arc &>(e);
                        v.arcs.push_back({a.center.x, a.center.y, a.radius, a.start_angle, a.end_angle});
                    } else {
                        ++v.plne_kruhy_elipsy;
                    }
                }
                return true;
            },
            rozpocet);
    }

    void bolt(TPohlad &v, const QString &meno, std::int64_t id) const
    {
        SkupinaDier g;
        g.id = id;
        _ents(
            doc, meno,
            [&](const dxf::Entity &e) {
                const auto typ = e.dxftype();
                if (typ == u"CIRCLE") {
                    const auto &c = static_cast<const dxf::Circle &>(e);
                    g.kruhy.push_back({c.center.x, c.center.y, c.radius, typ_ciary(e)});
                } else if (typ == u"LINE") {
                    const auto &l = static_cast<const dxf::Line &>(e);
                    g.ciary.push_back({l.start.x, l.start.y, l.end.x, l.end.y});
                } else if (typ == u"ARC") {
                    const auto &a = static_cast<const dxf::Arc &>(e);
                    ++g.pocet_oblukov;
                    g.oblukyg.push_back({a.center.x, a.center.y, a.radius});
                } else if (typ == u"HATCH") {
                    const auto &h = static_cast<const dxf::Hatch &>(e);
                    if (auto k = _hatch_kruh(h))
                        g.kruhy.push_back({k->cx, k->cy, k->r, QString()});
                    else
                        for (const Usecka &u : _hatch_ovalne_hrany(h))
                            g.ciary.push_back(u);
                }
                return true;
            },
            rozpocet);
        v.bolty.push_back(std::move(g));
    }
};

} // namespace

void _pozicia_zo_znacky(TPohlad &v)
{
    static const QRegularExpression dlha(
        QStringLiteral("^(\\S+)\\s+\\.\\.\\.\\s+(\\d+(?:[.,]\\d+)?)\\s+Pos\\.\\s+(\\S+)"),
        QRegularExpression::UseUnicodePropertiesOption);
    for (const QStringList &z : v.znacky_dielu) {
        const QString text = z.join(QLatin1Char(' '));
        const auto m = dlha.match(text);
        if (m.hasMatch()) {
            v.profil = m.captured(1);
            v.dlzka = QString(m.captured(2)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            v.pozicia = m.captured(3);
            return;
        }
        if (z.size() == 2 && z[0].contains(QLatin1Char('/'))) {
            v.pozicia = z[0];
            v.profil = z[1];
            return;
        }
    }
}

MapaPohladov nacitaj_pohlady(const dxf::Document &doc, dxf_poistka::Rozpocet *rozpocet)
{
    std::optional<dxf_poistka::Rozpocet> vlastny;
    if (!rozpocet)
        rozpocet = &vlastny.emplace();
    const CitanieBloku cit{doc, rozpocet};
    MapaPohladov views;
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() != u"INSERT")
            continue;
        const QString &meno = static_cast<const dxf::Insert *>(e)->name;
        const auto m = NAZOV().match(meno);
        if (!m.hasMatch() || !m.hasCaptured(4) || m.captured(4).isEmpty())
            continue;
        const QString druh = m.captured(1);
        TPohlad &v = *views.daj(m.captured(4));
        v.bloky << meno;
        try {
            if (druh == QLatin1String("Part")) {
                cit.part(v, meno);
            } else if (druh == QLatin1String("Bolt")) {
                cit.bolt(v, meno, m.captured(3).toLongLong());
            } else if (druh == QLatin1String("StraightDimension")) {
                if (auto k = _kota(doc, meno, rozpocet))
                    v.koty.push_back(*k);
            } else if (druh == QLatin1String("Text") || druh == QLatin1String("Mark") ||
                       druh == QLatin1String("MarkSet")) {
                const auto [riadky, bod] = cit.texty_a_ciara(meno);
                const QString text = riadky.join(QLatin1Char(' '));
                TextBod tb{text, std::nullopt, std::nullopt};
                if (bod) {
                    tb.x = bod->first;
                    tb.y = bod->second;
                }
                v.texty_odkaz.push_back(tb);
                if (druh != QLatin1String("Text")) {
                    if (je_znacka_diery(text)) {
                        v.znacky_dier << text;
                        if (bod)
                            v.znacky_dier_geo.push_back(tb);
                    } else {
                        v.znacky_dielu.push_back(riadky);
                    }
                }
            }
        } catch (const ChybaBloku &ch) {
            v.chyby << QStringLiteral("blok %1: %2").arg(meno, ch.sprava());
        }
    }
    for (const TPohladPtr &v : views.poradie)
        _pozicia_zo_znacky(*v);
    for (const TPohladPtr &v : views.poradie) {
        _len_diel_znacky(*v);
        for (QVariantMap &z : _zahlbenia_pohladu(*v))
            v->zahlbenia.push_back(std::make_shared<QVariantMap>(std::move(z)));
    }
    return views;
}

} // namespace tekla_dxf

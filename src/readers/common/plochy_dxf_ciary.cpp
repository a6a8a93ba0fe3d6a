// Line attributes, leader lines of hole notes, drawings without lineweights,
// the part-edge test and world coordinates of polylines and arcs.
#include "readers/common/plochy_dxf.h"

#include "core/cisla.h"
#include "dxf/geometry/math.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace plochy_dxf {

namespace {

const QString KLUC_PAMAT = QStringLiteral("_dq_pamat");
const QString KLUC_HRANA_LW = QStringLiteral("_dq_hrana_lw");
const QString KLUC_HRANY_VRSTIEV = QStringLiteral("_dq_hrany_vrstiev");
const QString KLUC_BEZ_HRUBOK = QStringLiteral("_dq_bez_hrubok");

// The memo is a cache attached to the document, not part of the drawing: it
// is written through a const document the same way a mutable member would be.
dxf::Document *menitelny(const dxf::Document *doc)
{
    return const_cast<dxf::Document *>(doc);
}

bool je_typ(const dxf::Entity &e, const char *typ)
{
    return e.dxftype() == QLatin1String(typ);
}

// Counts in first-seen order (ties of "most frequent" go to the first).
template <class K> struct Pocty
{
    std::vector<std::pair<K, int>> v;
    void pridaj(const K &k)
    {
        for (auto &p : v)
            if (p.first == k) {
                ++p.second;
                return;
            }
        v.push_back({k, 1});
    }
    void odstran(const K &k)
    {
        v.erase(std::remove_if(v.begin(), v.end(), [&](const auto &p) { return p.first == k; }), v.end());
    }
    int sucet() const
    {
        int s = 0;
        for (const auto &p : v)
            s += p.second;
        return s;
    }
    // The most frequent key; on equal counts the first met.
    const std::pair<K, int> *najcastejsi() const
    {
        const std::pair<K, int> *b = nullptr;
        for (const auto &p : v)
            if (!b || p.second > b->second)
                b = &p;
        return b;
    }
};

ZaokrBod zaokr(double x, double y)
{
    return {cisla::zaokruhli(x, 1), cisla::zaokruhli(y, 1)};
}

const QRegularExpression &popis_diery_re()
{
    static const QRegularExpression re(QStringLiteral("[øØ⌀ФφΦ]\\s*\\d|\\d\\s*[*xX×]\\s*D\\d"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

} // namespace

// ------------------------------------------------------------------- memo

bool Pamat::prazdna() const
{
    return !hrana_lw && hrany_vrstiev.empty() && !list && vzor.isEmpty() && !bez_hrubok && !texty_odkazov &&
           konce_odkazov.empty() && ine.empty();
}

void Pamat::vycisti()
{
    *this = Pamat();
}

Pamat &_pamat(const dxf::Document *doc)
{
    if (!doc) {
        thread_local Pamat cerstva;
        cerstva.vycisti();
        return cerstva;
    }
    dxf::Document *d = menitelny(doc);
    if (Pamat *p = d->memo<Pamat>(KLUC_PAMAT))
        return *p;
    return d->set_memo(KLUC_PAMAT, Pamat());
}

void nastav_rozhodnutia_listu(dxf::Document &doc, std::optional<int> hrana_lw,
                              std::optional<std::map<QString, int>> hrany_vrstiev,
                              std::optional<BezHrubok> bez_hrubok)
{
    doc.set_memo(KLUC_HRANA_LW, hrana_lw);
    doc.set_memo(KLUC_HRANY_VRSTIEV, hrany_vrstiev);
    doc.set_memo(KLUC_BEZ_HRUBOK, bez_hrubok);
}

// -------------------------------------------------------- line attributes

const dxf::Layer *_vrstva(const dxf::Entity &e)
{
    const dxf::Document *doc = e.document();
    if (!doc)
        return nullptr;
    return doc->layers().get(e.layer);
}

QString _lt(const dxf::Entity &e)
{
    QString lt = e.linetype.isEmpty() ? QStringLiteral("BYLAYER") : e.linetype.toUpper();
    if (lt == QLatin1String("BYLAYER")) {
        const dxf::Layer *l = _vrstva(e);
        if (!l)
            return QString();
        return l->linetype.toUpper();
    }
    return lt;
}

int _lw_surova(const dxf::Entity &e)
{
    int lw = e.lineweight;
    if (lw == dxf::LINEWEIGHT_BYLAYER) {
        const dxf::Layer *l = _vrstva(e);
        lw = l ? l->lineweight : dxf::LINEWEIGHT_DEFAULT;
    }
    return lw < 0 ? 0 : lw;
}

int _lw(const dxf::Entity &e)
{
    const int lw = _lw_surova(e);
    const dxf::Document *doc = e.document();
    if (!(0 < lw && lw < HRUBA) || !doc)
        return lw;
    const Pamat &pam = _pamat(doc);
    const std::map<QString, int> *vrstvy = nullptr;
    if (!pam.hrany_vrstiev.empty())
        vrstvy = &pam.hrany_vrstiev;
    else if (auto a = doc->memo<std::optional<std::map<QString, int>>>(KLUC_HRANY_VRSTIEV); a && *a)
        vrstvy = &**a;
    if (vrstvy) {
        auto it = vrstvy->find(e.layer);
        if (it != vrstvy->end())
            return lw >= it->second ? HRUBA : lw;
    }
    const std::optional<int> h = _hrana_lw(*doc);
    return (h && *h != 0 && lw >= *h) ? HRUBA : lw;
}

std::optional<int> _hrana_lw(const dxf::Document &doc)
{
    Pamat &pam = _pamat(&doc);
    if (!pam.hrana_lw) {
        if (auto a = doc.memo<std::optional<int>>(KLUC_HRANA_LW); a && *a && **a)
            pam.hrana_lw = *a;
    }
    if (pam.hrana_lw)
        return *pam.hrana_lw;

    std::map<int, int> vsetky, hrany_;
    for (const dxf::Entity *e : doc.modelspace().query(QStringLiteral("LINE LWPOLYLINE ARC CIRCLE"))) {
        const int lw = _lw_surova(*e);
        if (lw == 0)
            continue;
        ++vsetky[lw];
        if (!_os(*e))
            ++hrany_[lw];
    }
    std::optional<int> hrana;
    if (!hrany_.empty() && vsetky.size() >= 2) {
        const int najh = hrany_.rbegin()->first;
        if (najh < HRUBA && najh == vsetky.rbegin()->first)
            hrana = najh;
    }
    pam.hrana_lw = hrana;

    if (pam.list) {
        Pocty<int> kruhy_;
        for (const dxf::Entity *e : doc.modelspace().query(QStringLiteral("CIRCLE"))) {
            if (_os(*e))
                continue;
            const int lw = _lw_surova(*e);
            if (lw != 0)
                kruhy_.pridaj(lw);
        }
        if (kruhy_.sucet() >= 3) {
            const int lw_k = kruhy_.najcastejsi()->first;
            if (lw_k < HRUBA && vsetky.size() >= 2 && lw_k > vsetky.begin()->first)
                pam.hrana_lw = std::optional<int>(lw_k);
        }
    }
    return *pam.hrana_lw;
}

QString _druh_lt(const dxf::Entity &e)
{
    const QString lt = _lt(e);
    if (lt.isEmpty() || lt == QLatin1String("CONTINUOUS") || lt == QLatin1String("BYBLOCK"))
        return QString();
    if (lt.contains(QLatin1String("ZIGZAG")))
        return QStringLiteral("zlom");
    for (const char *s : {"CENTER", "DOT", "AXIS", "PHANTOM", "DIVIDE"})
        if (lt.contains(QLatin1String(s)))
            return QStringLiteral("os");
    for (const char *s : {"DASH", "HIDDEN", "VERDECKT"})
        if (lt.contains(QLatin1String(s)))
            return QStringLiteral("skryta");
    static const QRegularExpression iso(QStringLiteral("ACAD_ISO(\\d\\d)W"));
    const QRegularExpressionMatch m =
        iso.match(lt, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (m.hasMatch()) {
        const QString c = m.captured(1);
        return (c == QLatin1String("02") || c == QLatin1String("03")) ? QStringLiteral("skryta")
                                                                      : QStringLiteral("os");
    }
    return _druh_vzoru(e.document(), lt);
}

QString _druh_vzoru(const dxf::Document *doc, const QString &meno)
{
    Pamat &pam = _pamat(doc);
    auto it = pam.vzor.constFind(meno);
    if (it != pam.vzor.constEnd())
        return it.value();
    QString druh;
    std::vector<double> vzor;
    if (doc) {
        if (const dxf::Linetype *lt = doc->linetypes().get(meno))
            vzor = lt->pattern();
    }
    std::vector<double> ciarky, medzery;
    for (std::size_t i = 0; i < vzor.size(); ++i)
        (i % 2 == 0 ? ciarky : medzery).push_back(std::fabs(vzor[i]));
    if (!ciarky.empty() && !medzery.empty()) {
        const double cmin = *std::min_element(ciarky.begin(), ciarky.end());
        const double cmax = *std::max_element(ciarky.begin(), ciarky.end());
        const double mmin = *std::min_element(medzery.begin(), medzery.end());
        if (cmin < 1e-06 || cmax > 1.5 * cmin || cmax < 0.5 * mmin)
            druh = QStringLiteral("os");
        else
            druh = QStringLiteral("skryta");
    }
    pam.vzor.insert(meno, druh);
    return druh;
}

bool _skryta(const dxf::Entity &e)
{
    return _druh_lt(e) == QLatin1String("skryta");
}

bool _os(const dxf::Entity &e)
{
    return _druh_lt(e) == QLatin1String("os");
}

int _farba(const dxf::Entity &e)
{
    int c = e.color;
    if (c == dxf::BYLAYER) {
        const dxf::Layer *l = _vrstva(e);
        c = l ? l->color : 7;
    }
    if (c == 0)
        c = 7;
    return std::abs(c);
}

// ------------------------------------------------ leader lines of hole notes

namespace {

const std::vector<PopisDiery> &texty_odkazov(const dxf::Document &doc)
{
    Pamat &pam = _pamat(&doc);
    if (!pam.texty_odkazov) {
        std::vector<PopisDiery> v;
        for (const dxf::Entity *e : doc.modelspace().query(QStringLiteral("TEXT"))) {
            const auto *t = e->as<dxf::Text>();
            if (!t || !popis_diery_re().match(t->text).hasMatch())
                continue;
            v.push_back({t->insert.x, t->insert.y, t->height == 0.0 ? 2.5 : t->height, t->layer, _farba(*t)});
        }
        pam.texty_odkazov = std::move(v);
    }
    return *pam.texty_odkazov;
}

std::optional<double> podciarknutie(const std::vector<PopisDiery> &popisy, const QString &vrstva, int farba,
                                    double xa, double xb, double y)
{
    if (xa > xb)
        std::swap(xa, xb);
    for (const PopisDiery &p : popisy) {
        if (p.vrstva != vrstva || p.farba != farba)
            continue;
        if (xa - 1.0 <= p.x && p.x <= xb + 1.0 && y - 0.5 <= p.y && p.y <= y + 3.0 * p.h + 1.0 &&
            xb - xa <= 12.0 * p.h + 2.0)
            return p.h;
    }
    return std::nullopt;
}

const KonceOdkazov &konce_odkazov(const dxf::Document &doc, const std::vector<PopisDiery> &popisy,
                                  const QString &vrstva, int farba)
{
    Pamat &pam = _pamat(&doc);
    const auto kluc = std::make_pair(vrstva, farba);
    auto it = pam.konce_odkazov.find(kluc);
    if (it != pam.konce_odkazov.end())
        return it->second;
    struct Vodorovna
    {
        ZaokrBod a, b;
        double h;
    };
    std::vector<Vodorovna> vodorovne;
    std::map<ZaokrBod, double> sikme;
    for (const dxf::Entity *e : doc.modelspace().query(QStringLiteral("LINE"))) {
        const auto *q = e->as<dxf::Line>();
        if (!q || q->layer != vrstva || _farba(*q) != farba)
            continue;
        const dxf::Vec3 &a = q->start, &b = q->end;
        if (std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.x - b.x) > 1e-6) {
            if (auto h = podciarknutie(popisy, vrstva, farba, a.x, b.x, a.y))
                vodorovne.push_back({zaokr(a.x, a.y), zaokr(b.x, b.y), *h});
        } else if (std::fabs(a.y - b.y) < 1e-6) {
            continue; // no length
        } else if (std::fabs(a.x - b.x) > 1e-6) {
            const double d = std::hypot(b.x - a.x, b.y - a.y);
            sikme[zaokr(a.x, a.y)] = d;
            sikme[zaokr(b.x, b.y)] = d;
        }
    }
    KonceOdkazov k;
    for (const Vodorovna &v : vodorovne) {
        for (const ZaokrBod &p : {v.a, v.b}) {
            auto s = sikme.find(p);
            if (s != sikme.end() && s->second <= 15.0 * v.h) {
                k.konce.insert(p);
                k.podciarknutia.insert({v.a, v.b});
            }
        }
    }
    return pam.konce_odkazov.emplace(kluc, std::move(k)).first->second;
}

} // namespace

bool _je_odkaz(const dxf::Entity &e)
{
    const auto *pl = e.as<dxf::LWPolyline>();
    const auto *ln = e.as<dxf::Line>();
    if (!ln && !(pl && !pl->closed()))
        return false;
    const dxf::Document *doc = e.document();
    if (!doc)
        return false;
    const std::vector<PopisDiery> &popisy = texty_odkazov(*doc);
    if (popisy.empty())
        return false;
    const int farba = _farba(e);
    const QString &vrstva = e.layer;
    if (pl) {
        if (pl->vertices.size() != 3)
            return false;
        const dxf::LWVertex &p0 = pl->vertices[0], &p1 = pl->vertices[1], &p2 = pl->vertices[2];
        if (std::fabs(p2.y - p1.y) > 1e-6 || std::fabs(p2.x - p1.x) < 1e-6)
            return false;
        if (std::fabs(p1.x - p0.x) < 1e-6 || std::fabs(p1.y - p0.y) < 1e-6)
            return false;
        const auto h = podciarknutie(popisy, vrstva, farba, p1.x, p2.x, p1.y);
        return h && std::hypot(p1.x - p0.x, p1.y - p0.y) <= 15.0 * *h;
    }
    const dxf::Vec3 &a = ln->start, &b = ln->end;
    const ZaokrBod pa = zaokr(a.x, a.y), pb = zaokr(b.x, b.y);
    const bool vodorovna = std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.x - b.x) > 1e-6;
    const KonceOdkazov &k = konce_odkazov(*doc, popisy, vrstva, farba);
    if (vodorovna)
        return k.podciarknutia.count({pa, pb}) > 0;
    if (std::fabs(a.x - b.x) < 1e-6 || std::fabs(a.y - b.y) < 1e-6)
        return false;
    return k.konce.count(pa) > 0 || k.konce.count(pb) > 0;
}

QSet<dxf::Handle> _odkazy_listu(const std::vector<const dxf::Entity *> &geo)
{
    QSet<dxf::Handle> out;
    for (const dxf::Entity *e : geo) {
        if (!je_typ(*e, "LINE") && !je_typ(*e, "LWPOLYLINE"))
            continue;
        try {
            if (_je_odkaz(*e))
                out.insert(e->handle);
        } catch (const std::exception &) {
            // one damaged entity counts as no leader; the scan goes on
        }
    }
    return out;
}

// ------------------------------------------------ drawings without lineweights

std::optional<BezHrubok> _bez_hrubok(const dxf::Document &doc)
{
    Pamat &pam = _pamat(&doc);
    if (pam.bez_hrubok)
        return *pam.bez_hrubok;
    if (auto a = doc.memo<std::optional<BezHrubok>>(KLUC_BEZ_HRUBOK); a && *a) {
        pam.bez_hrubok = *a;
        return *pam.bez_hrubok;
    }
    const std::vector<const dxf::Entity *> geo =
        doc.modelspace().query(QStringLiteral("LINE LWPOLYLINE ARC CIRCLE"));
    const std::vector<const dxf::Entity *> koty = doc.modelspace().query(QStringLiteral("DIMENSION"));

    auto uloz = [&](std::optional<BezHrubok> v) {
        // _lw above may have asked for the edge level and so touched the memo;
        // the reference stays valid because the memo is never replaced.
        _pamat(&doc).bez_hrubok = v;
        return v;
    };

    if (geo.empty())
        return uloz(std::nullopt);
    for (const dxf::Entity *e : geo)
        if (_lw(*e) > 0)
            return uloz(std::nullopt);

    if (!koty.empty()) {
        QStringList vrstvy;
        QList<int> farby;
        for (const dxf::Entity *d : koty) {
            if (!vrstvy.contains(d->layer))
                vrstvy << d->layer;
            const int f = _farba(*d);
            if (!farby.contains(f))
                farby << f;
        }
        FormaA a;
        if (vrstvy.size() == 1 && vrstvy.front() != QLatin1String("0"))
            a.vrstva_kot = vrstvy.front();
        if (farby.size() == 1)
            a.farba_kot = farby.front();
        return uloz(BezHrubok(a));
    }

    Pocty<QString> po_vrstve;
    for (const dxf::Entity *e : geo)
        po_vrstve.pridaj(e->layer);
    static const QRegularExpression kot_re(QStringLiteral("DIM|K[OÓ]T|BEMA[SßS]"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::UseUnicodePropertiesOption);
    QStringList kot;
    for (const auto &p : po_vrstve.v)
        if (kot_re.match(p.first).hasMatch())
            kot << p.first;
    Pocty<QString> plne;
    for (const dxf::Entity *e : geo) {
        const QString u = e->layer.toUpper();
        if (kot.contains(e->layer) || u == QLatin1String("0") || u == QLatin1String("DEFPOINTS"))
            continue;
        if (_druh_lt(*e).isEmpty())
            plne.pridaj(e->layer);
    }
    std::optional<QString> hr;
    if (const auto *n = plne.najcastejsi(); n && n->second >= 10)
        hr = n->first;
    if (kot.isEmpty())
        return uloz(std::nullopt);

    if (!hr) {
        auto forma_b = [&](std::optional<int> farba, std::optional<QString> lt) {
            FormaB b;
            b.farba = farba;
            b.kot = kot;
            b.lt = lt;
            b.odkazy = _odkazy_listu(geo);
            return BezHrubok(b);
        };
        // 1. explicit colours with their own CONTINUOUS line type
        Pocty<int> explicitne;
        for (const dxf::Entity *e : geo) {
            if (e->layer != QLatin1String("0") || je_typ(*e, "LWPOLYLINE"))
                continue;
            if (e->linetype.toUpper() != QLatin1String("CONTINUOUS"))
                continue;
            if (e->color == dxf::BYBLOCK || e->color == dxf::BYLAYER)
                continue;
            explicitne.pridaj(_farba(*e));
        }
        if (const auto *n = explicitne.najcastejsi();
            n && n->second >= 6 && n->second >= 0.9 * explicitne.sucet())
            return uloz(forma_b(n->first, QStringLiteral("CONTINUOUS")));
        // 2. solid lines of one colour
        Pocty<int> plne_farby;
        for (const dxf::Entity *e : geo) {
            if (e->layer != QLatin1String("0") || je_typ(*e, "LWPOLYLINE") || !_druh_lt(*e).isEmpty())
                continue;
            const int f = _farba(*e);
            if (f == 0 || f == 7 || f == 256)
                continue;
            plne_farby.pridaj(f);
        }
        if (const auto *n = plne_farby.najcastejsi();
            n && n->second >= 10 && n->second >= 0.7 * plne_farby.sucet())
            return uloz(forma_b(n->first, std::nullopt));
        // 3. the layer AS_DIM_ON and solid lines in layer "0"
        bool as_dim = false, plna_0 = false;
        for (const dxf::Entity *e : geo) {
            if (e->layer == QLatin1String("AS_DIM_ON"))
                as_dim = true;
            if (e->layer == QLatin1String("0") && _druh_lt(*e).isEmpty())
                plna_0 = true;
        }
        if (as_dim && plna_0)
            return uloz(forma_b(std::nullopt, std::nullopt));
        return uloz(std::nullopt);
    }

    Pocty<int> farby_hr;
    for (const dxf::Entity *e : geo)
        if (e->layer == *hr && _druh_lt(*e).isEmpty())
            farby_hr.pridaj(_farba(*e));
    FormaC c;
    c.hr = *hr;
    c.kot = kot;
    if (const auto *n = farby_hr.najcastejsi();
        n && n->second >= 0.9 * farby_hr.sucet() && n->first != 0 && n->first != 7 && n->first != 256)
        c.farba = n->first;
    return uloz(BezHrubok(c));
}

// ------------------------------------------------ part edges, world coordinates

bool _hrana(const dxf::Entity &e)
{
    const QString druh = _druh_lt(e);
    if (druh == QLatin1String("os") || druh == QLatin1String("zlom"))
        return false;
    if (_je_odkaz(e))
        return false;
    if (_lw(e) >= HRUBA)
        return true;
    if (druh == QLatin1String("skryta"))
        return true;
    const dxf::Document *doc = e.document();
    if (!doc)
        return false;
    const std::optional<BezHrubok> bh = _bez_hrubok(*doc);
    if (!bh)
        return false;
    if (const auto *a = std::get_if<FormaA>(&*bh)) {
        if (a->vrstva_kot && !a->vrstva_kot->isEmpty() && e.layer == *a->vrstva_kot)
            return false;
        if (a->farba_kot && _farba(e) == *a->farba_kot)
            return false;
        return true;
    }
    if (const auto *b = std::get_if<FormaB>(&*bh)) {
        if (b->odkazy.contains(e.handle))
            return false;
        return e.layer == QLatin1String("0") && (!b->farba || *b->farba == _farba(e)) &&
               (!b->lt || e.linetype.toUpper() == *b->lt);
    }
    const auto &c = std::get<FormaC>(*bh);
    if (e.layer == c.hr)
        return true;
    return c.farba && _farba(e) == *c.farba && !c.kot.contains(e.layer);
}

namespace {

double smer(double dx, double dy)
{
    return cisla::floor_mod(std::atan2(dy, dx) * 180.0 / M_PI, 360.0);
}

} // namespace

std::vector<std::pair<double, double>> _body_wcs(const dxf::LWPolyline &e)
{
    const dxf::OCS o(e.extrusion);
    std::vector<std::pair<double, double>> out;
    out.reserve(e.vertices.size());
    for (const dxf::LWVertex &v : e.vertices) {
        const dxf::Vec3 w = o.to_wcs({v.x, v.y, e.elevation});
        out.emplace_back(w.x, w.y);
    }
    return out;
}

Kruh _kruh_wcs(const dxf::Circle &c)
{
    const dxf::OCS o(c.extrusion);
    const dxf::Vec3 s = o.to_wcs(c.center);
    const auto *arc = c.as<dxf::Arc>();
    if (!arc)
        return {s.x, s.y, c.radius, 0.0, 360.0};
    auto bod = [&](double uhol) {
        const double a = uhol * M_PI / 180.0;
        return o.to_wcs(
            {c.center.x + c.radius * std::cos(a), c.center.y + c.radius * std::sin(a), c.center.z});
    };
    dxf::Vec3 p0 = bod(arc->start_angle), p1 = bod(arc->end_angle);
    if (c.extrusion.z < 0)
        std::swap(p0, p1);
    return {s.x, s.y, c.radius, smer(p0.x - s.x, p0.y - s.y), smer(p1.x - s.x, p1.y - s.y)};
}

} // namespace plochy_dxf

#include "readers/tekla/tekla_anonym.h"

#include "readers/common/tekla_vrstvy.h"

#include "dxf/entities/document.h"
#include "dxf/geometry/edit.h"
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_text.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tekla_anonym {

const QString BEZ_DIELU = QStringLiteral(
    "výkres Tekly s anonymnými blokmi nemá blok dielu — značky, kóty a nadpisy pohľadov nemajú pohľad, "
    "ku ktorému patria; výkres sa nedá prečítať, ručne");

const QString KOLIZIA = QStringLiteral(
    "výkres Tekly s anonymnými blokmi už má bloky s menami, ktoré majú dostať jeho anonymné bloky — výkres sa "
    "nedá prečítať, ručne");

namespace {

// Memo of the document: set once the drawing's blocks were named (the
// refusal sentence, empty after a successful naming).
const QString DQ_POMENOVANE = QStringLiteral("_dq_tekla_anonym");

const QString DRUH_DIEL = QStringLiteral("Part");

} // namespace

// ------------------------------------------------------------------ tables

const QHash<QString, QString> &VRSTVY()
{
    return tekla_vrstvy::VRSTVY();
}

namespace {

QSet<QString> vrstvy_druhu(const QString &druh)
{
    QSet<QString> out;
    for (auto it = VRSTVY().begin(); it != VRSTVY().end(); ++it)
        if (it.value() == druh)
            out.insert(it.key());
    return out;
}

} // namespace

const QSet<QString> &DIEL_()
{
    static const QSet<QString> s = vrstvy_druhu(DRUH_DIEL);
    return s;
}

const QSet<QString> &KOTA_()
{
    static const QSet<QString> s = vrstvy_druhu(QStringLiteral("StraightDimension"));
    return s;
}

const QRegularExpression &TITULOK_()
{
    static const QRegularExpression r(
        QStringLiteral("^(?:[A-Z][A-Z ]*VIEW|POHLED\\w*|POHĽAD\\w*|ANSICHT\\w*|SCHNITT|ŘEZ|REZ|VUE\\s+\\w+|"
                       "WIDOK\\s+\\w+|[A-Z0-9]{1,2}\\s*-\\s*[A-Z0-9]{1,2})$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return r;
}

const QRegularExpression &MIERKA_()
{
    static const QRegularExpression r(QStringLiteral("^1\\s*:\\s*\\d+(?:[.,]\\d+)?$"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    return r;
}

// ------------------------------------------------------------------ recognition

std::optional<QString> _vrstva_bloku(const dxf::Document &doc, const QString &meno)
{
    const dxf::BlockLayout &blok = doc.block_at(meno);
    std::vector<std::pair<QString, int>> pocty; // in order of first appearance
    for (const dxf::Entity *e : blok.entities()) {
        if (e->dxftype() == u"INSERT")
            continue;
        const QString v = e->layer.toLower();
        auto it = std::find_if(pocty.begin(), pocty.end(), [&](const auto &p) { return p.first == v; });
        if (it == pocty.end())
            pocty.emplace_back(v, 1);
        else
            ++it->second;
    }
    if (pocty.empty())
        return std::nullopt;
    auto naj = pocty.begin();
    for (auto it = pocty.begin(); it != pocty.end(); ++it)
        if (it->second > naj->second)
            naj = it;
    return naj->first;
}

bool je_anonym(const dxf::Document &doc)
{
    std::vector<const dxf::Insert *> vsetky;
    for (const dxf::Entity *e : doc.modelspace().entities())
        if (e->dxftype() == u"INSERT")
            vsetky.push_back(static_cast<const dxf::Insert *>(e));
    if (vsetky.size() < 5)
        return false;
    std::vector<const dxf::Insert *> anonymne;
    for (const dxf::Insert *i : vsetky)
        if (i->name.startsWith(QLatin1Char('*')))
            anonymne.push_back(i);
    if (0.8 * double(vsetky.size()) > double(anonymne.size()))
        return false;
    QHash<QString, std::optional<QString>> vrstvy; // once per block
    bool diel = false, kota = false;
    for (const dxf::Insert *i : anonymne) {
        auto it = vrstvy.constFind(i->name);
        if (it == vrstvy.constEnd())
            it = vrstvy.insert(i->name, _vrstva_bloku(doc, i->name));
        if (!it.value())
            continue;
        diel = diel || DIEL_().contains(*it.value());
        kota = kota || KOTA_().contains(*it.value());
        if (diel && kota)
            return true;
    }
    return false;
}

// ------------------------------------------------------------------ block extents and texts

std::vector<Bod> _body(const dxf::Document &doc, const QString &meno)
{
    std::vector<Bod> out;
    for (const dxf::Entity *e : doc.block_at(meno).entities()) {
        const QString &t = e->dxftype();
        if (t == u"LINE") {
            const auto *l = static_cast<const dxf::Line *>(e);
            out.push_back({l->start.x, l->start.y});
            out.push_back({l->end.x, l->end.y});
        } else if (t == u"CIRCLE" || t == u"ARC") {
            const auto *c = static_cast<const dxf::Circle *>(e);
            out.push_back({c->center.x - c->radius, c->center.y - c->radius});
            out.push_back({c->center.x + c->radius, c->center.y + c->radius});
        } else if (t == u"TEXT") {
            const auto *x = static_cast<const dxf::Text *>(e);
            out.push_back({x->insert.x, x->insert.y});
        } else if (t == u"MTEXT") {
            const auto *x = static_cast<const dxf::MText *>(e);
            out.push_back({x->insert.x, x->insert.y});
        } else if (t == u"SOLID") {
            const auto *s = static_cast<const dxf::Solid *>(e);
            for (int k = 0; k < 3; ++k)
                out.push_back({s->vertices[std::size_t(k)].x, s->vertices[std::size_t(k)].y});
        }
    }
    return out;
}

std::optional<Obdlznik> _bbox(const std::vector<Bod> &body)
{
    if (body.empty())
        return std::nullopt;
    Obdlznik o{body.front().x, body.front().y, body.front().x, body.front().y};
    for (const Bod &b : body) {
        o.x0 = std::min(o.x0, b.x);
        o.y0 = std::min(o.y0, b.y);
        o.x1 = std::max(o.x1, b.x);
        o.y1 = std::max(o.y1, b.y);
    }
    return o;
}

double _vzd(const Obdlznik &a, const Obdlznik &b)
{
    const double dx = std::max(0.0, std::max(a.x0, b.x0) - std::min(a.x1, b.x1));
    const double dy = std::max(0.0, std::max(a.y0, b.y0) - std::min(a.y1, b.y1));
    return std::sqrt(dx * dx + dy * dy);
}

QStringList _texty(const dxf::Document &doc, const QString &meno)
{
    QStringList out;
    for (const dxf::Entity *e : doc.block_at(meno).entities()) {
        QString t;
        if (e->dxftype() == u"TEXT")
            t = static_cast<const dxf::Text *>(e)->text.trimmed();
        else if (e->dxftype() == u"MTEXT")
            t = static_cast<const dxf::MText *>(e)->plain_text().trimmed();
        else
            continue;
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

bool _je_kusovnik(const QStringList &texty)
{
    QSet<QString> nadpisy;
    for (const QString &t : texty) {
        QString h = t.toUpper();
        const qsizetype z = h.indexOf(QLatin1Char('['));
        if (z >= 0)
            h.truncate(z);
        nadpisy.insert(h.trimmed());
    }
    const bool znacka = nadpisy.contains(QStringLiteral("PART")) || nadpisy.contains(QStringLiteral("MARK")) ||
                        nadpisy.contains(QStringLiteral("POS."));
    return znacka && nadpisy.contains(QStringLiteral("PROFILE"));
}

// ------------------------------------------------------------------ renaming

namespace {

struct Blok
{
    QString meno;
    QString druh;
    Obdlznik rozsah;
};

struct Pohlad
{
    Obdlznik rozsah;
    std::vector<int> diely;
};

bool blizko(double a, double b, double tol)
{
    return std::fabs(a - b) <= tol;
}

// The collected blocks: anonymous INSERTs at the origin, unit scale, no
// rotation, on a known Tekla layer, with points.
std::vector<Blok> zber(const dxf::Document &doc)
{
    std::vector<Blok> out;
    QHash<QString, std::optional<QString>> druhy;
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() != u"INSERT")
            continue;
        const auto *i = static_cast<const dxf::Insert *>(e);
        if (!i->name.startsWith(QLatin1Char('*')))
            continue;
        if (!blizko(i->insert.x, 0.0, 1e-6) || !blizko(i->insert.y, 0.0, 1e-6) || !blizko(i->xscale, 1.0, 1e-9) ||
            !blizko(i->yscale, 1.0, 1e-9) || !blizko(i->rotation, 0.0, 1e-9))
            continue;
        auto it = druhy.constFind(i->name);
        if (it == druhy.constEnd()) {
            std::optional<QString> druh;
            if (const auto v = _vrstva_bloku(doc, i->name)) {
                const auto d = VRSTVY().constFind(*v);
                if (d != VRSTVY().constEnd())
                    druh = d.value();
            }
            it = druhy.insert(i->name, druh);
        }
        if (!it.value())
            continue;
        const auto rozsah = _bbox(_body(doc, i->name));
        if (!rozsah)
            continue;
        out.push_back({i->name, *it.value(), *rozsah});
    }
    return out;
}

bool je_nadpis(const QStringList &texty)
{
    if (texty.isEmpty())
        return false;
    return std::all_of(texty.begin(), texty.end(), [](const QString &t) {
        return TITULOK_().match(t).hasMatch() || MIERKA_().match(t).hasMatch() || t == u"-";
    });
}

std::optional<Bod> zaciatok_odkazu(const dxf::Document &doc, const QString &meno)
{
    for (const dxf::Entity *e : doc.block_at(meno).entities())
        if (e->dxftype() == u"LINE") {
            const auto *l = static_cast<const dxf::Line *>(e);
            return Bod{l->start.x, l->start.y};
        }
    return std::nullopt;
}

Premeny pomenuj_(dxf::Document &doc, double medzera)
{
    const std::vector<Blok> bloky = zber(doc);
    if (bloky.empty())
        return {};

    std::vector<int> diely;
    for (int k = 0; k < int(bloky.size()); ++k)
        if (bloky[std::size_t(k)].druh == DRUH_DIEL)
            diely.push_back(k);
    auto rozsah_dielu = [&](int i) -> const Obdlznik & { return bloky[std::size_t(diely[std::size_t(i)])].rozsah; };

    // views: parts within `medzera` of each other, chained
    std::vector<int> rod(diely.size());
    for (std::size_t i = 0; i < rod.size(); ++i)
        rod[i] = int(i);
    auto koren = [&](int i) {
        while (rod[std::size_t(i)] != i) {
            rod[std::size_t(i)] = rod[std::size_t(rod[std::size_t(i)])];
            i = rod[std::size_t(i)];
        }
        return i;
    };
    for (int i = 0; i < int(diely.size()); ++i)
        for (int j = i + 1; j < int(diely.size()); ++j)
            if (_vzd(rozsah_dielu(i), rozsah_dielu(j)) <= medzera) {
                const int rj = koren(j);
                const int ri = koren(i);
                rod[std::size_t(ri)] = rj;
            }
    std::vector<std::pair<int, std::vector<int>>> skupiny; // root -> parts, in order of first part
    for (int i = 0; i < int(diely.size()); ++i) {
        const int k = koren(i);
        auto it = std::find_if(skupiny.begin(), skupiny.end(), [&](const auto &s) { return s.first == k; });
        if (it == skupiny.end())
            skupiny.push_back({k, {i}});
        else
            it->second.push_back(i);
    }
    std::vector<Pohlad> pohlady;
    for (const auto &[k, cleny] : skupiny) {
        Obdlznik o = rozsah_dielu(cleny.front());
        for (int i : cleny) {
            const Obdlznik &r = rozsah_dielu(i);
            o = {std::min(o.x0, r.x0), std::min(o.y0, r.y0), std::max(o.x1, r.x1), std::max(o.y1, r.y1)};
        }
        pohlady.push_back({o, cleny});
    }
    std::stable_sort(pohlady.begin(), pohlady.end(), [](const Pohlad &a, const Pohlad &b) {
        if (a.rozsah.y1 != b.rozsah.y1)
            return a.rozsah.y1 > b.rozsah.y1;
        return a.rozsah.x0 < b.rozsah.x0;
    });

    // The view of an object: a point inside a part (widened by 0.5) decides,
    // else the nearest view extent. Only asked when there is a view.
    auto najblizsi = [&](const Obdlznik &bb, const std::optional<Bod> &bod) {
        if (bod)
            for (int v = 0; v < int(pohlady.size()); ++v)
                for (int i : pohlady[std::size_t(v)].diely) {
                    const Obdlznik &r = rozsah_dielu(i);
                    if (r.x0 - 0.5 <= bod->x && bod->x <= r.x1 + 0.5 && r.y0 - 0.5 <= bod->y &&
                        bod->y <= r.y1 + 0.5)
                        return v;
                }
        int naj = 0;
        for (int v = 1; v < int(pohlady.size()); ++v)
            if (_vzd(pohlady[std::size_t(v)].rozsah, bb) < _vzd(pohlady[std::size_t(naj)].rozsah, bb))
                naj = v;
        return naj;
    };

    Premeny premeny;
    QHash<QString, std::size_t> index;
    auto daj = [&](const QString &stare, const QString &nove) {
        const auto it = index.constFind(stare);
        if (it != index.constEnd()) {
            premeny[it.value()].second = nove;
        } else {
            index.insert(stare, premeny.size());
            premeny.emplace_back(stare, nove);
        }
    };
    int pocitadlo = 0;
    for (int v = 0; v < int(pohlady.size()); ++v)
        for (int i : pohlady[std::size_t(v)].diely)
            daj(bloky[std::size_t(diely[std::size_t(i)])].meno,
                QStringLiteral("Part-1-%1 - %2").arg(++pocitadlo).arg(v + 1));

    for (const Blok &b : bloky) {
        if (b.druh == DRUH_DIEL)
            continue;
        ++pocitadlo;
        std::optional<int> pohlad;
        if (b.druh == u"Unknown") {
            const QStringList texty = _texty(doc, b.meno);
            if (_je_kusovnik(texty)) {
                daj(b.meno, QStringLiteral("workshop_part_list-%1").arg(pocitadlo));
                continue;
            }
            if (!je_nadpis(texty)) {
                daj(b.meno, QStringLiteral("Unknown-1-%1").arg(pocitadlo));
                continue;
            }
            if (pohlady.empty())
                throw ChybaPomenovania(BEZ_DIELU);
            const Obdlznik &t = b.rozsah;
            const double stred = (t.x0 + t.x1) / 2.0;
            for (int v = 0; v < int(pohlady.size()); ++v) {
                const Obdlznik &r = pohlady[std::size_t(v)].rozsah;
                if (r.y0 >= t.y1 - 0.5 && r.x0 - 5.0 <= stred && stred <= r.x1 + 5.0 &&
                    (!pohlad || r.y0 - t.y1 < pohlady[std::size_t(*pohlad)].rozsah.y0 - t.y1))
                    pohlad = v;
            }
            if (!pohlad)
                pohlad = najblizsi(t, std::nullopt);
            daj(b.meno, QStringLiteral("Unknown-1-%1 - %2").arg(pocitadlo).arg(*pohlad + 1));
            continue;
        }
        if (pohlady.empty())
            throw ChybaPomenovania(BEZ_DIELU);
        const std::optional<Bod> bod = b.druh == u"Mark" ? zaciatok_odkazu(doc, b.meno) : std::nullopt;
        pohlad = najblizsi(b.rozsah, bod);
        daj(b.meno, QStringLiteral("%1-1-%2 - %3").arg(b.druh).arg(pocitadlo).arg(*pohlad + 1));
    }

    // A new name that the drawing already gives another block would merge two
    // objects: refuse before anything changes.
    for (const auto &p : premeny)
        if (doc.block(p.second))
            throw ChybaPomenovania(KOLIZIA);

    // Definitions and every reference to them (model space, paper space,
    // nested references) take the new names.
    dxf::rename_blocks(doc, premeny);
    for (const auto &[stare, nove] : premeny)
        if (nove.startsWith(QLatin1String("Part-")))
            obluky_z_useciek(doc, nove);
    return premeny;
}

} // namespace

Premeny pomenuj(dxf::Document &doc, double medzera)
{
    std::lock_guard zamok(doc.mutex());
    if (const QString *odmietnutie = doc.memo<QString>(DQ_POMENOVANE)) {
        if (!odmietnutie->isEmpty())
            throw ChybaPomenovania(*odmietnutie);
        return {};
    }
    try {
        Premeny p = pomenuj_(doc, medzera);
        doc.set_memo(DQ_POMENOVANE, QString());
        return p;
    } catch (const ChybaPomenovania &e) {
        doc.set_memo(DQ_POMENOVANE, e.sprava());
        throw;
    }
}

} // namespace tekla_anonym

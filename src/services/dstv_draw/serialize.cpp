#include "services/dstv_draw/serialize.h"

#include "core/cisla.h"
#include "core/profile_dims.h"
#include "services/dstv_draw/fallback.h"
#include "services/dstv_draw/parser.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace dstv_draw::serialize {

Uzol Uzol::boolean(bool v)
{
    Uzol u;
    u.druh = Druh::Bool;
    u.b = v;
    return u;
}
Uzol Uzol::cele(qint64 v)
{
    Uzol u;
    u.druh = Druh::Int;
    u.i = v;
    return u;
}
Uzol Uzol::realne(double v)
{
    Uzol u;
    u.druh = Druh::Real;
    u.d = v;
    return u;
}
Uzol Uzol::text(const QString &v)
{
    Uzol u;
    u.druh = Druh::Text;
    u.s = v;
    return u;
}
Uzol Uzol::zoznam(std::vector<Uzol> v)
{
    Uzol u;
    u.druh = Druh::Zoznam;
    u.polozky = std::move(v);
    return u;
}
Uzol Uzol::mapa()
{
    Uzol u;
    u.druh = Druh::Mapa;
    return u;
}
void Uzol::pridaj(Uzol v)
{
    polozky.push_back(std::move(v));
}
void Uzol::pridaj(const QString &k, Uzol v)
{
    kluce << k;
    polozky.push_back(std::move(v));
}
const Uzol &Uzol::operator[](const QString &k) const
{
    const qsizetype poradie = kluce.indexOf(k);
    if (druh != Druh::Mapa || poradie < 0) {
        throw std::out_of_range("no key " + k.toStdString());
    }
    return polozky[std::size_t(poradie)];
}

QString Uzol::json() const
{
    switch (druh) {
    case Druh::Null:
        return QStringLiteral("null");
    case Druh::Bool:
        return b ? QStringLiteral("true") : QStringLiteral("false");
    case Druh::Int:
        return QString::number(i);
    case Druh::Real:
        return cisla::text(d);
    case Druh::Text: {
        QString t = s;
        t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + t + QLatin1Char('"');
    }
    case Druh::Zoznam: {
        QStringList c;
        for (const Uzol &u : polozky) {
            c << u.json();
        }
        return QLatin1Char('[') + c.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    case Druh::Mapa: {
        QStringList c;
        for (std::size_t k = 0; k < polozky.size(); ++k) {
            c << Uzol::text(kluce[qsizetype(k)]).json() + QLatin1String(": ") + polozky[k].json();
        }
        return QLatin1Char('{') + c.join(QLatin1String(", ")) + QLatin1Char('}');
    }
    }
    return {};
}

double r_(double value)
{
    return cisla::zaokruhli(value, 2);
}

namespace {
Uzol R(double v)
{
    return Uzol::realne(r_(v));
}
Uzol dvojica(const geometry::Dvojica &p)
{
    return Uzol::zoznam({R(p.first), R(p.second)});
}
Uzol kontury(const std::vector<model::Contour> &cs)
{
    Uzol z = Uzol::zoznam();
    for (const model::Contour &c : cs) {
        z.pridaj(pts(c));
    }
    return z;
}
} // namespace

Uzol pts(const model::Contour &c)
{
    Uzol z = Uzol::zoznam();
    for (const auto &p : c.points) {
        z.pridaj(Uzol::zoznam({R(p.x), R(p.y)}));
    }
    return z;
}

std::optional<Uzol> serialize_drawing_model(const geometry::DrawingModel &model)
{
    if (model.views.empty()) {
        return std::nullopt;
    }
    Uzol views = Uzol::zoznam();
    for (const geometry::FaceView &v : model.views) {
        Uzol m = Uzol::mapa();
        if (!v.overlay_solid.empty() || !v.hidden.empty() || !v.outlines_visible) {
            m.pridaj(QStringLiteral("ovl"), kontury(v.overlay_solid));
            m.pridaj(QStringLiteral("hid"), kontury(v.hidden));
            m.pridaj(QStringLiteral("outvis"), Uzol::boolean(v.outlines_visible));
        }
        m.pridaj(QStringLiteral("face"), Uzol::text(v.face));
        m.pridaj(QStringLiteral("w"), R(v.width));
        m.pridaj(QStringLiteral("ydir"), Uzol::cele(v.y_dir));
        m.pridaj(QStringLiteral("out"), kontury(v.outlines));
        m.pridaj(QStringLiteral("cut"), kontury(v.cutouts));
        Uzol holes = Uzol::zoznam();
        for (const model::Hole &h : v.holes) {
            holes.pridaj(
                Uzol::zoznam({R(h.x), R(h.y), R(h.diameter), R(h.slot_dx), R(h.slot_dy), R(h.slot_angle)}));
        }
        m.pridaj(QStringLiteral("holes"), holes);
        Uzol aux = Uzol::zoznam();
        for (const geometry::AuxLine &a : v.aux) {
            Uzol seg = Uzol::zoznam();
            if (a.style == QLatin1String("axis")) {
                if (!v.outlines.empty()) {
                    double x0 = v.outlines.front().x_min(), x1 = v.outlines.front().x_max();
                    for (const model::Contour &c : v.outlines) {
                        x0 = std::min(x0, c.x_min());
                        x1 = std::max(x1, c.x_max());
                    }
                    seg.pridaj(dvojica({x0, x1}));
                }
            } else {
                for (const auto &s : geometry::scanline_segments(v.outlines, a.y)) {
                    seg.pridaj(dvojica(s));
                }
            }
            aux.pridaj(Uzol::zoznam({R(a.y), Uzol::text(a.style), seg}));
        }
        m.pridaj(QStringLiteral("aux"), aux);
        Uzol adims = Uzol::zoznam();
        for (const geometry::DimAngle &d : v.angle_dims) {
            adims.pridaj(Uzol::zoznam({R(d.x), R(d.y), R(d.deg), Uzol::cele(d.at_end ? 1 : 0),
                                       d.edge ? R(d.edge->first) : Uzol::null(),
                                       d.edge ? R(d.edge->second) : Uzol::null()}));
        }
        m.pridaj(QStringLiteral("adims"), adims);
        views.pridaj(m);
    }
    Uzol section;
    if (model.section) {
        const geometry::Section &s = *model.section;
        section = Uzol::mapa();
        if (s.kind == QLatin1String("ring")) {
            section.pridaj(QStringLiteral("kind"), Uzol::text(QStringLiteral("ring")));
            section.pridaj(QStringLiteral("d"), R(s.diameters.first));
            section.pridaj(QStringLiteral("di"), R(s.diameters.second));
        } else {
            section.pridaj(QStringLiteral("kind"), Uzol::text(QStringLiteral("poly")));
            section.pridaj(QStringLiteral("w"), R(s.width));
            section.pridaj(QStringLiteral("h"), R(s.height));
            Uzol polys = Uzol::zoznam();
            for (const auto &poly : s.polygons) {
                Uzol p = Uzol::zoznam();
                for (const auto &b : poly) {
                    p.pridaj(dvojica(b));
                }
                polys.pridaj(p);
            }
            section.pridaj(QStringLiteral("polys"), polys);
        }
    }
    Uzol saw = Uzol::zoznam();
    for (const geometry::SawCutEnd &e : model.saw_ends) {
        Uzol m = Uzol::mapa();
        m.pridaj(QStringLiteral("end"), Uzol::cele(e.at_end ? 1 : 0));
        m.pridaj(QStringLiteral("tip"), dvojica(e.tip));
        Uzol vs = Uzol::zoznam();
        for (const geometry::SawVariant &v : e.variants) {
            Uzol vm = Uzol::mapa();
            vm.pridaj(QStringLiteral("o"), dvojica(v.origin));
            vm.pridaj(QStringLiteral("e"), dvojica(v.ext));
            vm.pridaj(QStringLiteral("c"), dvojica(v.close_to));
            vm.pridaj(QStringLiteral("xx"), R(v.x_extreme));
            vs.pridaj(vm);
        }
        m.pridaj(QStringLiteral("variants"), vs);
        saw.pridaj(m);
    }
    Uzol top = Uzol::mapa();
    top.pridaj(QStringLiteral("v"), Uzol::cele(FORMAT_VERSION));
    top.pridaj(QStringLiteral("code"), Uzol::text(model.type_code));
    top.pridaj(QStringLiteral("len"), R(model.length));
    top.pridaj(QStringLiteral("views"), views);
    top.pridaj(QStringLiteral("section"), section);
    top.pridaj(QStringLiteral("saw"), saw);
    return top;
}

std::pair<double, double> dims_for_profile(const std::optional<QString> &profile)
{
    const QString prof = profile.value_or(QString()).trimmed();
    if (prof.isEmpty()) {
        return {0.0, 0.0};
    }
    // Exact name only: a prefix look-up would take HEA1000 for HEA100.
    if (const auto hb = profile_dims::get_profile_dims_from_name(prof)) {
        return *hb;
    }
    return {0.0, 0.0};
}

std::optional<Uzol> drawing_dict_for_part(const std::optional<QString> &nc1_path, const QString &profile,
                                          double length, const std::optional<std::vector<double>> &angles)
{
    std::optional<model::Part> part;
    if (nc1_path && !nc1_path->isEmpty() && QFileInfo::exists(*nc1_path)) {
        try {
            model::Part p = parser::parse_file(*nc1_path);
            if (!p.contours.empty() || !p.holes.empty()) {
                part = std::move(p);
            }
        } catch (const std::exception &) {
            // an unreadable file gets the drawing from the profile's dimensions
        }
    }
    if (!part) {
        const auto [h, b] = dims_for_profile(profile);
        part = fallback::part_from_dims(profile, length, h, b, angles.value_or(std::vector<double>{}));
    }
    return serialize_drawing_model(geometry::build_drawing_model(*part));
}

std::vector<std::pair<QString, Uzol>> part_drawings_for_export(const std::vector<Polozka> &entries,
                                                               const QStringList &nc1_file_paths)
{
    static const QRegularExpression cislo_na_konci(QStringLiteral("_(\\d+)$"));
    std::vector<std::pair<QString, QString>> by_stem;
    auto najdi = [&by_stem](const QString &k) -> std::optional<QString> {
        for (const auto &[kluc, cesta] : by_stem) {
            if (kluc == k) {
                return cesta;
            }
        }
        return std::nullopt;
    };
    auto registruj = [&](const QString &k, const QString &fp) {
        if (!najdi(k)) {
            by_stem.emplace_back(k, fp);
        }
    };
    for (const QString &fp : nc1_file_paths) {
        if (!QFileInfo::exists(fp)) {
            continue;
        }
        QString meno = fp.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
        if (meno.size() >= 2 && meno.at(1) == QLatin1Char(':')) {
            meno = meno.mid(2);
        }
        const qsizetype bodka = meno.lastIndexOf(QLatin1Char('.'));
        if (bodka > 0) {
            meno = meno.left(bodka);
        }
        const QString stem = meno.trimmed().toLower();
        registruj(stem, fp);
        QString s2 = stem;
        s2.replace(cislo_na_konci, QStringLiteral("/\\1"));
        registruj(s2, fp);
    }
    std::vector<std::pair<QString, Uzol>> out;
    for (const Polozka &e : entries) {
        const QString pid = e.id.trimmed();
        if (pid.isEmpty() ||
            std::any_of(out.begin(), out.end(), [&](const auto &o) { return o.first == pid; })) {
            continue;
        }
        const QString key = pid.toLower();
        QString key2 = key;
        key2.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'));
        std::optional<QString> nc1 = najdi(key);
        if (!nc1) {
            nc1 = najdi(key2);
        }
        // No content index of NC1 files exists: a part its file name does not
        // find gets the drawing from its profile.
        try {
            if (auto d = drawing_dict_for_part(nc1, e.profile, e.length, e.angles)) {
                out.emplace_back(pid, std::move(*d));
            }
        } catch (const std::exception &) {
            // this part is left out; the others are still exported
        }
    }
    return out;
}

} // namespace dstv_draw::serialize

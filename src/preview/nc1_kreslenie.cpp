#include "preview/nc1_kreslenie.h"

#include "core/cisla.h"
#include "services/dstv_draw/parser.h"
#include "services/dstv_draw/plast.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <cmath>
#include <numbers>

namespace nc1_kreslenie {

using dstv_draw::model::Contour;
using dstv_draw::model::ContourPoint;
using dstv_draw::model::Hole;
using dstv_draw::model::Part;

Nc1Pohlad::Nc1Pohlad(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(400, 260);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void Nc1Pohlad::nastav_nc1(const QString &text)
{
    try {
        nacitaj(text);
    } catch (const std::exception &e) {
        // The preview shows the failure instead of a part.
        _model.reset();
        _part_ozn.reset();
        _chyby = QStringList{QString::fromUtf8(e.what())};
    }
    prepocitaj_vyber();
    update();
}

void Nc1Pohlad::nacitaj(const QString &text)
{
    _info.clear();
    _text = text;
    _ohyby = ohyby_z_textu(text);
    _posun_stojiny = 0.0;
    if (text.isEmpty()) {
        _model.reset();
        _chyby.clear();
        _part_ozn.reset();
        return;
    }
    Part part = dstv_draw::parser::parse_text(text);
    _zrk = _zozadu ? zrkadli_part(part) : std::nullopt;
    _part_ozn = part;
    auto [chyby, info] = filtruj_varovania(part);
    _chyby = chyby;
    _info = info.join(QStringLiteral("; "));
    auto &hd = part.header;
    _plech = hd.type_code == QLatin1String("B");

    const auto ak_v = part.contours_on(QStringLiteral("v"), QStringLiteral("AK"));
    const auto ik_v = part.contours_on(QStringLiteral("v"), QStringLiteral("IK"));
    const auto bo_v = part.holes_on(QStringLiteral("v"));
    const bool realny_plast = !ak_v.empty() && ak_v.front().points.size() > 5;
    const bool uhly_rezu =
        std::any_of(hd.angles.begin(), hd.angles.end(), [](double a) { return std::abs(a) > 1e-06; });
    const bool rura = hd.type_code == QLatin1String("RO") || hd.type_code == QLatin1String("RU");

    bool hotovo = false;
    if (rura && (!ak_v.empty() || !ik_v.empty()) && _rozvin) {
        hd.type_code = QStringLiteral("B");
        hd.height = cisla::zaokruhli(std::numbers::pi * hd.height, 2);
        _info = tr("rúra — rozvinutý plášť tak, ako je v NC1 (šírka π·D)");
    } else if (rura && hd.height > 0 && (realny_plast || !ik_v.empty() || !bo_v.empty()) &&
               (!uhly_rezu || realny_plast)) {
        const double D = hd.height;
        const double U = std::numbers::pi * D;
        Contour ak = ak_v.empty() ? Contour{QStringLiteral("AK"), QStringLiteral("v"), {}} : ak_v.front();
        if (ak_v.empty()) {
            for (const auto &[x, y] : {Dvojica{0, 0}, Dvojica{hd.length, 0}, Dvojica{hd.length, U}, Dvojica{0, U},
                                       Dvojica{0, 0}}) {
                ContourPoint p;
                p.x = x;
                p.y = y;
                ak.points.push_back(p);
            }
        }
        std::optional<DrawingModel> prvy;
        std::vector<FaceView> pohlady;
        const struct
        {
            double faza;
            const char *face;
            QString nazov;
        } fazy[] = {{0.0, "v", tr("bočný pohľad")}, {-std::numbers::pi / 2, "v90", tr("pootočené o 90°")}};
        for (const auto &f : fazy) {
            const auto sil = dstv_draw::plast::silueta_z_plasta(ak, D, f.faza);
            if (!sil) {
                continue;
            }
            Part kopia = part;
            kopia.header.type_code = QStringLiteral("B");
            kopia.contours = {*sil};
            kopia.holes.clear();
            DrawingModel mm = dstv_draw::geometry::build_drawing_model(kopia);
            auto it = std::find_if(mm.views.begin(), mm.views.end(), [](const FaceView &v) { return !v.synthesized; });
            if (it == mm.views.end()) {
                continue;
            }
            FaceView w = *it;
            w.face = QString::fromLatin1(f.face);
            w.nazov = f.nazov;
            std::vector<Contour> kontury;
            if (ak.points.size() > 5) {
                kontury.push_back(ak);
            }
            kontury.insert(kontury.end(), ik_v.begin(), ik_v.end());
            auto ciary = dstv_draw::plast::plast_ciary(kontury, D, f.faza);
            w.plast_viditelne = std::move(ciary.vid);
            w.plast_skryte = std::move(ciary.skr);
            w.plast_diery = dstv_draw::plast::plast_diery(bo_v, D, f.faza);
            if (!prvy) {
                prvy = mm;
            }
            pohlady.push_back(std::move(w));
        }
        if (prvy) {
            prvy->views = std::move(pohlady);
            _model = std::move(prvy);
            _hdr = hd;
            _info = tr("rúra — plášť z NC1 (ako Tekla): bočný pohľad a pootočený o 90°, výrezy a štrbiny vpredu "
                       "plnou, vzadu čiarkovane");
            hotovo = true;
        }
    } else if (rura && uhly_rezu) {
        const bool bez_ak = part.contours.empty();
        part.contours = {silueta_rury(hd)};
        hd.type_code = QStringLiteral("B");
        _chyby.erase(std::remove_if(_chyby.begin(), _chyby.end(),
                                    [](const QString &c) { return c.startsWith(QLatin1String("Subor nema")); }),
                     _chyby.end());
        _info = tr("rúra — stojina {a}° / {b}°, pásnica {c}° / {d}°; {rez} — zobrazená bočná silueta")
                    .replace(QLatin1String("{a}"), g(hd.angles[0]))
                    .replace(QLatin1String("{b}"), g(hd.angles[1]))
                    .replace(QLatin1String("{c}"), g(hd.angles[2]))
                    .replace(QLatin1String("{d}"), g(hd.angles[3]))
                    .replace(QLatin1String("{rez}"), bez_ak ? tr("rez len v hlavičke (DSTV)")
                                                            : tr("v NC1 rozvinutý plášť ako Tekla"));
    }
    if (hotovo) {
        return;
    }

    DrawingModel m = dstv_draw::geometry::build_drawing_model(part);
    if (_zrk) {
        zozadu_ciary(m);
    }
    if (hd.type_code == QLatin1String("B")) {
        std::vector<FaceView> skutocne;
        for (const FaceView &v : m.views) {
            if (!v.synthesized) {
                skutocne.push_back(v);
            }
        }
        if (!skutocne.empty()) {
            m.views = std::move(skutocne);
        }
    }
    _hdr = hd;
    _bez_pasnic.clear();
    _dno_stojiny = 0.0;
    if (hd.type_code == QLatin1String("I")) {
        const double tw = hd.web_thickness > 0 ? hd.web_thickness : 0.0;
        const std::vector<FaceView> kopia = m.views;
        for (const FaceView &v : kopia) {
            if ((v.face == QLatin1String("o") || v.face == QLatin1String("u")) && !v.outlines.empty() &&
                !v.synthesized) {
                double y0 = v.outlines.front().y_min(), y1 = v.outlines.front().y_max();
                for (const Contour &c : v.outlines) {
                    y0 = std::min(y0, c.y_min());
                    y1 = std::max(y1, c.y_max());
                }
                if (tw > 0 && y1 - y0 <= 1.5 * tw + 0.5) {
                    _bez_pasnic.insert(v.face);
                    m.views.erase(std::find_if(m.views.begin(), m.views.end(),
                                               [&](const FaceView &w) { return w.face == v.face; }));
                }
            }
        }
        if (_bez_pasnic == std::set<QString>{QStringLiteral("u")}) {
            for (FaceView &v : m.views) {
                if (v.face != QLatin1String("v") || v.outlines.empty()) {
                    continue;
                }
                double ymax = v.outlines.front().y_max();
                for (const Contour &c : v.outlines) {
                    ymax = std::max(ymax, c.y_max());
                }
                const double dy = hd.height - ymax;
                if (dy > 0.5) {
                    // Shown shifted only: clicks and the selection map back
                    // through na_nc1 / na_kresbu, so the NC1 keeps its y.
                    for (auto *zoznam : {&v.outlines, &v.cutouts}) {
                        for (Contour &c : *zoznam) {
                            for (ContourPoint &p : c.points) {
                                p.y += dy;
                            }
                        }
                    }
                    for (Hole &h : v.holes) {
                        h.y += dy;
                    }
                    _posun_stojiny = dy;
                }
                double ymin = v.outlines.front().y_min();
                for (const Contour &c : v.outlines) {
                    ymin = std::min(ymin, c.y_min());
                }
                _dno_stojiny = ymin;
            }
        }
    }
    _model = std::move(m);
}

Vyber Nc1Pohlad::na_kresbu(const QString &face, double x, double y, double sdy) const
{
    Vyber b{face, x, y};
    if (_zozadu && _zrk) {
        const BodPlochy o = otoc_bod(*_zrk, face, x, y, sdy);
        b = {o.face, o.x, o.y};
    }
    if (b.face == QLatin1String("v")) {
        b.y += _posun_stojiny;
    }
    return b;
}

Vyber Nc1Pohlad::na_nc1(const QString &face, double x, double y, double sdy) const
{
    Vyber b{face, x, face == QLatin1String("v") ? y - _posun_stojiny : y};
    if (_zozadu && _zrk) {
        const BodPlochy o = otoc_bod(*_zrk, b.face, b.x, b.y, sdy);
        b = {o.face, o.x, o.y};
    }
    return b;
}

void Nc1Pohlad::prepocitaj_vyber()
{
    if (!_vyber_nc1) {
        _vyber.reset();
        return;
    }
    const Vyber &s = *_vyber_nc1;
    _vyber = na_kresbu(s.face, s.x, s.y);
    if (!_model) {
        return;
    }
    for (const FaceView &v : _model->views) {
        for (const Hole &h : v.holes) {
            const double sdy = h.slot ? h.slot_dy : 0.0;
            const Vyber o = na_nc1(v.face, h.x, h.y, sdy);
            if (o.face == s.face && std::abs(o.x - s.x) < 0.05 && std::abs(o.y - s.y) < 0.05) {
                _vyber = Vyber{v.face, h.x, h.y};
            }
        }
    }
}

void Nc1Pohlad::nastav_zozadu(bool on)
{
    _zozadu = on;
    nastav_nc1(_text);
}

void Nc1Pohlad::nastav_rozvin(bool on)
{
    _rozvin = on;
    nastav_nc1(_text);
}

void Nc1Pohlad::nastav_skratit(bool on)
{
    _skratit = on;
    update();
}

void Nc1Pohlad::nastav_koty_x(const QString &rezim)
{
    _koty_x = rezim == QLatin1String("retaz") ? QStringLiteral("retaz") : QStringLiteral("postupne");
    update();
}

void Nc1Pohlad::nastav_znacky(const std::vector<double> &xs)
{
    _znacky = xs;
    update();
}

void Nc1Pohlad::nastav_vyber(const QString &plocha, double x, double y)
{
    if (plocha.isEmpty()) {
        _vyber_nc1.reset();
    } else {
        _vyber_nc1 = Vyber{plocha, x, y};
    }
    prepocitaj_vyber();
    update();
}

void Nc1Pohlad::nastav_pilu(bool pravy_koniec, int rezim)
{
    _pila[pravy_koniec] = rezim;
    update();
}

std::map<bool, int> Nc1Pohlad::pila_konce() const
{
    std::map<bool, int> out;
    if (_model) {
        for (const auto &e : _model->saw_ends) {
            out[e.at_end] = int(e.variants.size());
        }
    }
    return out;
}

void Nc1Pohlad::nastav_upravu(bool on)
{
    _uprava = on;
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

void Nc1Pohlad::cely()
{
    _zoom = 1.0;
    _pan = QPointF(0, 0);
    update();
}

void Nc1Pohlad::novy_diel()
{
    cely();
}

std::optional<dstv_draw::geometry::Section> Nc1Pohlad::prierez() const
{
    if (!_model || !_model->section || _model->type_code == QLatin1String("B") || _model->section->width <= 0 ||
        _model->section->height <= 0) {
        return std::nullopt;
    }
    return _model->section;
}

std::vector<OhybPohladu> Nc1Pohlad::ohyby_pohladu(const QString &face) const
{
    std::vector<OhybPohladu> out;
    for (const Ohyb &o : _ohyby) {
        QString f = o.plocha;
        OhybPohladu b{o.x1, o.y1, o.x2, o.y2, o.uhol, o.R};
        if (_zrk) {
            const BodPlochy p1 = otoc_bod(*_zrk, o.plocha, o.x1, o.y1);
            const BodPlochy p2 = otoc_bod(*_zrk, o.plocha, o.x2, o.y2);
            f = p1.face;
            b = {p1.x, p1.y, p2.x, p2.y, -o.uhol, o.R};
        }
        if (f == face || (face == QLatin1String("v90") && f == QLatin1String("v"))) {
            out.push_back(b);
        }
    }
    return out;
}

void Nc1Pohlad::nastav_skratenie(const QRectF &rect)
{
    _skrat.clear();
    _zlomy.clear();
    if (!_model) {
        return;
    }
    const auto sec = prierez();
    Skratenie s = skratenie(
        *_model, rect,
        [this](const QString &face) {
            std::vector<double> xs;
            for (const OhybPohladu &o : ohyby_pohladu(face)) {
                xs.push_back(o.x1);
                xs.push_back(o.x2);
            }
            return xs;
        },
        sec ? std::optional<double>(sec->width) : std::nullopt);
    _skrat = std::move(s.segmenty);
    _zlomy = std::move(s.zlomy);
}

Mapa Nc1Pohlad::ty(const FaceView &v, double top, double bot, double sy) const
{
    if (v.y_dir < 0) {
        return [top, sy](double y) { return top + sy * y; };
    }
    return [bot, sy](double y) { return bot - sy * y; };
}

void Nc1Pohlad::kresli_na(QPainter &p, const QRectF &rect)
{
    nastav_skratenie(rect);
    QPainterPlatno platno(p);
    kresli(platno, rect);
}

void Nc1Pohlad::kresli(Platno &p, const QRectF &rect)
{
    const Paleta &pal = paleta();
    QFont f = p.pismo();
    f.setPointSizeF(8.5);
    p.pismo(f);
    if (!_model || _model->views.empty()) {
        return;
    }
    const auto &views = _model->views;
    const int n = int(views.size());
    const double L = fx(_model->length);
    double widths = 0.0;
    for (const FaceView &v : views) {
        widths += v.width;
    }
    const double avail_w = rect.width() - ML - MR;
    const double avail_h = rect.height() - MT - MB - n * ROW - GAP * (n - 1);
    if (avail_w < 20 || avail_h < 20 || L <= 0 || widths <= 0) {
        return;
    }
    double s = std::min(avail_w / L, avail_h / widths);
    const auto sec = prierez();
    if (sec) {
        s = std::min(s, (avail_w - BOK_MEDZERA) / (L + sec->width));
    }
    _sx = _sy = s;
    _x0 = rect.x() + ML;
    const double z = _zoom;
    const double x0 = _x0 * z + _pan.x();
    const double sx = _sx * z, sy = _sy * z;
    double y = rect.y() + MT;
    _pasy.clear();
    _okraj = {rect.left(), rect.right()};
    _pila_text.clear();
    QString pilovy_pas = views.front().face;
    for (const FaceView &v : views) {
        if (v.face == QLatin1String("v")) {
            pilovy_pas = v.face;
        }
    }
    const Mapa tx = [this, x0, sx](double xx) { return x0 + sx * fx(xx); };
    std::vector<std::pair<double, double>> obraz;
    for (const FaceView &v : views) {
        const double top = y, bottom = y + _sy * v.width;
        const double T = top * z + _pan.y(), B = bottom * z + _pan.y();
        pohlad(p, v, x0, T, B, sx, sy);
        projekcia(p, v, x0, T, B, sx, sy);
        for (const auto &[a, b] : _zlomy) {
            kresli_zlom(p, x0 + sx * fx((a + b) / 2.0), T, B);
        }
        kresli_ohyby_popisy(p, v, tx, ty(v, T, B, sy));
        koty(p, v, x0, T, B, sx, sy, _model->length);
        if (v.face == pilovy_pas) {
            kresli_pilu(p, v, tx, ty(v, T, B, sy));
        }
        _pasy.push_back(Pas{v.face, top, bottom, v.width, v.y_dir});
        obraz.emplace_back(T, B);
        y = bottom + ROW + GAP;
    }
    if (sec) {
        kresli_bocny(p, *sec, x0 + sx * L + BOK_MEDZERA * z, sy);
    }
    if (!_znacky.empty() && !obraz.empty()) {
        const double y_top = obraz.front().first - 10, y_bot = obraz.back().second + 6;
        for (const double x : _znacky) {
            const double X = x0 + sx * fx(x);
            p.pero(pal.pero(pal.SEL, 2, Qt::DashLine));
            p.ciara({X, y_top}, {X, y_bot});
            p.vypln(QPolygonF({QPointF(X, y_top + 2), QPointF(X - 6, y_top - 9), QPointF(X + 6, y_top - 9)}), pal.SEL);
            p.pero(pal.pero(pal.SEL));
            p.text(QPointF(X + 8, y_top - 2), QStringLiteral("x=") + g(x));
        }
    }
    if (!_zlomy.empty() && !_tlac) {
        p.pero(pal.pero(pal.AXIS));
        p.text(QRectF(rect.x() + 8, rect.bottom() - 16, 500, 14), Qt::AlignLeft,
               tr("skrátené zlomom ({n}×) — dĺžky platia podľa kót").replace(QLatin1String("{n}"),
                                                                             QString::number(_zlomy.size())));
    }
}

void Nc1Pohlad::kresli_stav(Platno &p)
{
    const Paleta &pal = paleta();
    const double w = width();
    if (!_chyby.isEmpty()) {
        p.pero(pal.pero(pal.SEL));
        p.text(QRectF(8, 4, w - 16, 18), Qt::AlignLeft,
               tr("Čítačka NC1: ") + _chyby.mid(0, 3).join(QStringLiteral("; ")));
    } else if (!_info.isEmpty()) {
        p.pero(pal.pero(pal.DIM));
        p.text(QRectF(8, 4, w - 16, 18), Qt::AlignLeft, _info);
    }
    if (!_pila_text.isEmpty()) {
        QFont f = p.pismo();
        f.setBold(true);
        p.pismo(f);
        p.pero(pal.pero(pal.PILA));
        p.text(QRectF(8, height() - 34, w - 16, 16), Qt::AlignLeft, _pila_text);
    }
}

void Nc1Pohlad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPainterPlatno p(painter);
    const Paleta &pal = paleta();
    p.vypln(QRectF(rect()), pal.BG);
    try {
        if (!_model || _model->views.empty()) {
            p.pero(pal.pero(pal.AXIS));
            p.text(QRectF(rect()), Qt::AlignCenter, QStringLiteral("NC1 nie je"));
            if (!_chyby.isEmpty()) {
                kresli_stav(p);
            }
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (_skratit) {
            nastav_skratenie(QRectF(rect()));
        } else {
            _skrat.clear();
            _zlomy.clear();
        }
        kresli(p, QRectF(rect()));
        kresli_stav(p);
        if (!_meranie.isEmpty()) {
            kresli_meranie(p);
            QFont f = p.pismo();
            f.setPointSizeF(8.5);
            f.setBold(false);
            p.pismo(f);
            p.pero(pal.pero(pal.ADD));
            p.text(QRectF(8, height() - 18, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter, napoveda());
        }
    } catch (const std::exception &e) {
        p.pero(pal.pero(pal.SEL));
        p.text(QRectF(8, 4, width() - 16, 18), Qt::AlignLeft, tr("Čítačka NC1: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace nc1_kreslenie

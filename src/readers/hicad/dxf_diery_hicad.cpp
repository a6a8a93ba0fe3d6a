#include "readers/hicad/dxf_diery_hicad.h"

#include "core/cisla.h"
#include "geometry/dxf_diery_zaznam.h"
#include "geometry/rezy.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "readers/common/dxf_diery_bloky.h"
#include "readers/common/dxf_diery_kontura.h"

#include <QRegularExpression>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace dxf_diery {

namespace {

const QString DOLE = QStringLiteral("dole");
const QString HORE = QStringLiteral("hore");

bool skryta(const QString &vrstva)
{
    return vrstva.toUpper().startsWith(QLatin1String("LE_HIDDEN"));
}

QString pohlad_(const QString &view)
{
    return QStringLiteral("pohľad ") + view + QStringLiteral(": ");
}

double cislo_textu(QString s)
{
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

bool je(const std::optional<QString> &a, const QString &b)
{
    return a && *a == b;
}

std::optional<double> posun(const PosunyUsekov &posuny, std::optional<int> i)
{
    if (!i || !posuny || *i < 0 || std::size_t(*i) >= posuny->size())
        return std::nullopt;
    return (*posuny)[std::size_t(*i)];
}

// Every horizontal dimension value a whole millimetre (also: none at all).
bool cele_mm_(const Pohlad_ &p)
{
    return std::all_of(p.vod.begin(), p.vod.end(),
                       [](const Kota &k) { return std::abs(k.hodnota - std::round(k.hodnota)) < 1e-06; });
}

QString zoznam_dvojic(const std::vector<std::pair<double, double>> &v)
{
    QStringList c;
    for (const auto &[a, b] : v)
        c << QStringLiteral("(") + cisla::text(a) + QStringLiteral(", ") + cisla::text(b) +
                 QStringLiteral(")");
    return QStringLiteral("[") + c.join(QStringLiteral(", ")) + QStringLiteral("]");
}

const QRegularExpression &priemer_re()
{
    static const QRegularExpression re(QStringLiteral("[Øø]\\s*(\\d+(?:[.,]\\d+)?)"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}
const QRegularExpression &cislo_re()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d+(?:[.,]\\d+)?")),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}
const QRegularExpression &langloch_re()
{
    static const QRegularExpression re(
        QStringLiteral("langloch\\s*(\\d+(?:[.,]\\d+)?)\\s*[x×]\\s*(\\d+(?:[.,]\\d+)?)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// The geometry block of a view: "_ANS" + the view number with at least four
// digits + "_", the first such block in block-table order.
QString geometria(const std::vector<std::pair<QString, QString>> &names, const QString &view)
{
    // The number is written from its digits, so that a view number beyond
    // any integer type still finds its block.
    if (view.isEmpty() || std::any_of(view.begin(), view.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return {};
    qsizetype z = 0;
    while (z + 1 < view.size() && view[z] == u'0')
        ++z;
    const QString cislo = view.mid(z);
    const QString prefix =
        QStringLiteral("_ANS") + cislo.rightJustified(4, QLatin1Char('0')) + QLatin1Char('_');
    for (const auto &[velke, meno] : names)
        if (velke.startsWith(prefix))
            return meno;
    return {};
}

// The reading of one drawing, part by part.
class Citanie
{
public:
    Citanie(const QString &path, dxf::Document &doc, double tolerancia_vyroby)
        : zdroj_(doc), tolerancia_vyroby_(tolerancia_vyroby)
    {
        for (const QString &m : zdroj_.mena_blokov())
            names_.emplace_back(m.toUpper(), m);
        views_ = dxf_diely::pohlady(path);
        rows_ = dxf_diely::diely(path);
        // The geometry blocks of the views are expanded whether or not anything
        // inserts them, so the loader's fuse may never have counted them.
        std::vector<const dxf::BlockLayout *> geometrie;
        for (const dxf_diely::Pohlad &v : *views_) {
            const QString an = geometria(names_, v.view);
            if (const dxf::BlockLayout *b = an.isEmpty() ? nullptr : doc.block(an))
                if (std::find(geometrie.begin(), geometrie.end(), b) == geometrie.end())
                    geometrie.push_back(b);
        }
        dxf_poistka::skontroluj_bloky(doc, geometrie, path);
    }

    std::vector<Vysledok> spracuj()
    {
        std::vector<Vysledok> out;
        priradenie_nepopisanych();
        for (dxf_diely::RiadokDielu &row : rows_) {
            if (row.pozicia.isEmpty())
                continue;
            out.emplace_back(row.pozicia, row.pocet, row.profil, row.dlzka);
            Diel d(*this, row, out.back());
            d.spracuj();
        }
        return out;
    }

private:
    // Which label an unlabelled view belongs to: the nearest one below which
    // it stands; every label that claims a view shared with another one is
    // told so.
    struct Narok
    {
        const dxf_diely::Pohlad *view = nullptr;
        std::vector<const dxf_diely::Pohlad *> labels;
        const dxf_diely::Pohlad *vitaz = nullptr;
    };

    const dxf_diely::Pohlad *label_view(const QString &pozicia) const
    {
        for (const dxf_diely::Pohlad &v : *views_)
            if (v.pozicia == pozicia)
                return &v;
        return nullptr;
    }

    void priradenie_nepopisanych()
    {
        std::vector<const dxf_diely::Pohlad *> labels;
        for (const dxf_diely::RiadokDielu &row : rows_)
            if (!row.pozicia.isEmpty())
                if (const dxf_diely::Pohlad *l = label_view(row.pozicia))
                    labels.push_back(l);
        for (const dxf_diely::Pohlad &v : *views_) {
            if (!v.pozicia.isEmpty())
                continue;
            Narok n;
            n.view = &v;
            double najlepsia = 0.0;
            for (const dxf_diely::Pohlad *l : labels) {
                if (std::find(n.labels.begin(), n.labels.end(), l) != n.labels.end() ||
                    !detail::patri_k_popisu(v, *l))
                    continue;
                n.labels.push_back(l);
                const double medzera = l->bbox[1] - v.bbox[3];
                if (!n.vitaz || medzera < najlepsia) {
                    n.vitaz = l;
                    najlepsia = medzera;
                }
            }
            naroky_.push_back(std::move(n));
        }
    }

    class Diel
    {
    public:
        Diel(Citanie &c, dxf_diely::RiadokDielu &row, Vysledok &v) : c_(c), row_(row), v_(v) {}
        void spracuj();

    private:
        bool nacitaj_pohlady();
        void dlzka_z_kot();
        void pohlad(int i_vw, const dxf_diely::Pohlad &vw, const std::shared_ptr<Pohlad_> &p);
        void bocne_pohlady();
        void diery(PouzitelnyPohlad &u, std::optional<std::size_t> i_mapa, Zaznam &zaznam);
        void sloty(const PouzitelnyPohlad &u);
        void chybajuce_diery();

        Citanie &c_;
        dxf_diely::RiadokDielu &row_;
        Vysledok &v_;
        QString code_;
        double h_ = 0.0, b_ = 0.0, tw_ = 0.0, tf_ = 0.0;
        double dlzka_ = 0.0;
        const dxf_diely::Pohlad *lab_ = nullptr;
        std::vector<const dxf_diely::Pohlad *> members_;
        std::vector<std::pair<QString, std::shared_ptr<Pohlad_>>> poh_;
        std::vector<std::pair<QString, QString>> bez_modelu_; // view, why it has no model
        bool sedlo_ = false;
        std::vector<PouzitelnyPohlad> pp_;
        std::vector<BocnyPohlad> bocne_;
        std::vector<Zaznam> zaznamy_;
    };

    BlokyDokumentu zdroj_;
    // Production tolerance (mm) that a length found from the dimensions may differ by.
    double tolerancia_vyroby_;
    std::vector<std::pair<QString, QString>> names_;
    dxf_diely::Pohlady views_;
    std::vector<dxf_diely::RiadokDielu> rows_;
    std::vector<Narok> naroky_;
};

void Citanie::Diel::spracuj()
{
    if (!row_.kontrola.isEmpty())
        v_.kontrola << row_.kontrola;
    const std::optional<Prierez> pr = prierez(row_.profil);
    if (!pr) {
        v_.kontrola << (_dstv_name(row_.profil).kod == QLatin1String("?")
                            ? QStringLiteral("profil zatiaľ nepodporovaný (I, H, U, L)")
                            : QStringLiteral("profil nie je v normovej tabuľke"));
        return;
    }
    code_ = pr->kod;
    h_ = pr->h;
    b_ = pr->b;
    tw_ = pr->tw;
    tf_ = pr->tf;
    v_.kod = pr->kod;
    v_.h = pr->h;
    v_.b = pr->b;
    v_.tw = pr->tw;
    v_.tf = pr->tf;
    v_.r = pr->r;
    dlzka_ = row_.dlzka;

    if (!nacitaj_pohlady())
        return;
    dlzka_z_kot();

    const bool rura = code_ == QLatin1String("RO") || code_ == QLatin1String("RU");
    sedlo_ = false;
    if (code_ == QLatin1String("RO"))
        for (const dxf_diely::Pohlad *m : members_)
            for (const QString &t : m->texty)
                if (t.toLower().contains(QLatin1String("anpassen")))
                    sedlo_ = true;

    for (std::size_t i_vw = 0; i_vw < members_.size(); ++i_vw) {
        const dxf_diely::Pohlad &vw = *members_[i_vw];
        const auto it =
            std::find_if(poh_.begin(), poh_.end(), [&](const auto &e) { return e.first == vw.view; });
        if (it == poh_.end()) {
            for (const auto &[view, veta] : bez_modelu_)
                if (view == vw.view)
                    v_.kontrola << veta;
            continue;
        }
        const std::shared_ptr<Pohlad_> &p = it->second;
        if (std::abs(p->x1 - p->x0 - dlzka_) > 1.0 && p->zlomy.empty()) {
            v_.kontrola << pohlad_(vw.view) + QStringLiteral("kreslená dĺžka ") + cisla::f(p->x1 - p->x0, 1) +
                               QStringLiteral(" bez zlomov ≠ ") + cisla::g(dlzka_);
            continue;
        }
        if (p->elipsy > 0 && !sedlo_ && !rura) {
            v_.kontrola << pohlad_(vw.view) + QStringLiteral("elipsa v obryse — tvar zatiaľ ručne");
            continue;
        }
        pohlad(int(i_vw), vw, p);
    }

    v_.strana = _strana_hicad(code_, pp_, tf_, tw_);
    bocne_pohlady();

    for (PouzitelnyPohlad &u : pp_) {
        std::optional<std::size_t> i_mapa;
        if (auto mapa = _mapa_pohladu(u.p->useky, u.posuny, 0.0, 1.0, u.p->y0, u.p->y1, u.plocha,
                                      u.ref.value_or(QString()))) {
            mapa->kruhy.emplace();
            for (const KruhPohladu &k : u.p->kruhy)
                mapa->kruhy->push_back({k.cx, k.cy, k.d / 2.0});
            mapa->koty.emplace();
            for (const Kota &k : u.p->vod)
                mapa->koty->push_back({k.hodnota, true, k.a.x, k.b.x});
            for (const Kota &k : u.p->zvi)
                mapa->koty->push_back({k.hodnota, false, k.a.y, k.b.y});
            mapa->neistota = u.zvysok;
            v_.mapa.push_back(std::move(*mapa));
            i_mapa = v_.mapa.size() - 1;
        }
        zaznamy_.push_back(_zaznam_rezu(u.vw->view, *u.p, u.plocha, u.ref, u.posuny, code_, tf_, h_));
        diery(u, i_mapa, zaznamy_.back());
    }
    for (const PouzitelnyPohlad &u : pp_)
        sloty(u);

    if (!zaznamy_.empty())
        rezy::vyhodnot_rezy(v_, zaznamy_);
    chybajuce_diery();
}

bool Citanie::Diel::nacitaj_pohlady()
{
    lab_ = c_.label_view(row_.pozicia);
    if (!lab_)
        return false;
    members_ = {lab_};
    for (const Narok &n : c_.naroky_) {
        if (std::find(n.labels.begin(), n.labels.end(), lab_) == n.labels.end())
            continue;
        if (n.labels.size() > 1) {
            QStringList poz;
            for (const dxf_diely::Pohlad *l : n.labels)
                poz << l->pozicia;
            if (n.vitaz == lab_)
                v_.varovania << pohlad_(n.view->view) +
                                    QStringLiteral("bez popisu, stojí pod viacerými dielmi (") +
                                    poz.join(QStringLiteral(", ")) +
                                    QStringLiteral(") — priradený k najbližšiemu dielu, diery overiť");
            else
                v_.varovania << pohlad_(n.view->view) +
                                    QStringLiteral("bez popisu, stojí pod viacerými dielmi (") +
                                    poz.join(QStringLiteral(", ")) +
                                    QStringLiteral(") — priradený k dielu ") + n.vitaz->pozicia +
                                    QStringLiteral(", jeho diery tu chýbajú, overiť");
        }
        if (n.vitaz == lab_)
            members_.push_back(n.view);
    }
    const bool obluky_diery = code_ != QLatin1String("RO") && code_ != QLatin1String("RU");
    for (const dxf_diely::Pohlad *m : members_) {
        const QString an = geometria(c_.names_, m->view);
        if (an.isEmpty()) {
            bez_modelu_.emplace_back(m->view, pohlad_(m->view) + QStringLiteral("chýba geometria"));
            continue;
        }
        try {
            poh_.emplace_back(m->view, std::make_shared<Pohlad_>(c_.zdroj_, *m, an, obluky_diery));
        } catch (const ChybaPohladu &e) {
            // One view that cannot be modelled costs only its own part.
            bez_modelu_.emplace_back(m->view, QString::fromUtf8(e.what()) + QStringLiteral(" — ručne"));
        } catch (const dxf_poistka::ChybaZlozitosti &) {
            throw; // the drawing's work budget is spent: the whole drawing stops
        } catch (const std::exception &e) {
            // a block the view's geometry refers to is missing or unreadable
            bez_modelu_.emplace_back(m->view, pohlad_(m->view) + QString::fromUtf8(e.what()) +
                                                  QStringLiteral(" — ručne"));
        }
    }
    return true;
}

void Citanie::Diel::dlzka_z_kot()
{
    std::vector<double> celkove;
    for (const auto &[view, p] : poh_)
        for (const Kota &k : p->vod)
            if (std::abs(std::min(k.a.x, k.b.x) - p->x0) <= 0.6 &&
                std::abs(std::max(k.a.x, k.b.x) - p->x1) <= 0.6)
                if (std::find(celkove.begin(), celkove.end(), k.hodnota) == celkove.end())
                    celkove.push_back(k.hodnota);
    std::optional<tekla_dxf::Hodnota> retaz;
    if (!celkove.empty()) {
        if (celkove.size() == 1)
            retaz = tekla_dxf::Hodnota{celkove.front(), 0.0};
    } else {
        std::vector<tekla_dxf::Hodnota> kandidati;
        for (const auto &[view, p] : poh_)
            if (auto k = _dlzka_z_kot(*p))
                kandidati.push_back(*k);
        if (!kandidati.empty()) {
            const auto [lo, hi] =
                std::minmax_element(kandidati.begin(), kandidati.end(),
                                    [](const tekla_dxf::Hodnota &a, const tekla_dxf::Hodnota &b) {
                                        return a.hodnota < b.hodnota;
                                    });
            if (hi->hodnota - lo->hodnota < 0.01)
                retaz = kandidati.front();
        }
    }
    if (!retaz)
        return;
    const double popis = row_.dlzka;
    const std::optional<double> nova =
        _dlzka_podla_kot(popis, retaz->hodnota, retaz->neistota, c_.tolerancia_vyroby_);
    if (!nova) {
        v_.kontrola << QStringLiteral("dĺžka z kót ") + cisla::g(retaz->hodnota) + QStringLiteral(" ≠ ") +
                           cisla::g(popis) + QStringLiteral(" z popisu dielu — nad toleranciu, ručne");
    } else if (*nova != popis) {
        v_.info << QStringLiteral("dĺžka podľa kót ") + cisla::g(*nova) + QStringLiteral(" (popis dielu ") +
                       cisla::g(popis) + QLatin1Char(')');
        row_.dlzka = *nova;
        v_.dlzka = *nova;
        dlzka_ = *nova;
    }
}

void Citanie::Diel::pohlad(int i_vw, const dxf_diely::Pohlad &vw, const std::shared_ptr<Pohlad_> &p)
{
    const QString &view = vw.view;
    const double H = p->vyska;
    const Klasifikacia kl = klasifikuj(code_, H, h_, b_, tf_, tw_, i_vw, p->hlines);
    if (!kl.chyba.isEmpty() || !kl.plocha) {
        v_.kontrola << pohlad_(view) + kl.chyba;
        return;
    }
    const QString plocha = *kl.plocha;
    std::optional<QString> ref = kl.ref;
    if (plocha == QLatin1String("x") && code_ == QLatin1String("B"))
        return;
    if (code_ == QLatin1String("I") && plocha == QLatin1String("v") && p->hlines.size() >= 3 &&
        std::abs(p->hlines[1] - tf_) > 0.3)
        v_.kontrola << QStringLiteral("hrúbka pásnice vo výkrese ") + cisla::g(p->hlines[1]) +
                           QStringLiteral(" ≠ norma ") + cisla::g(tf_);
    if (code_ == QLatin1String("I") && plocha == QLatin1String("p")) {
        std::vector<double> mid;
        for (double y : p->hlines_skryte)
            if (0.3 < std::abs(y - H / 2.0) && std::abs(y - H / 2.0) < tw_)
                mid.push_back(y);
        if (mid.size() >= 2) {
            const auto [lo, hi] = std::minmax_element(mid.begin(), mid.end());
            if (std::abs(*hi - *lo - tw_) > 0.3)
                v_.kontrola << QStringLiteral("hrúbka stojiny vo výkrese ") + cisla::g(*hi - *lo) +
                                   QStringLiteral(" ≠ norma ") + cisla::g(tw_);
        }
    }
    const bool rura = code_ == QLatin1String("RO") || code_ == QLatin1String("RU");
    if (rura && !p->kruhy.empty()) {
        v_.kontrola << QStringLiteral("diery v rúre/tyči — zatiaľ ručne");
        return;
    }
    if (rura && plocha == QLatin1String("x")) {
        const double c0 = (lab_->bbox[1] + lab_->bbox[3]) / 2.0;
        const double c1 = (vw.bbox[1] + vw.bbox[3]) / 2.0;
        ref = c1 < c0 ? HORE : DOLE;
    }
    Posuny ps = _posuny(*p, dlzka_);
    if (!ps.chyba.isEmpty() && p->kruhy.empty() && p->zlomy.empty() && p->tvar.isEmpty())
        ps = Posuny{std::nullopt, 0.0, QString()};
    if (!ps.chyba.isEmpty()) {
        v_.kontrola << pohlad_(view) + ps.chyba;
        return;
    }
    if (ps.zvysok > KOTA_TOL) {
        v_.kontrola << pohlad_(view) + QStringLiteral("kóty nesedia (zvyšok ") + cisla::f(ps.zvysok, 1) +
                           QStringLiteral(" mm)");
        return;
    }
    p->sedlo = sedlo_;
    if (ps.zvysok > 0.3 && (!p->kruhy.empty() || !p->sloty.empty())) {
        const double T = c_.tolerancia_vyroby_;
        const QString z = cisla::f(ps.zvysok, 1);
        const QString t = pohlad_(view) + QStringLiteral("kóty sa nesčítajú presne (odchýlka ") + z +
                          QStringLiteral(" mm) — poloha dier ±") + z + QStringLiteral(" mm");
        if (ps.zvysok <= T)
            v_.info << t + QStringLiteral(" (v tolerancii výroby)");
        else
            v_.varovania << t + QStringLiteral(", overiť");
    }
    pp_.push_back(PouzitelnyPohlad{&vw, p, plocha, ref, ps.posuny, ps.zvysok});
}

void Citanie::Diel::bocne_pohlady()
{
    if (code_ != QLatin1String("I") && code_ != QLatin1String("U") && code_ != QLatin1String("M"))
        return;
    for (const PouzitelnyPohlad &u : pp_) {
        if (u.plocha != QLatin1String("v") && u.plocha != QLatin1String("f"))
            continue;
        const Pohlad_ &p = *u.p;
        BocnyPohlad b;
        b.p = u.p;
        b.posuny = u.posuny;
        for (const Znacka &z : p.znacky) {
            if (std::min(std::abs(z.x - p.x0), std::abs(z.x - p.x1)) < 0.6)
                continue;
            if (std::any_of(p.zlomy.begin(), p.zlomy.end(),
                            [&](double zl) { return std::abs(z.x - zl) < 0.6; }))
                continue;
            if (z.y_lo >= p.vyska - tf_ - 0.6 && z.y_hi <= p.vyska + 0.6)
                b.zn_o.push_back(z.x);
            else if (z.y_lo >= -0.6 && z.y_hi <= tf_ + 0.6)
                b.zn_u.push_back(z.x);
        }
        bocne_.push_back(std::move(b));
    }
}

void Citanie::Diel::diery(PouzitelnyPohlad &u, std::optional<std::size_t> i_mapa, Zaznam &zaznam)
{
    const Pohlad_ &p = *u.p;
    if (p.kruhy.empty() || u.plocha == QLatin1String("x"))
        return;

    const bool durch = std::any_of(p.texty.begin(), p.texty.end(), [](const QString &t) {
        return t.toLower().contains(QLatin1String("durchbohr"));
    });
    std::set<double> priemery;
    for (const QString &t : p.texty) {
        const auto m = priemer_re().match(t);
        if (m.hasMatch())
            priemery.insert(cislo_textu(m.captured(1)));
    }
    for (qsizetype i = 0; i + 1 < p.texty.size(); ++i) {
        const QString &t = p.texty[i];
        if ((t == QStringLiteral("Ø") || t == QStringLiteral("ø")) &&
            cislo_re().match(p.texty[i + 1]).hasMatch())
            priemery.insert(cislo_textu(p.texty[i + 1]));
    }
    std::vector<double> xs_kruhov;
    for (const KruhPohladu &k : p.kruhy)
        xs_kruhov.push_back(k.cx);
    const bool cele = cele_mm_(p);
    auto rx = [&](double cx) { return realne_x(cx, p, u.posuny, cele); };

    // C. holes drilled through both flanges or walls
    std::set<std::size_t> prevrtat;
    if (durch) {
        for (const Popis &l : p.popisy) {
            if (!l.text.toLower().contains(QLatin1String("durchbohr")))
                continue;
            std::set<std::size_t> skupina;
            for (std::size_t j = 0; j < p.kruhy.size(); ++j)
                for (const rezy::Bod &b : l.body)
                    if (std::abs(b.x - p.kruhy[j].cx) < 0.6 && std::abs(b.y - p.kruhy[j].cy) < 0.6) {
                        skupina.insert(j);
                        break;
                    }
            if (skupina.empty()) {
                v_.kontrola << QStringLiteral("„durchbohren“ neukazuje na žiadnu dieru");
                continue;
            }
            bool pridane = true;
            while (pridane) {
                pridane = false;
                for (std::size_t j = 0; j < p.kruhy.size(); ++j) {
                    if (skupina.count(j))
                        continue;
                    const KruhPohladu &k = p.kruhy[j];
                    const bool zhoda = std::any_of(skupina.begin(), skupina.end(), [&](std::size_t m) {
                        const KruhPohladu &q = p.kruhy[m];
                        return std::abs(k.d - q.d) < 0.1 && k.vrstva == q.vrstva &&
                               std::abs(k.cx - q.cx) <= 300.0 && p.usek(k.cx) == p.usek(q.cx);
                    });
                    if (zhoda) {
                        skupina.insert(j);
                        pridane = true;
                    }
                }
            }
            prevrtat.insert(skupina.begin(), skupina.end());
        }
    }

    // D. which flange a flange view looks at
    bool zhora = true;
    if (u.plocha == QLatin1String("p")) {
        int hore = 0, dole = 0;
        for (const KruhPohladu &k : p.kruhy) {
            const std::optional<double> xr = rx(k.cx);
            if (!xr)
                continue;
            const bool o_ = v_pasnici(bocne_, QStringLiteral("o"), k.cx, *xr, k.d, p);
            const bool u_ = v_pasnici(bocne_, QStringLiteral("u"), k.cx, *xr, k.d, p);
            if (o_ == u_)
                continue;
            const bool skr = skryta(k.vrstva);
            if ((o_ && !skr) || (u_ && skr))
                ++hore;
            else
                ++dole;
        }
        if (hore > 0 && dole > 0)
            v_.varovania << QStringLiteral("pásnica: bočný pohľad nejednoznačný (") + QString::number(hore) +
                                QStringLiteral("× zhora, ") + QString::number(dole) +
                                QStringLiteral("× zdola)");
        if (dole > hore)
            zhora = false;
        else if (hore == 0)
            v_.varovania << QStringLiteral(
                "pásnica: bočný pohľad nepotvrdil, ktorá — predpoklad pohľad zhora (európske premietanie)");
        if (code_ == QLatin1String("I") || code_ == QLatin1String("M")) {
            u.ref = zhora ? HORE : DOLE;
            if (i_mapa)
                v_.mapa[*i_mapa].ref = *u.ref;
            zaznam.ref = *u.ref;
        }
    }

    // E. the holes
    int nepotvrdene = 0;
    for (std::size_t j = 0; j < p.kruhy.size(); ++j) {
        const KruhPohladu &k = p.kruhy[j];
        const std::optional<double> xr = rx(k.cx);
        if (!xr) {
            v_.kontrola << QStringLiteral("diera v úseku bez kóty (kreslené x=") + cisla::f(k.cx - p.x0, 0) +
                               QLatin1Char(')');
            continue;
        }
        const double y = cisla::zaokruhli(je(u.ref, DOLE) ? k.cy - p.y0 : p.y1 - k.cy, 1);
        const double d = cisla::zaokruhli(k.d, 1);
        if (!priemery.empty() &&
            std::none_of(priemery.begin(), priemery.end(), [&](double q) { return std::abs(d - q) < 0.3; }))
            v_.varovania << QStringLiteral("Ø") + cisla::g(d) + QStringLiteral(" nie je v popise výkresu (") +
                                cisla::text(std::vector<double>(priemery.begin(), priemery.end())) +
                                QLatin1Char(')');
        bool okotovana = _je_okotovana(p, k.cx, xs_kruhov);
        for (std::size_t m = 0; m < xs_kruhov.size() && !okotovana; ++m)
            if (std::abs(k.cx - xs_kruhov[m]) <= TOL && _je_okotovana(p, xs_kruhov[m], xs_kruhov))
                okotovana = true;
        if (!okotovana)
            v_.varovania << QStringLiteral("diera x=") + cisla::g(*xr) +
                                QStringLiteral(" bez kóty — poloha odmeraná z kresby v mierke");
        const bool skr = skryta(k.vrstva);
        QStringList plochy;
        if (u.plocha == QLatin1String("f")) {
            if (prevrtat.count(j))
                plochy = {QStringLiteral("v"), QStringLiteral("h")};
            else
                plochy = {skr ? QStringLiteral("h") : QStringLiteral("v")};
        } else if (u.plocha == QLatin1String("v") || u.plocha == QLatin1String("u")) {
            plochy = {u.plocha};
        } else if (u.plocha == QLatin1String("p")) {
            const QString blizka = zhora ? QStringLiteral("o") : QStringLiteral("u");
            const QString vzdialena = zhora ? QStringLiteral("u") : QStringLiteral("o");
            const bool o_ = v_pasnici(bocne_, QStringLiteral("o"), k.cx, *xr, k.d, p);
            const bool u_ = v_pasnici(bocne_, QStringLiteral("u"), k.cx, *xr, k.d, p);
            if (o_ || u_) {
                if (o_)
                    plochy << QStringLiteral("o");
                if (u_)
                    plochy << QStringLiteral("u");
                QStringList podla_kresby;
                if (prevrtat.count(j))
                    podla_kresby = {QStringLiteral("o"), QStringLiteral("u")};
                else
                    podla_kresby = {skr ? vzdialena : blizka};
                podla_kresby.sort();
                if (plochy != podla_kresby)
                    v_.varovania << QStringLiteral("x=") + cisla::g(*xr) +
                                        QStringLiteral(": bočný pohľad = ") + plochy.join(QLatin1Char('+')) +
                                        QStringLiteral(", kresba = ") + podla_kresby.join(QLatin1Char('+')) +
                                        QStringLiteral(" — platí bočný");
            } else if (prevrtat.count(j)) {
                plochy = {QStringLiteral("o"), QStringLiteral("u")};
                ++nepotvrdene;
            } else {
                plochy = {skr ? vzdialena : blizka};
                if (!bocne_.empty())
                    v_.varovania << QStringLiteral("x=") + cisla::g(*xr) +
                                        QStringLiteral(
                                            ": diera v pásnici nie je v bočnom pohľade — plocha z kresby");
            }
        }
        for (const QString &f : plochy) {
            Diera dr(f, *xr, y, d);
            dr.neistota = u.zvysok;
            v_.diery.push_back(dr);
        }
    }

    // F. drilled-through summary
    if (durch) {
        if (nepotvrdene > 0)
            v_.varovania << QStringLiteral("„durchbohren“ — ") + QString::number(nepotvrdene) +
                                QStringLiteral(" z ") + QString::number(prevrtat.size()) +
                                QStringLiteral(" dier do oboch pásnic bočný pohľad nepotvrdil, overiť");
        else
            v_.info << QStringLiteral("„durchbohren“ — ") + QString::number(prevrtat.size()) +
                           QStringLiteral(" dier do oboch pásnic (potvrdené bočným pohľadom)");
    }
}

void Citanie::Diel::sloty(const PouzitelnyPohlad &u)
{
    const Pohlad_ &p = *u.p;
    if (u.plocha == QLatin1String("x"))
        return;
    std::vector<std::pair<double, double>> popis;
    for (const QString &t : p.texty) {
        const auto m = langloch_re().match(t);
        if (m.hasMatch())
            popis.emplace_back(cislo_textu(m.captured(1)), cislo_textu(m.captured(2)));
    }
    if (!p.sloty.empty() && u.plocha == QLatin1String("p")) {
        v_.kontrola << QStringLiteral("oválna diera v pásnici — plocha o/u zatiaľ ručne");
        return;
    }
    const bool cele = cele_mm_(p);
    for (const Slot &s : p.sloty) {
        const std::optional<int> i = p.usek(s.cx);
        const std::optional<double> sh = (u.posuny && !u.posuny->empty()) ? posun(u.posuny, i) : std::nullopt;
        if (!sh) {
            v_.kontrola << QStringLiteral("oválna diera v úseku bez kóty (kreslené x=") +
                               cisla::f(s.cx - p.x0, 0) + QLatin1Char(')');
            continue;
        }
        const double xr = cisla::zaokruhli(s.cx + *sh, cele ? 0 : 1);
        const double y = cisla::zaokruhli(je(u.ref, DOLE) ? s.cy - p.y0 : p.y1 - s.cy, 1);
        const double d = cisla::zaokruhli(s.sirka, 1);
        const double dx = cisla::zaokruhli(s.dx, 1);
        const double dy = cisla::zaokruhli(s.dy, 1);
        const double l = std::max(dx, dy);
        if (!popis.empty() && std::none_of(popis.begin(), popis.end(), [&](const auto &ab) {
                return std::abs(ab.first - d) < 0.3 && std::abs(ab.second - l) < 0.3;
            }))
            v_.varovania << QStringLiteral("oválna diera ") + cisla::g(d) + QStringLiteral("×") +
                                cisla::g(l) + QStringLiteral(" nesedí s popisom ") + zoznam_dvojic(popis);
        if (dx != 0.0 && dy != 0.0) {
            v_.kontrola << QStringLiteral("x=") + cisla::g(xr) +
                               QStringLiteral(": šikmá oválna diera — ručne");
            continue;
        }
        QString f = u.plocha;
        if (f == QLatin1String("f"))
            f = skryta(s.vrstva) ? QStringLiteral("h") : QStringLiteral("v");
        Diera dr(f, xr, y, d);
        dr.neistota = u.zvysok;
        dr.slot = dx;
        dr.slot_y = dy;
        v_.diery.push_back(dr);
        v_.info << QStringLiteral("x=") + cisla::g(xr) + QStringLiteral(": oválna diera Ø") + cisla::g(d) +
                       QStringLiteral(" × ") + cisla::g(l);
    }
    if (!popis.empty() && p.sloty.empty())
        v_.kontrola << QStringLiteral("Langloch v popise, ale oválnu dieru v kresbe nenašiel — ručne");
}

void Citanie::Diel::chybajuce_diery()
{
    for (const BocnyPohlad &b : bocne_) {
        if (!b.posuny || b.posuny->empty())
            continue;
        for (const QString &f : {QStringLiteral("o"), QStringLiteral("u")}) {
            std::vector<double> hrany;
            for (double z : b.znacky(f))
                if (const auto sh = posun(b.posuny, b.p->usek(z)))
                    hrany.push_back(z + *sh);
            std::vector<std::pair<double, double>> diery;
            for (const Diera &d : v_.diery)
                if (d.plocha == f)
                    diery.emplace_back(d.x, d.d + d.slot);
            const std::vector<double> chyba = rezy::chybajuce_diery(hrany, diery);
            if (chyba.empty())
                continue;
            QStringList xs;
            for (std::size_t k = 0; k < chyba.size() && k < 6; ++k)
                xs << cisla::f(chyba[k], 0);
            v_.kontrola << QStringLiteral("bočný pohľad ukazuje ") + QString::number(chyba.size()) +
                               QStringLiteral(" dier v ") +
                               (f == QLatin1String("o") ? QStringLiteral("hornej")
                                                        : QStringLiteral("spodnej")) +
                               QStringLiteral(" pásnici, ktoré v NC1 nie sú (x≈") +
                               xs.join(QStringLiteral(", ")) +
                               (chyba.size() > 6 ? QStringLiteral("…") : QString()) +
                               QStringLiteral(") — doplniť ručne");
        }
    }
}

} // namespace

// ------------------------------------------------------------------ helpers

namespace detail {
bool patri_k_popisu(const dxf_diely::Pohlad &v, const dxf_diely::Pohlad &lab)
{
    const auto &[x0, y0, x1, y1] = lab.bbox;
    const auto &[vx0, vy0, vx1, vy1] = v.bbox;
    (void)vy0;
    (void)y1;
    const double prekryv = std::min(vx1, x1) - std::max(vx0, x0);
    const double medzera = y0 - vy1;
    return prekryv > 0.5 * (vx1 - vx0) && -1.0 < medzera && medzera < 400.0;
}
} // namespace detail

bool zarovnane(const Pohlad_ &a, const Pohlad_ &b_)
{
    if (!(std::abs(a.x0 - b_.x0) < 0.5) || !(std::abs(a.x1 - b_.x1) < 0.5) ||
        a.zlomy.size() != b_.zlomy.size())
        return false;
    for (std::size_t k = 0; k < a.zlomy.size(); ++k)
        if (!(std::abs(a.zlomy[k] - b_.zlomy[k]) < 0.5))
            return false;
    return true;
}

bool v_pasnici(const std::vector<BocnyPohlad> &bocne, const QString &face, double cx, double xr, double d,
               const Pohlad_ &pf)
{
    for (const BocnyPohlad &b : bocne) {
        std::vector<double> kandidati;
        double stred = 0.0;
        if (zarovnane(*b.p, pf)) {
            kandidati = b.znacky(face);
            stred = cx;
        } else {
            if (!b.posuny || b.posuny->empty())
                continue;
            for (double x : b.znacky(face))
                if (const auto sh = posun(b.posuny, b.p->usek(x)))
                    kandidati.push_back(x + *sh);
            stred = xr;
        }
        auto blizko = [&](double hrana) {
            return std::any_of(kandidati.begin(), kandidati.end(),
                               [&](double k) { return std::abs(k - hrana) <= 1.0; });
        };
        if (blizko(stred - d / 2.0) && blizko(stred + d / 2.0))
            return true;
    }
    return false;
}

std::optional<double> realne_x(double cx, const Pohlad_ &p, const PosunyUsekov &posuny, bool cele_mm)
{
    const std::optional<double> sh = posun(posuny, p.usek(cx));
    if (!sh)
        return std::nullopt;
    return cisla::zaokruhli(cx + *sh, cele_mm ? 0 : 1);
}

// ------------------------------------------------------------ drawn side

std::optional<StranaPohladu> _strana_hicad(const QString &code, const std::vector<PouzitelnyPohlad> &pp,
                                           double tf, double /*tw*/)
{
    if (code != QLatin1String("U") && code != QLatin1String("L"))
        return std::nullopt;
    const auto cel =
        std::find_if(pp.begin(), pp.end(), [](const PouzitelnyPohlad &u) { return u.plocha == "v"; });
    if (cel == pp.end())
        return std::nullopt;
    const Pohlad_ &p = *cel->p;
    const double H = p.vyska;
    auto typy = [&](double y_od, double y_do) {
        int pl = 0, sk = 0;
        for (double y : p.hlines) {
            if (!(y_od < y && y < y_do))
                continue;
            if (std::find(p.hlines_skryte.begin(), p.hlines_skryte.end(), y) != p.hlines_skryte.end())
                ++sk;
            else
                ++pl;
        }
        return std::make_pair(pl, sk);
    };
    StranaPohladu s;
    if (code == QLatin1String("U")) {
        const auto [pl, sk] = typy(0.5, tf + 3.0);
        const auto [pl2, sk2] = typy(H - tf - 3.0, H - 0.5);
        if (pl + pl2 != 0 || sk + sk2 != 0)
            s.znaky.insert(QStringLiteral("čelný pohľad"),
                           sk + sk2 > pl + pl2 ? QStringLiteral("chrbát") : QStringLiteral("otvorená"));
        const auto &box = cel->vw->bbox;
        for (const PouzitelnyPohlad &u : pp) {
            if (u.plocha != QLatin1String("p") || !(je(u.ref, HORE) || je(u.ref, DOLE)))
                continue;
            const auto &bb = u.vw->bbox;
            const bool pod = bb[3] <= box[1] + 1e-6;
            const bool nad = bb[1] >= box[3] - 1e-6;
            if (!pod && !nad)
                continue;
            const bool otvorena = (pod && je(u.ref, HORE)) || (!pod && je(u.ref, DOLE));
            s.znaky.insert(QStringLiteral("pohľad ") + u.vw->view +
                               (pod ? QStringLiteral(" pod") : QStringLiteral(" nad")),
                           otvorena ? QStringLiteral("otvorená") : QStringLiteral("chrbát"));
        }
        std::set<QString> V;
        for (const auto &[k, v] : s.znaky.polozky())
            V.insert(v.toString());
        if (V.size() == 1)
            s.od_chrbta = *V.begin() == QStringLiteral("chrbát");
        s.rozpor = V.size() > 1;
        return s;
    }
    if (!(je(cel->ref, HORE) || je(cel->ref, DOLE)))
        return std::nullopt;
    const QString ref_v = *cel->ref;
    const double y_t = ref_v == DOLE ? tf : H - tf;
    const auto [pl, sk] = typy(y_t - 0.6, y_t + 0.6);
    s.znaky.insert(QStringLiteral("päta"), ref_v);
    s.pata = ref_v;
    if (pl == 0 && sk == 0)
        return s;
    const bool k_pozorovatelovi = pl >= sk;
    const QString rameno =
        k_pozorovatelovi ? QStringLiteral("k pozorovateľovi") : QStringLiteral("od pozorovateľa");
    s.znaky.insert(QStringLiteral("rameno"), rameno);
    s.rameno = rameno;
    s.zrkadlit_x = (ref_v == HORE) == k_pozorovatelovi;
    return s;
}

// ------------------------------------------------------------------ entry

std::vector<Vysledok> _spracuj_hicad(const QString &path, dxf::Document &doc, double tolerancia_vyroby)
{
    Citanie c(path, doc, tolerancia_vyroby);
    return c.spracuj();
}

} // namespace dxf_diery

#include "part/dxf_diery.h"

#include "core/cisla.h"

namespace dxf_diery {

bool Diera::operator==(const Diera &o) const
{
    return plocha == o.plocha && x == o.x && y == o.y && d == o.d && neistota == o.neistota &&
           slot == o.slot && slot_y == o.slot_y && slot_uhol == o.slot_uhol && zahlbenie == o.zahlbenie &&
           strana == o.strana && zavit == o.zavit && zavit_lavy == o.zavit_lavy &&
           zavit_nazov == o.zavit_nazov;
}

bool Vysledok::operator==(const Vysledok &o) const
{
    return pozicia == o.pozicia && pocet == o.pocet && profil == o.profil && dlzka == o.dlzka && h == o.h &&
           b == o.b && tf == o.tf && tw == o.tw && r == o.r && akost == o.akost && kod == o.kod &&
           ak == o.ak && ak_dalsie == o.ak_dalsie && montaz_pohlady == o.montaz_pohlady && ik == o.ik &&
           uhly == o.uhly && zdroj == o.zdroj && mapa == o.mapa && diery == o.diery &&
           kontrola == o.kontrola && varovania == o.varovania && info == o.info && kolizie == o.kolizie &&
           ka == o.ka && zrkadlo == o.zrkadlo && zrkadlovy_k == o.zrkadlovy_k;
}

namespace {

QString t(double x)
{
    return cisla::text(x);
}
QString t(const std::optional<double> &x)
{
    return x ? cisla::text(*x) : QStringLiteral("None");
}
QString t(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
QString t(const QString &s)
{
    return cisla::text_retazca(s);
}
QString t(const QStringList &l)
{
    QStringList o;
    for (const QString &s : l)
        o << cisla::text_retazca(s);
    return "[" + o.join(", ") + "]";
}
QString t(const Obrys &o)
{
    QStringList l;
    for (const Bod &b : o)
        l << text(b);
    return "[" + l.join(", ") + "]";
}
QString t(const std::vector<Obrys> &v)
{
    QStringList l;
    for (const Obrys &o : v)
        l << t(o);
    return "[" + l.join(", ") + "]";
}
template <typename V> QString t(const std::map<QString, V> &m)
{
    QStringList l;
    for (const auto &[k, v] : m)
        l << cisla::text_retazca(k) + ": " + t(v);
    return "{" + l.join(", ") + "}";
}
QString t(const Ohyb &o)
{
    if (const auto *p = std::get_if<OhybPlechu>(&o))
        return "(" +
               QStringList{t(p->x1), t(p->y1), t(p->x2), t(p->y2), t(p->uhol), t(p->polomer)}.join(", ") +
               ")";
    const auto &r = std::get<OhybRury>(o);
    return "(" + QStringList{t(r.x), t(r.uhol), t(r.polomer)}.join(", ") + ")";
}
QString t(const MapaPohladu &m)
{
    QStringList segs;
    for (const Usek &u : m.segs)
        segs << "(" + t(u.a) + ", " + t(u.b) + ", " + t(u.posun) + ")";
    QStringList l{"'segs': [" + segs.join(", ") + "]",
                  "'X0': " + t(m.X0),
                  "'s': " + t(m.s),
                  "'Y0': " + t(m.Y0),
                  "'Y1': " + t(m.Y1),
                  "'plocha': " + t(m.plocha),
                  "'ref': " + t(m.ref),
                  "'obrat_x': " + t(m.obrat_x)};
    if (m.kruhy) {
        QStringList k;
        for (const KruhMapy &c : *m.kruhy)
            k << "(" + t(c.x) + ", " + t(c.y) + ", " + t(c.r) + ")";
        l << "'kruhy': [" + k.join(", ") + "]";
    }
    if (m.koty) {
        QStringList k;
        for (const KotaMapy &c : *m.koty)
            k << "(" + t(c.hodnota) + ", " + t(c.vodorovna) + ", " + t(c.a) + ", " + t(c.b) + ")";
        l << "'koty': [" + k.join(", ") + "]";
    }
    if (m.neistota != 0.0)
        l << "'neistota': " + t(m.neistota);
    for (auto it = m.ine.cbegin(); it != m.ine.cend(); ++it)
        l << cisla::text_retazca(it.key()) + ": " + it.value().toString();
    return "{" + l.join(", ") + "}";
}

} // namespace

QString text(const Bod &b)
{
    QStringList l{t(b.x), t(b.y)};
    if (b.r) {
        l << t(*b.r);
        if (b.uk)
            l << t(*b.uk);
    }
    return "(" + l.join(", ") + ")";
}

QString text(const Diera &d)
{
    QString zahl = QStringLiteral("None");
    if (d.zahlbenie)
        zahl =
            "(" + t(d.zahlbenie->priemer) + ", " + t(d.zahlbenie->hlbka) + ", " + t(d.zahlbenie->uhol) + ")";
    return "Diera(plocha=" + t(d.plocha) + ", x=" + t(d.x) + ", y=" + t(d.y) + ", d=" + t(d.d) +
           ", neistota=" + t(d.neistota) + ", slot=" + t(d.slot) + ", slot_y=" + t(d.slot_y) +
           ", slot_uhol=" + t(d.slot_uhol) + ", zahlbenie=" + zahl + ", strana=" + t(d.strana) +
           ", zavit=" + t(d.zavit) + ", zavit_lavy=" + t(d.zavit_lavy) + ", zavit_nazov=" + t(d.zavit_nazov) +
           ")";
}

QString text(const Vysledok &v)
{
    QStringList diery;
    for (const Diera &d : v.diery)
        diery << text(d);
    QStringList ka;
    for (const Ohyb &o : v.ka)
        ka << t(o);
    QStringList mapa;
    for (const MapaPohladu &m : v.mapa)
        mapa << t(m);
    QString zrk = QStringLiteral("{}");
    if (v.zrkadlo)
        zrk = "{'pozicia': " + t(v.zrkadlo->pozicia) + ", 'pocet': " + QString::number(v.zrkadlo->pocet) +
              ", 'dovod': " + t(v.zrkadlo->dovod) + "}";
    return "Vysledok(pozicia=" + t(v.pozicia) + ", pocet=" + QString::number(v.pocet) +
           ", profil=" + t(v.profil) + ", dlzka=" + t(v.dlzka) + ", h=" + t(v.h) + ", b=" + t(v.b) +
           ", tf=" + t(v.tf) + ", tw=" + t(v.tw) + ", r=" + t(v.r) + ", akost=" + t(v.akost) +
           ", kod=" + t(v.kod) + ", ak=" + t(v.ak) + ", ak_dalsie=" + t(v.ak_dalsie) +
           ", montaz_pohlady=" + t(v.montaz_pohlady) + ", ik=" + t(v.ik) + ", uhly=(" + t(v.uhly[0]) + ", " +
           t(v.uhly[1]) + ", " + t(v.uhly[2]) + ", " + t(v.uhly[3]) + ")" + ", zdroj=" + t(v.zdroj) +
           ", mapa=[" + mapa.join(", ") + "], diery=[" + diery.join(", ") + "], kontrola=" + t(v.kontrola) +
           ", varovania=" + t(v.varovania) + ", info=" + t(v.info) + ", kolizie=" + t(v.kolizie) + ", ka=[" +
           ka.join(", ") + "], zrkadlo=" + zrk + ", zrkadlovy_k=" + t(v.zrkadlovy_k) + ")";
}

double _num(const QString &s)
{
    QString u = s;
    u.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto v = cisla::cislo(u);
    if (!v)
        throw std::invalid_argument("could not convert string to float: '" + s.toStdString() + "'");
    return *v;
}

void ZnakyStrany::insert(const QString &kluc, const QVariant &hodnota)
{
    for (auto &[k, v] : polozky_)
        if (k == kluc) {
            v = hodnota;
            return;
        }
    polozky_.emplace_back(kluc, hodnota);
}

QVariant ZnakyStrany::value(const QString &kluc) const
{
    for (const auto &[k, v] : polozky_)
        if (k == kluc)
            return v;
    return {};
}

bool ZnakyStrany::contains(const QString &kluc) const
{
    for (const auto &p : polozky_)
        if (p.first == kluc)
            return true;
    return false;
}

} // namespace dxf_diery

#include "preview/vykres_pdf.h"

#include "preview/nc1_kreslenie.h"
#include "preview/paleta.h"
#include "services/dstv_draw/parser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <memory>

namespace vykres_pdf {

namespace {

const QString ATRAMENT = QStringLiteral("#1b1b1b");
const QString SIVA = QStringLiteral("#5b6675");
const QString LINKA = QStringLiteral("#9aa5b1");
// the maker's address in the footer
const QString ADRESA = QStringLiteral("www.dralquin.sk");

QString g(double v)
{
    return QString::number(v, 'g', 6);
}

QPen _pero(const QString &c, double w = 1.0)
{
    QPen pero(QColor(c), w, Qt::SolidLine);
    pero.setCapStyle(Qt::FlatCap);
    return pero;
}

void _text(QPainter &p, const QRectF &rect, QString text, double velkost = 8.0, bool tucne = false,
           Qt::Alignment zarovnanie = Qt::AlignLeft | Qt::AlignVCenter, const QString &farba = ATRAMENT,
           bool skratit = false)
{
    QFont f = p.font();
    f.setPointSizeF(velkost);
    f.setBold(tucne);
    p.setFont(f);
    p.setPen(QColor(farba));
    if (skratit && !text.contains(QLatin1Char('\n')))
        text = p.fontMetrics().elidedText(text, Qt::ElideMiddle, int(rect.width()));
    p.drawText(rect, int(zarovnanie), text);
}

QString logo_cesta()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/logo.png"));
}

// A hidden preview in print mode loaded with the text.
struct Pripraveny
{
    dstv_draw::model::Part part;
    std::unique_ptr<nc1_kreslenie::Nc1Pohlad> pohlad;
    QString zdroj;
};

Pripraveny _pohlad(const QString &nc1_text, bool zozadu, const QString &koty_x)
{
    Pripraveny out;
    auto w = std::make_unique<nc1_kreslenie::Nc1Pohlad>();
    w->nastav_tlac(true);
    w->nastav_koty_x(koty_x);
    w->nastav_zozadu(zozadu);
    w->nastav_nc1(nc1_text);
    if (nc1_text.isEmpty() || !w->model() || w->model()->views.empty())
        throw ChybaPdf(QStringLiteral("NC1 nemá čo nakresliť: ") + w->chyby().mid(0, 2).join(QStringLiteral("; ")));
    out.part = dstv_draw::parser::parse_text(nc1_text);
    out.pohlad = std::move(w);
    return out;
}

SuhrnDielu _diel(QPagedPaintDevice &dev, QPainter &p, const Pripraveny &d, std::optional<QDate> datum)
{
    const auto &h = d.part.header;
    const double W = dev.width(), H = dev.height();
    const QRectF ram(10 * MM, 10 * MM, W - 20 * MM, H - 20 * MM);
    p.setPen(_pero(ATRAMENT, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ram);
    const QString poz = !h.piece.isEmpty() ? h.piece : !h.phase.isEmpty() ? h.phase : QStringLiteral("?");
    const int kusov = h.quantity > 0 ? h.quantity : 1;
    _text(p, QRectF(ram.left() + 10, ram.top() + 6, 0.6 * ram.width(), 26), QStringLiteral("Pozícia ") + poz, 15, true);
    _text(p, QRectF(ram.left() + 10, ram.top() + 30, 0.75 * ram.width(), 18),
          QStringLiteral("%1× %2   ·   L = %3 mm   ·   %4")
              .arg(kusov)
              .arg(h.profile_name, g(h.length), h.grade.isEmpty() ? QStringLiteral("akosť nezadaná") : h.grade),
          10);
    _text(p, QRectF(ram.right() - 360, ram.top() + 8, 350, 18), QStringLiteral("Výkres dielu z NC1 (DSTV)"), 8.5, false,
          Qt::AlignRight | Qt::AlignVCenter, SIVA);
    const double hore = ram.top() + 54, spodok = ram.bottom() - 186.0;
    p.setPen(_pero(LINKA, 0.6));
    p.drawLine(QPointF(ram.left(), hore), QPointF(ram.right(), hore));
    p.drawLine(QPointF(ram.left(), spodok), QPointF(ram.right(), spodok));

    const double kgm = h.weight_per_m > 0 ? h.weight_per_m : 0.0;
    const double kus = kgm * h.length / 1000.0;
    QString hm = QStringLiteral("—");
    if (kgm != 0.0) {
        hm = QString::number(kus, 'f', 1) + QStringLiteral(" kg/ks");
        if (h.quantity > 1)
            hm += QStringLiteral("  (× %1 = %2 kg)").arg(h.quantity).arg(QString::number(kus * h.quantity, 'f', 1));
    }
    auto alebo = [](const QString &a, const QString &b) { return a.isEmpty() ? b : a; };
    const std::vector<Pole> polia = {
        {QStringLiteral("Zákazka"), alebo(h.order, QStringLiteral("—")), false},
        {QStringLiteral("Výkres"), alebo(h.drawing, alebo(d.zdroj, QStringLiteral("—"))), false},
        {QStringLiteral("Pozícia"), poz, true},
        {QStringLiteral("Profil"), alebo(h.profile_name, QStringLiteral("—")), true},
        {QStringLiteral("Akosť"), alebo(h.grade, QStringLiteral("—")), false},
        {QStringLiteral("Dĺžka"), g(h.length) + QStringLiteral(" mm"), true},
        {QStringLiteral("Počet"), QString::number(kusov) + QStringLiteral(" ks"), true},
        {QStringLiteral("Hmotnosť"), hm, false},
        {QStringLiteral("Dátum"), datum.value_or(QDate::currentDate()).toString(QStringLiteral("dd. MM. yyyy")), false},
    };
    QString pata = ZNACKA + QStringLiteral(" · ") + ADRESA + QStringLiteral("   —   miery v mm");
    if (!d.zdroj.isEmpty() && d.zdroj != h.drawing)
        pata += QStringLiteral("\nzdroj: ") + d.zdroj;
    _peciatka(p, QRectF(ram.right() - 300.0 - 8, spodok + 8, 300.0, 186.0 - 16), polia, pata);

    const auto riadky = _riadky_dier(d.part);
    const double sirka_tab = ram.width() - 300.0 - 34;
    _text(p, QRectF(ram.left() + 10, spodok + 6, sirka_tab, 14),
          riadky.empty() ? QStringLiteral("Bez dier") : QStringLiteral("Diery (%1)").arg(riadky.size()), 8, true);
    int dalsi = 0;
    if (!riadky.empty())
        dalsi = _tabulka_dier(p, QRectF(ram.left() + 10, spodok + 24, sirka_tab, 186.0 - 32), riadky, 0);

    const QRectF kresba(ram.left() + 4, hore + 6, ram.width() - 8, spodok - hore - 12);
    p.save();
    p.setClipRect(kresba);
    d.pohlad->kresli_na(p, kresba);
    p.restore();
    const double sx = d.pohlad->sx();
    const double mierka = sx > 0 ? MM / sx : 0.0;
    QString poznamka;
    if (mierka >= 1)
        poznamka = QStringLiteral("mierka 1:") + QString::number(mierka, 'f', 0);
    else if (mierka > 0)
        poznamka = QStringLiteral("mierka ") + QString::number(1.0 / mierka, 'f', 0) + QStringLiteral(":1");
    const int zlomy = int(d.pohlad->zlomy().size());
    if (zlomy > 0)
        poznamka += QStringLiteral("   ·   skrátené ≈ (%1×) — dĺžky platia podľa kót").arg(zlomy);
    _text(p, QRectF(kresba.left() + 6, kresba.bottom() - 16, 600, 14), poznamka, 7.5, false,
          Qt::AlignLeft | Qt::AlignVCenter, SIVA);

    int strany = 1;
    while (dalsi < int(riadky.size())) {
        dev.newPage();
        ++strany;
        p.setPen(_pero(ATRAMENT, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ram);
        _text(p, QRectF(ram.left() + 10, ram.top() + 6, ram.width() - 20, 24),
              QStringLiteral("Pozícia %1 — diery (pokračovanie, strana %2)").arg(poz).arg(strany), 12, true);
        dalsi = _tabulka_dier(p, QRectF(ram.left() + 10, ram.top() + 40, ram.width() - 20, ram.height() - 50), riadky,
                              dalsi);
    }
    return {strany, int(riadky.size()), zlomy, std::round(mierka * 10.0) / 10.0};
}

} // namespace

QString nazov_pdf(const QString &pozicia)
{
    static const QRegularExpression zle(QStringLiteral("[\\\\/:*?\"<>|\\s]+"));
    QString s = pozicia.trimmed();
    s.replace(zle, QStringLiteral("_"));
    return (s.isEmpty() ? QStringLiteral("diel") : s) + QStringLiteral(".pdf");
}

QString typ_diery(const QString &pismeno)
{
    if (pismeno == u"g")
        return QStringLiteral("závit");
    if (pismeno == u"l")
        return QStringLiteral("závit ľavý");
    if (pismeno == u"m")
        return QStringLiteral("bod");
    if (pismeno == u"s")
        return QStringLiteral("zahĺbenie");
    return pismeno;
}

std::vector<RiadokDiery> _riadky_dier(const dstv_draw::model::Part &part)
{
    auto poradie = [](const QString &f) {
        const qsizetype i = f.isEmpty() ? -1 : QStringLiteral("vouh").indexOf(f);
        return i < 0 ? 8 : int(i);
    };
    std::vector<const dstv_draw::model::Hole *> diery;
    for (const auto &d : part.holes)
        diery.push_back(&d);
    std::stable_sort(diery.begin(), diery.end(), [&](const auto *a, const auto *b) {
        return std::tuple(poradie(a->face), a->x, a->y) < std::tuple(poradie(b->face), b->x, b->y);
    });
    std::vector<RiadokDiery> out;
    for (const auto *d : diery) {
        QStringList pozn;
        if (const QString t = typ_diery(d->hole_type); !t.isEmpty())
            pozn << t;
        if (d->slot)
            pozn << QStringLiteral("ovál +") + g(d->slot_dx) + (d->slot_dy != 0 ? QStringLiteral("/") + g(d->slot_dy) : QString());
        if (d->depth != 0)
            pozn << QStringLiteral("hĺbka ") + g(d->depth);
        out.push_back({d->face, g(d->x), g(d->y), g(d->diameter), pozn.join(QLatin1Char(' '))});
    }
    return out;
}

int _tabulka_dier(QPainter &p, const QRectF &rect, const std::vector<RiadokDiery> &riadky, int od)
{
    constexpr double RH = 14.0, HH = 16.0, SW = 210.0;
    const double sirky[5] = {42, 50, 42, 34, SW - 168};
    const int stlpcov = std::max(1, int((rect.width() + 8) / (SW + 8)));
    const int na_stlpec = std::max(1, int((rect.height() - HH) / RH));
    static const QString HLAVICKA[5] = {QStringLiteral("plocha"), QStringLiteral("x"), QStringLiteral("y"),
                                        QStringLiteral("Ø"), QString()};
    auto zarovnanie = [](int k) {
        return (k >= 1 && k <= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    int i = od;
    const int n = int(riadky.size());
    for (int s = 0; s < stlpcov && i < n; ++s) {
        const double x = rect.left() + s * (SW + 8), top = rect.top();
        p.fillRect(QRectF(x, top, SW, HH), QColor(QStringLiteral("#eef2f7")));
        double cx = x;
        for (int k = 0; k < 5; ++k) {
            _text(p, QRectF(cx + 3, top, sirky[k] - 6, HH), HLAVICKA[k], 7.2, true, zarovnanie(k));
            cx += sirky[k];
        }
        double y = top + HH;
        for (int r = 0; r < na_stlpec && i < n; ++r, ++i, y += RH) {
            if ((i - od) % 2 == 1)
                p.fillRect(QRectF(x, y, SW, RH), QColor(QStringLiteral("#f7f9fc")));
            cx = x;
            for (int k = 0; k < 5; ++k) {
                _text(p, QRectF(cx + 3, y, sirky[k] - 6, RH), riadky[size_t(i)][size_t(k)], 7.2, false, zarovnanie(k));
                cx += sirky[k];
            }
        }
        p.setPen(_pero(LINKA, 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x, top, SW, y - top));
    }
    return i;
}

void _peciatka(QPainter &p, const QRectF &rect, const std::vector<Pole> &polia, const QString &pata)
{
    constexpr double RH = 15.0, LW = 74.0;
    p.setPen(_pero(ATRAMENT, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
    double y = rect.top();
    for (size_t k = 0; k < polia.size(); ++k) {
        if (k) {
            p.setPen(_pero(LINKA, 0.5));
            p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        }
        _text(p, QRectF(rect.left() + 5, y, LW - 8, RH), polia[k].nazov, 7.0, false, Qt::AlignLeft | Qt::AlignVCenter,
              SIVA);
        _text(p, QRectF(rect.left() + LW, y, rect.width() - LW - 5, RH), polia[k].hodnota, polia[k].tucne ? 9.5 : 8.0,
              polia[k].tucne, Qt::AlignLeft | Qt::AlignVCenter, ATRAMENT, true);
        y += RH;
    }
    p.setPen(_pero(ATRAMENT, 1.0));
    p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    p.drawLine(QPointF(rect.left() + LW - 4, rect.top()), QPointF(rect.left() + LW - 4, y));
    double lavy = rect.left() + 5;
    const QImage logo(logo_cesta());
    const double v = std::min(rect.bottom() - y - 6, 26.0);
    if (!logo.isNull() && v > 0) {
        const double w = v * logo.width() / std::max(logo.height(), 1);
        p.drawImage(QRectF(rect.left() + 5, y + (rect.bottom() - y - v) / 2, w, v), logo);
        lavy = rect.left() + 5 + w + 6;
    }
    _text(p, QRectF(lavy, y, rect.right() - lavy - 5, rect.bottom() - y), pata, 7.0, false,
          Qt::AlignLeft | Qt::AlignVCenter, SIVA);
}

void _zariadenie(QPagedPaintDevice &dev, const QString &titul)
{
    if (auto *pdf = dynamic_cast<QPdfWriter *>(&dev)) {
        pdf->setResolution(int(DPI));
        pdf->setTitle(titul);
        pdf->setCreator(ZNACKA);
    }
    dev.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
}

Vysledok vykresli(QPagedPaintDevice &dev, const Polozky &polozky, bool zozadu, std::optional<QDate> datum,
                  const QString &koty_x)
{
    std::vector<Pripraveny> pripravene;
    Vysledok v;
    for (const auto &[text, zdroj] : polozky) {
        try {
            Pripraveny d = _pohlad(text, zozadu, koty_x);
            d.zdroj = zdroj;
            pripravene.push_back(std::move(d));
        } catch (const std::exception &e) {
            v.preskocene.emplace_back(zdroj, QString::fromUtf8(e.what()));
        }
    }
    if (pripravene.empty())
        return v;
    nc1_kreslenie::TlacovaPaleta svetla(0.7);
    QPainter p;
    if (!p.begin(&dev) || p.device() != &dev)
        throw ChybaPdf(QStringLiteral("PDF sa nedá začať kresliť"));
    try {
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = p.font();
        f.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(f);
        for (size_t i = 0; i < pripravene.size(); ++i) {
            if (i)
                dev.newPage();
            const SuhrnDielu s = _diel(dev, p, pripravene[i], datum);
            ++v.dielov;
            v.strany += s.strany;
            v.diely.push_back(s);
        }
    } catch (...) {
        p.end();
        throw;
    }
    if (!p.end())
        throw ChybaPdf(QStringLiteral("PDF sa nepodarilo dokončiť"));
    return v;
}

namespace {

// Draws into memory and writes the file whole: a path that cannot be written
// leaves an existing file as it was and is reported.
template <class F> auto do_suboru(const QString &cesta, const QString &titul, F kresli)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    std::optional<decltype(kresli(std::declval<QPagedPaintDevice &>()))> out;
    {
        QPdfWriter w(&buf);
        _zariadenie(w, titul);
        out = kresli(w);
    }
    QSaveFile f(cesta);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly) || f.write(buf.data()) != buf.data().size() || !f.commit())
        throw ChybaPdf(QStringLiteral("súbor %1 sa nedá zapísať: %2").arg(QDir::toNativeSeparators(cesta), f.errorString()));
    return *out;
}

} // namespace

SuhrnDielu uloz_pdf(const QString &cesta, const QString &nc1_text, bool zozadu, const QString &zdroj,
                    std::optional<QDate> datum, const QString &koty_x)
{
    const Pripraveny d = _pohlad(nc1_text, zozadu, koty_x);
    const auto &h = d.part.header;
    const QString titul = (h.piece.isEmpty() ? h.phase : h.piece) + QLatin1Char(' ') + h.profile_name;
    const Vysledok v = do_suboru(cesta, titul, [&](QPagedPaintDevice &dev) {
        return vykresli(dev, {{nc1_text, zdroj}}, zozadu, datum, koty_x);
    });
    if (v.diely.empty())
        throw ChybaPdf(QStringLiteral("NC1 nemá čo nakresliť: ") +
                       (v.preskocene.empty() ? QString() : v.preskocene.front().second));
    return v.diely.front();
}

Vysledok uloz_pdf_viac(const QString &cesta, const Polozky &polozky, bool zozadu, std::optional<QDate> datum,
                       const QString &koty_x)
{
    return do_suboru(cesta, QStringLiteral("Výkresy dielov"),
                     [&](QPagedPaintDevice &dev) { return vykresli(dev, polozky, zozadu, datum, koty_x); });
}

} // namespace vykres_pdf

#pragma once
// Hand-made HiCAD-style blocks in memory for the view-model tests.
#include "readers/common/dxf_diery_pohlad.h"

#include <QString>
#include <utility>
#include <vector>

namespace test_pohlad {

using namespace dxf_diery;

class PamatBlokov : public ZdrojBlokov
{
public:
    std::vector<std::pair<QString, std::vector<Prvok>>> bloky;

    QStringList mena_blokov() const override
    {
        QStringList m;
        for (const auto &b : bloky)
            m << b.first;
        return m;
    }
    const std::vector<Prvok> *blok(const QString &meno) const override
    {
        for (const auto &b : bloky)
            if (b.first == meno)
                return &b.second;
        return nullptr;
    }
    std::vector<Prvok> &pridaj(const QString &meno, std::vector<Prvok> e = {})
    {
        bloky.push_back({meno, std::move(e)});
        return bloky.back().second;
    }
};

inline Prvok L(double x1, double y1, double x2, double y2, const QString &vrstva = QStringLiteral("0"),
               std::optional<QString> lt = std::nullopt)
{
    Prvok e;
    e.typ = QStringLiteral("LINE");
    e.vrstva = vrstva;
    e.typ_ciary = lt;
    e.zaciatok = {x1, y1};
    e.koniec = {x2, y2};
    return e;
}

inline Prvok PL(std::vector<Prvok::Vrchol> v, bool uzavrety = false,
                const QString &vrstva = QStringLiteral("0"), const QString &typ = QStringLiteral("POLYLINE"))
{
    Prvok e;
    e.typ = typ;
    e.vrstva = vrstva;
    e.vrcholy = std::move(v);
    e.uzavrety = uzavrety;
    return e;
}

inline Prvok ARC(double cx, double cy, double r, double a0, double a1,
                 const QString &vrstva = QStringLiteral("0"))
{
    Prvok e;
    e.typ = QStringLiteral("ARC");
    e.vrstva = vrstva;
    e.stred = {cx, cy};
    e.polomer = r;
    e.uhol0 = a0;
    e.uhol1 = a1;
    return e;
}

inline Prvok CIRCLE(double cx, double cy, double r, const QString &vrstva = QStringLiteral("0"))
{
    Prvok e;
    e.typ = QStringLiteral("CIRCLE");
    e.vrstva = vrstva;
    e.stred = {cx, cy};
    e.polomer = r;
    return e;
}

inline Prvok INS(const QString &blok)
{
    Prvok e;
    e.typ = QStringLiteral("INSERT");
    e.vrstva = QStringLiteral("0");
    e.blok = blok;
    return e;
}

inline Prvok TXT(const QString &t)
{
    Prvok e;
    e.typ = QStringLiteral("TEXT");
    e.vrstva = QStringLiteral("TXT");
    e.text = t;
    return e;
}

// Rectangle outline x0..x1 by y0..y1 on a layer.
inline std::vector<Prvok> obdlznik(double x0, double y0, double x1, double y1,
                                   const QString &vrstva = QStringLiteral("LE_ALL"))
{
    return {L(x0, y0, x1, y0, vrstva), L(x1, y0, x1, y1, vrstva), L(x1, y1, x0, y1, vrstva),
            L(x0, y1, x0, y0, vrstva)};
}

// Zig-zag break line at x from y0 to y1 (7 points, swinging 3 to the side).
inline Prvok cik_cak(double x, double y0, double y1, const QString &vrstva = QStringLiteral("0"))
{
    const double h = y1 - y0;
    return PL({{x, y0 - 2, 0},
               {x, y0 + 0.4 * h, 0},
               {x + 3, y0 + 0.45 * h, 0},
               {x - 3, y0 + 0.55 * h, 0},
               {x, y0 + 0.6 * h, 0},
               {x, y1 + 2, 0}},
              false, vrstva);
}

inline Kota vodorovna(double ax, double bx, double hodnota)
{
    Kota k;
    k.hodnota = hodnota;
    k.a = {ax, 0.0};
    k.b = {bx, 0.0};
    k.vodorovna = true;
    return k;
}

// The loader's view record with the fields the view model reads.
inline dxf_diely::Pohlad zaznam(const QString &view = {}, std::vector<Kota> kotys = {},
                                QStringList texty = {})
{
    dxf_diely::Pohlad p;
    p.view = view;
    p.kotys = std::move(kotys);
    p.texty = std::move(texty);
    return p;
}

} // namespace test_pohlad

#pragma once
// A small builder of Tekla views for tests of single engine phases: outlines,
// breaks, dimension chains, hole groups.
#include "part/dxf_diery.h"
#include "readers/tekla/tekla_pohlad.h"

#include <memory>

namespace tekla_test {

using tekla_dxf::Kota;
using tekla_dxf::Seg;
using tekla_dxf::TPohlad;
using tekla_dxf::TPohladPtr;

inline const QString SKRYTA = QStringLiteral("HIDDEN");
inline const QString OS = QStringLiteral("CENTER");

class Stavba
{
public:
    explicit Stavba(const QString &vid) : v_(std::make_shared<TPohlad>(vid)) {}

    Stavba &ciara(double x1, double y1, double x2, double y2, const QString &typ = {})
    {
        v_->segs.push_back({x1, y1, x2, y2, typ});
        return *this;
    }
    Stavba &obdlznik(double x0, double y0, double x1, double y1, const QString &typ = {})
    {
        return ciara(x0, y0, x1, y0, typ)
            .ciara(x1, y0, x1, y1, typ)
            .ciara(x1, y1, x0, y1, typ)
            .ciara(x0, y1, x0, y0, typ);
    }
    // A beam outline x0..x1, y0..y1 with flange lines tf (drawn) inside the
    // top and bottom edges.
    Stavba &nosnik(double x0, double y0, double x1, double y1, double tf)
    {
        obdlznik(x0, y0, x1, y1);
        return ciara(x0, y0 + tf, x1, y0 + tf).ciara(x0, y1 - tf, x1, y1 - tf);
    }
    // Horizontal dimension with feet at x1 and x2 on the height y.
    Stavba &kota_h(double x1, double x2, double hodnota, double y = 0.0, double ciara_y = -10.0)
    {
        Kota k;
        k.hodnota = hodnota;
        k.a = {x1, y};
        k.b = {x2, y};
        k.vodorovna = true;
        k.ciara = ciara_y;
        v_->koty.push_back(k);
        return *this;
    }
    Stavba &kota_v(double y1, double y2, double hodnota, double x = 0.0, double ciara_x = -10.0)
    {
        Kota k;
        k.hodnota = hodnota;
        k.a = {x, y1};
        k.b = {x, y2};
        k.vodorovna = false;
        k.ciara = ciara_x;
        v_->koty.push_back(k);
        return *this;
    }
    Stavba &skupina(std::vector<tekla_dxf::KruhTyp> kruhy)
    {
        tekla_dxf::SkupinaDier g;
        g.kruhy = std::move(kruhy);
        g.id = std::int64_t(v_->bolty.size() + 1);
        v_->bolty.push_back(g);
        return *this;
    }
    Stavba &pevna(double s)
    {
        v_->mierka_pevna = s;
        return *this;
    }
    TPohladPtr ptr() const { return v_; }
    const TPohlad &operator*() const { return *v_; }

private:
    std::shared_ptr<TPohlad> v_;
};

// A part record of one section (code, length, h, b, tw, tf) for an engine run.
inline dxf_diery::Vysledok diel(const QString &kod, double dlzka, double h, double b, double tw, double tf)
{
    dxf_diery::Vysledok r(QStringLiteral("P1"), 1, QString(), dlzka);
    r.kod = kod;
    r.h = h;
    r.b = b;
    r.tw = tw;
    r.tf = tf;
    return r;
}

} // namespace tekla_test

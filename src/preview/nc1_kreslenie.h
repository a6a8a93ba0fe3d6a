#pragma once
// The NC1 preview: shows one part exactly as its NC1 text reads, the face
// views stacked on one x axis at one scale, with holes, slots, threads,
// countersinks, markings, bends, bevels, tube shells and the cross-section.
// The widget paints through the same layout code into the screen, an image,
// a PDF or a printer (kresli_na); the layout draws its primitives on a Platno.
#include "preview/nc1_data.h"
#include "preview/paleta.h"
#include "preview/platno.h"
#include "services/dstv_draw/geometry.h"
#include "services/dstv_draw/model.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace nc1_kreslenie {

using dstv_draw::geometry::DrawingModel;
using dstv_draw::geometry::FaceView;
using Mapa = std::function<double(double)>;

// The band of one view in the last layout, before zoom and pan.
struct Pas
{
    QString face;
    double top = 0.0;
    double bottom = 0.0;
    double width = 0.0;
    int y_dir = 1;
};

// A selected hole: face and x, y in mm.
struct Vyber
{
    QString face;
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Vyber &) const = default;
};

// One bend as a view shows it (back view applied).
struct OhybPohladu
{
    double x1, y1, x2, y2, u, R;
};

class Nc1Pohlad : public QWidget
{
    Q_OBJECT
public:
    // A widget position in a face, in the NC1 coordinates of that face (the
    // back view and a shifted web mapped back); nothing outside the bands.
    std::optional<Vyber> na_mm(const QPointF &pos) const { return bod_plochy(pos); }

    static constexpr double MEDZERA = 3.0;
    static constexpr double PRESAH = 6.0;
    static constexpr double CIARKA = 3.5;

    explicit Nc1Pohlad(QWidget *parent = nullptr);

    // Loads a part's NC1 text (empty: clears); a failure of the load is shown
    // as the preview's error line, never thrown.
    void nastav_nc1(const QString &text);
    void nastav_zozadu(bool on);
    void nastav_rozvin(bool on);
    void nastav_skratit(bool on);
    void nastav_koty_x(const QString &rezim);
    void nastav_znacky(const std::vector<double> &xs);
    void nastav_vyber(const QString &plocha = QString(), double x = 0.0, double y = 0.0);
    void nastav_pilu(bool pravy_koniec, int rezim);
    // Edit mode: a click into a face away from the holes asks for a new hole there.
    void nastav_upravu(bool on);
    std::map<bool, int> pila_konce() const;
    void cely();
    void novy_diel();

    // Paints the whole layout into any painter (an image, a PDF page, a
    // printer), shortening long parts to fit rect. The caller chooses the
    // palette (TlacovaPaleta for pages).
    void kresli_na(QPainter &p, const QRectF &rect);
    // The layout pass on any surface (the widget's paint and kresli_na use it).
    void kresli(Platno &p, const QRectF &rect);

    // A face point of the NC1 text to the drawing (back view, the shifted web
    // of an I section without its bottom flange) and back.
    Vyber na_kresbu(const QString &face, double x, double y, double sdy = 0.0) const;
    Vyber na_nc1(const QString &face, double x, double y, double sdy = 0.0) const;

    // State read by callers and tests.
    const std::optional<DrawingModel> &model() const { return _model; }
    const QStringList &chyby() const { return _chyby; }
    const QString &info() const { return _info; }
    const std::optional<Zrk> &zrk() const { return _zrk; }
    const std::optional<Vyber> &vyber() const { return _vyber; }
    const std::vector<Pas> &pasy() const { return _pasy; }
    const std::vector<Dvojica> &zlomy() const { return _zlomy; }
    const std::vector<Segment> &skrat() const { return _skrat; }
    const std::set<QString> &bez_pasnic() const { return _bez_pasnic; }
    double dno_stojiny() const { return _dno_stojiny; }
    double posun_stojiny() const { return _posun_stojiny; }
    double sx() const { return _sx; }
    double x0() const { return _x0; }
    const QString &pila_text() const { return _pila_text; }
    const std::optional<dstv_draw::model::Header> &hdr() const { return _hdr; }
    void nastav_tlac(bool on) { _tlac = on; }
    void nastav_zoom(double zoom, const QPointF &pan)
    {
        _zoom = zoom;
        _pan = pan;
    }

    double fx(double x) const { return nc1_kreslenie::fx(_skrat, x); }
    double fx_inv(double X) const { return nc1_kreslenie::fx_inv(_skrat, X); }
    void nastav_skratenie(const QRectF &rect);
    std::optional<dstv_draw::geometry::Section> prierez() const;
    std::vector<OhybPohladu> ohyby_pohladu(const QString &face) const;
    Mapa ty(const FaceView &v, double top, double bot, double sy) const;

    // Painters of one view and of the side view (public for tests).
    void pohlad(Platno &p, const FaceView &v, double x0, double top, double bot, double sx, double sy) const;
    void projekcia(Platno &p, const FaceView &v, double x0, double top, double bot, double sx, double sy) const;
    void kresli_oznacenie(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty, double sy) const;
    void kresli_ohyby_ciary(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty) const;
    void kresli_ohyby_popisy(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty) const;
    void kresli_pilu(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty);
    void kresli_bocny(Platno &p, const dstv_draw::geometry::Section &sec, double X0, double sy) const;
    void kresli_zlom(Platno &p, double X, double top, double bot) const;
    static void krizik(Platno &p, const QPointF &b, const QColor &farba, double k = 4.0);
    double stred_vidno(double a, double b, double w) const;
    static void zozadu_ciary(DrawingModel &m);

signals:
    void dieraKliknuta(const QString &face, double x, double y);
    void novaDiera(const QString &face, double x, double y);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void nacitaj(const QString &text);
    void prepocitaj_vyber();
    void kresli_stav(Platno &p);
    std::optional<Vyber> diera_pod(const QPointF &pos) const;
    std::optional<Vyber> bod_plochy(const QPointF &pos) const;

    std::optional<DrawingModel> _model;
    QStringList _chyby;
    QString _info;
    bool _rozvin = false;
    QString _text;
    bool _uprava = false;
    std::optional<Vyber> _vyber;
    double _zoom = 1.0;
    QPointF _pan{0, 0};
    std::optional<QPointF> _press;
    std::vector<Pas> _pasy;
    double _sx = 1.0, _sy = 1.0, _x0 = 0.0;
    std::pair<double, double> _okraj{0.0, 640.0};
    bool _zozadu = false;
    std::optional<Zrk> _zrk;
    std::optional<Vyber> _vyber_nc1;
    bool _tlac = false;
    QString _koty_x = QStringLiteral("postupne");
    std::vector<Segment> _skrat;
    std::vector<Dvojica> _zlomy;
    bool _skratit = false;
    std::map<bool, int> _pila{{false, 0}, {true, 0}};
    QString _pila_text;
    std::vector<Ohyb> _ohyby;
    std::optional<dstv_draw::model::Part> _part_ozn;
    bool _plech = false;
    std::optional<dstv_draw::model::Header> _hdr;
    std::set<QString> _bez_pasnic;
    double _dno_stojiny = 0.0;
    double _posun_stojiny = 0.0; // display shift of the web (face v), mm
    std::vector<double> _znacky;
};

} // namespace nc1_kreslenie

#pragma once
// The NC1 preview: shows one part exactly as its NC1 text reads, the face
// views stacked on one x axis at one scale, with holes, slots, threads,
// countersinks, markings, bends, bevels, tube shells and the cross-section.
// The widget paints through the same layout code into the screen, an image,
// a PDF or a printer (kresli_na); the layout draws its primitives on a Platno.
#include "preview/koty.h"
#include "preview/nc1_data.h"
#include "preview/paleta.h"
#include "preview/platno.h"
#include "services/dstv_draw/geometry.h"
#include "services/dstv_draw/model.h"

#include <QFontMetrics>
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

// The point under the mouse: face and real x, face y in mm of the part as
// drawn, and the layout point (widget pixels at zoom 1 without pan).
struct Zasah
{
    QString face;
    double x = 0.0;
    double y = 0.0;
    QPointF q;
};

// The hole picked for the hole information: the face as drawn and the hole.
struct DieraPlochy
{
    QString face;
    Hole hole;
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
    // back view and a shifted web mapped back); nothing outside the bands and
    // on the side views of a tube, which show heights, not the shell's y.
    std::optional<Vyber> bod_nc1(const QPointF &pos) const;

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

    // ---- dimensions of one view (koty.cpp); tx, ty map face mm to pixels
    void koty(Platno &p, const FaceView &v, double x0, double top, double bot, double sx, double sy,
              double L) const;
    void koty_y(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty, double sy, const QFontMetrics &fm,
                const std::vector<Hole> &diery) const;
    void celkova_vyska_plechu(Platno &p, const Mapa &tx, const Mapa &ty, const QFontMetrics &fm,
                              const std::vector<Dvojica> &vrch, const QString &face) const;
    void koty_vyrezov(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty, const QFontMetrics &fm) const;
    void uhly_rezov(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty, const QFontMetrics &fm, bool plech,
                    double top, double bot, double yd) const;
    void popisy_r(Platno &p, const FaceView &v, const Mapa &tx, const Mapa &ty, const QFontMetrics &fm) const;
    static void sipka(Platno &p, const QPointF &hrot, const QPointF &smer, const QColor &farba);
    static void ciarka(Platno &p, double x, double y);
    static void text_zvisle(Platno &p, double x, double y, const QString &t);
    double menovita_sirka(const FaceView &v) const;
    void nastav_okraj(double lavy, double pravy) { _okraj = {lavy, pravy}; }
    const QString &koty_x() const { return _koty_x; }

    // ---- measuring and the mouse (meranie.cpp)
    // Measuring mode: empty (off), "volne", "x", "y", "uhol", "bod", "diera", "roztec".
    void nastav_meranie(const QString &rezim = QString());
    const QString &meranie() const { return _meranie; }
    const std::optional<BodPlochy> &mer_a() const { return _mer_a; }
    const std::optional<BodPlochy> &mer_b() const { return _mer_b; }
    const std::optional<BodPlochy> &mer_c() const { return _mer_c; }
    const std::optional<BodPlochy> &mer_kurzor() const { return _mer_kurzor; }
    const std::vector<BodPlochy> &mer_body() const { return _mer_body; }
    const std::optional<DieraPlochy> &mer_diera() const { return _mer_diera; }
    // Places the measuring points directly, as the clicks would have (tests).
    void nastav_body_merania(const std::optional<BodPlochy> &a, const std::optional<BodPlochy> &b,
                             const std::optional<BodPlochy> &c = std::nullopt,
                             const std::optional<BodPlochy> &kurzor = std::nullopt,
                             const std::vector<BodPlochy> &body = {})
    {
        _mer_a = a;
        _mer_b = b;
        _mer_c = c;
        _mer_kurzor = kurzor;
        _mer_body = body;
        update();
    }
    bool uprava() const { return _uprava; }
    double zoom() const { return _zoom; }
    QPointF pan() const { return _pan; }
    double sy() const { return _sy; }
    std::optional<Zasah> na_mm(const QPointF &pos) const;
    std::optional<QPointF> na_obrazovku(const QString &face, double x, double y) const;
    std::optional<Vyber> trafena(const QPointF &pos) const;
    std::optional<DieraPlochy> diera_pod(const QPointF &pos) const;
    std::optional<BodPlochy> prichyt(const QPointF &pos) const;
    double sirka_plochy(const QString &face) const;
    QStringList kresli_od_hran(Platno &p, const QString &face, double x, double y) const;
    void kresli_meranie(Platno &p) const;
    void kresli_uhol(Platno &p) const;
    void popis_box(Platno &p, const QPointF &pos, const QStringList &riadky, bool pod = false) const;
    // The hint line of the active measuring mode (empty when none).
    QString napoveda() const;

signals:
    void dieraKliknuta(const QString &face, double x, double y);
    void novaDiera(const QString &face, double x, double y);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void nacitaj(const QString &text);
    void prepocitaj_vyber();
    void kresli_stav(Platno &p);
    void zrus_meranie();
    template <class F> std::optional<Zasah> zasah_pasu(const QPointF &q, F zhoda) const;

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
    std::optional<QPointF> _drag;
    QString _meranie;
    std::optional<BodPlochy> _mer_a, _mer_b, _mer_c, _mer_kurzor;
    std::vector<BodPlochy> _mer_body;
    std::optional<DieraPlochy> _mer_diera;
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

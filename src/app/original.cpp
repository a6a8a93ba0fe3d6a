#include "app/original.h"

#include "dxf/geometry/edit.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf_render/qt_backend.h"
#include "loading/dxf_poistka.h"
#include "readers/common/plochy_dxf.h"
#include "readers/tekla/tekla_citanie.h"
#include "readers/tekla/tekla_modul.h"
#include "readers/tekla/tekla_zoznamy.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>
#include <unordered_set>

namespace obrazok_originalu {

namespace {
QColor pozadie() { return TMAVA.load() ? QColor(QStringLiteral("#0b0f19")) : QColor(QStringLiteral("white")); }
} // namespace

dxf::RenderConfig konfiguracia()
{
    dxf::RenderConfig c;
    const bool tmava = TMAVA.load();
    c.background_policy = tmava ? dxf::BackgroundPolicy::Black : dxf::BackgroundPolicy::White;
    c.color_policy = tmava ? dxf::ColorPolicy::White : dxf::ColorPolicy::Black;
    c.min_lineweight = 0.18;
    return c;
}

void kresli(const dxf::Document &doc, dxf::Backend &backend, bool finalize, const QString &cesta,
            const std::function<bool(const dxf::Entity &)> &filter)
{
    dxf::RenderContext ctx(doc);
    const QString nazov = cesta.isEmpty() ? QString() : QFileInfo(cesta).fileName();
    auto fe = dxf_poistka::frontend(ctx, backend, konfiguracia(), nazov);
    // WIPEOUT masks would lay solid rectangles over texts once every colour is one colour.
    fe->push_property_override([](const dxf::Entity &e, dxf::Properties &p) {
        if (e.dxftype() == QLatin1String("WIPEOUT"))
            p.is_visible = false;
    });
    fe->draw_layout(doc.modelspace(), finalize, filter);
}

std::shared_ptr<QGraphicsScene> chybova_scena(const QString &text)
{
    auto scena = std::make_shared<QGraphicsScene>();
    scena->setBackgroundBrush(pozadie());
    auto *t = scena->addText(QString());
    t->setPlainText(text);
    t->setDefaultTextColor(QColor(TMAVA.load() ? QStringLiteral("#ff8a80") : QStringLiteral("#c62828")));
    t->setTextWidth(520);
    t->setTransform(QTransform(1, 0, 0, -1, 0, 0));
    t->setPos(0, t->boundingRect().height());
    scena->setSceneRect(t->sceneBoundingRect().adjusted(-20, -20, 20, 20));
    return scena;
}

QStringList bloky_hicad(const std::vector<dxf_diely::Pohlad> &views,
                        const std::vector<std::pair<QString, QString>> &names, const QString &pozicia)
{
    QStringList out;
    std::vector<const dxf_diely::Pohlad *> vlastne;
    for (const auto &v : views)
        if (v.pozicia == pozicia)
            vlastne.push_back(&v);
    if (vlastne.empty())
        return out;
    const auto [x0, y0, x1, y1] = vlastne.front()->bbox;
    std::vector<const dxf_diely::Pohlad *> diel = vlastne;
    for (const auto &v : views) {
        if (!v.pozicia.isEmpty())
            continue;
        const auto [vx0, vy0, vx1, vy1] = v.bbox;
        const bool prekryv = std::min(vx1, x1) - std::max(vx0, x0) > 0.5 * (vx1 - vx0);
        const double medzera = y0 - vy1;
        if (prekryv && -1.0 < medzera && medzera < 400.0)
            diel.push_back(&v);
    }
    for (const auto *v : diel) {
        const QString n = v->view;
        bool ok = false;
        const qlonglong cislo = n.toLongLong(&ok);
        const QString view_pred = QStringLiteral("VIEW_") + n + QLatin1Char('_');
        const QString ans_pred =
            QStringLiteral("_ANS") + (ok ? QStringLiteral("%1").arg(cislo, 4, 10, QLatin1Char('0')) : n) + QLatin1Char('_');
        for (const QString &pred : {view_pred, ans_pred})
            for (const auto &[kluc, meno] : names)
                if (kluc.startsWith(pred)) {
                    out << meno;
                    break;
                }
    }
    return out;
}

std::map<QString, QStringList> nadpisy_tekla(const dxf::Document &doc)
{
    static const QRegularExpression pos(QStringLiteral("Pos\\.\\s*(\\S+?)\\s*,"));
    std::map<QString, QStringList> out;
    for (const dxf::Entity *e : doc.modelspace().entities()) {
        if (e->dxftype() != u"INSERT")
            continue;
        const QString &meno = static_cast<const dxf::Insert *>(e)->name;
        if (!meno.startsWith(QLatin1String("Unknown-")))
            continue;
        QStringList texty;
        for (const tekla_dxf::BlokText &t : tekla_dxf::_texty(doc, meno))
            texty << t.t;
        const QRegularExpressionMatch m = pos.match(texty.join(QLatin1Char(' ')));
        if (m.hasMatch())
            out[m.captured(1)] << meno;
    }
    return out;
}

QStringList bloky_tekla(const tekla_dxf::MapaPohladov &views, const std::map<QString, QStringList> &nadpisy,
                        const QString &pozicia, const QStringList &montaz)
{
    std::vector<tekla_dxf::TPohladPtr> vlastne;
    for (const tekla_dxf::TPohladPtr &v : views.poradie)
        if (v->pozicia == pozicia)
            vlastne.push_back(v);
    QStringList out;
    for (const tekla_dxf::TPohladPtr &v : tekla_dxf::bez_zostavnych(vlastne))
        out << v->bloky;
    if (out.isEmpty() && !montaz.isEmpty())
        if (const tekla_dxf::TPohladPtr v = views.najdi(montaz.front()))
            out = v->bloky;
    if (const auto it = nadpisy.find(pozicia); it != nadpisy.end())
        out << it->second;
    return out;
}

} // namespace obrazok_originalu

namespace app {

Original::Original(const QString &path_) : path(path_), zdroj(path_), dokument(dxf_diely::nacitaj(path_))
{
    {
        std::lock_guard lock(dokument->mutex());
        for (const dxf::BlockLayout *b : dokument->blocks())
            _names.emplace_back(b->name.toUpper(), b->name);
        tekla = tekla_dxf::je_tekla(*dokument);
        plochy = !tekla && plochy_dxf::je_plochy(*dokument);
        if (tekla) {
            _tviews = std::make_shared<const tekla_dxf::MapaPohladov>(tekla_dxf::nacitaj_pohlady(*dokument));
            _tnadpisy = obrazok_originalu::nadpisy_tekla(*dokument);
        }
    }
    if (!bocad && !tekla && !plochy)
        views = *dxf_diely::pohlady(path);
}

Original::~Original() = default;

QStringList Original::_bloky(const QString &pozicia, const QStringList &montaz) const
{
    if (tekla)
        return _tviews ? obrazok_originalu::bloky_tekla(*_tviews, _tnadpisy, pozicia, montaz) : QStringList();
    if (bocad || plochy)
        return {}; // no reader indexes their views yet: the whole drawing stands in
    return obrazok_originalu::bloky_hicad(views, _names, pozicia);
}

bool Original::_kresli(dxf::Backend &backend, const QString &pozicia, const QStringList &montaz) const
{
    const QStringList bloky = _bloky(pozicia, montaz);
    if (bloky.isEmpty())
        return false;
    dxf::Document &doc = *dokument;
    const dxf::BlockLayout &model = *doc.modelspace().block;
    std::vector<dxf::Handle> vlozene;
    std::unordered_set<const dxf::Entity *> moje;
    try {
        for (const QString &meno : bloky) {
            auto ins = std::make_unique<dxf::Insert>();
            ins->name = meno;
            const dxf::Handle h = dxf::add_entity(doc, model, std::move(ins));
            vlozene.push_back(h);
            moje.insert(dxf::mutable_entity(doc, h));
        }
        obrazok_originalu::kresli(doc, backend, true, path, [&moje](const dxf::Entity &e) { return moje.count(&e) > 0; });
    } catch (...) {
        dxf::delete_entities(doc, vlozene);
        throw;
    }
    dxf::delete_entities(doc, vlozene);
    return true;
}

std::shared_ptr<QGraphicsScene> Original::scena(const QString &pozicia, const QStringList &montaz, bool *cely) const
{
    if (const auto it = _cache.find(pozicia); it != _cache.end()) {
        if (cely)
            *cely = it->second.cely;
        return it->second.scena;
    }
    auto s = std::make_shared<QGraphicsScene>();
    s->setBackgroundBrush(obrazok_originalu::TMAVA.load() ? QColor(QStringLiteral("#0b0f19")) : QColor(QStringLiteral("white")));
    bool nahradna = false;
    {
        std::lock_guard dlock(dokument->mutex());
        std::lock_guard lock(_lock);
        {
            dxf::QtSceneBackend be(s.get());
            _kresli(be, pozicia, montaz);
        }
        if (s->items().isEmpty()) {
            nahradna = true;
            dxf::QtSceneBackend be(s.get());
            obrazok_originalu::kresli(*dokument, be, true, path);
        }
        if (!s->items().isEmpty())
            s->setSceneRect(s->itemsBoundingRect().adjusted(-20, -20, 20, 20));
    }
    _cache[pozicia] = Zaznam{s, nahradna};
    if (cely)
        *cely = nahradna;
    return s;
}

void Original::vycisti_cache() const { _cache.clear(); }

} // namespace app

#include "loading/dxf_poistka.h"

#include "dxf/dxf.h"
#include "dxf/geometry/decompose.h"
#include "dxf/geometry/edit.h"
#include "loading/sablona.h"

#include <QHash>

#include <chrono>

namespace dxf_poistka {

namespace {

const QString T_BLOCK_RECORD = QStringLiteral("BLOCK_RECORD");

// The kinds of entity the count tells apart. The fuse looks at every entity
// of a drawing, so the type name is sorted by its length first: most
// entities (LINE, ARC, TEXT, ...) are settled by one integer comparison.
enum class Druh {
    ine,
    insert,
    kota,    // DIMENSION, ARC_DIMENSION, LARGE_RADIAL_DIMENSION
    tabulka, // ACAD_TABLE
    leader,
    multileader,
};

Druh druh(const QString &t)
{
    switch (t.size()) {
    case 6:
        if (t == QLatin1String("INSERT"))
            return Druh::insert;
        if (t == QLatin1String("LEADER"))
            return Druh::leader;
        break;
    case 9:
        if (t == QLatin1String("DIMENSION"))
            return Druh::kota;
        break;
    case 10:
        if (t == QLatin1String("ACAD_TABLE"))
            return Druh::tabulka;
        break;
    case 11:
        if (t == QLatin1String("MULTILEADER"))
            return Druh::multileader;
        break;
    case 13:
        if (t == QLatin1String("ARC_DIMENSION"))
            return Druh::kota;
        break;
    case 22:
        if (t == QLatin1String("LARGE_RADIAL_DIMENSION"))
            return Druh::kota;
        break;
    default:
        break;
    }
    return Druh::ine;
}

// `_TYPY_GEOMETRY`: types whose geometry block (group code 2) counts when the
// protocol names no block.
bool typ_geometrie(Druh d)
{
    return d == Druh::kota || d == Druh::tabulka;
}

// `_TYPY_SIPKY`: types that draw the arrow blocks of their dimension style.
bool typ_sipky(Druh d)
{
    return d == Druh::kota || d == Druh::leader;
}

// The handles of the BLOCK_RECORD entries that the library's expansion of
// `objekt` expands (its referenced-blocks protocol).
std::vector<dxf::Handle> protokol(const dxf::Document &doc, const dxf::DXFObject &objekt)
{
    return dxf::referenced_blocks(doc, objekt);
}

// The multileader style handle: the first 340 of the entity outside its
// bracketed context data (which holds 340 text-style handles of its own).
std::optional<dxf::Handle> styl_multileadera(const dxf::Entity &e)
{
    int hlbka = 0;
    for (const dxf::RawTag t : e.tags()) {
        const int c = t.code();
        if (c == 300 || c == 302 || c == 304)
            ++hlbka;
        else if ((c == 301 || c == 303 || c == 305) && hlbka > 0)
            --hlbka;
        else if (c == 340 && hlbka == 0)
            return t.handle();
    }
    return std::nullopt;
}

QString nazov_geometrie(const dxf::Entity &e)
{
    if (const auto *d = e.as<dxf::Dimension>())
        return d->block_name;
    return e.tags().text(2);
}

QString nazov_kotovacieho_stylu(const dxf::Entity &e)
{
    if (const auto *d = e.as<dxf::Dimension>())
        return d->dimstyle;
    return e.tags().text(3, QStringLiteral("Standard"));
}

// Whether the library's referenced-blocks protocol may name blocks for an
// entity of this kind; only those entities are asked.
bool ponuka_protokol(const dxf::Entity &, Druh d)
{
    return d != Druh::ine && d != Druh::insert;
}

// Appends the reference list of `e` (of kind `d`) to `refs`.
void odkazy_do(const dxf::Document &doc, const dxf::Entity &e, Druh d, std::vector<Odkaz> &refs)
{
    if (d == Druh::insert) {
        const auto *ins = e.as<dxf::Insert>();
        const dxf::BlockLayout *b = doc.block(ins ? ins->name : e.tags().text(2));
        if (!b)
            return;
        const auto [r, c] = detail::_pole(e);
        refs.push_back({b, r * c});
        return;
    }
    if (!ponuka_protokol(e, d))
        return;
    for (const dxf::BlockLayout *b : detail::_bloky_protokolu(doc, e))
        refs.push_back({b, 1});
    if (refs.empty() && typ_geometrie(d)) {
        const QString meno = nazov_geometrie(e);
        if (!meno.isEmpty()) {
            if (const dxf::BlockLayout *b = doc.block(meno))
                refs.push_back({b, 1});
        }
    }
    if (typ_sipky(d) && (d == Druh::leader || refs.empty())) {
        if (const dxf::DimStyle *styl = doc.dimstyles().get(nazov_kotovacieho_stylu(e))) {
            for (const dxf::BlockLayout *b : detail::_bloky_protokolu(doc, *styl))
                refs.push_back({b, POCET_SIPOK_});
        }
    }
    if (d == Druh::multileader) {
        if (const auto h = styl_multileadera(e); h && *h) {
            if (const dxf::DXFObject *styl = doc.by_handle(*h)) {
                for (const dxf::BlockLayout *b : detail::_bloky_protokolu(doc, *styl))
                    refs.push_back({b, POCET_SIPOK_});
            }
        }
    }
}

// One count: its memo, its stack and its limits.
class Pocitadlo
{
public:
    Pocitadlo(const dxf::Document &doc, const QString &nazov, int max_hlbka, std::int64_t max_entit,
              std::int64_t max_minsert)
        : doc_(doc), nazov_(nazov), max_hlbka_(max_hlbka), max_entit_(max_entit), max_minsert_(max_minsert)
    {}

    // The count of a reference entity other than an INSERT (INSERTs are
    // counted in sucet()).
    std::int64_t odkaz(const std::vector<Odkaz> &refs)
    {
        std::int64_t n = 1;
        for (const Odkaz &o : refs) {
            n += o.nasobnost * blok(*o.blok);
            // Each term is at most max_entit * max_minsert, so the sum cannot
            // overflow before the caller compares it with the limit.
            if (n > max_entit_)
                return n;
        }
        return n;
    }

    std::int64_t blok(const dxf::BlockLayout &b)
    {
        const dxf::BlockLayout *kl = &b;
        for (std::size_t i = 0; i < zasobnik_.size(); ++i) {
            if (zasobnik_[i] == kl) {
                QStringList cesta;
                for (std::size_t j = i; j < zasobnik_.size(); ++j)
                    cesta << zasobnik_[j]->name;
                cesta << b.name;
                throw ChybaZlozitosti(
                    detail::_text_cyklus(nazov_, b.name, cesta.join(QStringLiteral(" > "))));
            }
        }
        if (const auto it = pamat_.find(kl); it != pamat_.end())
            return it->second;
        if (int(zasobnik_.size()) >= max_hlbka_)
            throw ChybaZlozitosti(detail::_text_hlbka(nazov_, max_hlbka_));
        zasobnik_.push_back(kl);
        struct Pop
        {
            std::vector<const dxf::BlockLayout *> &z;
            ~Pop() { z.pop_back(); }
        } pop{zasobnik_};
        const std::int64_t n = sucet(b.entities(), true);
        pamat_.emplace(kl, n);
        return n;
    }

    std::int64_t layout(const dxf::Layout &l) { return sucet(l.entities(), false); }

private:
    // The block table's answer for a name, asked once per distinct name.
    const dxf::BlockLayout *blok_podla_mena(const QString &meno)
    {
        const auto it = bloky_.constFind(meno);
        if (it != bloky_.constEnd())
            return it.value();
        const dxf::BlockLayout *b = doc_.block(meno);
        bloky_.insert(meno, b);
        return b;
    }

    // The count of a container: its plain entities (for a block) plus, for
    // each reference entity, 1 + the counts of the blocks it references. The
    // entities are classified and counted in one pass, the content of a
    // container is never collected first.
    std::int64_t sucet(const std::vector<const dxf::Entity *> &entity, bool ploche)
    {
        std::int64_t n = 0;
        std::vector<Odkaz> refs;
        const std::size_t pocet = entity.size();
        for (std::size_t i = 0; i < pocet; ++i) {
            const dxf::Entity *e = entity[i];
#if defined(__GNUC__)
            // The entities lie scattered on the heap and the type is all the
            // count reads of most of them: ask for the type a few entities
            // ahead, so the walk is not one cache miss after another.
            if (i + 16 < pocet)
                __builtin_prefetch(&entity[i + 16]->dxftype());
#endif
            const Druh d = druh(e->dxftype());
            if (d == Druh::ine) {
                n += ploche;
                continue;
            }
            if (d == Druh::insert) {
                // odkaz() for an INSERT, without building its reference list
                const auto *ins = e->as<dxf::Insert>();
                const auto [r, c] = detail::_pole(*e);
                if (r * c > max_minsert_)
                    throw ChybaZlozitosti(detail::_text_minsert(nazov_, r, c, max_minsert_));
                // The INSERT itself and, as our expansion delivers them, its
                // ATTRIBs in every copy.
                n += 1 + (ins ? std::int64_t(ins->attribs.size()) : 0) * r * c;
                if (const dxf::BlockLayout *b = blok_podla_mena(ins ? ins->name : e->tags().text(2)))
                    n += r * c * blok(*b);
                if (n > max_entit_)
                    throw ChybaZlozitosti(detail::_text_entit(nazov_, max_entit_));
                continue;
            }
            refs.clear();
            odkazy_do(doc_, *e, d, refs);
            if (refs.empty() && d != Druh::insert) {
                n += ploche;
                continue;
            }
            n += odkaz(refs);
            if (n > max_entit_)
                throw ChybaZlozitosti(detail::_text_entit(nazov_, max_entit_));
        }
        return n;
    }

private:
    const dxf::Document &doc_;
    QString nazov_;
    int max_hlbka_;
    std::int64_t max_entit_;
    std::int64_t max_minsert_;
    // The document owns every block for the whole count, so the address of a
    // block object is a stable identity here.
    std::unordered_map<const dxf::BlockLayout *, std::int64_t> pamat_;
    std::vector<const dxf::BlockLayout *> zasobnik_;
    QHash<QString, const dxf::BlockLayout *> bloky_;
};

} // namespace

void skontroluj(const dxf::Document &doc, const QString &nazov)
{
    spocitaj(doc, nazov.isEmpty() ? QString() : detail::meno_suboru(nazov));
}

void skontroluj_bloky(const dxf::Document &doc, const std::vector<const dxf::BlockLayout *> &bloky,
                      const QString &nazov)
{
    const QString meno = nazov.isEmpty() ? QString() : detail::meno_suboru(nazov);
    Pocitadlo p(doc, meno, MAX_HLBKA, MAX_ENTIT, MAX_MINSERT);
    for (const dxf::BlockLayout *b : bloky) {
        // the block and one reference to it, as in a layout
        if (1 + p.blok(*b) > MAX_ENTIT)
            throw ChybaZlozitosti(detail::_text_entit(meno, MAX_ENTIT));
    }
}

std::int64_t spocitaj(const dxf::Document &doc, const QString &nazov, int max_hlbka, std::int64_t max_entit,
                      std::int64_t max_minsert)
{
    Pocitadlo p(doc, nazov, max_hlbka, max_entit, max_minsert);
    std::int64_t najviac = 0;
    for (const dxf::Layout *l : doc.layouts())
        najviac = std::max(najviac, p.layout(*l));
    return najviac;
}

std::vector<Odkaz> odkazy(const dxf::Document &doc, const dxf::Entity &e)
{
    std::vector<Odkaz> refs;
    odkazy_do(doc, e, druh(e.dxftype()), refs);
    return refs;
}

namespace detail {

Obsah _obsah(const dxf::Document &doc, const std::vector<const dxf::Entity *> &kontajner)
{
    Obsah o;
    for (const dxf::Entity *e : kontajner) {
        const Druh d = druh(e->dxftype());
        std::vector<Odkaz> refs;
        odkazy_do(doc, *e, d, refs);
        if (!refs.empty() || d == Druh::insert)
            o.odk.emplace_back(e, std::move(refs));
        else
            ++o.ploche;
    }
    return o;
}

std::pair<std::int64_t, std::int64_t> _pole(const dxf::Entity &e)
{
    // The reader stores the counts as integers (group codes 71 and 70);
    // zero, absent and negative counts mean one copy.
    std::int64_t r = 1, c = 1;
    if (const auto *ins = e.as<dxf::Insert>()) {
        r = ins->row_count;
        c = ins->column_count;
    }
    return {std::max<std::int64_t>(r, 1), std::max<std::int64_t>(c, 1)};
}

std::vector<const dxf::BlockLayout *> _bloky_protokolu(const dxf::Document &doc, const dxf::DXFObject &objekt)
{
    std::vector<const dxf::BlockLayout *> out;
    std::vector<dxf::Handle> handles;
    try {
        handles = protokol(doc, objekt);
    } catch (const std::exception &) {
        return out;
    }
    for (const dxf::Handle h : handles) {
        if (const dxf::BlockLayout *b = _blok_podla_handle(doc, h))
            out.push_back(b);
    }
    return out;
}

const dxf::BlockLayout *_blok_podla_handle(const dxf::Document &doc, std::uint64_t handle)
{
    try {
        const dxf::DXFObject *o = doc.by_handle(handle);
        if (!o || o->dxftype() != T_BLOCK_RECORD)
            return nullptr;
        return dxf::block_by_record(doc, handle);
    } catch (const std::exception &) {
        return nullptr;
    }
}

QString meno_suboru(const QString &cesta)
{
    QString s = cesta;
    if (s.size() >= 2 && s[1] == QLatin1Char(':') && s[0].isLetter())
        s = s.mid(2);
    const qsizetype i = std::max(s.lastIndexOf(QLatin1Char('/')), s.lastIndexOf(QLatin1Char('\\')));
    return i >= 0 ? s.mid(i + 1) : s;
}

QString _text_entit(const QString &meno, std::int64_t maximum)
{
    return sablona::vypln(
        sablona::preloz(QStringLiteral(
            "Výkres „{meno}“ obsahuje príliš zložité vnorené bloky (po rozbalení by mal viac ako {max} "
            "prvkov, čo "
            "je limit). Mohol by zaplniť pamäť počítača, preto sa neotvára. Rozložte bloky v CAD programe "
            "(EXPLODE / BURST), výkres zjednodušte a uložte znova.")),
        {{QStringLiteral("meno"), meno}, {QStringLiteral("max"), QString::number(maximum)}});
}

QString _text_hlbka(const QString &meno, std::int64_t maximum)
{
    return sablona::vypln(
        sablona::preloz(QStringLiteral("Výkres „{meno}“ obsahuje príliš hlboko vnorené bloky (zanorenie viac "
                                       "než {max} úrovní). Mohol by "
                                       "zaplniť pamäť počítača, preto sa neotvára. Rozložte bloky v CAD "
                                       "programe (EXPLODE / BURST), výkres "
                                       "zjednodušte a uložte znova.")),
        {{QStringLiteral("meno"), meno}, {QStringLiteral("max"), QString::number(maximum)}});
}

QString _text_minsert(const QString &meno, std::int64_t r, std::int64_t c, std::int64_t maximum)
{
    return sablona::vypln(sablona::preloz(QStringLiteral(
                              "Výkres „{meno}“ obsahuje pole blokov (MINSERT) s {r} × {c} = {k} kópiami, "
                              "limit je {max}. Pole rozložte alebo zmenšite v CAD programe a uložte znova.")),
                          {{QStringLiteral("meno"), meno},
                           {QStringLiteral("r"), QString::number(r)},
                           {QStringLiteral("c"), QString::number(c)},
                           {QStringLiteral("k"), QString::number(r * c)},
                           {QStringLiteral("max"), QString::number(maximum)}});
}

QString _text_cyklus(const QString &meno, const QString &blok, const QString &cesta)
{
    return sablona::vypln(
        sablona::preloz(
            QStringLiteral("Výkres „{meno}“ je poškodený: blok „{blok}“ sa odkazuje sám na seba (cyklus "
                           "{cesta}). Opravte ho v CAD programe.")),
        {{QStringLiteral("meno"), meno}, {QStringLiteral("blok"), blok}, {QStringLiteral("cesta"), cesta}});
}

QString _text_rozpocet(const QString &meno)
{
    return sablona::vypln(
        sablona::preloz(QStringLiteral("Výkres „{meno}“ sa pri meraní alebo kreslení rozbalil na príliš veľa "
                                       "prvkov (alebo trvá príliš dlho), "
                                       "preto sa spracovanie zastavilo. Rozložte bloky v CAD programe "
                                       "(EXPLODE / BURST), výkres zjednodušte "
                                       "a uložte znova.")),
        {{QStringLiteral("meno"), meno}});
}

} // namespace detail

// ------------------------------------------------------------------ budget

namespace {

// The library's expansion ticks its budget once for every entity it
// delivers, before it makes the next one; this hands each tick to a Rozpocet.
class HakRozpoctu : public dxf::WorkBudget
{
public:
    explicit HakRozpoctu(Rozpocet &r) : r_(r) {}
    void tick() override { r_.tik(); }

private:
    Rozpocet &r_;
};

} // namespace

dxf::BoundingBox bbox_extents(const std::vector<const dxf::Entity *> &entities, bool fast,
                              const QString &nazov, Rozpocet *rozpocet)
{
    std::optional<Rozpocet> vlastny;
    if (!rozpocet)
        rozpocet = &vlastny.emplace(nazov.isEmpty() ? detail::_nazov_vykresu(entities) : nazov);
    if (entities.empty())
        return {};
    const dxf::Document *doc = entities.front()->document();
    if (!doc)
        return {};
    HakRozpoctu hak(*rozpocet);
    return dxf::extents(*doc, entities, fast, &hak);
}

std::vector<std::uint64_t> rozloz(dxf::Document &doc, const std::vector<std::uint64_t> &odkazy,
                                  Rozpocet &rozpocet)
{
    HakRozpoctu hak(rozpocet);
    return dxf::explode_all(doc, odkazy, &hak);
}

void FrontendSRozpoctom::draw_layout(const dxf::Layout &layout, bool finalize, const Filter &filter)
{
    rozpocet = rozpocet.znova();
    dxf::Frontend::draw_layout(layout, finalize, filter);
}

void FrontendSRozpoctom::draw_entity(const dxf::Entity &e, const dxf::Properties &properties)
{
    rozpocet.tik();
    dxf::Frontend::draw_entity(e, properties);
}

std::unique_ptr<FrontendSRozpoctom> frontend(const dxf::RenderContext &ctx, dxf::Backend &backend,
                                             std::optional<dxf::RenderConfig> config, const QString &nazov,
                                             std::optional<Rozpocet> rozpocet)
{
    return std::make_unique<FrontendSRozpoctom>(ctx, backend, config.value_or(dxf::RenderConfig{}),
                                                rozpocet ? std::move(*rozpocet) : Rozpocet(nazov));
}

QString detail::_nazov_vykresu(const std::vector<const dxf::Entity *> &entities)
{
    try {
        if (entities.empty() || !entities.front())
            return {};
        const dxf::Document *doc = entities.front()->document();
        if (!doc)
            return {};
        const QString *cesta = doc->memo<QString>(MEMO_CESTA);
        if (!cesta || cesta->isEmpty())
            return {};
        return meno_suboru(*cesta);
    } catch (const std::exception &) {
        return {};
    }
}

double monotonne_hodiny()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Rozpocet::Rozpocet(QString nazov_, std::optional<std::int64_t> max_poloziek_,
                   std::optional<double> max_cas_s_, Hodiny hodiny)
    : cas_(hodiny ? std::move(hodiny) : Hodiny(&monotonne_hodiny)), nazov(std::move(nazov_)),
      max_poloziek(max_poloziek_.value_or(MAX_PRIMITIV)), max_cas_s(max_cas_s_.value_or(MAX_CAS_S)),
      zaciatok(cas_())
{}

void Rozpocet::prekroceny() const
{
    throw ChybaZlozitosti(detail::_text_rozpocet(nazov));
}

} // namespace dxf_poistka

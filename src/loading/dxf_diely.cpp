#include "loading/dxf_diely.h"

#include "core/cisla.h"
#include "core/texty.h"
#include "dxf/dxf.h"
#include "dxf/geometry/edit.h"
#include "dxf/geometry/transform.h"
#include "loading/dxf_chyby.h"
#include "loading/dxf_poistka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unordered_map>

namespace dxf_diely {

namespace {

// The module's shared state. One lock guards the maps; parsing runs outside it.
struct Stav
{
    mutable std::mutex m;
    std::unordered_map<Kluc, Dokument, KlucHash> docs;
    std::unordered_map<Kluc, QString, KlucHash> opravene;
    // Loads under way: a second caller of the same file version waits for the
    // first one's result instead of parsing the file again.
    std::unordered_map<Kluc, std::shared_future<Dokument>, KlucHash> rozpracovane;
    std::unordered_map<Kluc, Pohlady, KlucHash> pohlady; // `_POHLADY`
    // The cached version of each path, so that storing a new version finds
    // the old one in one look-up instead of a walk over the whole cache.
    QHash<QString, Kluc> verzia;
    std::function<void(const QString &)> hak;
};

Stav &stav()
{
    static Stav s;
    return s;
}

// `_KRESBA`: entity types that make a layout a drawing.
bool je_kresba(const QString &t)
{
    static const QSet<QString> typy{QStringLiteral("LINE"),     QStringLiteral("LWPOLYLINE"),
                                    QStringLiteral("POLYLINE"), QStringLiteral("ARC"),
                                    QStringLiteral("CIRCLE"),   QStringLiteral("SPLINE"),
                                    QStringLiteral("ELLIPSE"),  QStringLiteral("INSERT")};
    return typy.contains(t);
}

struct Precitany
{
    std::unique_ptr<dxf::Document> doc;
    std::optional<QString> varovanie;
};

// Read; a damaged file again in recovery mode. A file that is no DXF file or
// cannot be read at all is never sent to the recovery read.
Precitany precitaj(const QString &path)
{
    auto oprav = [&](const std::exception &e) {
        dxf::recover::Result r = dxf::recover::readfile(path);
        Precitany p;
        p.doc = std::move(r.doc);
        p.varovanie = QStringLiteral("výkres má poškodenú štruktúru (") + dxf_chyby::druh_chyby(e) +
                      QStringLiteral(") — opravený pri čítaní (") + QString::number(r.messages.size()) +
                      QStringLiteral(" opráv), overiť");
        return p;
    };
    try {
        return Precitany{dxf::readfile(path), std::nullopt};
    } catch (const dxf::NotDXFError &) {
        throw;
    } catch (const dxf::DXFFileError &) {
        throw;
    } catch (const dxf::DXFError &e) {
        return oprav(e);
    } catch (const std::logic_error &e) {
        // invalid_argument, out_of_range, ...: a bad value in damaged content
        return oprav(e);
    }
}

const QRegularExpression &view_re()
{
    static const QRegularExpression re(QStringLiteral("^VIEW_(\\d+)_"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression &popis_re()
{
    static const QRegularExpression re(
        QStringLiteral("\\((\\d+)\\s*x\\)\\s*(.+?)\\s+-\\s*(\\d+(?:[.,]\\d+)?)\\s+(\\S+)\\s*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// `_NUM`
const QRegularExpression &num_re()
{
    static const QRegularExpression re(QStringLiteral("^\\d+(?:[.,]\\d+)?$"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression &polomer_re()
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("R\\d*")),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

double cislo_z_textu(QString s)
{
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return cisla::cislo(s).value_or(0.0);
}

} // namespace

// ------------------------------------------------------------------ key

std::size_t KlucHash::operator()(const Kluc &k) const
{
    return qHash(k.cesta) ^ (std::hash<std::int64_t>()(k.velkost) * 31) ^
           (std::hash<std::int64_t>()(k.cas) * 131);
}

QString kluc_cesty(const QString &path)
{
    QString s = QDir::cleanPath(QDir::current().absoluteFilePath(path));
#ifdef Q_OS_WIN
    s = QDir::toNativeSeparators(s).toLower();
#endif
    return s;
}

Kluc _kluc(const QString &path)
{
    Kluc k;
    k.cesta = kluc_cesty(path);
#ifdef _WIN32
    struct _stat64 st;
    if (_wstat64(reinterpret_cast<const wchar_t *>(path.utf16()), &st) != 0)
        throw std::filesystem::filesystem_error("cannot read file status",
                                                std::filesystem::path(path.toStdWString()),
                                                std::error_code(errno, std::generic_category()));
#else
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        throw std::filesystem::filesystem_error("cannot read file status",
                                                std::filesystem::path(path.toStdString()),
                                                std::error_code(errno, std::generic_category()));
#endif
    k.velkost = std::int64_t(st.st_size);
    // The whole modification time: a drawing rewritten within one second
    // with the same size is another drawing.
#ifdef _WIN32
    std::error_code chyba;
    const auto cas = std::filesystem::last_write_time(std::filesystem::path(path.toStdWString()), chyba);
    k.cas = chyba ? std::int64_t(st.st_mtime) * 1000000000
                  : std::int64_t(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(cas.time_since_epoch()).count());
#elif defined(__APPLE__)
    k.cas = std::int64_t(st.st_mtimespec.tv_sec) * 1000000000 + std::int64_t(st.st_mtimespec.tv_nsec);
#else
    k.cas = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + std::int64_t(st.st_mtim.tv_nsec);
#endif
    return k;
}

// ------------------------------------------------------------------ maps

Dokumenty DOCS_;
Opravene OPRAVENE;

namespace {

// An older version of the same file will never be asked for again (its key
// needs the old size and time): its document, repair warning and views memo
// go, or every rewrite of a drawing during a session would stay in memory.
// The caller holds s.m.
void zabudni_inu_verziu(Stav &s, const Kluc &k)
{
    const auto it = s.verzia.constFind(k.cesta);
    if (it == s.verzia.constEnd() || *it == k)
        return;
    s.docs.erase(*it);
    s.opravene.erase(*it);
    s.pohlady.erase(*it);
}

} // namespace

Dokument Dokumenty::najdi(const Kluc &k) const
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    const auto it = s.docs.find(k);
    return it == s.docs.end() ? nullptr : it->second;
}

void Dokumenty::odstran(const Kluc &k)
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    s.docs.erase(k);
    if (const auto it = s.verzia.constFind(k.cesta); it != s.verzia.constEnd() && *it == k)
        s.verzia.erase(it);
}

void Dokumenty::vrat(const Kluc &k, Dokument d)
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    // The returned document is the path's version from now on: uvolni finds
    // it, and a later version read for the path drops it.
    zabudni_inu_verziu(s, k);
    s.verzia.insert(k.cesta, k);
    s.docs[k] = std::move(d);
}

std::size_t Dokumenty::size() const
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    return s.docs.size();
}

void Dokumenty::vymaz()
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    s.docs.clear();
    s.verzia.clear();
}

void uvolni(const QString &path)
{
    const QString cesta = kluc_cesty(path);
    Stav &s = stav();
    std::lock_guard l(s.m);
    const auto it = s.verzia.constFind(cesta);
    if (it == s.verzia.constEnd())
        return;
    const Kluc k = *it;
    s.verzia.erase(it);
    s.docs.erase(k);
    s.opravene.erase(k);
    s.pohlady.erase(k);
}

std::optional<QString> Opravene::najdi(const Kluc &k) const
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    const auto it = s.opravene.find(k);
    if (it == s.opravene.end())
        return std::nullopt;
    return it->second;
}

std::size_t Opravene::size() const
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    return s.opravene.size();
}

void Opravene::vymaz()
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    s.opravene.clear();
}

// ------------------------------------------------------------------ loader

Dokument nacitaj(const QString &path)
{
    Stav &s = stav();
    const Kluc k = _kluc(path);
    std::promise<Dokument> sluba;
    std::shared_future<Dokument> vysledok;
    std::function<void(const QString &)> hak;
    {
        std::lock_guard l(s.m);
        if (const auto it = s.docs.find(k); it != s.docs.end())
            return it->second;
        if (const auto it = s.rozpracovane.find(k); it != s.rozpracovane.end()) {
            vysledok = it->second;
        } else {
            s.rozpracovane.emplace(k, sluba.get_future().share());
            hak = s.hak;
        }
    }
    if (vysledok.valid())
        return vysledok.get(); // the other load's document, or its failure

    try {
        Precitany p = precitaj(path);
        if (hak)
            hak(path);
        dxf_poistka::skontroluj(*p.doc, path);
        Dokument doc(std::move(p.doc));
        doc->set_memo<QString>(dxf_poistka::MEMO_CESTA, path);
        // Copied before the document is published, so no other caller ever
        // sees it half-copied.
        _kresba_z_rozlozenia(*doc);
        {
            std::lock_guard l(s.m);
            zabudni_inu_verziu(s, k);
            s.verzia.insert(k.cesta, k);
            s.docs[k] = doc;
            if (p.varovanie)
                s.opravene[k] = *p.varovanie;
            s.rozpracovane.erase(k);
        }
        sluba.set_value(doc);
        return doc;
    } catch (...) {
        {
            std::lock_guard l(s.m);
            s.rozpracovane.erase(k);
        }
        sluba.set_exception(std::current_exception());
        throw;
    }
}

void _kresba_z_rozlozenia(dxf::Document &doc)
{
    try {
        for (const dxf::Entity *e : doc.modelspace().entities()) {
            if (je_kresba(e->dxftype()))
                return;
        }
        const dxf::Layout *vybrany = nullptr;
        for (const dxf::Layout *l : doc.layouts()) {
            if (l->name == QLatin1String("Model"))
                continue;
            if (!vybrany || l->size() > vybrany->size())
                vybrany = l;
        }
        if (!vybrany)
            return;
        const auto &entity = vybrany->entities();
        const auto kresby = std::count_if(entity.begin(), entity.end(),
                                          [](const dxf::Entity *e) { return je_kresba(e->dxftype()); });
        if (kresby < 10)
            return;
        const std::vector<const dxf::Entity *> kopirovat = entity;
        const dxf::BlockLayout &model = *doc.modelspace().block;
        for (const dxf::Entity *e : kopirovat) {
            if (e->dxftype() == QLatin1String("VIEWPORT"))
                continue;
            try {
                // A copied block reference refers to the same block definition.
                std::unique_ptr<dxf::Entity> kopia = dxf::clone_entity(*e);
                kopia->paperspace = false;
                dxf::add_entity(doc, model, std::move(kopia));
            } catch (const std::exception &) {
                // this entity stays behind; the others are still copied
            }
        }
        doc.set_memo<QString>(DQ_ROZLOZENIE, vybrany->name);
    } catch (const std::exception &) {
        // The model keeps what was copied so far; the drawing still opens.
    }
}

// ------------------------------------------------------------------ dimensions

QString text(const Kota &k)
{
    return QStringLiteral("Kota(%1, (%2, %3), (%4, %5), %6, %7, '%8')")
        .arg(cisla::text(k.hodnota), cisla::text(k.a.x), cisla::text(k.a.y), cisla::text(k.b.x),
             cisla::text(k.b.y), k.vodorovna ? QStringLiteral("True") : QStringLiteral("False"),
             cisla::text(k.ciara), k.zdroj);
}

namespace detail {

std::vector<TextBloku> _texts(const dxf::Document &doc, const QString &name)
{
    std::vector<TextBloku> out;
    for (const dxf::Entity *e : doc.block_at(name).entities()) {
        if (e->dxftype() == QLatin1String("TEXT")) {
            const auto *t = e->as<dxf::Text>();
            if (!t)
                continue;
            out.push_back({texty::strip(t->text), t->layer, {t->insert.x, t->insert.y}});
        } else if (const auto *ins = e->as<dxf::Insert>()) {
            auto vnorene = _texts(doc, ins->name);
            out.insert(out.end(), std::make_move_iterator(vnorene.begin()),
                       std::make_move_iterator(vnorene.end()));
        }
    }
    return out;
}

std::vector<Bod> _points(const dxf::Document &doc, const QString &name)
{
    std::vector<Bod> out;
    for (const dxf::Entity *e : doc.block_at(name).entities()) {
        if (const auto *l = e->as<dxf::Line>()) {
            out.push_back({l->start.x, l->start.y});
            out.push_back({l->end.x, l->end.y});
        } else if (const auto *ins = e->as<dxf::Insert>()) {
            const auto vnorene = _points(doc, ins->name);
            out.insert(out.end(), vnorene.begin(), vnorene.end());
        }
    }
    return out;
}

std::optional<Kota> _kota(const dxf::Document &doc, const QString &name)
{
    QStringList txt;
    std::vector<const dxf::Line *> lines;
    for (const dxf::Entity *e : doc.block_at(name).entities()) {
        if (const auto *t = e->as<dxf::Text>(); t && e->dxftype() == QLatin1String("TEXT"))
            txt << texty::strip(t->text);
        else if (const auto *l = e->as<dxf::Line>())
            lines.push_back(l);
    }
    QStringList nums;
    for (const QString &t : txt) {
        QString bez = t;
        bez.remove(QLatin1Char(' '));
        if (num_re().match(bez).hasMatch())
            nums << bez;
    }
    if (nums.size() != 1 || lines.size() < 3)
        return std::nullopt;
    const double hodnota = cislo_z_textu(nums.front());
    constexpr double EPS = 1e-06;
    std::vector<const dxf::Line *> horiz, vert;
    for (const dxf::Line *l : lines) {
        const double dx = std::abs(l->end.x - l->start.x);
        const double dy = std::abs(l->end.y - l->start.y);
        if (dy < EPS && dx > EPS)
            horiz.push_back(l);
        else if (dx < EPS && dy > EPS)
            vert.push_back(l);
    }
    auto polohy = [](const std::vector<const dxf::Line *> &ls, bool x) {
        std::set<double> s;
        for (const dxf::Line *l : ls)
            s.insert(cisla::zaokruhli(x ? l->start.x : l->start.y, 3));
        return std::vector<double>(s.begin(), s.end());
    };
    if (horiz.size() == 1 && vert.size() >= 2) {
        const auto xs = polohy(vert, true);
        if (xs.size() >= 2)
            return Kota{
                hodnota, {xs.front(), 0.0}, {xs.back(), 0.0}, true, cisla::zaokruhli(horiz[0]->start.y, 1),
                {}};
    } else if (vert.size() == 1 && horiz.size() >= 2) {
        const auto ys = polohy(horiz, false);
        if (ys.size() >= 2)
            return Kota{
                hodnota, {0.0, ys.front()}, {0.0, ys.back()}, false, cisla::zaokruhli(vert[0]->start.x, 1),
                {}};
    }
    return std::nullopt;
}

std::optional<Popis> _popis(const QStringList &texts)
{
    QStringList neprazdne;
    for (const QString &t : texts) {
        if (!t.isEmpty())
            neprazdne << t;
    }
    const auto m = popis_re().match(neprazdne.join(QLatin1Char(' ')));
    if (!m.hasMatch())
        return std::nullopt;
    Popis p;
    p.pocet = m.captured(1).toInt();
    p.profil = texty::strip(m.captured(2));
    p.dlzka = cislo_z_textu(m.captured(3));
    p.pozicia = m.captured(4);
    return p;
}

std::vector<Pohlad> _pohlady(const QString &path)
{
    const Dokument dokument = nacitaj(path);
    std::lock_guard zamok(dokument->mutex());
    const dxf::Document &doc = *dokument;
    std::vector<const dxf::BlockLayout *> bloky;
    for (const dxf::BlockLayout *blok : doc.blocks()) {
        if (view_re().match(blok->name).hasMatch())
            bloky.push_back(blok);
    }
    // View blocks are read whether or not anything inserts them, so the
    // loader's fuse, which counts what the layouts insert, may never have
    // seen them; the walks below recurse without a guard of their own.
    dxf_poistka::skontroluj_bloky(doc, bloky, path);
    std::vector<Pohlad> out;
    for (const dxf::BlockLayout *blok : bloky) {
        const auto m = view_re().match(blok->name);
        Pohlad p;
        p.view = m.captured(1);
        for (const dxf::Entity *e : blok->entities()) {
            const auto *ins = e->as<dxf::Insert>();
            if (!ins)
                continue;
            for (const dxf::Entity *v : doc.block_at(ins->name).entities()) {
                const auto *vnutorny = v->as<dxf::Insert>();
                if (!vnutorny)
                    continue;
                const QString n = vnutorny->name;
                const QString velke = n.toUpper();
                if (velke.startsWith(QLatin1String("_D"))) {
                    for (const TextBloku &t : _texts(doc, n))
                        p.texty << t.text;
                    if (auto k = _kota(doc, n))
                        p.kotys.push_back(*k);
                } else if (velke.startsWith(QLatin1String("SHAPE"))) {
                    QStringList texty_stitku;
                    for (const TextBloku &t : _texts(doc, n))
                        texty_stitku << t.text;
                    p.texty << texty_stitku;
                    if (const auto popis = _popis(texty_stitku)) {
                        p.pocet = popis->pocet;
                        p.profil = popis->profil;
                        p.dlzka = popis->dlzka;
                        p.pozicia = popis->pozicia;
                    }
                }
            }
        }
        const auto body = _points(doc, blok->name);
        if (!body.empty()) {
            p.bbox = {body[0].x, body[0].y, body[0].x, body[0].y};
            for (const Bod &b : body) {
                p.bbox[0] = std::min(p.bbox[0], b.x);
                p.bbox[1] = std::min(p.bbox[1], b.y);
                p.bbox[2] = std::max(p.bbox[2], b.x);
                p.bbox[3] = std::max(p.bbox[3], b.y);
            }
        }
        out.push_back(std::move(p));
    }
    return out;
}

void vymaz_pohlady()
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    s.pohlady.clear();
}

void nastav_hak_citania(std::function<void(const QString &)> hak)
{
    Stav &s = stav();
    std::lock_guard l(s.m);
    s.hak = std::move(hak);
}

std::vector<RiadokDielu> diely_z(const std::vector<Pohlad> &pohlady)
{
    // Positions in the order first met, each with its views.
    std::vector<std::pair<QString, std::vector<const Pohlad *>>> by_pos;
    std::vector<const Pohlad *> bez;
    for (const Pohlad &p : pohlady) {
        if (p.pozicia.isEmpty()) {
            bez.push_back(&p);
            continue;
        }
        auto it =
            std::find_if(by_pos.begin(), by_pos.end(), [&](const auto &x) { return x.first == p.pozicia; });
        if (it == by_pos.end())
            by_pos.push_back({p.pozicia, {&p}});
        else
            it->second.push_back(&p);
    }
    std::vector<const Pohlad *> labeled;
    for (const auto &[poz, vs] : by_pos)
        labeled.insert(labeled.end(), vs.begin(), vs.end());

    std::vector<const Pohlad *> nepriradene;
    for (const Pohlad *p : bez) {
        const Pohlad *best = nullptr;
        double gap_best = 0.0;
        for (const Pohlad *q : labeled) {
            const double ov = std::min(p->bbox[2], q->bbox[2]) - std::max(p->bbox[0], q->bbox[0]);
            const double gap = q->bbox[1] - p->bbox[3];
            if (ov > 0.5 * (p->bbox[2] - p->bbox[0]) && gap > -1) {
                if (!best || gap < gap_best) {
                    best = q;
                    gap_best = gap;
                }
            }
        }
        if (best && gap_best < 400) {
            auto it = std::find_if(by_pos.begin(), by_pos.end(),
                                   [&](const auto &x) { return x.first == best->pozicia; });
            it->second.push_back(p);
        } else {
            nepriradene.push_back(p);
        }
    }

    std::vector<RiadokDielu> rows;
    for (const auto &[poz, vs] : by_pos) {
        const Pohlad &prvy = *vs.front();
        std::vector<double> horiz;
        std::vector<std::pair<std::pair<int, double>, double>> chains; // (view index, line) -> sum
        for (std::size_t i = 0; i < vs.size(); ++i) {
            for (const Kota &k : vs[i]->kotys) {
                if (!k.vodorovna)
                    continue;
                horiz.push_back(k.hodnota);
                const std::pair<int, double> kl{int(i), k.ciara};
                auto it =
                    std::find_if(chains.begin(), chains.end(), [&](const auto &c) { return c.first == kl; });
                if (it == chains.end())
                    chains.push_back({kl, k.hodnota});
                else
                    it->second += k.hodnota;
            }
        }
        for (const auto &c : chains)
            horiz.push_back(c.second);
        std::vector<double> ponechane;
        for (const double h : horiz) {
            if (h <= prvy.dlzka + 1.0)
                ponechane.push_back(h);
        }
        if (!ponechane.empty())
            horiz = std::move(ponechane);

        bool polomer = false;
        for (const Pohlad *v : vs) {
            for (const QString &t : v->texty) {
                if (polomer_re().match(t).hasMatch())
                    polomer = true;
            }
        }
        const double najdlhsia = horiz.empty() ? 0.0 : *std::max_element(horiz.begin(), horiz.end());
        const bool dlzka_ok = !horiz.empty() && std::abs(najdlhsia - prvy.dlzka) <= 1.0;
        const bool ohyb =
            prvy.profil.toUpper().startsWith(QLatin1String("DIN 2605")) || (polomer && !dlzka_ok);

        QStringList spravy;
        if (ohyb)
            spravy << QStringLiteral("ohýbaný diel / oblúk — nie pre linku");
        else if (!horiz.empty() && !dlzka_ok)
            spravy << QStringLiteral("najdlhšia kóta ") + cisla::g(najdlhsia) + QStringLiteral(" ≠ dĺžka ") +
                          cisla::g(prvy.dlzka);
        else if (horiz.empty())
            spravy << QStringLiteral("bez vodorovnej kóty");
        std::vector<std::tuple<int, QString, double>> popisy;
        for (const Pohlad *v : vs) {
            if (v->pozicia.isEmpty())
                continue;
            const auto t = std::make_tuple(v->pocet, v->profil, v->dlzka);
            if (std::find(popisy.begin(), popisy.end(), t) == popisy.end())
                popisy.push_back(t);
        }
        if (popisy.size() > 1)
            spravy << QStringLiteral("pohľady sa líšia v popise");

        RiadokDielu r;
        r.pozicia = poz;
        r.pocet = prvy.pocet;
        r.profil = prvy.profil;
        r.dlzka = prvy.dlzka;
        r.pohladov = int(vs.size());
        for (const Pohlad *v : vs)
            r.kot += int(v->kotys.size());
        r.kontrola = spravy.join(QStringLiteral("; "));
        rows.push_back(std::move(r));
    }
    for (const Pohlad *p : nepriradene) {
        RiadokDielu r;
        r.pohladov = 1;
        r.kot = int(p->kotys.size());
        r.kontrola = QStringLiteral("pohľad ") + p->view + QStringLiteral(" bez popisu");
        r._view = p->view;
        rows.push_back(std::move(r));
    }
    auto kluc = [](const RiadokDielu &r) {
        std::int64_t cislo = 0;
        const bool cisla_len = !r.pozicia.isEmpty() && std::all_of(r.pozicia.begin(), r.pozicia.end(),
                                                                   [](QChar c) { return c.isDigit(); });
        if (cisla_len)
            cislo = r.pozicia.toLongLong();
        return std::make_pair(r.pozicia.isEmpty(), cislo);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const RiadokDielu &a, const RiadokDielu &b) { return kluc(a) < kluc(b); });
    return rows;
}

} // namespace detail

Pohlady pohlady(const QString &path)
{
    Stav &s = stav();
    const Kluc k = _kluc(path);
    {
        std::lock_guard l(s.m);
        if (const auto it = s.pohlady.find(k); it != s.pohlady.end())
            return it->second;
    }
    auto zoznam = std::make_shared<const std::vector<Pohlad>>(detail::_pohlady(path));
    std::lock_guard l(s.m);
    return s.pohlady.emplace(k, std::move(zoznam)).first->second; // the first stored list wins
}

std::vector<RiadokDielu> diely(const QString &path)
{
    return detail::diely_z(*pohlady(path));
}

} // namespace dxf_diely

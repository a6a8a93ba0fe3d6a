#include "app/app.h"

#include "check/nazvy_suborov.h"
#include "check/samokontrola.h"
#include "conversion/dxf_diery_spracuj.h"
#include "core/vynimky.h"
#include "core/zapis.h"
#include "loading/dxf_chyby.h"
#include "loading/dxf_diely.h"
#include "part/dxf_diery.h"
#include "services/dstv_draw/parser.h"
#include "ui/ui_preklad.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSet>
#include <QStringConverter>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cxxabi.h>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <typeinfo>

namespace app {

std::atomic<double> TOLERANCIA_VYROBY{samokontrola::TOLERANCIA_PREDVOLENA};

dxf_diery::Nastavenia nastavenia_prevodu()
{
    dxf_diery::Nastavenia n;
    n.tolerancia_vyroby = TOLERANCIA_VYROBY.load();
    return n;
}

namespace {

QString meno_suboru(const QString &path)
{
    const qsizetype i = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(i + 1);
}

QString druh(const std::exception &e)
{
    const QString d = dxf_chyby::druh_chyby(e);
    if (!d.isEmpty())
        return d;
    return vynimky::typ(e);
}

// The trace text of a failure entry: where it happened, the user's sentence
// for a damaged drawing when there is one, and the failure's kind and message.
QString stopa(const QString &path, const std::exception *e)
{
    QString t = QStringLiteral("Traceback:\n  spracovanie výkresu %1\n").arg(path);
    if (!e)
        return t + QStringLiteral("neznáma chyba\n");
    if (const auto s = dxf_chyby::sprava_poskodeny(path, *e))
        t += QStringLiteral("  ") + *s + QLatin1Char('\n');
    return t + druh(*e) + QStringLiteral(": ") + QString::fromUtf8(e->what()) + QLatin1Char('\n');
}

std::atomic<int> vlakna_behu{0};

int pocet_vlakien()
{
    const int n = vlakna_behu.load();
    return n > 0 ? n : std::max(1, QThread::idealThreadCount());
}

// One drawing converted: its parts, the bytes of the NC1 file of every ready
// part (by index into rs) and the read errors of the self-check of those bytes;
// or the failure's trace text.
struct PrevedenyVykres
{
    std::vector<dxf_diery::Vysledok> rs;
    std::vector<std::pair<std::size_t, QByteArray>> ok;
    int chyby = 0;
    std::optional<QString> chyba;
};

PrevedenyVykres preved(const QString &path, const QString &profil)
{
    PrevedenyVykres v;
    try {
        v.rs = dxf_diery::spracuj(path, nastavenia_prevodu());
        if (!profil.isEmpty()) {
            QMap<QString, QString> mapa;
            for (const auto &r : v.rs)
                if (std::any_of(r.kontrola.begin(), r.kontrola.end(),
                                [](const QString &k) { return k.contains(QLatin1String("zadaj profil")); }))
                    mapa.insert(dxf_diery::kluc_zameny(r.profil), profil);
            if (!mapa.isEmpty()) {
                dxf_diery::ZAMENY().zluc(mapa);
                v.rs = dxf_diery::spracuj(path, nastavenia_prevodu());
            }
        }
        const QString stem = QFileInfo(meno_suboru(path)).completeBaseName();
        // The check reads exactly the bytes that are written, decoded as the
        // NC1 reader decodes a file.
        for (std::size_t i = 0; i < v.rs.size(); ++i)
            if (v.rs[i].kontrola.isEmpty())
                v.ok.emplace_back(i, detail::nc1_bajty(dxf_diery::nc1_text(v.rs[i], stem, stem)));
        for (const auto &[i, bajty] : v.ok) {
            const dxf_diery::Vysledok &r = v.rs[i];
            if ((r.kod == QLatin1String("RO") || r.kod == QLatin1String("RU")) &&
                std::any_of(r.uhly.begin(), r.uhly.end(), [](double u) { return u != 0.0; }))
                continue;
            const auto part = dstv_draw::parser::parse_text(dstv_draw::parser::decode_nc1_bytes(bajty));
            if (!part.warnings.empty())
                ++v.chyby;
        }
    } catch (const std::exception &e) {
        v = PrevedenyVykres{};
        v.chyba = stopa(path, &e);
    } catch (...) {
        v = PrevedenyVykres{};
        v.chyba = stopa(path, nullptr);
    }
    return v;
}

// Converts the drawings on `vlakna` threads (one drawing per task) and hands
// each result to `hotovy` on the calling thread in the order of the drawings.
// At most a few results per thread wait for their turn, and every drawing's
// cached document is released once it is converted, so memory stays flat.
void preved_vsetky(const QStringList &vykresy, const QString &profil, int vlakna,
                   const std::function<void(const QString &, const PrevedenyVykres &)> &hotovy)
{
    const int n = int(vykresy.size());
    if (vlakna <= 1 || n <= 1) {
        for (const QString &path : vykresy) {
            const PrevedenyVykres v = preved(path, profil);
            dxf_diely::uvolni(path);
            hotovy(path, v);
        }
        return;
    }
    const int okno = 4 * vlakna;
    std::mutex m;
    // Two conditions, so that a finished drawing wakes the calling thread only
    // when it waits for exactly that drawing, and the calling thread wakes the
    // workers only when some wait for room in the window.
    std::condition_variable cv_vysledok;
    std::condition_variable cv_okno;
    std::vector<std::optional<PrevedenyVykres>> vysledky(static_cast<std::size_t>(n));
    int dalsi = 0;     // next drawing to take
    int odovzdane = 0; // drawings handed over in order
    int caka_na = -1;  // the drawing the calling thread waits for
    int stoja = 0;     // workers waiting for room in the window
    auto pracuj = [&] {
        for (;;) {
            int i;
            {
                std::unique_lock l(m);
                while (dalsi < n && dalsi >= odovzdane + okno) {
                    ++stoja;
                    cv_okno.wait(l);
                    --stoja;
                }
                if (dalsi >= n)
                    return;
                i = dalsi++;
            }
            PrevedenyVykres v = preved(vykresy[i], profil);
            dxf_diely::uvolni(vykresy[i]);
            bool zobud;
            {
                std::lock_guard l(m);
                vysledky[std::size_t(i)] = std::move(v);
                zobud = i == caka_na;
            }
            if (zobud)
                cv_vysledok.notify_one();
        }
    };
    std::vector<std::thread> pracovnici;
    for (int t = 0; t < std::min(vlakna, n); ++t)
        pracovnici.emplace_back(pracuj);
    // Every result that is ready in order is taken in one go.
    std::vector<PrevedenyVykres> davka;
    for (int i = 0; i < n;) {
        bool zobud;
        {
            std::unique_lock l(m);
            if (!vysledky[std::size_t(i)]) {
                caka_na = i;
                cv_vysledok.wait(l, [&] { return vysledky[std::size_t(i)].has_value(); });
                caka_na = -1;
            }
            for (int j = i; j < n && vysledky[std::size_t(j)]; ++j) {
                davka.push_back(std::move(*vysledky[std::size_t(j)]));
                vysledky[std::size_t(j)].reset();
            }
            odovzdane = i + int(davka.size());
            zobud = stoja > 0;
        }
        if (zobud)
            cv_okno.notify_all();
        for (const PrevedenyVykres &v : davka)
            hotovy(vykresy[i++], v);
        davka.clear();
    }
    for (std::thread &t : pracovnici)
        t.join();
}

// A few threads that run whole-file writes in the order they are given; with
// one thread the writes run at once on the caller's thread.
class ZapisovaciePrace
{
public:
    using Vysledok = std::pair<std::size_t, std::optional<QString>>;

    explicit ZapisovaciePrace(int vlakna) : vlakna_(vlakna)
    {
        if (vlakna_ > 1)
            for (int i = 0; i < vlakna_; ++i)
                vlakna_prace_.emplace_back([this] { pracuj(); });
    }
    ~ZapisovaciePrace()
    {
        {
            std::lock_guard l(m_);
            koniec_ = true;
        }
        cv_.notify_all();
        for (std::thread &t : vlakna_prace_)
            t.join();
    }
    // How many drawings may wait for their writes before the report waits.
    std::size_t okno() const { return std::size_t(4 * std::max(1, vlakna_)); }

    std::future<Vysledok> pridaj(std::function<Vysledok()> f)
    {
        std::packaged_task<Vysledok()> uloha(std::move(f));
        std::future<Vysledok> out = uloha.get_future();
        if (vlakna_ <= 1) {
            uloha();
            return out;
        }
        bool zobud;
        {
            std::lock_guard l(m_);
            fronta_.push_back(std::move(uloha));
            zobud = necinne_ > 0;
        }
        if (zobud)
            cv_.notify_one();
        return out;
    }

private:
    void pracuj()
    {
        for (;;) {
            std::packaged_task<Vysledok()> uloha;
            {
                std::unique_lock l(m_);
                while (!koniec_ && fronta_.empty()) {
                    ++necinne_;
                    cv_.wait(l);
                    --necinne_;
                }
                if (fronta_.empty())
                    return;
                uloha = std::move(fronta_.front());
                fronta_.pop_front();
            }
            uloha();
        }
    }

    int vlakna_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::packaged_task<Vysledok()>> fronta_;
    bool koniec_ = false;
    int necinne_ = 0; // threads waiting for work
    std::vector<std::thread> vlakna_prace_;
};

} // namespace

namespace detail {

void nastav_vlakna(int n)
{
    vlakna_behu.store(n);
}

QStringList vykresy(const QStringList &cesty, bool podpriecinky)
{
    QStringList out;
    for (const QString &c : cesty) {
        const QFileInfo fi(c);
        if (!fi.isDir()) {
            out << c;
            continue;
        }
        QStringList v;
        QDirIterator it(c, {QStringLiteral("*.dxf"), QStringLiteral("*.DXF"), QStringLiteral("*.Dxf")},
                        QDir::Files,
                        podpriecinky ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (it.hasNext())
            v << it.next();
        v.removeDuplicates();
        std::sort(v.begin(), v.end());
        out << v;
    }
    return out;
}

QString cielovy_priecinok(const QString &nc1, const QString &vykres)
{
    if (!QDir().mkpath(nc1))
        throw std::runtime_error(QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(nc1).toStdString());
    if (vykres.isEmpty())
        return nc1;
    const QString cielovy = QDir(nc1).filePath(samokontrola::nazov_priecinka(vykres));
    if (!QDir().mkpath(cielovy))
        throw std::runtime_error(QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(cielovy).toStdString());
    // A link planted in the output folder must not lead the files elsewhere.
    const QString koren = QFileInfo(nc1).canonicalFilePath();
    const QString skutocny = QFileInfo(cielovy).canonicalFilePath();
    if (koren.isEmpty() || !skutocny.startsWith(koren + QLatin1Char('/')))
        throw std::runtime_error(QStringLiteral("priečinok %1 leží mimo priečinka %2 — nič sa doň nezapísalo")
                                     .arg(cielovy, nc1)
                                     .toStdString());
    return cielovy;
}

// The places a name is tried at, in order: NAME.nc1, NAME~2.nc1, NAME~3.nc1 ...
// `f` answers whether to go on to the next place.
template <class F> void VystupNc1::miesta(const QString &priecinok, const QString &nazov, F f)
{
    const QDir d(priecinok);
    if (!f(d.filePath(nazov)))
        return;
    QString stem = nazov;
    QString pripona;
    if (const qsizetype bodka = nazov.lastIndexOf(QLatin1Char('.')); bodka > 0) {
        stem = nazov.left(bodka);
        pripona = nazov.mid(bodka);
    }
    for (int n = 2;; ++n) {
        const QString znacka = QStringLiteral("~%1").arg(n);
        if (!f(d.filePath(stem.left(samokontrola::NAZOV_MAX - pripona.size() - znacka.size()) + znacka +
                          pripona)))
            return;
    }
}

VystupNc1::Miesto VystupNc1::pridel(const QString &priecinok, const QString &nazov, const QString &kto) const
{
    Miesto m;
    m.nazov = nazov;
    m.kto = kto;
    miesta(priecinok, nazov, [&](const QString &cesta) {
        m.cesta = cesta;
        const auto it = drzitelia_.constFind(kluc(cesta));
        if (it == drzitelia_.constEnd())
            return false;
        if (!m.drzitel)
            m.drzitel = *it;
        return true;
    });
    return m;
}

void VystupNc1::zaber(const Miesto &m, int vykres)
{
    drzitelia_.insert(kluc(m.cesta), m.kto);
    rozpisane_.insert(kluc(m.cesta), vykres);
}

void VystupNc1::potvrd(const Miesto &m)
{
    rozpisane_.remove(kluc(m.cesta));
}

void VystupNc1::uvolni(const Miesto &m)
{
    rozpisane_.remove(kluc(m.cesta));
    drzitelia_.remove(kluc(m.cesta));
}

std::optional<int> VystupNc1::caka_na_zapis(const QString &priecinok, const QString &nazov, int vykres) const
{
    if (rozpisane_.isEmpty())
        return std::nullopt;
    std::optional<int> caka;
    miesta(priecinok, nazov, [&](const QString &cesta) {
        const auto it = rozpisane_.constFind(kluc(cesta));
        if (it != rozpisane_.constEnd() && *it != vykres) {
            caka = *it;
            return false;
        }
        return drzitelia_.contains(kluc(cesta));
    });
    return caka;
}

QString VystupNc1::kluc(const QString &cesta)
{
    return QDir::cleanPath(QFileInfo(cesta).absoluteFilePath()).toCaseFolded();
}

QByteArray nc1_bajty(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out.append("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out.append("\r\n");
        } else if (c.unicode() < 256) {
            out.append(char(c.unicode()));
        } else {
            // a character outside the first plane is one "?", not two
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            out.append('?');
        }
    }
    return out;
}

} // namespace detail

int _kontrola(const QString &vystup, const QStringList &subory)
{
    const QString koniec = vystup.toLower();
    for (const char *p : {".dxf", ".dwg", ".nc1", ".nc", ".dstv"}) {
        if (koniec.endsWith(QLatin1String(p))) {
            QTextStream(stderr)
                << "--kontrola <výstup.txt> <výkres…>: prvý parameter je VÝSTUPNÝ súbor, nie výkres ("
                << vystup << ") — nič sa nezapísalo\n";
            return 1;
        }
    }

    QStringList zoznam = subory;
    QString profil, nc1_dir;
    bool podpriecinky = false;
    while (!zoznam.isEmpty()) {
        const QString &a = zoznam.front();
        if (a == QLatin1String("--podpriecinky")) {
            podpriecinky = true;
            zoznam.removeFirst();
        } else if ((a == QLatin1String("--profil") || a == QLatin1String("--nc1") ||
                    a == QLatin1String("--jazyk")) &&
                   zoznam.size() >= 2) {
            if (a == QLatin1String("--profil"))
                profil = zoznam.at(1);
            else if (a == QLatin1String("--nc1"))
                nc1_dir = zoznam.at(1);
            else {
                // every --jazyk loads its language when it is read
                ui_preklad::nacitaj(zoznam.at(1));
                const QString problem = ui_preklad::problem_nacitania();
                if (!problem.isEmpty())
                    QTextStream(stderr) << "zolvirt: " << problem << '\n';
            }
            zoznam.remove(0, 2);
        } else {
            break;
        }
    }
    const bool en = ui_preklad::jazyk() != u"sk";

    const QStringList vykresy = detail::vykresy(zoznam, podpriecinky);
    QStringList riadky;
    detail::VystupNc1 vystup_nc1;

    // One drawing on its way into the report: the lines before its files, the
    // files it writes (names given out in drawing order) and the write's outcome.
    struct Subor
    {
        detail::VystupNc1::Miesto miesto;
        QByteArray bajty;
    };
    struct Cakajuci
    {
        int index = 0;
        QString path;
        QStringList riadky;
        std::vector<Subor> subory;
        std::optional<QString> chyba;
        std::future<std::pair<std::size_t, std::optional<QString>>> zapis;
        bool vyriesene = false;  // the outcome of the writes is taken in
        std::size_t zapisane = 0; // files written, once taken in
    };
    // Writes a drawing's files in order and stops at the first failure: how
    // many were written, and the failure's trace.
    auto zapis_subory = [](const QString &path, const std::vector<Subor> &na_zapis) {
        std::size_t n = 0;
        try {
            for (const Subor &s : na_zapis) {
                zapis::zapis_subor(s.miesto.cesta, s.bajty);
                ++n;
            }
        } catch (const std::exception &e) {
            return std::pair{n, std::optional<QString>(stopa(path, &e))};
        }
        return std::pair{n, std::optional<QString>()};
    };
    // The whole-file writes wait for the disk; they run on threads of their
    // own, while the report keeps the order of the drawings.
    // No more threads than drawings, and none without NC1 output: a run over
    // one drawing starts no thread at all.
    ZapisovaciePrace prace(profil.isEmpty() && !nc1_dir.isEmpty()
                               ? std::min(pocet_vlakien(), int(vykresy.size()))
                               : 1);
    std::deque<Cakajuci> cakajuci;
    // Takes in the outcome of a drawing's writes: the places written stay
    // taken, the others are free again. Waits for the writes if they still run.
    auto vyries = [&](Cakajuci &c) {
        if (c.vyriesene)
            return;
        c.vyriesene = true;
        c.zapisane = c.subory.size();
        if (c.zapis.valid()) {
            auto [n, ch] = c.zapis.get();
            c.zapisane = n;
            if (ch)
                c.chyba = ch;
        }
        for (std::size_t k = 0; k < c.subory.size(); ++k) {
            if (k < c.zapisane)
                vystup_nc1.potvrd(c.subory[k].miesto);
            else
                vystup_nc1.uvolni(c.subory[k].miesto);
        }
    };
    auto dokonci = [&](Cakajuci &c) {
        const QString meno = meno_suboru(c.path);
        riadky << c.riadky;
        vyries(c);
        const std::size_t zapisane = c.zapisane;
        const std::optional<QString> &chyba = c.chyba;
        for (std::size_t k = 0; k < zapisane; ++k) {
            const auto &miesto = c.subory[k].miesto;
            if (miesto.drzitel)
                riadky << QStringLiteral("  ✗ %1 má rovnaký názov NC1 súboru %2 ako %3 — uložený ako %4")
                              .arg(miesto.kto, miesto.nazov, *miesto.drzitel,
                                   QFileInfo(miesto.cesta).fileName());
            riadky << QStringLiteral("  NC1 uložené: ") + miesto.cesta;
            QStringList r14 = dstv_draw::parser::decode_nc1_bytes(c.subory[k].bajty).split(QLatin1Char('\n'));
            if (!r14.isEmpty() && r14.last().isEmpty())
                r14.removeLast();
            for (const QString &l : r14.mid(0, 14))
                riadky << QStringLiteral("    ") + l;
        }
        if (chyba)
            riadky << meno + QStringLiteral(": CHYBA\n") + *chyba;
    };
    // Reports one converted drawing and gives out its NC1 names; always in the
    // order of the drawings, so the result does not depend on threads.
    int poradie = 0;
    auto dokonci_vsetky = [&] {
        for (Cakajuci &c : cakajuci)
            dokonci(c);
        cakajuci.clear();
    };
    auto zapis_vykres = [&](const QString &path, const PrevedenyVykres &v) {
        Cakajuci c;
        c.index = poradie++;
        c.path = path;
        const QString meno = meno_suboru(path);
        if (v.chyba) {
            c.chyba = *v.chyba;
        } else {
            try {
                const QString stem = QFileInfo(meno).completeBaseName();
                c.riadky << (en ? QStringLiteral("%1: parts %2, NC1 %3, read errors %4")
                                : QStringLiteral("%1: dielov %2, NC1 %3, chyby čítania %4"))
                                .arg(meno)
                                .arg(v.rs.size())
                                .arg(v.ok.size())
                                .arg(v.chyby);
                // a drawing that gave no part says so, as the window's list of problem drawings does
                if (v.rs.empty())
                    c.riadky << (en ? QStringLiteral("  ✗ drawing without parts (0 parts)")
                                    : QStringLiteral("  ✗ výkres bez dielov (0 dielov)"));
                for (const auto &r : v.rs) {
                    for (const QString &s : r.kontrola)
                        c.riadky << QStringLiteral("  ✗ ") + ui_preklad::preloz_hlasenie(s);
                    for (const QString &s : r.varovania)
                        c.riadky << QStringLiteral("  ⚠ ") + ui_preklad::preloz_hlasenie(s);
                    QStringList videne;
                    for (const QString &s : r.info) {
                        if (videne.contains(s))
                            continue;
                        videne << s;
                        c.riadky << QStringLiteral("  ℹ ") + ui_preklad::preloz_hlasenie(s);
                    }
                }
                if (!nc1_dir.isEmpty()) {
                    const QString cielovy =
                        detail::cielovy_priecinok(nc1_dir, podpriecinky ? stem : QString());
                    for (const auto &[i, bajty] : v.ok) {
                        const dxf_diery::Vysledok &r = v.rs[i];
                        const QString kto = QStringLiteral("diel „%1“ (výkres %2)").arg(r.pozicia, meno);
                        const QString nazov = samokontrola::nazov_suboru({r.pozicia});
                        // only the drawing whose write is pending is waited for
                        while (const auto k = vystup_nc1.caka_na_zapis(cielovy, nazov, c.index))
                            vyries(cakajuci[std::size_t(*k - cakajuci.front().index)]);
                        Subor s{vystup_nc1.pridel(cielovy, nazov, kto), bajty};
                        vystup_nc1.zaber(s.miesto, c.index);
                        c.subory.push_back(std::move(s));
                    }
                }
            } catch (const std::exception &e) {
                c.chyba = stopa(path, &e);
            } catch (...) {
                c.chyba = stopa(path, nullptr);
            }
        }
        if (!c.subory.empty())
            c.zapis = prace.pridaj(
                [zapis_subory, path, na_zapis = c.subory] { return zapis_subory(path, na_zapis); });
        cakajuci.push_back(std::move(c));
        while (!cakajuci.empty() &&
               (cakajuci.size() > prace.okno() || !cakajuci.front().zapis.valid() ||
                cakajuci.front().zapis.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
            dokonci(cakajuci.front());
            cakajuci.pop_front();
        }
    };

    // Substitutions asked for by one drawing apply to the following ones, and a
    // file named twice is converted from a fresh read each time: both need the
    // drawings one after another.
    QSet<QString> cesty;
    bool opakovane = false;
    for (const QString &p : vykresy) {
        const QString k = dxf_diely::kluc_cesty(p);
        opakovane = opakovane || cesty.contains(k);
        cesty.insert(k);
    }
    const int vlakna = profil.isEmpty() && !opakovane ? pocet_vlakien() : 1;
    preved_vsetky(vykresy, profil, vlakna, zapis_vykres);
    dokonci_vsetky();

    QStringList mena;
    for (const QString &k : QProcessEnvironment::systemEnvironment().keys()) {
        const QString u = k.toUpper();
        if (u.startsWith(QLatin1String("QT_")) || u.startsWith(QLatin1String("QML")))
            mena << k;
    }
    std::sort(mena.begin(), mena.end(),
              [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    riadky << QStringLiteral("Qt premenné v prostredí: ") +
                  (mena.isEmpty() ? QStringLiteral("žiadne") : mena.join(QStringLiteral(", ")));

    QByteArray obsah = (riadky.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
#ifdef Q_OS_WIN
    obsah.replace("\n", "\r\n");
#endif
    try {
        zapis::zapis_subor(vystup, obsah);
    } catch (const zapis::ChybaZapisu &e) {
        throw std::runtime_error(
            QStringLiteral("súhrn %1 sa nedá zapísať: %2").arg(vystup, e.dovod).toStdString());
    }
    return 0;
}

} // namespace app

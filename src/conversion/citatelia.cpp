#include "conversion/citatelia.h"

#include "loading/dxf_poistka.h"
#include "readers/hicad/dxf_diery_hicad.h"
#include "readers/tekla/tekla_anonym.h"
#include "readers/tekla/tekla_spracuj.h"
#include "readers/tekla/tekla_zoznam.h"

#include <QFileInfo>

#include <mutex>
#include <utility>

namespace dxf_diery {

CitatelFn::CitatelFn(QString meno, Druh druh, Rozpozna rozpozna, Citaj citaj, bool po_rozlozeni)
    : meno_(std::move(meno)), druh_(druh), rozpozna_(std::move(rozpozna)), citaj_(std::move(citaj)),
      po_rozlozeni_(po_rozlozeni)
{}

bool CitatelFn::rozpozna(const dxf::Document &doc) const
{
    return !rozpozna_ || rozpozna_(doc);
}

Diely CitatelFn::citaj(const QString &path, dxf::Document &doc, const Nastavenia &n) const
{
    return citaj_ ? citaj_(path, doc, n) : Diely{};
}

namespace {

// Tekla Structures exports: recognised by their "Part-" blocks in model space;
// its answer decides. The part engine joins through tekla_dxf::nastav_stroj.
class CitatelTekla : public Citatel
{
public:
    QString meno() const override { return QStringLiteral("tekla"); }
    Druh druh() const override { return Druh::Rozhoduje; }
    bool rozpozna(const dxf::Document &doc) const override { return tekla_dxf::je_tekla(doc); }
    Diely citaj(const QString &path, dxf::Document &doc, const Nastavenia &) const override
    {
        dxf_poistka::Rozpocet rozpocet(dxf_poistka::detail::meno_suboru(path));
        return tekla_dxf::spracuj_dokument(doc, tekla_dxf::stroj(), rozpocet);
    }
};

// Tekla exports whose blocks are anonymous: their blocks get the names of
// Tekla's own export (in the loaded document, once), and the Tekla reader
// after it reads the drawing. A sheet that cannot be named is refused with
// one record.
class CitatelTeklaAnonym : public Citatel
{
public:
    QString meno() const override { return QStringLiteral("tekla_anonym"); }
    Druh druh() const override { return Druh::Uprava; }
    bool rozpozna(const dxf::Document &doc) const override { return tekla_anonym::je_anonym(doc); }
    Diely citaj(const QString &path, dxf::Document &doc, const Nastavenia &) const override
    {
        try {
            tekla_anonym::pomenuj(doc);
        } catch (const tekla_anonym::ChybaPomenovania &e) {
            Vysledok r(QFileInfo(path).completeBaseName(), 1, QString(), 0.0);
            r.zdroj = QStringLiteral("nerozpoznaný výkres");
            r.kontrola << e.sprava();
            return {r};
        }
        return {};
    }
};

// Tekla drawings saved exploded into lines: one manual-action record per
// listed plate or profile; asked only when no reader found a part.
class CitatelTeklaZoznam : public Citatel
{
public:
    QString meno() const override { return QStringLiteral("tekla_zoznam"); }
    Druh druh() const override { return Druh::Nahradny; }
    bool rozpozna(const dxf::Document &doc) const override { return tekla_zoznam::je_tekla_rozbita(doc); }
    Diely citaj(const QString &path, dxf::Document &doc, const Nastavenia &) const override
    {
        return tekla_zoznam::spracuj(path, doc);
    }
};

// HiCAD part sheets: recognised by their part rows, so it is asked on every
// drawing that no reader before it took.
class CitatelHicad : public Citatel
{
public:
    QString meno() const override { return QStringLiteral("hicad"); }
    Druh druh() const override { return Druh::Skusa; }
    bool rozpozna(const dxf::Document &) const override { return true; }
    Diely citaj(const QString &path, dxf::Document &doc, const Nastavenia &n) const override
    {
        return _spracuj_hicad(path, doc, n.tolerancia_vyroby);
    }
};

std::mutex &citatelia_m()
{
    static std::mutex m;
    return m;
}

std::vector<CitatelPtr> &citatelia_()
{
    static std::vector<CitatelPtr> c = vychodzi_citatelia();
    return c;
}

} // namespace

std::vector<CitatelPtr> vychodzi_citatelia()
{
    return {std::make_shared<CitatelTeklaAnonym>(), std::make_shared<CitatelTekla>(),
            std::make_shared<CitatelHicad>(), std::make_shared<CitatelTeklaZoznam>()};
}

std::vector<CitatelPtr> citatelia()
{
    std::lock_guard l(citatelia_m());
    return citatelia_();
}

void nastav_citatelov(std::vector<CitatelPtr> c)
{
    std::lock_guard l(citatelia_m());
    citatelia_() = std::move(c);
}

CitatelPtr citatel(const std::vector<CitatelPtr> &zoznam, const QString &meno)
{
    for (const CitatelPtr &c : zoznam)
        if (c && c->meno() == meno)
            return c;
    return nullptr;
}

} // namespace dxf_diery

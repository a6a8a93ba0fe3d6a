#pragma once
// The drawing readers as the dispatch sees them: each reader is one object that
// recognises its drawings and reads them. The dispatch asks the readers of one
// list in its order; a new reader is one more entry of the list
// (vychodzi_citatelia in citatelia.cpp), not a change of the dispatch.
#include "part/dxf_diery.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace dxf {
class Document;
}

namespace dxf_diery {

using Diely = std::vector<Vysledok>;

// Settings of one conversion, handed in by the caller (the window from its
// settings, the command line from its defaults).
struct Nastavenia
{
    // Production tolerance, mm: how far a length found from the dimensions
    // may differ from the labelled one.
    double tolerancia_vyroby = 1.0;
};

class Citatel
{
public:
    // How the dispatch treats the reader's answer.
    enum class Druh {
        // Recognised: its answer is the answer, even without parts.
        Rozhoduje,
        // Asked when it recognises the drawing; its answer counts only when it
        // names parts, else the dispatch goes on.
        Skusa,
        // Recognised: it reads only to prepare the drawing (names blocks) for
        // the readers after it; its answer is used only when it refuses the
        // drawing with records, and then it is final.
        Uprava,
        // Asked after every other reader, in order, before the drawing's block
        // references are exploded; its answer counts only when it names parts.
        Nahradny,
    };

    virtual ~Citatel() = default;
    // A short name ("hicad", "tekla", "plochy", ...) for tests and look-ups.
    virtual QString meno() const = 0;
    virtual Druh druh() const = 0;
    // Whether the loaded drawing is one of the reader's; called with the
    // document's lock held.
    virtual bool rozpozna(const dxf::Document &doc) const = 0;
    // The part records of the drawing `path` (the loader's document `doc`,
    // locked by the dispatch).
    virtual Diely citaj(const QString &path, dxf::Document &doc, const Nastavenia &n) const = 0;
    // Whether the dispatch asks the reader again, once, after exploding the
    // drawing's block references (a drawing drawn entirely in blocks).
    virtual bool po_rozlozeni() const { return false; }
};
using CitatelPtr = std::shared_ptr<const Citatel>;

// A reader made of functions (tests, small readers). An empty `rozpozna`
// recognises every drawing.
class CitatelFn : public Citatel
{
public:
    using Rozpozna = std::function<bool(const dxf::Document &)>;
    using Citaj = std::function<Diely(const QString &, dxf::Document &, const Nastavenia &)>;

    CitatelFn(QString meno, Druh druh, Rozpozna rozpozna, Citaj citaj, bool po_rozlozeni = false);
    QString meno() const override { return meno_; }
    Druh druh() const override { return druh_; }
    bool rozpozna(const dxf::Document &doc) const override;
    Diely citaj(const QString &path, dxf::Document &doc, const Nastavenia &n) const override;
    bool po_rozlozeni() const override { return po_rozlozeni_; }

private:
    QString meno_;
    Druh druh_;
    Rozpozna rozpozna_;
    Citaj citaj_;
    bool po_rozlozeni_;
};

// The readers of the converter, in the order the dispatch asks them.
std::vector<CitatelPtr> vychodzi_citatelia();

// The readers the dispatch uses (a copy); the default list until replaced.
std::vector<CitatelPtr> citatelia();
// Replaces the list (tests; set before any drawing is read).
void nastav_citatelov(std::vector<CitatelPtr> c);
// The reader of that name in the list, or nullptr.
CitatelPtr citatel(const std::vector<CitatelPtr> &zoznam, const QString &meno);

} // namespace dxf_diery

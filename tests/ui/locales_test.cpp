// The shipped locale files: every interface text the program passes to tr is
// a key of all nine files, every translation keeps the marks of its key, and
// every message template of every language translates an example of itself.
#include "ui/ui_preklad.h"
#include "ui/ui_reklama.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString LOCALES = QStringLiteral(ZV_SOURCE_DIR "/locales");

QJsonObject subor(const QString &kod)
{
    QFile f(LOCALES + QLatin1Char('/') + kod + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Decodes the escapes of a C++ string literal's body.
QString literal(const QString &telo)
{
    QString out;
    for (qsizetype i = 0; i < telo.size(); ++i) {
        if (telo.at(i) != QLatin1Char('\\') || i + 1 >= telo.size()) {
            out += telo.at(i);
            continue;
        }
        const QChar c = telo.at(++i);
        out += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
    }
    return out;
}

// Every text passed literally to tr (or to the loader's template translation,
// which is tr) in src/, with the file it is in.
std::vector<std::pair<QString, QString>> texty_tr()
{
    static const QRegularExpression volanie(
        QStringLiteral(R"re(\b(?:tr|preloz)\(\s*(?:QStringLiteral\(|QString::fromUtf8\(|u)?\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    static const QRegularExpression kus(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    std::vector<std::pair<QString, QString>> out;
    QDirIterator it(QStringLiteral(ZV_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        QFile f(cesta);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        auto m = volanie.globalMatch(text);
        while (m.hasNext()) {
            QString t;
            auto k = kus.globalMatch(m.next().captured(1));
            while (k.hasNext())
                t += literal(k.next().captured(1));
            out.emplace_back(t, cesta.mid(QStringLiteral(ZV_SOURCE_DIR).size() + 1));
        }
    }
    return out;
}

// The marks of a text: "{}" and "{name}", sorted.
QStringList znacky(const QString &t)
{
    static const QRegularExpression z(QStringLiteral(R"(\{\w*\})"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    auto it = z.globalMatch(t);
    while (it.hasNext())
        out << it.next().captured(0);
    out.sort();
    return out;
}

QStringList kluce(const QJsonObject &o)
{
    QStringList k;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!it.key().startsWith(QLatin1Char('_')))
            k << it.key();
    return k;
}

TEST(Locales, NineFilesWithTheSameKeysAndMarks)
{
    const QJsonObject sk = subor(QStringLiteral("sk"));
    ASSERT_FALSE(sk.isEmpty());
    for (const auto &[kod, meno] : ui_preklad::JAZYKY) {
        const QJsonObject o = subor(kod);
        SCOPED_TRACE(kod.toStdString());
        ASSERT_FALSE(o.isEmpty());
        EXPECT_EQ(kluce(o), kluce(sk));
        EXPECT_EQ(o.value(QStringLiteral("_hlasenia")).toObject().keys(),
                  sk.value(QStringLiteral("_hlasenia")).toObject().keys());
        for (const QJsonObject &cast : {o, o.value(QStringLiteral("_hlasenia")).toObject()})
            for (auto it = cast.begin(); it != cast.end(); ++it) {
                if (it.key().startsWith(QLatin1Char('_')))
                    continue;
                EXPECT_TRUE(it.value().isString() && !it.value().toString().isEmpty()) << it.key().toStdString();
                EXPECT_EQ(znacky(it.value().toString()), znacky(it.key()))
                    << it.key().toStdString() << " -> " << it.value().toString().toStdString();
                if (kod == u"sk") {
                    EXPECT_EQ(it.value().toString(), it.key());
                }
            }
    }
}

TEST(Locales, EveryTextPassedToTrIsAKey)
{
    const QJsonObject sk = subor(QStringLiteral("sk"));
    auto texty = texty_tr();
    ASSERT_GT(texty.size(), 3u);
    for (const QString &v : ui_reklama::VETY)
        texty.emplace_back(v, QStringLiteral("src/ui/ui_reklama.h"));
    texty.emplace_back(ui_reklama::text_odkazu(), QStringLiteral("src/ui/ui_reklama.cpp"));
    for (const auto &[t, kde] : texty)
        EXPECT_TRUE(sk.contains(t)) << "\"" << t.toStdString() << "\" (" << kde.toStdString()
                                    << ") is missing from the locale files";
}

// An example message of a template: every mark filled by a value it takes.
QString vypln(const QString &sablona, QHash<QString, QString> *hodnoty)
{
    static const QRegularExpression z(QStringLiteral(R"(\{(\w+)\})"), QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype od = 0;
    auto it = z.globalMatch(sablona);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString meno = m.captured(1);
        QString v = hodnoty->value(meno);
        if (v.isEmpty()) {
            v = meno.endsWith(QLatin1String("_s")) ? QStringLiteral("12")
                : meno.startsWith(QLatin1String("zoznam")) || meno == u"join" ? QStringLiteral("q1; q2")
                : QStringLiteral("Q%1").arg(hodnoty->size() + 1);
            hodnoty->insert(meno, v);
        }
        out += sablona.mid(od, m.capturedStart() - od) + v;
        od = m.capturedEnd();
    }
    return out + sablona.mid(od);
}

TEST(Locales, EveryLanguageLoadsAndTranslatesAnExampleOfEveryTemplate)
{
    ui_preklad::detail::nastav_priecinok(LOCALES);
    for (const auto &[kod, meno] : ui_preklad::JAZYKY) {
        if (kod == u"sk")
            continue;
        SCOPED_TRACE(kod.toStdString());
        ASSERT_EQ(ui_preklad::nacitaj(kod), kod);
        EXPECT_TRUE(ui_preklad::problem_nacitania().isEmpty()) << ui_preklad::problem_nacitania().toStdString();
        const QJsonObject h = subor(kod).value(QStringLiteral("_hlasenia")).toObject();
        for (auto it = h.begin(); it != h.end(); ++it) {
            QHash<QString, QString> hodnoty;
            const QString priklad = vypln(it.key(), &hodnoty);
            const QString ocakavane = vypln(it.value().toString(), &hodnoty);
            EXPECT_EQ(ui_preklad::preloz_hlasenie(priklad), ocakavane) << priklad.toStdString();
        }
    }
    ui_preklad::detail::nastav_priecinok(QString());
    ui_preklad::nacitaj(QStringLiteral("sk"));
}

} // namespace

namespace {

// Sentences as the readers and checks put them together, with the values they
// really carry (lists with ", ", places with spaces, nested reasons): each
// mark's kind must take such a value, and nested parts translate too.
TEST(Locales, SentencesBuiltInCodeTranslateWithRealValues)
{
    const struct
    {
        const char *sk, *en;
    } pripady[] = {
        {"hrana x 0…100, y 0…5: 2 čiary úkosu (z oboch strán?) — hĺbky z pohľadu nejednoznačné, v NC1 bez úkosu, "
         "skosenie podľa výkresu",
         "edge x 0…100, y 0…5: 2 bevel lines (from both sides?) — depths from the view ambiguous, no bevel in the NC1, "
         "chamfer as the drawing shows"},
        {"úkos hrany x 0…100, y 0: 30° cez celú hrúbku 10 (čiarkovaná čiara 5.8 mm od hrany — skosená strana "
         "odvrátená) → AK 4./5. stĺpec",
         "edge bevel x 0…100, y 0: 30° through the full thickness 10 (dashed line 5.8 mm from the edge — bevelled side "
         "turned away) → AK columns 4/5"},
        {"kóta 550 (naprieč): päta pri x≈50, x≈600 nemá prvok v NC1 — je tam nakreslená diera, v NC1 chýba",
         "dimension 550 (across): the end at x≈50, x≈600 has no feature in the NC1 — a hole is drawn there, missing "
         "from the NC1"},
        {"pohľad 3: skrytá hrana druhej pásnice x≈120, x≈480 — neznámy tvar, ručne",
         "view 3: hidden edge of the other flange x≈120, x≈480 — unknown shape, by hand"},
        {"položka kusovníka bez vlastného detailu vo výkrese — v montážnom pohľade 5 len z hrany alebo šikmo (tvar "
         "plochy nevidno), ručne",
         "parts-list item without a detail of its own in the drawing — in assembly view 5: only edge-on or at a slant "
         "(the shape of the face cannot be seen), by hand"},
        {"samokontrola: diera o x=120 y=40 Ø22: zasahuje do hornej pásnice — tak je to nakreslené, overiť",
         "self-check: hole o x=120 y=40 Ø22: reaches into the top flange — drawn that way, verify"},
        {"rúra: špic na konci nesedí s iným pohľadom — ručne",
         "tube: the point at the end does not agree with another view — by hand"},
        {"tabuľka dielu sa nedá prečítať (Blok 'A' nie je definovaný) — ručne",
         "the part table cannot be read (Block 'A' is not defined) — by hand"},
    };
    ui_preklad::detail::nastav_priecinok(LOCALES);
    ASSERT_EQ(ui_preklad::nacitaj(QStringLiteral("en")), QStringLiteral("en"));
    for (const auto &p : pripady)
        EXPECT_EQ(ui_preklad::preloz_hlasenie(QString::fromUtf8(p.sk)).toStdString(), p.en);
    ui_preklad::detail::nastav_priecinok(QString());
    ui_preklad::nacitaj(QStringLiteral("sk"));
}

} // namespace

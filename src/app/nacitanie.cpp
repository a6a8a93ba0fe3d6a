#include "app/nacitanie.h"
#include "app/app.h"

#include "app/dwg_vstup.h"
#include "conversion/dxf_diery_spracuj.h"
#include "core/vynimky.h"
#include "loading/dxf_chyby.h"
#include "loading/dxf_diely.h"
#include "loading/dxf_poistka.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QFileInfo>
#include <QMetaType>
#include <memory>
#include <typeinfo>

namespace app {

void registruj_typy()
{
    qRegisterMetaType<app::Diely>("app::Diely");
    qRegisterMetaType<app::Problemy>("app::Problemy");
}

namespace detail {

QString meno_vykresu(const QString &cesta)
{
    const QString meno = QFileInfo(cesta).fileName();
    const qsizetype bodka = meno.lastIndexOf(QLatin1Char('.'));
    return bodka > 0 ? meno.left(bodka) : meno;
}

QString druh(const std::exception &e)
{
    const QString d = dxf_chyby::druh_chyby(e);
    if (!d.isEmpty())
        return d;
    return vynimky::typ(e);
}

} // namespace detail

Nacitanie::Nacitanie(const QStringList &cesty_, const dxf_diery::Nastavenia &nastavenia_)
    : QObject(nullptr), cesty(cesty_), nastavenia(nastavenia_)
{
    registruj_typy();
}

dxf_diery::Nastavenia Nacitanie::aktualne_nastavenia()
{
    return nastavenia_prevodu();
}

void Nacitanie::run()
{
    const Diely diely; // stays empty: every part leaves with `cast`
    QStringList info, chyby;
    Problemy problemy_;
    const int m = int(cesty.size());
    for (int i = 0; i < m; ++i) {
        if (zastavit_.load())
            break;
        const QString &c = cesty.at(i);
        const QString meno = QFileInfo(c).fileName();
        Q_EMIT zacinam(i + 1, m, meno);
        // the file the loader read (a DWG's converted copy); empty until known
        QString cesta;
        // A drawing that gives no part, or fails, is not listed: nothing in
        // the window draws from its document, so the loader forgets it.
        auto uvolni = [&cesta] {
            if (!cesta.isEmpty())
                dxf_diely::uvolni(cesta);
        };
        try {
            cesta = dwg_vstup::je_dwg(c) ? dwg_vstup::dwg_na_dxf(c) : c;
            const QString vykres = detail::meno_vykresu(c);
            auto orig = std::make_shared<Original>(cesta);
            orig->zdroj = c;
            const std::vector<dxf_diery::Vysledok> rs = dxf_diery::spracuj(cesta, nastavenia);
            if (rs.empty())
                problemy_ << Problem{c, QStringLiteral("výkres bez dielov (0 dielov)")};
            Diely ds;
            ds.reserve(rs.size());
            std::shared_ptr<const Original> spolocny = std::move(orig);
            for (const auto &r : rs)
                ds.push_back(std::make_shared<Diel>(vykres, r, spolocny));
            Q_EMIT cast(ds, vykres);
            if (ds.empty())
                uvolni();
            info << _pocet_dielov_text(vykres, int(rs.size()));
        } catch (const dwg_vstup::DwgNepodporovane &e) {
            chyby << QString::fromUtf8(e.what());
        } catch (const dxf_poistka::ChybaPrevodu &e) {
            uvolni();
            const QString t = QString::fromUtf8(e.what());
            chyby << t;
            problemy_ << Problem{c, t.left(300)};
        } catch (const std::exception &e) {
            uvolni();
            if (const auto s = dxf_chyby::sprava_poskodeny(c, e); s && !s->isEmpty()) {
                chyby << *s;
                problemy_ << Problem{c, s->left(300)};
            } else {
                const QString sprava = QString::fromUtf8(e.what());
                const QString stopa =
                    QStringLiteral("%1: %2\n  pri čítaní výkresu %3").arg(detail::druh(e), sprava, c);
                chyby << meno + QStringLiteral(": ") + sprava + QLatin1Char('\n') + stopa.right(1200);
                problemy_ << Problem{c, (detail::druh(e) + QStringLiteral(": ") + sprava).left(300)};
            }
        } catch (...) {
            uvolni();
            const QString stopa = QStringLiteral("neznáma chyba\n  pri čítaní výkresu %1").arg(c);
            chyby << meno + QStringLiteral(": neznáma chyba\n") + stopa.right(1200);
            problemy_ << Problem{c, QStringLiteral("neznáma chyba")};
        }
    }
    if (!problemy_.isEmpty())
        Q_EMIT problemy(problemy_);
    Q_EMIT hotovo(diely,
                  info.isEmpty() ? ui_preklad::tr(QStringLiteral("nič")) : info.join(QStringLiteral(", ")));
    if (!chyby.isEmpty())
        Q_EMIT chyba(chyby.join(QStringLiteral("\n\n")));
}

} // namespace app

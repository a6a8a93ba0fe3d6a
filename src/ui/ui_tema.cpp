#include "ui/ui_tema.h"

#include "ui/qt_kompat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <mutex>
#include <vector>

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <windows.h>
#endif

namespace ui_tema {

namespace {

std::mutex g_mutex;
QString g_aktivna; // empty until set_theme / apply_theme (GUI thread)

// Role colours of each theme.
const QHash<QString, QString> &role_tmava()
{
    static const QHash<QString, QString> t = {
        {"text", "#e2e8f0"},           {"text.primary", "#e2e8f0"},   {"text_dim", "#94a3b8"},
        {"text.secondary", "#94a3b8"}, {"text.tertiary", "#736b5c"},  {"text.disabled", "#5C574E"},
        {"accent", "#3b82f6"},         {"accent.default", "#3b82f6"}, {"accent.fg", "#8FCBEF"},
        {"ok", "#7FD68A"},             {"success.fg", "#7FD68A"},     {"success.solid", "#4CAF50"},
        {"warn", "#F0C060"},           {"warning.fg", "#F0C060"},     {"error", "#F2B8B5"},
        {"error.fg", "#F2B8B5"},       {"error.solid", "#E04B42"},    {"manual", "#F0C060"},
        {"grade", "#7FD68A"},          {"semantic.grade.fg", "#7FD68A"}, {"bg", "#0b0f19"},
        {"surface.base", "#0b0f19"},   {"bg_alt", "#111827"},         {"surface.raised", "#111827"},
    };
    return t;
}

const QHash<QString, QString> &role_svetla()
{
    static const QHash<QString, QString> t = {
        {"text", "#242830"},           {"text.primary", "#242830"},   {"text_dim", "#4A443B"},
        {"text.secondary", "#4A443B"}, {"text.tertiary", "#736B5C"},  {"text.disabled", "#ADA695"},
        {"accent", "#1568B8"},         {"accent.default", "#1568B8"}, {"accent.fg", "#1F5F8B"},
        {"ok", "#2E6B32"},             {"success.fg", "#2E6B32"},     {"success.solid", "#2E7D32"},
        {"warn", "#8A5A00"},           {"warning.fg", "#8A5A00"},     {"error", "#B3261E"},
        {"error.fg", "#B3261E"},       {"error.solid", "#C4362D"},    {"manual", "#8A5A00"},
        {"grade", "#2E6B32"},          {"semantic.grade.fg", "#2E6B32"}, {"bg", "#F4F1EA"},
        {"surface.base", "#F4F1EA"},   {"bg_alt", "#E8E4DA"},         {"surface.raised", "#FAF8F3"},
    };
    return t;
}

struct Skupina
{
    const char *svetla;
    std::vector<const char *> tmave;
};

// Dark colours of the stylesheet, grouped by the light colour they become.
const std::vector<Skupina> &mapa_skupin()
{
    static const std::vector<Skupina> m = {
        {"#F4F1EA", {"#0b0f19", "#1a1a1a", "#121212", "#1e1e1e", "#0a0a0a"}},
        {"#E8E4DA", {"#111827", "#161616", "#0d0d0d", "#252525", "#262626", "#23272e"}},
        {"#E0DBCF", {"#0f172a"}},
        {"#D6D0C4", {"#1f2937", "#1f1f1f"}},
        {"#BEB8AA", {"#374151", "#334155", "#333333", "#333"}},
        {"#CBDFF5", {"#1e293b"}},
        {"#242830", {"#e2e8f0", "#f1f5f9", "#f8fafc", "#e0e0e0", "#eee"}},
        {"#4A443B",
         {"#94a3b8", "#64748b", "#586070", "#888888", "#888", "#c0c0c0", "#cccccc", "#ccc", "#b0b0b0",
          "#cbd5e1", "#cdd", "#cfcfcf"}},
        {"#6B6459", {"#4b5563"}},
        {"#736B5C",
         {"#6b7280", "#666666", "#666", "#aaaaaa", "#aaa", "#999999", "#999", "#777777", "#777", "#9e9e9e"}},
        {"#DAD5C8", {"#2a2a2a", "#3a3a3a", "#222222", "#222", "#2d2d2d"}},
        {"#C4BEAF", {"#444444", "#444"}},
        {"#3A362E", {"#d0d0d0", "#d4d4d4", "#ddd"}},
        {"#2E6B32",
         {"#69f0ae", "#86efac", "#aed581", "#22c55e", "#476b2a", "#66bb6a", "#22aa55", "#c8f0c8", "#4caf50"}},
        {"#E4EFE1", {"#1f3a1f", "#0d2818", "#1b3a1b", "#1b241b", "#1a2a1a", "#1e4620"}},
        {"#2E7D32", {"#2e7d32"}},
        {"#8A5A00",
         {"#ffaa00", "#ff8800", "#ffb74d", "#ffe08a", "#ffd600", "#ffd700", "#ff9e40", "#ffcc80", "#ffd699",
          "#ffb300", "#f0a030", "#f0d0a0", "#7d5000", "#ff9800"}},
        {"#B3261E",
         {"#ff5252", "#ff5555", "#ff7070", "#f44336", "#f2b8b5", "#d32f2f", "#662222", "#b00020", "#ff9999",
          "#e57373", "#cc3333", "#a00c24", "#ff8888", "#e53935"}},
        {"#1F5F8B", {"#64b5f6", "#90caf9", "#8fcbef", "#4fc3f7", "#80d8ff", "#66aaff", "#0277bd", "#b0c8f0"}},
        {"#1568B8", {"#2196f3", "#1a82e2", "#3b82f6", "#1976d2", "#1565c0"}},
        {"#0F5296", {"#2563eb", "#1d4ed8", "#1a6ec2"}},
        {"#F9E3E1", {"#2b1614", "#3a1a1a", "#7d1a1a", "#3a2222", "#4a2222"}},
        {"#E1EDF5", {"#e1edf5", "#e3f2fd", "#1a1a2a", "#1f3a52", "#1a2a3a", "#1c3048"}},
        {"#FBE4C4", {"#7a3000", "#5a3a00", "#3a2a00", "#2a1a0a", "#4a2c00", "#4a3410"}},
        {"#B45309", {"#ff6600", "#cc8800", "#ff8a65", "#ff7043"}},
        {"#ECE8DE", {"#1a1a2e", "#141414"}},
        {"#8A8172", {"#555555", "#555"}},
        {"#0F3D6E", {"#0d47a1"}},
        {"#C4362D", {"#c8102e", "#c81030", "#e01535"}},
        {"#DDEAF2", {"#1a3a4a"}},
        {"#0F766E", {"#5eead4"}},
        {"#C4BCA8", {"#3a3f47"}},
        {"#5C574E", {"#475569"}},
        {"#EBE3F1", {"#2a1a3a", "#2a2a3a"}},
        {"#7A3F9E", {"#6a1a9a", "#bb86fc"}},
    };
    return m;
}

// Key (lower case, without "#") to light colour, six-digit keys first.
struct Polozka
{
    QString kluc;
    QString svetla;
};

const std::vector<Polozka> &mapa_poradie()
{
    static const std::vector<Polozka> p = [] {
        std::vector<Polozka> sest, tri;
        for (const Skupina &s : mapa_skupin())
            for (const char *k : s.tmave) {
                Polozka pl{QString::fromLatin1(k + 1), QString::fromLatin1(s.svetla)};
                (pl.kluc.size() == 6 ? sest : tri).push_back(pl);
            }
        sest.insert(sest.end(), tri.begin(), tri.end());
        return sest;
    }();
    return p;
}

bool hex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

QString text_hodnoty(QSettings *s, const QString &k, const QVariant &inak)
{
    if (!s)
        return inak.toString();
    return s->value(k, inak).toString();
}

std::optional<double> cislo(QSettings *s, const QString &k, double inak)
{
    if (!s)
        return inak;
    const QVariant v = s->value(k, inak);
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

bool zapnute_okrem_nie(QSettings *s, const QString &k)
{
    const QString t = text_hodnoty(s, k, true).trimmed().toLower();
    return !(t == u"false" || t == u"0" || t == u"no" || t == u"nie");
}

} // namespace

namespace kluc {

QString tema(QSettings *s)
{
    return detail::normalizuj(text_hodnoty(s, QStringLiteral("tema"), QStringLiteral("light")));
}

QString jazyk(QSettings *s)
{
    static const QStringList kody = {"sk", "en", "cs", "de", "pl", "hu", "fr", "it", "es"};
    const QString j = text_hodnoty(s, QStringLiteral("jazyk"), QStringLiteral("sk"));
    return kody.contains(j) ? j : QStringLiteral("sk");
}

QString akost(QSettings *s)
{
    return text_hodnoty(s, QStringLiteral("akost"), QString());
}

QStringList akosti_vlastne(QSettings *s)
{
    if (!s)
        return {};
    const QVariant v = s->value(QStringLiteral("akosti_vlastne"), QStringList());
    QStringList out;
    const QVariantList polozky = v.typeId() == QMetaType::QString ? QVariantList{v} : v.toList();
    for (const QVariant &p : polozky) {
        const QString t = p.toString().trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

std::optional<double> tolerancia(QSettings *s)
{
    return cislo(s, QStringLiteral("tolerancia"), 1.0);
}

std::optional<double> kusovnik_tolerancia(QSettings *s)
{
    return cislo(s, QStringLiteral("kusovnik_tolerancia"), 1.0);
}

bool kolizie(QSettings *s)
{
    const QString t = text_hodnoty(s, QStringLiteral("kolizie"), QStringLiteral("false")).toLower();
    return t == u"true" || t == u"1";
}

QString koty_x(QSettings *s)
{
    return text_hodnoty(s, QStringLiteral("koty_x"), QStringLiteral("postupne")) == u"retaz"
               ? QStringLiteral("retaz")
               : QStringLiteral("postupne");
}

bool nahlad_zozadu(QSettings *s)
{
    const QString t = text_hodnoty(s, QStringLiteral("nahlad_zozadu"), QStringLiteral("0"));
    return t == u"1" || t == u"true";
}

bool nahlad_skratit(QSettings *s)
{
    const QString t = text_hodnoty(s, QStringLiteral("nahlad_skratit"), QStringLiteral("1"));
    return t == u"1" || t == u"true";
}

QString profil_zameny(QSettings *s)
{
    const QString t = text_hodnoty(s, QStringLiteral("profil_zameny"), QStringLiteral("{}"));
    return t.isEmpty() ? QStringLiteral("{}") : t;
}

bool aktualizacie_auto(QSettings *s)
{
    return zapnute_okrem_nie(s, QStringLiteral("aktualizacie/auto"));
}

bool statistika_anonymna(QSettings *s)
{
    return zapnute_okrem_nie(s, QStringLiteral("statistika/anonymna"));
}

QString spracovanie_email(QSettings *s)
{
    return text_hodnoty(s, QStringLiteral("spracovanie/email"), QString()).trimmed();
}

QString plechy_dxf_ciel(QSettings *s)
{
    return text_hodnoty(s, QStringLiteral("plechy_dxf_ciel"), QString());
}

QString kusovnik_priecinok(QSettings *s)
{
    return text_hodnoty(s, QStringLiteral("kusovnik_priecinok"), QString());
}

void pridaj_vlastnu_akost(QSettings *s, const QString &akost, const QStringList &vstavane)
{
    const QString a = akost.trimmed();
    if (!s || a.isEmpty() || vstavane.contains(a))
        return;
    QStringList l = akosti_vlastne(s);
    l.removeAll(a);
    l.prepend(a);
    while (l.size() > 15)
        l.removeLast();
    s->setValue(QStringLiteral("akosti_vlastne"), l);
}

} // namespace kluc

namespace detail {

const QString LIGHT_OVERRIDE = QStringLiteral(
    "\n/* light theme: texts that are light on the dark stylesheet */\n"
    "#HeaderTitle { color: #242830; }\n"
    "QTableWidget::item:selected { color: #0F3D6E; }\n"
    "QPushButton.NavBtn:checked { color: #1A6FD0; border-left-color: #1A6FD0; }\n"
    "QComboBox::down-arrow { border-top-color: #242830; }\n");

QString normalizuj(const QString &name)
{
    const QString n = name.toLower();
    return n == u"dark" ? QStringLiteral("dark") : QStringLiteral("light");
}

QString _apply_map(const QString &qss)
{
    QString t = qss;
    for (const Polozka &p : mapa_poradie()) {
        const qsizetype dlzka = p.kluc.size() + 1;
        qsizetype i = 0;
        while ((i = t.indexOf(QLatin1Char('#'), i)) >= 0) {
            const bool zhoda = i + dlzka <= t.size() &&
                               QStringView(t).mid(i + 1, p.kluc.size()).compare(p.kluc, Qt::CaseInsensitive) == 0 &&
                               (i + dlzka == t.size() || !hex(t.at(i + dlzka)));
            if (zhoda) {
                t.replace(i, dlzka, p.svetla);
                i += p.svetla.size();
            } else {
                ++i;
            }
        }
    }
    return t;
}

QString _base_qss_path()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("style.qss"));
}

void zabudni_aktivnu()
{
    std::lock_guard l(g_mutex);
    g_aktivna.clear();
}

namespace {
void titulok_platformy([[maybe_unused]] quintptr okno, [[maybe_unused]] int tmava)
{
#ifdef Q_OS_WIN
    HWND h = reinterpret_cast<HWND>(okno);
    BOOL hodnota = tmava;
    if (DwmSetWindowAttribute(h, 20, &hodnota, sizeof(hodnota)) != S_OK)
        DwmSetWindowAttribute(h, 19, &hodnota, sizeof(hodnota));
#endif
}

TitulkovaFunkcia &titulkova()
{
    static TitulkovaFunkcia f = titulok_platformy;
    return f;
}
} // namespace

TitulkovaFunkcia nastav_titulkovu_funkciu(TitulkovaFunkcia f)
{
    TitulkovaFunkcia stara = titulkova();
    titulkova() = f ? std::move(f) : TitulkovaFunkcia(titulok_platformy);
    return stara;
}

} // namespace detail

QString current_theme()
{
    {
        std::lock_guard l(g_mutex);
        if (!g_aktivna.isEmpty())
            return g_aktivna;
    }
    const auto s = nastavenia();
    return kluc::tema(s.get());
}

void set_theme(const QString &name)
{
    const QString t = detail::normalizuj(name);
    {
        std::lock_guard l(g_mutex);
        g_aktivna = t;
    }
    nastavenia()->setValue(QStringLiteral("tema"), t);
}

QString apply_theme(QApplication *app, const std::optional<QString> &theme)
{
    const QString t = detail::normalizuj(theme ? *theme : current_theme());
    {
        std::lock_guard l(g_mutex);
        g_aktivna = t;
    }
    QString base;
    QFile f(detail::_base_qss_path());
    if (f.exists() && f.open(QIODevice::ReadOnly))
        base = QString::fromUtf8(f.readAll());
    // The toolkit's colour-scheme hint (Qt 6.8 and later) makes widgets
    // without their own style follow the program's theme.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (app && app->styleHints())
        app->styleHints()->setColorScheme(t == u"dark" ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light);
#endif
    if (app)
        app->setStyleSheet(build_stylesheet(base, t));
    return t;
}

QString build_stylesheet(const QString &base_qss, const QString &theme)
{
    if (detail::normalizuj(theme) != u"light")
        return base_qss;
    return detail::_apply_map(base_qss) + QLatin1Char('\n') + detail::LIGHT_OVERRIDE;
}

QString themed_qss(const QString &qss, const std::optional<QString> &theme)
{
    const QString t = detail::normalizuj(theme ? *theme : current_theme());
    return t == u"light" ? detail::_apply_map(qss) : qss;
}

QString map_color(const QString &hex_color, const std::optional<QString> &theme)
{
    return themed_qss(hex_color, theme);
}

QString color(const QString &role, const std::optional<QString> &theme)
{
    const QString t = detail::normalizuj(theme ? *theme : current_theme());
    const auto &tab = t == u"dark" ? role_tmava() : role_svetla();
    const auto it = tab.constFind(role);
    return it != tab.constEnd() ? *it : tab.value(QStringLiteral("text"));
}

void apply_native_titlebar(QWidget *widget, const std::optional<QString> &theme)
{
    if (!widget)
        return;
    const QString t = detail::normalizuj(theme ? *theme : current_theme());
    QWidget *okno = widget->window();
    const quintptr h = static_cast<quintptr>(okno->winId()); // creates the native window if needed
    if (!h)
        return;
    try {
        detail::titulkova()(h, t == u"dark" ? 1 : 0);
    } catch (...) {
        // a cosmetic step never stops the program
    }
}

} // namespace ui_tema

#include "app/okno.h"
#include "app/akosti.h"
#include "app/o_programe.h"
#include "app/nastavenia.h"
#include "app/ukladanie.h"

#include "app/app.h"
#include "app/dwg_vstup.h"
#include "app/ui_export_plechov.h"
#include "check/samokontrola.h"
#include "core/cisla.h"
#include "loading/dxf_diely.h"
#include "preview/nc1_kreslenie.h"
#include "preview/paleta.h"
#include "ui/dialogy.h"
#include "ui/edicia.h"
#include "ui/ui_preklad.h"
#include "ui/ui_reklama.h"
#include "ui/ui_tema.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QThread>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

namespace {

// A pane that says what it lacks.
QLabel *prazdny_panel(const QString &text)
{
    auto *l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMinimumHeight(80);
    l->setStyleSheet(QStringLiteral("color:#888;border:1px dashed #999;"));
    return l;
}

QString vyplnene(QString sablona, const QString &kluc, const QString &hodnota)
{
    return sablona.replace(kluc, hodnota);
}

} // namespace

QString _text_bety()
{
    return ui_preklad::tr(QStringLiteral("BETA — interné použitie, nie na predaj"));
}

QString _titulok()
{
    QString t = NAZOV;
    if (edicia::je_beta())
        t += QStringLiteral(" — ") + _text_bety();
    return t;
}

QString _podla_vykresu()
{
    return ui_preklad::tr(QStringLiteral("— podľa výkresu —"));
}

QString _logo_cesta()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/assets/logo.png"));
}

QString _filter_vykresov()
{
    if (edicia::dwg_povolene())
        return ui_preklad::tr(QStringLiteral("Výkresy")) + QStringLiteral(" (*.dxf *.dwg *.DXF *.DWG)");
    return ui_preklad::tr(QStringLiteral("Výkresy")) + QStringLiteral(" (*.dxf *.DXF)");
}

// ------------------------------------------------------------------ construction

Okno::Okno() : QMainWindow(nullptr)
{
    registruj_typy();
    setWindowTitle(_titulok());
    setAcceptDrops(true);
    resize(1600, 950);

    _nast = ui_tema::nastavenia();

    // ---- toolbar
    tb = new QToolBar(this);
    addToolBar(Qt::TopToolBarArea, tb);
    act_otvor = tb->addAction(edicia::dwg_povolene() ? ui_preklad::tr(QStringLiteral("📂 Otvoriť DXF / DWG…"))
                                                     : ui_preklad::tr(QStringLiteral("📂 Otvoriť DXF…")));
    connect(act_otvor, &QAction::triggered, this, [this] { otvor(); });
    act_vystup = tb->addAction(ui_preklad::tr(QStringLiteral("📁 Priečinok pre NC1…")));
    connect(act_vystup, &QAction::triggered, this, [this] { vyber_vystup(); });
    act_kusovnik = tb->addAction(ui_preklad::tr(QStringLiteral("📋 Kusovník zákazky…")));
    _chyba_funkcie(act_kusovnik);
    act_vykroj = tb->addAction(ui_preklad::tr(QStringLiteral("✂ Vykrojiť diely…")));
    act_vykroj_spat = tb->addAction(ui_preklad::tr(QStringLiteral("↶ Vrátiť výkroje")));
    tb->addSeparator();
    tb->addWidget(new QLabel(ui_preklad::tr(QStringLiteral(" Akosť: "))));
    akost_vsetky = new QComboBox;
    akost_vsetky->setEditable(true);
    akost_vsetky->setInsertPolicy(QComboBox::NoInsert);
    if (_nast)
        akost_vsetky->setEditText(ui_tema::kluc::akost(_nast.get()));
    akost_vsetky->setMinimumWidth(150);
    akost_vsetky->setToolTip(ui_preklad::tr(QStringLiteral(
        "Akosť zo zoznamu alebo napíš vlastnú (zapamätá sa). „Pre všetky“ ju dá všetkým dielom, "
        "„Po profiloch…“ zvlášť každému profilu a hrúbke plechu.")));
    tb->addWidget(akost_vsetky);
    act_akost_vsetky = tb->addAction(ui_preklad::tr(QStringLiteral("Pre všetky")));
    akosti::napln_akosti(akost_vsetky, akosti::vlastne_akosti(*this));
    connect(act_akost_vsetky, &QAction::triggered, this, [this] { akosti::akost_pre_vsetky(*this); });
    act_akost_profily = tb->addAction(ui_preklad::tr(QStringLiteral("Po profiloch…")));
    connect(act_akost_profily, &QAction::triggered, this, [this] { akosti::akost_po_profiloch(*this); });
    tb->addSeparator();
    tb->addWidget(new QLabel(ui_preklad::tr(QStringLiteral(" Tolerancia ±mm: "))));
    tol = new QDoubleSpinBox;
    tol->setRange(0.1, 5.0);
    tol->setSingleStep(0.5);
    tol->setDecimals(1);
    tol->setToolTip(ui_preklad::tr(QStringLiteral(
        "Tolerancia výroby pre samokontrolu (EN 1090-2 príloha B: funkčné triedy 1 a 2 — nastav podľa triedy "
        "zákazky). Rozdiel kót v tolerancii = len ℹ, nad ňou chyba. Platí pre ďalšie otvorenie výkresu.")));
    if (_nast)
        if (const auto v = ui_tema::kluc::tolerancia(_nast.get()))
            TOLERANCIA_VYROBY.store(*v);
    tol->setValue(TOLERANCIA_VYROBY.load());
    connect(tol, &QDoubleSpinBox::valueChanged, this, [this](double v) { _zmena_tolerancie(v); });
    tb->addWidget(tol);
    chk_kolizie = new QCheckBox(ui_preklad::tr(QStringLiteral("kolízie dier")));
    chk_kolizie->setToolTip(
        ui_preklad::tr(QStringLiteral("Upozorniť na diery v stojine / pásnici / zaoblení pri stojine. Tak je "
                                      "to nakreslené a NC1 je správne — "
                                      "predvolene vypnuté (len pre kontrolu vŕtania).")));
    if (_nast)
        UKAZ_KOLIZIE.store(ui_tema::kluc::kolizie(_nast.get()));
    chk_kolizie->setChecked(UKAZ_KOLIZIE.load());
    connect(chk_kolizie, &QCheckBox::toggled, this, [this](bool on) { _zmena_kolizii(on); });
    tb->addWidget(chk_kolizie);
    tb->addSeparator();
    act_uloz_zelene = tb->addAction(ui_preklad::tr(QStringLiteral("💾 Uložiť všetky zelené")));
    connect(act_uloz_zelene, &QAction::triggered, this, [this] { ukladanie::uloz_zelene(*this); });
    act_export = tb->addAction(ui_preklad::tr(QStringLiteral("📐 Export plechov do DXF…")));
    connect(act_export, &QAction::triggered, this, &Okno::export_plechov);
    tb->addSeparator();
    act_tema = tb->addAction(ui_preklad::tr(QStringLiteral("🌓 Svetlý / tmavý")));
    connect(act_tema, &QAction::triggered, this, [this] { prepni_temu(*this); });
    act_nastavenia = tb->addAction(ui_preklad::tr(QStringLiteral("⚙ Nastavenia…")));
    connect(act_nastavenia, &QAction::triggered, this, [this] { nastavenia(*this); });
    act_poslat = tb->addAction(ui_preklad::tr(QStringLiteral("📨 Poslať na spracovanie…")));
    _chyba_funkcie(act_poslat);
    act_odoslane = tb->addAction(ui_preklad::tr(QStringLiteral("📨 Odoslané výkresy…")));
    _chyba_funkcie(act_odoslane);
    if (edicia::ota_povolena()) {
        act_aktualizacie = tb->addAction(ui_preklad::tr(QStringLiteral("🔄 Skontrolovať aktualizácie…")));
        _chyba_funkcie(act_aktualizacie);
    }
    act_o_programe = tb->addAction(ui_preklad::tr(QStringLiteral("ℹ O programe")));
    act_o_programe->setShortcut(QKeySequence(Qt::Key_F1));
    act_o_programe->setShortcutContext(Qt::WindowShortcut);
    connect(act_o_programe, &QAction::triggered, this, [this] { o_programe(*this); });
    tb->addSeparator();
    lbl_vystup = new QLabel;
    tb->addWidget(lbl_vystup);

    // ---- list pane
    filter = new QComboBox;
    filter->addItem(ui_preklad::tr(QStringLiteral("všetky")));
    filter->addItem(ui_preklad::tr(QStringLiteral("✓ hotové")));
    filter->addItem(ui_preklad::tr(QStringLiteral("⚠ na kontrolu")));
    filter->addItem(ui_preklad::tr(QStringLiteral("✗ ručne")));
    filter->addItem(ui_preklad::tr(QStringLiteral("💾 uložené")));
    filter->addItem(ui_preklad::tr(QStringLiteral("▢ len v zostave")));
    filter->addItem(ui_preklad::tr(QStringLiteral("⊘ vyradené")));
    filter_druh = new QComboBox;
    filter_druh->addItem(ui_preklad::tr(QStringLiteral("profily aj plechy")));
    filter_druh->addItem(ui_preklad::tr(QStringLiteral("len profily")));
    filter_druh->addItem(ui_preklad::tr(QStringLiteral("len plechy")));
    filter_skupina = new QComboBox;
    filter_skupina->setToolTip(
        ui_preklad::tr(QStringLiteral("Len diely jedného profilu alebo jednej hrúbky plechu")));
    hladaj = new QLineEdit;
    hladaj->setPlaceholderText(ui_preklad::tr(QStringLiteral("🔍 hľadať diel: pozícia, výkres, profil…")));
    hladaj->setToolTip(
        ui_preklad::tr(QStringLiteral("Viac slov = musia sedieť všetky (napr. „HEB 240 S355“). Ctrl+F")));
    hladaj->setClearButtonEnabled(true);
    zoznam = new QListWidget;
    zoznam->setContextMenuPolicy(Qt::CustomContextMenu);
    lbl_sucet = new QLabel;
    lbl_sucet->setWordWrap(true);
    connect(zoznam, &QListWidget::currentRowChanged, this, [this](int row) { vyber(row); });
    connect(filter, &QComboBox::currentIndexChanged, this, [this] { napln_zoznam(); });
    connect(filter_druh, &QComboBox::currentIndexChanged, this, [this] { _zmena_druhu(); });
    connect(filter_skupina, &QComboBox::currentIndexChanged, this, [this] { napln_zoznam(); });
    connect(hladaj, &QLineEdit::textChanged, this, [this] { napln_zoznam(); });
    auto *hladaj_skratka = new QShortcut(QKeySequence::Find, this);
    connect(hladaj_skratka, &QShortcut::activated, this, [this] {
        hladaj->setFocus();
        hladaj->selectAll();
    });
    reklama = new ui_reklama::ReklamaDralquin(_logo_cesta());
    lw = new QWidget;
    auto *ll = new QVBoxLayout(lw);
    ll->setContentsMargins(0, 0, 0, 0);
    auto *riadok = new QHBoxLayout;
    riadok->addWidget(filter);
    riadok->addWidget(filter_druh);
    ll->addLayout(riadok);
    ll->addWidget(filter_skupina);
    ll->addWidget(hladaj);
    ll->addWidget(zoznam);
    ll->addWidget(lbl_sucet);
    ll->addWidget(reklama);

    // ---- drawing panes
    orig =
        prazdny_panel(ui_preklad::tr(QStringLiteral("Pôvodný výkres sa v tomto okne zatiaľ nezobrazuje.")));
    nc1 = prazdny_panel(ui_preklad::tr(QStringLiteral("Náhľad NC1 sa v tomto okne zatiaľ nezobrazuje.")));
    top = new QWidget;
    tl = new QVBoxLayout(top);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(new QLabel(
        ui_preklad::tr(QStringLiteral("<b>Originál (výkres)</b> — koliesko zoom, dvojklik celý"))));
    tl->addWidget(orig, 1);
    bot = new QWidget;
    bl = new QVBoxLayout(bot);
    bl->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->addWidget(
        new QLabel(ui_preklad::tr(QStringLiteral("<b>Vyrobené NC1</b> (tak, ako ho prečíta Dralquin)"))));
    row->addStretch(1);
    chk_skrat = new QCheckBox(ui_preklad::tr(QStringLiteral("✂ skrátiť")));
    chk_skrat->setToolTip(ui_preklad::tr(QStringLiteral("Dlhý diel skrátený zlomami ako v PDF výkrese: jedna "
                                                        "mierka, diery v mierke, kóty ostávajú skutočné")));
    chk_skrat->setChecked(_nast && ui_tema::kluc::nahlad_skratit(_nast.get()));
    chk_rozvin = new QCheckBox(ui_preklad::tr(QStringLiteral("rúra: rozvin plášťa")));
    chk_rozvin->setToolTip(
        ui_preklad::tr(QStringLiteral("Rúry: ukázať rozvinutý plášť presne ako v NC1 (šírka π·D) namiesto "
                                      "bočného pohľadu — na porovnanie so "
                                      "Steel Projects")));
    cmb_meranie = new QComboBox;
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("📏 meranie vyp.")));
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("📏 vzdialenosť")));
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("📏 len v osi X")));
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("📏 len v osi Y")));
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("📐 uhol")));
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("✛ súradnice bodu")));
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("◎ info o diere")));
    cmb_meranie->addItem(ui_preklad::tr(QStringLiteral("⋯ rozteč")));
    cmb_meranie->setToolTip(ui_preklad::tr(
        QStringLiteral("Meranie na NC1: klik bod A, klik bod B — prichytí sa k rohu obrysu / stredu diery. "
                       "„len v osi X“ meria "
                       "vodorovnú vzdialenosť, aj keď body nemajú rovnaké y. Pravé tlačidlo / Esc zruší.")));
    chk_zozadu = new QCheckBox(ui_preklad::tr(QStringLiteral("⇋ zozadu")));
    chk_zozadu->setToolTip(ui_preklad::tr(QStringLiteral(
        "Kresliť diel otočený o 180° (pohľad zozadu) — len zobrazenie, NC1 ani tabuľka dier sa nemenia")));
    chk_zozadu->setChecked(_nast && ui_tema::kluc::nahlad_zozadu(_nast.get()));
    cmb_koty = new QComboBox;
    cmb_koty->addItem(ui_preklad::tr(QStringLiteral("kóty X od 0")));
    cmb_koty->addItem(ui_preklad::tr(QStringLiteral("kóty X reťaz")));
    cmb_koty->setToolTip(
        ui_preklad::tr(QStringLiteral("Kóty pozdĺž dielu: od 0 pri každej diere (ako súradnice v NC1) alebo "
                                      "reťaz vzdialeností medzi dierami")));
    cmb_koty->setCurrentIndex(_nast && ui_tema::kluc::koty_x(_nast.get()) == QLatin1String("retaz") ? 1 : 0);
    btn_pdf = new QPushButton(ui_preklad::tr(QStringLiteral("📄 PDF výkres")));
    btn_pdf->setToolTip(
        ui_preklad::tr(QStringLiteral("Výkres dielu do PDF (A4): pohľady s kótami, tabuľka dier, pečiatka")));
    // the preview's options have nothing to act on until a preview is handed in
    for (QWidget *w : std::initializer_list<QWidget *>{cmb_meranie, chk_rozvin, chk_skrat, chk_zozadu,
                                                       cmb_koty, btn_pdf}) {
        row->addWidget(w);
        w->setEnabled(false);
    }
    bl->addLayout(row);
    bl->addWidget(nc1, 1);
    stred = new QSplitter(Qt::Vertical);
    stred->addWidget(top);
    stred->addWidget(bot);
    stred->setSizes({420, 480});

    // ---- part panel
    pw = new QWidget;
    auto *pl = new QVBoxLayout(pw);
    lbl_nazov = new QLabel;
    lbl_nazov->setStyleSheet(QStringLiteral("font-size:15px;font-weight:bold"));
    lbl_diel = new QLabel;
    lbl_diel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbl_diel->setWordWrap(true);
    spravy = new QListWidget;
    spravy->setWordWrap(true);
    spravy->setMaximumHeight(150);
    spravy->setToolTip(ui_preklad::tr(
        QStringLiteral("Klik na hlásenie s miestom (x=…) ukáže to miesto v NC1 a vyberie dieru.")));
    ed_profil = new QComboBox;
    ed_profil->setEditable(true);
    ed_profil->setInsertPolicy(QComboBox::NoInsert);
    ed_profil->addItem(_podla_vykresu());
    ed_profil->addItems(dxf_diery::katalog_mien());
    auto *kompl = new QCompleter(ed_profil->model(), ed_profil);
    kompl->setCaseSensitivity(Qt::CaseInsensitive);
    kompl->setFilterMode(Qt::MatchContains);
    ed_profil->setCompleter(kompl);
    ed_profil->setToolTip(ui_preklad::tr(QStringLiteral(
        "Profil, podľa ktorého sa diel číta. Pri divnom alebo neznámom názve z výkresu vyber zodpovedajúci "
        "(napr. "
        "HEB240) — platí pre ten názov vo všetkých výkresoch; „— podľa výkresu —“ zámenu zruší.")));
    ed_akost = new QComboBox;
    ed_akost->setEditable(true);
    ed_akost->setInsertPolicy(QComboBox::NoInsert);
    ed_akost->setToolTip(ui_preklad::tr(QStringLiteral("Akosť tohto dielu — zo zoznamu alebo vlastná")));
    ed_pocet = new QSpinBox;
    ed_pocet->setRange(1, 99999);
    ed_dlzka = new QDoubleSpinBox;
    ed_dlzka->setRange(1, 30000);
    ed_dlzka->setDecimals(1);
    form = new QFormLayout;
    form->addRow(ui_preklad::tr(QStringLiteral("Profil")), ed_profil);
    form->addRow(ui_preklad::tr(QStringLiteral("Akosť")), ed_akost);
    form->addRow(ui_preklad::tr(QStringLiteral("Počet ks")), ed_pocet);
    form->addRow(ui_preklad::tr(QStringLiteral("Dĺžka mm")), ed_dlzka);
    btn_uprava = new QPushButton(ui_preklad::tr(QStringLiteral("✏ Upraviť")));
    btn_uprava->setCheckable(true);
    tab = new QTableWidget(0, 5);
    tab->setHorizontalHeaderLabels({ui_preklad::tr(QStringLiteral("Plocha")), QStringLiteral("x"),
                                    QStringLiteral("y"), QStringLiteral("Ø"),
                                    ui_preklad::tr(QStringLiteral("Typ"))});
    tab->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tab->setSelectionBehavior(QAbstractItemView::SelectRows);
    tab->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btn_pridaj = new QPushButton(ui_preklad::tr(QStringLiteral("＋ Diera")));
    btn_zmaz = new QPushButton(ui_preklad::tr(QStringLiteral("－ Zmazať")));
    btn_typ = new QPushButton(ui_preklad::tr(QStringLiteral("⚙ Závit / zahĺbenie…")));
    btn_typ->setToolTip(ui_preklad::tr(QStringLiteral("Vybranú dieru (alebo všetky rovnaké) zmeniť na závit "
                                                      "M, G, NPT, UNC … alebo jej doplniť zahĺbenie.")));
    btn_koniec = new QPushButton(ui_preklad::tr(QStringLiteral("⇄ Otočiť koniec↔koniec")));
    btn_koniec->setToolTip(
        ui_preklad::tr(QStringLiteral("Ten istý kus, len vložený do stroja z druhého konca.")));
    btn_prevrat = new QPushButton(ui_preklad::tr(QStringLiteral("⇅ Prevrátiť hore↔dole")));
    btn_prevrat->setToolTip(
        ui_preklad::tr(QStringLiteral("Ten istý kus, otočený hore nohami (len I/H profily).")));
    btn_zrkadli = new QPushButton(ui_preklad::tr(QStringLiteral("↕ Zrkadliť y (plocha diery)")));
    btn_zrkadli->setToolTip(
        ui_preklad::tr(QStringLiteral("OPRAVA čítania výkresu: y → šírka − y na ploche vybranej diery")) +
        QLatin1Char('\n') +
        ui_preklad::tr(QStringLiteral("(napr. päta L alebo chrbát U na opačnej strane).")));
    btn_vymen = new QPushButton(ui_preklad::tr(QStringLiteral("⇆ Vymeniť plochy o↔u")));
    btn_vymen->setToolTip(
        ui_preklad::tr(QStringLiteral("OPRAVA čítania výkresu: diery z hornej pásnice do spodnej a naopak")) +
        QLatin1Char('\n') + ui_preklad::tr(QStringLiteral("(pri rovnoramennom L: rameno v ↔ u).")));
    btn_spat = new QPushButton(ui_preklad::tr(QStringLiteral("↶ Späť")));
    btn_vpred = new QPushButton(ui_preklad::tr(QStringLiteral("↷ Vpred")));
    btn_obnov = new QPushButton(ui_preklad::tr(QStringLiteral("⟲ Pôvodné")));
    btn_uloz = new QPushButton(ui_preklad::tr(QStringLiteral("💾 Uložiť NC1")));
    btn_uloz->setStyleSheet(QStringLiteral("font-weight:bold;padding:8px"));
    pl->addWidget(lbl_nazov);
    pl->addWidget(lbl_diel);
    pl->addWidget(spravy);
    pl->addLayout(form);
    pl->addWidget(btn_uprava);
    pl->addWidget(tab, 1);
    auto *grid = new QHBoxLayout;
    grid->addWidget(btn_pridaj);
    grid->addWidget(btn_zmaz);
    grid->addWidget(btn_typ);
    pl->addLayout(grid);
    auto *grid2 = new QHBoxLayout;
    grid2->addWidget(btn_koniec);
    grid2->addWidget(btn_prevrat);
    pl->addLayout(grid2);
    auto *grid2b = new QHBoxLayout;
    grid2b->addWidget(btn_zrkadli);
    grid2b->addWidget(btn_vymen);
    pl->addLayout(grid2b);
    auto *grid3 = new QHBoxLayout;
    grid3->addWidget(btn_spat);
    grid3->addWidget(btn_vpred);
    grid3->addWidget(btn_obnov);
    pl->addLayout(grid3);
    pl->addWidget(btn_uloz);
    // the panel shows the part; editing its profile and grade stays disabled
    for (QWidget *w : std::initializer_list<QWidget *>{ed_profil, ed_akost, btn_uprava})
        w->setEnabled(false);
    connect(btn_uloz, &QPushButton::clicked, this, [this] { ukladanie::uloz(*this); });
    connect(btn_pdf, &QPushButton::clicked, this, [this] { ukladanie::pdf_vykres(*this); });

    spl = new QSplitter(Qt::Horizontal);
    spl->addWidget(lw);
    spl->addWidget(stred);
    spl->addWidget(pw);
    spl->setSizes({260, 1000, 360});
    setCentralWidget(spl);

    statusBar()->showMessage(edicia::dwg_povolene()
                                 ? ui_preklad::tr(QStringLiteral("Otvor DXF alebo DWG výkres."))
                                 : ui_preklad::tr(QStringLiteral("Otvor DXF výkres.")));
    // The NC1 preview, told the stored options before their boxes are connected.
    auto *nahlad = new nc1_kreslenie::Nc1Pohlad;
    nc1_kreslenie::nastav_temu(ui_tema::current_theme() == QLatin1String("dark"));
    nahlad->nastav_skratit(chk_skrat->isChecked());
    nahlad->nastav_zozadu(chk_zozadu->isChecked());
    nahlad->nastav_koty_x(_rezim_kot());
    nastav_nahlad(nahlad);
    connect(cmb_meranie, &QComboBox::currentIndexChanged, nahlad, [nahlad](int i) {
        static const char *const rezimy[] = {"", "volne", "x", "y", "uhol", "bod", "diera", "roztec"};
        nahlad->nastav_meranie(i > 0 && i < 8 ? QString::fromLatin1(rezimy[i]) : QString());
    });
    connect(chk_rozvin, &QCheckBox::toggled, nahlad, &nc1_kreslenie::Nc1Pohlad::nastav_rozvin);
    connect(chk_skrat, &QCheckBox::toggled, this, [this](bool on) { _zmena_skratenia(on); });
    connect(chk_zozadu, &QCheckBox::toggled, this, [this](bool on) { _zmena_zozadu(on); });
    connect(cmb_koty, &QComboBox::currentIndexChanged, this, [this] { _zmena_kot(); });

    _pripoj_panel();
    rezim_uprav(false);
    _obnov_vykroj_akcie();
    napln_zoznam();
}

Okno::~Okno()
{
    _zastav_beh();
}

void Okno::_chyba_funkcie(QAction *a)
{
    a->setEnabled(false);
    a->setToolTip(ui_preklad::tr(QStringLiteral("Táto funkcia zatiaľ nie je v programe.")));
}

void Okno::nastav_original(QWidget *w)
{
    delete tl->replaceWidget(orig, w); // the old layout item is the caller's
    orig->deleteLater();
    orig = w;
}

void Okno::_styl_temy()
{
    nc1_kreslenie::nastav_temu(ui_tema::current_theme() == QLatin1String("dark"));
    // The original-drawing scenes are drawn again in the new colours at the next selection.
    obrazok_originalu::TMAVA = ui_tema::current_theme() == QLatin1String("dark");
    for (const auto &d : diely)
        if (d->original)
            d->original->vycisti_cache();
    if (auto *o = obrazok())
        o->styl_temy();
    nc1->update();
    if (auto *r = qobject_cast<ui_reklama::ReklamaDralquin *>(reklama))
        r->styl_temy();
    _styl_panelov(*this);
    napln_zoznam();
}

void Okno::nastav_nahlad(QWidget *w)
{
    delete bl->replaceWidget(nc1, w); // the old layout item is the caller's
    nc1->deleteLater();
    nc1 = w;
    for (QWidget *c : std::initializer_list<QWidget *>{cmb_meranie, chk_rozvin, chk_skrat, chk_zozadu, cmb_koty, btn_pdf})
        c->setEnabled(true);
}

void Okno::_obnov_vykroj_akcie()
{
    act_vykroj_spat->setEnabled(false);
    act_vykroj_spat->setToolTip(
        ui_preklad::tr(QStringLiteral("Nie je čo vrátiť — pri tomto výkrese sa výkroje nepoužili.")));
    act_vykroj->setEnabled(false);
    if (!aktual)
        act_vykroj->setToolTip(ui_preklad::tr(QStringLiteral("Najprv otvor výkres a vyber diel.")));
    else
        act_vykroj->setToolTip(ui_preklad::tr(QStringLiteral("Táto funkcia zatiaľ nie je v programe.")));
}

// ------------------------------------------------------------------ options

void Okno::_zmena_tolerancie(double v)
{
    TOLERANCIA_VYROBY.store(v);
    if (_nast)
        _nast->setValue(QStringLiteral("tolerancia"), v);
    statusBar()->showMessage(vyplnene(
        ui_preklad::tr(QStringLiteral("Tolerancia výroby ±{v} mm — platí pre ďalšie otvorenie výkresu.")),
        QStringLiteral("{v}"), zoznam_dielov::kratke(v)));
}

QString Okno::_rezim_kot() const
{
    return cmb_koty && cmb_koty->currentIndex() == 1 ? QStringLiteral("retaz") : QStringLiteral("postupne");
}

void Okno::_zmena_skratenia(bool on)
{
    if (auto *n = qobject_cast<nc1_kreslenie::Nc1Pohlad *>(nc1))
        n->nastav_skratit(on);
    if (_nast)
        _nast->setValue(QStringLiteral("nahlad_skratit"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void Okno::_zmena_zozadu(bool on)
{
    if (auto *n = qobject_cast<nc1_kreslenie::Nc1Pohlad *>(nc1))
        n->nastav_zozadu(on);
    if (_nast)
        _nast->setValue(QStringLiteral("nahlad_zozadu"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void Okno::_zmena_kot()
{
    if (auto *n = qobject_cast<nc1_kreslenie::Nc1Pohlad *>(nc1))
        n->nastav_koty_x(_rezim_kot());
    if (_nast)
        _nast->setValue(QStringLiteral("koty_x"), _rezim_kot());
}

void Okno::_zmena_kolizii(bool on)
{
    UKAZ_KOLIZIE.store(on);
    if (_nast)
        _nast->setValue(QStringLiteral("kolizie"), on);
    napln_zoznam();
    obnov_diel();
}

// ------------------------------------------------------------------ opening

void Okno::otvor()
{
    const QStringList c = dialogy::sluzba().otvor_subory(this, ui_preklad::tr(QStringLiteral("Výkresy")),
                                                         QString(), _filter_vykresov());
    if (!c.isEmpty())
        nacitaj(c);
}

QStringList Okno::_vykresy(const QMimeData *data)
{
    QStringList out;
    if (!data)
        return out;
    for (const QUrl &u : data->urls()) {
        if (!u.isLocalFile())
            continue;
        const QString p = u.toLocalFile();
        const QString m = p.toLower();
        if (m.endsWith(QLatin1String(".dxf")) || m.endsWith(QLatin1String(".dwg")))
            out << p;
    }
    return out;
}

void Okno::dragEnterEvent(QDragEnterEvent *e)
{
    if (!_vykresy(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void Okno::dragMoveEvent(QDragMoveEvent *e)
{
    if (!_vykresy(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void Okno::dropEvent(QDropEvent *e)
{
    const QStringList c = _vykresy(e->mimeData());
    if (c.isEmpty())
        return;
    e->acceptProposedAction();
    nacitaj(c);
}

QStringList Okno::_odmietni_dwg(const QStringList &cesty)
{
    if (edicia::dwg_povolene())
        return cesty;
    QStringList dwg, ostatne;
    for (const QString &c : cesty)
        (dwg_vstup::je_dwg(c) ? dwg : ostatne) << c;
    if (!dwg.isEmpty()) {
        const QString veta = dwg_vstup::sprava_dwg_nepodporovane();
        statusBar()->showMessage(veta);
        QStringList riadky;
        for (const QString &c : dwg)
            riadky << QFileInfo(c).fileName() + QStringLiteral(": ") + veta;
        dialogy::varovanie(this, ui_preklad::tr(QStringLiteral("DWG nie je podporované")),
                           riadky.join(QStringLiteral("\n\n")));
    }
    return ostatne;
}

// ------------------------------------------------------------------ the loading run

QString Okno::_text_dvakrat() const
{
    return vyplnene(ui_preklad::tr(QStringLiteral("Už je v zozname, znova sa nenačíta: {}")),
                    QStringLiteral("{}"), _dvakrat.join(QStringLiteral(", ")));
}

QString Okno::_zdroj(const DielPtr &d) const
{
    return zdroj_diela(*d);
}

QStringList Okno::_rozbal_priecinky(const QStringList &cesty)
{
    QStringList out;
    for (const QString &c : cesty) {
        const QFileInfo fi(c);
        if (!fi.isDir()) {
            out << c;
            continue;
        }
        QStringList v;
        for (const QFileInfo &f : QDir(c).entryInfoList(QDir::Files, QDir::Name)) {
            const QString m = f.fileName().toLower();
            if (m.endsWith(QLatin1String(".dxf")) || m.endsWith(QLatin1String(".dwg")))
                v << f.filePath();
        }
        out << v;
    }
    return out;
}

void Okno::nacitaj(const QStringList &cesty_)
{
    // a folder named on the command line opens the drawings in it
    QStringList cesty = _odmietni_dwg(_rozbal_priecinky(cesty_));
    // a drawing already listed, being read or waiting is not read again: its
    // parts would stand twice and their NC1 files be saved over each other
    QSet<QString> zname;
    for (const DielPtr &d : diely)
        zname.insert(dxf_diely::kluc_cesty(_zdroj(d)));
    for (const QString &c : _beh + _fronta)
        zname.insert(dxf_diely::kluc_cesty(c));
    QStringList nove, dvakrat;
    for (const QString &c : cesty) {
        const QString k = dxf_diely::kluc_cesty(c);
        if (zname.contains(k)) {
            dvakrat << QFileInfo(c).fileName();
            continue;
        }
        zname.insert(k);
        nove << c;
    }
    if (!dvakrat.isEmpty()) {
        // said now, and again in the summary of the run that follows
        _dvakrat += dvakrat;
        statusBar()->showMessage(_text_dvakrat());
    }
    if (nove.isEmpty()) {
        _dvakrat.clear();
        return;
    }
    if (bezi()) {
        _fronta += nove;
        statusBar()->showMessage(vyplnene(ui_preklad::tr(QStringLiteral("Čítam výkresy… ďalšie čakajú: {n}")),
                                          QStringLiteral("{n}"), QString::number(_fronta.size())));
        return;
    }
    _spusti(nove);
}

void Okno::_spusti(const QStringList &cesty)
{
    statusBar()->showMessage(ui_preklad::tr(QStringLiteral("Čítam výkresy…")));
    if (vystup.isEmpty()) {
        vystup = QDir(QFileInfo(cesty.front()).absolutePath()).filePath(QStringLiteral("NC1"));
        lbl_vystup->setText(QStringLiteral("  NC1 → ") + vystup);
    }
    _problemove.clear();
    _beh = cesty;
    _th = new QThread;
    _w = new Nacitanie(cesty);
    _w->moveToThread(_th);
    connect(_th, &QThread::started, _w, &Nacitanie::run);
    connect(_w, &Nacitanie::zacinam, this, &Okno::_zacinam);
    connect(_w, &Nacitanie::problemy, this, &Okno::_zapamataj_problemy);
    connect(_w, &Nacitanie::cast, this, &Okno::_nacitany_vykres);
    connect(_w, &Nacitanie::hotovo, this, &Okno::nacitane);
    connect(_w, &Nacitanie::chyba, this, &Okno::_chyba_nacitania);
    connect(_w, &Nacitanie::hotovo, _th, &QThread::quit);
    connect(_w, &Nacitanie::chyba, _th, &QThread::quit);
    connect(_th, &QThread::finished, this, &Okno::_koniec_behu);
    _th->start();
}

void Okno::_koniec_behu()
{
    // every report of the run has arrived: they were queued before the
    // thread's event loop ended
    _th->wait();
    delete _w;
    delete _th;
    _w = nullptr;
    _th = nullptr;
    _beh.clear();
    if (!_fronta.isEmpty()) {
        const QStringList dalsie = _fronta;
        _fronta.clear();
        _spusti(dalsie);
        return;
    }
    Q_EMIT nacitanie_skoncilo();
}

void Okno::_zastav_beh()
{
    _fronta.clear();
    if (!_th)
        return;
    _w->disconnect(this);
    _th->disconnect(this);
    _w->zastav();
    _th->quit();
    _th->wait();
    delete _w;
    delete _th;
    _w = nullptr;
    _th = nullptr;
    _beh.clear();
}

void Okno::closeEvent(QCloseEvent *e)
{
    if (bezi())
        statusBar()->showMessage(ui_preklad::tr(QStringLiteral("Čakám, kým sa dočíta rozčítaný výkres…")));
    _zastav_beh();
    QMainWindow::closeEvent(e);
}

void Okno::_zacinam(int i, int m, const QString &nazov)
{
    statusBar()->showMessage(
        vyplnene(vyplnene(vyplnene(ui_preklad::tr(QStringLiteral("Čítam výkres {i} z {m}: {nazov}")),
                                   QStringLiteral("{nazov}"), nazov),
                          QStringLiteral("{m}"), QString::number(m)),
                 QStringLiteral("{i}"), QString::number(i)));
}

void Okno::_nacitany_vykres(const Diely &nove, const QString &vykres)
{
    diely.insert(diely.end(), nove.begin(), nove.end());
    for (const DielPtr &d : nove) {
        const QString z = _zdroj(d);
        _problemove.removeIf([&z](const Problem &p) { return p.first == z; });
    }
    QSet<QString> mena;
    for (const DielPtr &d : diely)
        mena.insert(d->vykres);
    statusBar()->showMessage(
        vyplnene(vyplnene(ui_preklad::tr(QStringLiteral("Čítam výkresy… {n} hotových (posledný {vykres})")),
                          QStringLiteral("{vykres}"), vykres),
                 QStringLiteral("{n}"), QString::number(mena.size())));
    _naplanuj_prestavbu();
}

void Okno::_naplanuj_prestavbu()
{
    if (_prestavba_caka)
        return;
    _prestavba_caka = true;
    QMetaObject::invokeMethod(this, &Okno::_prestavba, Qt::QueuedConnection);
}

void Okno::_prestavba()
{
    if (!_prestavba_caka)
        return;
    _prestavba_caka = false;
    _prevezmi_z_inych_vykresov();
    napln_zoznam();
    _vyber_prvy();
}

void Okno::_vyber_prvy()
{
    if (!aktual && zoznam->count() > 0)
        zoznam->setCurrentRow(0);
}

void Okno::_zapamataj_problemy(const Problemy &polozky)
{
    for (const Problem &p : polozky) {
        auto it = std::find_if(_problemove.begin(), _problemove.end(),
                               [&p](const Problem &x) { return x.first == p.first; });
        if (it != _problemove.end())
            it->second = p.second;
        else
            _problemove << p;
    }
}

void Okno::nacitane(const Diely &nove, const QString &info)
{
    diely.insert(diely.end(), nove.begin(), nove.end());
    _prestavba_caka = false;
    _prevezmi_z_inych_vykresov();
    napln_zoznam();
    QString t = vyplnene(ui_preklad::tr(QStringLiteral("Načítané: {}")), QStringLiteral("{}"), info);
    if (!_problemove.isEmpty())
        t += QStringLiteral(" — ") +
             vyplnene(ui_preklad::tr(QStringLiteral("{n} výkresov sa nepodarilo previesť.")),
                      QStringLiteral("{n}"), QString::number(_problemove.size()));
    if (!_dvakrat.isEmpty())
        t += QStringLiteral(" — ") + _text_dvakrat();
    _dvakrat.clear();
    statusBar()->showMessage(t);
    _vyber_prvy();
}

void Okno::_chyba_nacitania(const QString &text)
{
    const QString poslat = _problemove.isEmpty() ? QString() : _problemove.front().first;
    if (dwg_vstup::ukaz_chybu_prevodnika(this, text, poslat))
        return;
    dialogy::kriticka(this, ui_preklad::tr(QStringLiteral("Chyba")), text);
}

void Okno::export_plechov()
{
    ui_export_plechov::export_plechov(
        {this, &diely, vystup, _nast.get(), [this](const QString &t) { statusBar()->showMessage(t); }});
}

void Okno::vyber_vystup()
{
    const QString d =
        dialogy::sluzba().priecinok(this, ui_preklad::tr(QStringLiteral("Priečinok pre NC1")), vystup);
    if (d.isEmpty())
        return;
    vystup = d;
    lbl_vystup->setText(QStringLiteral("  NC1 → ") + vystup);
}

void Okno::_prevezmi_z_inych_vykresov()
{
    zoznam_dielov::prevezmi_z_inych_vykresov(diely, aktual);
}

// ------------------------------------------------------------------ the part list

void Okno::napln_zoznam()
{
    QElapsedTimer cas;
    cas.start();
    const DielPtr pamat = aktual;
    _skupiny.vymaz();

    // group filter entries, keeping the chosen group while it exists
    const int druh = filter_druh->currentIndex();
    const QString zvolena = filter_skupina->currentData().toString();
    {
        const QSignalBlocker b(filter_skupina);
        filter_skupina->clear();
        int vyber_ = 0;
        const auto polozky = zoznam_dielov::polozky_skupin(diely, druh, _skupiny);
        for (std::size_t i = 0; i < polozky.size(); ++i) {
            filter_skupina->addItem(polozky[i].text,
                                    polozky[i].kluc.isEmpty() ? QVariant() : QVariant(polozky[i].kluc));
            if (!zvolena.isEmpty() && polozky[i].kluc == zvolena)
                vyber_ = int(i);
        }
        filter_skupina->setCurrentIndex(vyber_);
    }

    zoznam_dielov::Filtre f;
    f.stav = filter->currentIndex();
    if (_iba)
        f.iba = *_iba;
    f.druh = druh;
    f.skupina = filter_skupina->currentData().toString();
    f.hladaj = hladaj->text();

    const bool tmava = ui_tema::current_theme() == QLatin1String("dark");
    {
        const QSignalBlocker b(zoznam);
        zoznam->setUpdatesEnabled(false);
        zoznam->clear();
        _zobrazene = zoznam_dielov::viditelne(diely, f, _skupiny);
        int riadok = -1;
        for (std::size_t i = 0; i < _zobrazene.size(); ++i) {
            const Diel &d = *_zobrazene[i];
            const QString &stav = _skupiny.stav(d);
            auto *it = new QListWidgetItem(zoznam_dielov::text_riadku(d, stav));
            it->setBackground(QBrush(QColor(zoznam_dielov::farba_stavu(stav, tmava))));
            zoznam->addItem(it);
            if (pamat && _zobrazene[i] == pamat)
                riadok = int(i);
        }
        // the selected part stays selected, with its edit mode and measuring
        // points: the row is only marked again, the part is not shown anew
        if (riadok >= 0)
            zoznam->setCurrentRow(riadok);
        zoznam->setUpdatesEnabled(true);
    }
    lbl_sucet->setText(zoznam_dielov::sucet(diely, int(_zobrazene.size()), _skupiny));
    ++prestavieb;
    najdlhsia_prestavba_ms = std::max(najdlhsia_prestavba_ms, cas.nsecsElapsed() / 1e6);
}

void Okno::_zmena_druhu()
{
    {
        const QSignalBlocker b(filter_skupina);
        filter_skupina->setCurrentIndex(0);
    }
    napln_zoznam();
}

void Okno::_obnov_polozku(DielPtr d)
{
    if (!d)
        d = aktual;
    const auto it = std::find(_zobrazene.begin(), _zobrazene.end(), d);
    if (!d || it == _zobrazene.end())
        return;
    QListWidgetItem *item = zoznam->item(int(it - _zobrazene.begin()));
    if (!item)
        return;
    item->setText(zoznam_dielov::text_riadku(*d));
    item->setBackground(QBrush(
        QColor(zoznam_dielov::farba_stavu(d->stav(), ui_tema::current_theme() == QLatin1String("dark")))));
}

} // namespace app

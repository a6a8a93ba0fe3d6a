#pragma once
// The main window: toolbar, the part list with its filters and search, the
// source drawing above the NC1 preview, the part panel, and the loading of
// drawings (file dialog, drag and drop, command line) on a worker thread.
//
// Threads: one loading run at a time, on a QThread of its own; drawings
// opened meanwhile wait in a queue and form the next run. The worker reports
// only by queued signals; parts arriving in one turn of the event loop are
// taken into the list by one rebuild. Closing the window during a run asks
// the worker to stop after its current drawing and waits for it.
//
// Panes filled by other parts of the program: the source drawing (`orig`),
// the NC1 preview (`nc1`) and the part panel. Until a widget is handed in
// with nastav_original / nastav_nahlad, a pane says what it lacks.
#include "app/nacitanie.h"
#include "app/zoznam_dielov.h"

#include "app/obrazok_view.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;
class QSpinBox;
class QSplitter;
class QGraphicsScene;
class QListWidgetItem;
class QTableWidget;
class QTableWidgetItem;
class QThread;
class QToolBar;
class QVBoxLayout;

namespace app {

// The window title: the product name, with the beta mark in the beta edition.
QString _titulok();
QString _text_bety();
// First entry of the profile combo: read the profile as the drawing names it.
QString _podla_vykresu();
// assets/logo.png beside the executable.
QString _logo_cesta();
// Filter of the drawing file dialogs.
QString _filter_vykresov();

class Okno : public QMainWindow
{
    Q_OBJECT
public:
    Okno();
    ~Okno() override;

    // ---- working state
    Diely diely;   // every part of the loaded drawings, in load order
    DielPtr aktual; // the part shown, or none
    QString vystup; // NC1 output folder
    bool _plnim = false;
    Problemy _problemove; // problem drawings of the latest run, in order
    bool _akt_bezi = false;
    bool _akt_rucne = false;
    std::unique_ptr<QSettings> _nast;
    // The part list: visible parts in row order, group pairs of one rebuild,
    // the command-line limit (drawing name, position).
    Diely _zobrazene;
    zoznam_dielov::Skupiny _skupiny;
    std::optional<QSet<QPair<QString, QString>>> _iba;

    // ---- loading
    // Starts a run (or queues the paths while one goes on); returns at once.
    void nacitaj(const QStringList &cesty);
    bool bezi() const { return _th != nullptr; }
    const QStringList &fronta() const { return _fronta; }
    void otvor();
    void vyber_vystup();
    // The plate DXF export of the loaded plates: dialog, run and summary.
    void export_plechov();
    static QStringList _vykresy(const QMimeData *data);
    // Folders replaced by the DXF and DWG files in them (by name, not their
    // sub-folders); other paths as given.
    static QStringList _rozbal_priecinky(const QStringList &cesty);
    QStringList _odmietni_dwg(const QStringList &cesty);

    // ---- the part list
    void napln_zoznam();
    void _zmena_druhu();
    void _obnov_polozku(DielPtr d = nullptr);
    void vyber(int row);
    void _prevezmi_z_inych_vykresov();
    // Shows the current part in the part panel.
    void obnov_diel();
    void rezim_uprav(bool on);

    // ---- the selected part's display and edits (okno_diel.cpp)
    // The holes of aktual->r in the order of the hole table's rows (indexes
    // into r.diery), rebuilt by every refresh.
    std::vector<std::size_t> _riadky;
    // Count and length as the refresh put them into the header form: a field
    // still showing them was not changed by the user.
    int _ukazany_pocet = 0;
    double _ukazana_dlzka = 0.0;
    // The original-drawing scene of a part, or the error scene of a drawing
    // that cannot be drawn; `cely` tells whether the whole drawing stands in.
    std::shared_ptr<QGraphicsScene> _scena_dielu(const Diel &d, bool *cely = nullptr);
    void oznac_riadok(int row);
    void oznac_vo_vykrese(const QList<double> &xs, const std::vector<dxf_diery::Diera> &diery = {});
    void ukaz_hlasenie(QListWidgetItem *item);
    void klik_diera(const QString &plocha, double x, double y);
    void _zmenene();
    void operacia(const std::function<void(dxf_diery::Vysledok &)> &f);
    void zrkadli();
    void spat();
    void vpred();
    void obnov();
    void zmena_hlavicky();
    void zmena_tabulky(QTableWidgetItem *item);
    double _posledny_priemer() const;
    void klik_nova(const QString &plocha, double x, double y);
    void pridaj_dieru();
    void zmaz_dieru();
    void typ_diery();
    void zmena_profilu();
    void _znova_vykres(const DielPtr &d);
    // Forgets the loader's cache entries (document, repair warning, views) of
    // those of `cesty` that no listed part draws from any more; the parts
    // still listed keep theirs, so their drawings are never parsed twice.
    void _uvolni_opustene(const QStringList &cesty);
    // The hole of the current table row, or none.
    dxf_diery::Diera *_diera_riadku(int row);
    ObrazokView *obrazok() const;
    void _obnov_vykroj_akcie();

    // ---- settings-backed options
    void _zmena_tolerancie(double v);
    void _zmena_kolizii(bool on);
    // The preview's view options: each handler tells the preview and stores
    // the choice (nothing without a settings store). "retaz" when the x
    // dimensions are chained, else "postupne".
    QString _rezim_kot() const;
    void _zmena_skratenia(bool on);
    void _zmena_zozadu(bool on);
    void _zmena_kot();

    // Colours of the panes and the list for the current theme (start-up calls
    // it once; the theme switch after every change).
    void _styl_temy();

    // ---- panes that other parts of the program fill
    void nastav_original(QWidget *w);
    void nastav_nahlad(QWidget *w);
    QWidget *original_pane() const { return orig; }
    QWidget *nahlad_pane() const { return nc1; }

    // ---- widgets
    QToolBar *tb = nullptr;
    QAction *act_otvor = nullptr, *act_vystup = nullptr, *act_kusovnik = nullptr;
    QAction *act_vykroj = nullptr, *act_vykroj_spat = nullptr;
    QAction *act_akost_vsetky = nullptr, *act_akost_profily = nullptr;
    QAction *act_uloz_zelene = nullptr, *act_export = nullptr, *act_tema = nullptr, *act_nastavenia = nullptr;
    QAction *act_poslat = nullptr, *act_odoslane = nullptr, *act_aktualizacie = nullptr, *act_o_programe = nullptr;
    QComboBox *akost_vsetky = nullptr;
    QDoubleSpinBox *tol = nullptr;
    QCheckBox *chk_kolizie = nullptr;
    QLabel *lbl_vystup = nullptr;

    QWidget *lw = nullptr;
    QComboBox *filter = nullptr, *filter_druh = nullptr, *filter_skupina = nullptr;
    QLineEdit *hladaj = nullptr;
    QListWidget *zoznam = nullptr;
    QLabel *lbl_sucet = nullptr;
    QWidget *reklama = nullptr;

    QSplitter *stred = nullptr;
    QWidget *top = nullptr, *bot = nullptr;
    QVBoxLayout *tl = nullptr, *bl = nullptr;
    QWidget *orig = nullptr, *nc1 = nullptr;
    QComboBox *cmb_meranie = nullptr, *cmb_koty = nullptr;
    QCheckBox *chk_rozvin = nullptr, *chk_skrat = nullptr, *chk_zozadu = nullptr;
    QPushButton *btn_pdf = nullptr;

    QWidget *pw = nullptr;
    QLabel *lbl_nazov = nullptr, *lbl_diel = nullptr;
    QListWidget *spravy = nullptr;
    QFormLayout *form = nullptr;
    QComboBox *ed_profil = nullptr, *ed_akost = nullptr;
    QSpinBox *ed_pocet = nullptr;
    QDoubleSpinBox *ed_dlzka = nullptr;
    QPushButton *btn_uprava = nullptr;
    QTableWidget *tab = nullptr;
    QPushButton *btn_pridaj = nullptr, *btn_zmaz = nullptr, *btn_typ = nullptr, *btn_koniec = nullptr,
                *btn_prevrat = nullptr, *btn_zrkadli = nullptr, *btn_vymen = nullptr, *btn_spat = nullptr,
                *btn_vpred = nullptr, *btn_obnov = nullptr, *btn_uloz = nullptr;
    QSplitter *spl = nullptr;

    // Number of list rebuilds and the longest time one took (ms): the
    // benchmark and the tests read them.
    int prestavieb = 0;
    double najdlhsia_prestavba_ms = 0.0;

public Q_SLOTS:
    void _nacitany_vykres(const app::Diely &diely, const QString &vykres);
    void _zapamataj_problemy(const app::Problemy &polozky);
    void nacitane(const app::Diely &diely, const QString &info);
    void _chyba_nacitania(const QString &text);

Q_SIGNALS:
    // A loading run has ended and nothing waits in the queue.
    void nacitanie_skoncilo();

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void _spusti(const QStringList &cesty);
    void _koniec_behu();
    void _zastav_beh();
    void _zacinam(int i, int m, const QString &nazov);
    void _naplanuj_prestavbu();
    void _prestavba();
    void _vyber_prvy();
    void _chyba_funkcie(QAction *a);
    // Widgets and connections of the part display and its edits.
    void _pripoj_panel();
    QString _zdroj(const DielPtr &d) const;
    QString _text_dvakrat() const;
    bool _v_zozname(const QString &cesta) const;

    QThread *_th = nullptr;
    Nacitanie *_w = nullptr;
    QStringList _fronta;
    QStringList _beh;     // paths of the running run
    QStringList _dvakrat; // names refused as already listed, for the run's summary
    bool _prestavba_caka = false;
};

} // namespace app

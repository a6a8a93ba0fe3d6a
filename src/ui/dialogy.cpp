#include "ui/dialogy.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <atomic>

namespace dialogy {

namespace {

QMessageBox::Icon ikona(Druh d)
{
    switch (d) {
    case Druh::informacia: return QMessageBox::Information;
    case Druh::varovanie: return QMessageBox::Warning;
    case Druh::kriticka: return QMessageBox::Critical;
    case Druh::otazka: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QtDialogy &skutocne()
{
    static QtDialogy d;
    return d;
}

std::atomic<Dialogy *> g_sluzba{nullptr};

} // namespace

void QtDialogy::sprava(QWidget *rodic, Druh druh, const QString &titulok, const QString &text)
{
    QMessageBox box(ikona(druh), titulok, text, QMessageBox::Ok, rodic);
    box.exec();
}

QMessageBox::StandardButton QtDialogy::otazka(QWidget *rodic, Druh druh, const QString &titulok,
                                              const QString &text, QMessageBox::StandardButtons tlacidla,
                                              QMessageBox::StandardButton predvolene)
{
    QMessageBox box(ikona(druh), titulok, text, tlacidla, rodic);
    box.setDefaultButton(predvolene);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int QtDialogy::volba(QWidget *rodic, Druh druh, const QString &titulok, const QString &text,
                     const QStringList &tlacidla, int predvolene)
{
    QMessageBox box(ikona(druh), titulok, text, QMessageBox::NoButton, rodic);
    std::vector<QPushButton *> b;
    for (const QString &t : tlacidla)
        b.push_back(box.addButton(t, QMessageBox::AcceptRole));
    if (predvolene >= 0 && predvolene < int(b.size()))
        box.setDefaultButton(b[size_t(predvolene)]);
    box.exec();
    for (size_t i = 0; i < b.size(); ++i)
        if (box.clickedButton() == b[i])
            return int(i);
    return -1;
}

QString QtDialogy::otvor_subor(QWidget *rodic, const QString &titulok, const QString &priecinok,
                               const QString &filter)
{
    return QFileDialog::getOpenFileName(rodic, titulok, priecinok, filter);
}

QStringList QtDialogy::otvor_subory(QWidget *rodic, const QString &titulok, const QString &priecinok,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileNames(rodic, titulok, priecinok, filter);
}

QString QtDialogy::uloz_subor(QWidget *rodic, const QString &titulok, const QString &cesta, const QString &filter)
{
    return QFileDialog::getSaveFileName(rodic, titulok, cesta, filter);
}

QString QtDialogy::priecinok(QWidget *rodic, const QString &titulok, const QString &priecinok)
{
    return QFileDialog::getExistingDirectory(rodic, titulok, priecinok);
}

std::optional<QString> QtDialogy::text(QWidget *rodic, const QString &titulok, const QString &popis,
                                       const QString &predvolene)
{
    bool ok = false;
    const QString t = QInputDialog::getText(rodic, titulok, popis, QLineEdit::Normal, predvolene, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}

std::optional<QString> QtDialogy::polozka(QWidget *rodic, const QString &titulok, const QString &popis,
                                          const QStringList &polozky, int aktualna, bool upravitelna)
{
    bool ok = false;
    const QString t = QInputDialog::getItem(rodic, titulok, popis, polozky, aktualna, upravitelna, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}

Dialogy &sluzba()
{
    Dialogy *d = g_sluzba.load();
    return d ? *d : skutocne();
}

void informacia(QWidget *rodic, const QString &titulok, const QString &text)
{
    sluzba().sprava(rodic, Druh::informacia, titulok, text);
}

void varovanie(QWidget *rodic, const QString &titulok, const QString &text)
{
    sluzba().sprava(rodic, Druh::varovanie, titulok, text);
}

void kriticka(QWidget *rodic, const QString &titulok, const QString &text)
{
    sluzba().sprava(rodic, Druh::kriticka, titulok, text);
}

bool ano_nie(QWidget *rodic, const QString &titulok, const QString &text, bool predvolene_ano)
{
    return sluzba().otazka(rodic, Druh::otazka, titulok, text, QMessageBox::Yes | QMessageBox::No,
                           predvolene_ano ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

// --- ZaznamDialogov ---

namespace {
template <typename T>
T vezmi(std::deque<T> &q, const T &inak)
{
    if (q.empty())
        return inak;
    const T t = q.front();
    q.pop_front();
    return t;
}

std::optional<QString> vezmi_text(std::deque<std::optional<QString>> &q)
{
    if (q.empty() || !q.front().has_value()) {
        if (!q.empty())
            q.pop_front();
        return std::nullopt;
    }
    QString t = *q.front();
    q.pop_front();
    return t;
}
} // namespace

void ZaznamDialogov::sprava(QWidget *rodic, Druh druh, const QString &titulok, const QString &text)
{
    poziadavky.push_back({QStringLiteral("sprava"), druh, titulok, text, {}, {}, {}, rodic});
}

QMessageBox::StandardButton ZaznamDialogov::otazka(QWidget *rodic, Druh druh, const QString &titulok,
                                                   const QString &text, QMessageBox::StandardButtons,
                                                   QMessageBox::StandardButton)
{
    poziadavky.push_back({QStringLiteral("otazka"), druh, titulok, text, {}, {}, {}, rodic});
    return vezmi(odpovede_otazky, QMessageBox::NoButton);
}

int ZaznamDialogov::volba(QWidget *rodic, Druh druh, const QString &titulok, const QString &text,
                          const QStringList &tlacidla, int)
{
    poziadavky.push_back({QStringLiteral("volba"), druh, titulok, text, tlacidla, {}, {}, rodic});
    return vezmi(odpovede_volby, -1);
}

QString ZaznamDialogov::otvor_subor(QWidget *rodic, const QString &titulok, const QString &priecinok,
                                    const QString &filter)
{
    poziadavky.push_back({QStringLiteral("otvor_subor"), Druh::informacia, titulok, {}, {}, filter, priecinok, rodic});
    return vezmi(odpovede_suborov, QStringList()).value(0);
}

QStringList ZaznamDialogov::otvor_subory(QWidget *rodic, const QString &titulok, const QString &priecinok,
                                         const QString &filter)
{
    poziadavky.push_back(
        {QStringLiteral("otvor_subory"), Druh::informacia, titulok, {}, {}, filter, priecinok, rodic});
    return vezmi(odpovede_suborov, QStringList());
}

QString ZaznamDialogov::uloz_subor(QWidget *rodic, const QString &titulok, const QString &cesta,
                                   const QString &filter)
{
    poziadavky.push_back({QStringLiteral("uloz_subor"), Druh::informacia, titulok, {}, {}, filter, cesta, rodic});
    return vezmi(odpovede_suborov, QStringList()).value(0);
}

QString ZaznamDialogov::priecinok(QWidget *rodic, const QString &titulok, const QString &priecinok)
{
    poziadavky.push_back({QStringLiteral("priecinok"), Druh::informacia, titulok, {}, {}, {}, priecinok, rodic});
    return vezmi(odpovede_suborov, QStringList()).value(0);
}

std::optional<QString> ZaznamDialogov::text(QWidget *rodic, const QString &titulok, const QString &popis,
                                            const QString &predvolene)
{
    poziadavky.push_back({QStringLiteral("text"), Druh::otazka, titulok, popis, {}, {}, predvolene, rodic});
    return vezmi_text(odpovede_textu);
}

std::optional<QString> ZaznamDialogov::polozka(QWidget *rodic, const QString &titulok, const QString &popis,
                                               const QStringList &polozky, int, bool)
{
    poziadavky.push_back({QStringLiteral("polozka"), Druh::otazka, titulok, popis, polozky, {}, {}, rodic});
    return vezmi_text(odpovede_textu);
}

std::vector<ZaznamDialogov::Poziadavka> ZaznamDialogov::typu(const QString &typ) const
{
    std::vector<Poziadavka> out;
    for (const auto &p : poziadavky)
        if (p.typ == typ)
            out.push_back(p);
    return out;
}

NahradaDialogov::NahradaDialogov(Dialogy &nova) : predtym_(g_sluzba.exchange(&nova)) {}

NahradaDialogov::~NahradaDialogov()
{
    g_sluzba.store(predtym_);
}

} // namespace dialogy

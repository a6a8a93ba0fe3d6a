#pragma once
// The one service through which windows ask the user: message boxes,
// questions, file and folder choosers and simple input. Program code calls
// dialogy::sluzba(); tests put a ZaznamDialogov in its place (NahradaDialogov)
// and answer every question themselves, so nothing modal ever opens offscreen.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QWidget;

namespace dialogy {

enum class Druh { informacia, varovanie, kriticka, otazka };

class Dialogy
{
public:
    virtual ~Dialogy() = default;

    // A message box with one OK button.
    virtual void sprava(QWidget *rodic, Druh druh, const QString &titulok, const QString &text) = 0;
    // A message box with standard buttons; answers the button pressed
    // (QMessageBox::NoButton / Escape answer when closed otherwise).
    virtual QMessageBox::StandardButton otazka(QWidget *rodic, Druh druh, const QString &titulok,
                                               const QString &text, QMessageBox::StandardButtons tlacidla,
                                               QMessageBox::StandardButton predvolene) = 0;
    // A message box with buttons of its own texts (in this order); answers
    // the index of the button pressed, -1 when the box was closed otherwise.
    virtual int volba(QWidget *rodic, Druh druh, const QString &titulok, const QString &text,
                      const QStringList &tlacidla, int predvolene) = 0;
    // File and folder choosers; empty answer = cancelled.
    virtual QString otvor_subor(QWidget *rodic, const QString &titulok, const QString &priecinok,
                                const QString &filter) = 0;
    virtual QStringList otvor_subory(QWidget *rodic, const QString &titulok, const QString &priecinok,
                                     const QString &filter) = 0;
    virtual QString uloz_subor(QWidget *rodic, const QString &titulok, const QString &cesta,
                               const QString &filter) = 0;
    virtual QString priecinok(QWidget *rodic, const QString &titulok, const QString &priecinok) = 0;
    // One line of text or one item of a list; none = cancelled.
    virtual std::optional<QString> text(QWidget *rodic, const QString &titulok, const QString &popis,
                                        const QString &predvolene) = 0;
    virtual std::optional<QString> polozka(QWidget *rodic, const QString &titulok, const QString &popis,
                                           const QStringList &polozky, int aktualna, bool upravitelna) = 0;
};

// The real dialogs of the toolkit.
class QtDialogy : public Dialogy
{
public:
    void sprava(QWidget *rodic, Druh druh, const QString &titulok, const QString &text) override;
    QMessageBox::StandardButton otazka(QWidget *rodic, Druh druh, const QString &titulok, const QString &text,
                                       QMessageBox::StandardButtons tlacidla,
                                       QMessageBox::StandardButton predvolene) override;
    int volba(QWidget *rodic, Druh druh, const QString &titulok, const QString &text, const QStringList &tlacidla,
              int predvolene) override;
    QString otvor_subor(QWidget *rodic, const QString &titulok, const QString &priecinok,
                        const QString &filter) override;
    QStringList otvor_subory(QWidget *rodic, const QString &titulok, const QString &priecinok,
                             const QString &filter) override;
    QString uloz_subor(QWidget *rodic, const QString &titulok, const QString &cesta, const QString &filter) override;
    QString priecinok(QWidget *rodic, const QString &titulok, const QString &priecinok) override;
    std::optional<QString> text(QWidget *rodic, const QString &titulok, const QString &popis,
                                const QString &predvolene) override;
    std::optional<QString> polozka(QWidget *rodic, const QString &titulok, const QString &popis,
                                   const QStringList &polozky, int aktualna, bool upravitelna) override;
};

// The service in use (QtDialogy unless a test replaced it).
Dialogy &sluzba();

// Shorthands for the usual boxes.
void informacia(QWidget *rodic, const QString &titulok, const QString &text);
void varovanie(QWidget *rodic, const QString &titulok, const QString &text);
void kriticka(QWidget *rodic, const QString &titulok, const QString &text);
// Yes/No question; true for Yes.
bool ano_nie(QWidget *rodic, const QString &titulok, const QString &text, bool predvolene_ano = false);

// For tests: records every request and answers from a queue filled by the
// test. A request whose queue is empty gets the "cancel" answer (NoButton,
// -1, empty path, none) and is still recorded.
class ZaznamDialogov : public Dialogy
{
public:
    struct Poziadavka
    {
        QString typ; // "sprava", "otazka", "volba", "otvor_subor", "otvor_subory", "uloz_subor", "priecinok", "text", "polozka"
        Druh druh = Druh::informacia;
        QString titulok, text;
        QStringList tlacidla; // volba: the button texts; polozka: the items
        QString filter;       // file choosers
        QString priecinok;    // start folder or path
        QWidget *rodic = nullptr;
    };
    std::vector<Poziadavka> poziadavky;

    std::deque<QMessageBox::StandardButton> odpovede_otazky;
    std::deque<int> odpovede_volby;
    std::deque<QStringList> odpovede_suborov; // otvor_subor, otvor_subory, uloz_subor, priecinok
    std::deque<std::optional<QString>> odpovede_textu; // text, polozka

    void sprava(QWidget *rodic, Druh druh, const QString &titulok, const QString &text) override;
    QMessageBox::StandardButton otazka(QWidget *rodic, Druh druh, const QString &titulok, const QString &text,
                                       QMessageBox::StandardButtons tlacidla,
                                       QMessageBox::StandardButton predvolene) override;
    int volba(QWidget *rodic, Druh druh, const QString &titulok, const QString &text, const QStringList &tlacidla,
              int predvolene) override;
    QString otvor_subor(QWidget *rodic, const QString &titulok, const QString &priecinok,
                        const QString &filter) override;
    QStringList otvor_subory(QWidget *rodic, const QString &titulok, const QString &priecinok,
                             const QString &filter) override;
    QString uloz_subor(QWidget *rodic, const QString &titulok, const QString &cesta, const QString &filter) override;
    QString priecinok(QWidget *rodic, const QString &titulok, const QString &priecinok) override;
    std::optional<QString> text(QWidget *rodic, const QString &titulok, const QString &popis,
                                const QString &predvolene) override;
    std::optional<QString> polozka(QWidget *rodic, const QString &titulok, const QString &popis,
                                   const QStringList &polozky, int aktualna, bool upravitelna) override;

    // The requests of one kind ("sprava", "otazka" …), in order.
    std::vector<Poziadavka> typu(const QString &typ) const;
};

// While it lives, sluzba() is `nova`; the previous service comes back after.
class NahradaDialogov
{
public:
    explicit NahradaDialogov(Dialogy &nova);
    ~NahradaDialogov();
    NahradaDialogov(const NahradaDialogov &) = delete;
    NahradaDialogov &operator=(const NahradaDialogov &) = delete;

private:
    Dialogy *predtym_;
};

} // namespace dialogy

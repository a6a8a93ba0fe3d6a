#pragma once
// The advert card under the part list: the maker's other product, one of
// three sentences changing every 12 s, and a link line; a left click opens
// the product's web page in the browser, × hides the card until the next start.
#include <QFrame>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace ui_reklama {

inline const QString ODKAZ = QStringLiteral("https://dralquin.sk/");
inline const QStringList VETY = {
    QStringLiteral("Menej odpadu pri rezaní profilov — Dralquin naplánuje rezy za vás."),
    QStringLiteral("Zvyšky na sklade pod kontrolou — Dralquin ich použije v ďalšej zákazke."),
    QStringLiteral("Rezný plán priamo na tablete pri píle — odškrtávanie kusov bez papiera."),
};
inline constexpr int INTERVAL_MS = 12000;

// The link line before translation: "Viac na <host> →".
QString text_odkazu();

class ReklamaDralquin : public QFrame
{
    Q_OBJECT
public:
    explicit ReklamaDralquin(const QString &logo_cesta, QWidget *parent = nullptr);

    // Colours of the current theme; the window calls it after a theme change.
    void styl_temy();

    QLabel *logo = nullptr;
    QLabel *nazov = nullptr;
    QPushButton *zavri = nullptr;
    QLabel *text = nullptr;
    QLabel *odkaz = nullptr;

    int index_vety() const { return _i; }
    QTimer *casovac() const { return _casovac; }

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void _ukaz();
    void _dalsia();

    int _i = 0;
    QTimer *_casovac = nullptr;
};

namespace detail {
// How the card opens its web page (the browser by default); tests replace it.
using Otvaranie = std::function<void(const QUrl &)>;
Otvaranie nastav_otvaranie(Otvaranie f);
} // namespace detail

} // namespace ui_reklama
